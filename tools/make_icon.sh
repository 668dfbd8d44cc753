#!/bin/sh
# Draws the program's icon (a mouse on the panel's green, with a trail of travelled distance)
# and packs it into app/velmora.ico with a frame for each size Windows asks for: 16, 20, 24, 32,
# 40, 48 and 64 pixels (the small icon and the large one at 100 % to 200 % display scaling),
# so that none is stretched from another. Needs ImageMagick 6.
#
# The notification area's sizes, up to 32 pixels (200 %), are 32-bit bitmaps, the form every
# Windows reads there; the larger frames are PNG, which Windows reads from Vista on and which
# keeps the icon (and the program) as small as with the three frames it had before: as bitmaps
# the 40, 48 and 64-pixel frames would take 33 KB, as PNG they take 5.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

bitmap_sizes="16 20 24 32"
png_sizes="40 48 64"

# Everything is drawn on a 48-unit grid at eight times that, then scaled down, so that every size
# looks alike and none is an enlargement.
convert -size 384x384 xc:none -draw 'scale 8,8
    fill #00BF00 stroke #006400 stroke-width 2 roundrectangle 1,1 46,46 8,8
    stroke none fill #FFFFFF roundrectangle 17,10 37,40 10,10
    stroke #783200 stroke-width 2 line 27,11 27,22 line 18,22 36,22
    fill none stroke-width 3 line 5,40 13,40 line 5,33 12,33 line 5,26 11,26' \
  "$work/master.png"

# An ICO file: a 6-byte header, a 16-byte entry per frame (width, height, colour count,
# reserved, planes, bits per pixel, size, offset; a width of 256 is written 0), then the frames.
u8() { printf "\\$(printf '%03o' "$1")"; }
u16() { u8 $(($1 & 255)); u8 $(($1 >> 8 & 255)); }
u32() { u16 $(($1 & 65535)); u16 $(($1 >> 16 & 65535)); }

frames=""
for s in $bitmap_sizes; do
  # A single-frame ICO from ImageMagick holds the bitmap frame after its 22 bytes of header.
  convert "$work/master.png" -resize "${s}x${s}" "$work/one.ico"
  tail -c +23 "$work/one.ico" > "$work/$s.frame"
  frames="$frames $s"
done
for s in $png_sizes; do
  convert "$work/master.png" -resize "${s}x${s}" -strip "png32:$work/$s.frame"
  frames="$frames $s"
done

count=$(echo $frames | wc -w)
{
  u16 0; u16 1; u16 "$count"
  offset=$((6 + 16 * count))
  for s in $frames; do
    size=$(wc -c < "$work/$s.frame")
    u8 $((s & 255)); u8 $((s & 255)); u8 0; u8 0; u16 1; u16 32; u32 "$size"; u32 "$offset"
    offset=$((offset + size))
  done
  for s in $frames; do cat "$work/$s.frame"; done
} > "$work/velmora.ico"
mv "$work/velmora.ico" "$here/app/velmora.ico"
