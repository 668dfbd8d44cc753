#!/bin/sh
# Draws the program's icon (a mouse on the panel's green, with a trail of travelled distance)
# at 48, 32 and 16 pixels and packs the three into app/velmora.ico. Needs ImageMagick 6.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

draw() {  # size
  s=$1
  # Everything is drawn on a 48-pixel grid and scaled, so the three sizes look alike.
  convert -size 48x48 xc:none \
    -fill '#00BF00' -stroke '#006400' -strokewidth 2 -draw 'roundrectangle 1,1 46,46 8,8' \
    -stroke none -fill '#FFFFFF' -draw 'roundrectangle 17,10 37,40 10,10' \
    -stroke '#783200' -strokewidth 2 -draw 'line 27,11 27,22' -draw 'line 18,22 36,22' \
    -fill none -stroke '#783200' -strokewidth 3 -draw 'line 5,40 13,40' -draw 'line 5,33 12,33' \
    -draw 'line 5,26 11,26' \
    -resize "${s}x${s}" "$work/icon$s.png"
}

draw 48
draw 32
draw 16
convert "$work/icon16.png" "$work/icon32.png" "$work/icon48.png" "$here/app/velmora.ico"
