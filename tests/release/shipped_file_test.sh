#!/usr/bin/env bash
# The shipped file, build/win32/velmora.exe, read without running it: a 32-bit Windows GUI
# program that imports only the Windows DLLs it is meant to, takes its number formatting from
# msvcrt and stays within its size budget;
# the manifests of both builds and the icon's frames, read out by the probe as Windows reads them.
source "$(dirname "$0")/lib.sh"
program=${RELEASE_PROGRAM:-$E2E_ROOT/build/win32/velmora.exe}
release_begin shipped_file

e2e_true "a 32-bit (PE32, i386) Windows GUI program" velmora_pe32_gui "$program"

# Against the list in tools/lib.sh, each DLL a check of its own.
imports=$(velmora_imports "$program" | paste -sd' ')
e2e_note "imports: $imports"
[ -n "$imports" ] || e2e_fail "the imports of $program could not be read"
for dll in $imports; do
  e2e_true "$dll is one of the DLLs the program may import" velmora_allowed_import "$dll"
done

# 128 KiB, the bench's goal. Today the file is 105,984 bytes: the program's own units 65 KB
# (the two forms and the toolkit 32 KB of it), the resources 19 KB (mostly the icon's frames),
# MinGW's start-up and C helpers 10 KB, the import tables 5 KB, relocations, headers and
# alignment 7 KB, the C++ library nothing (tools/size_ledger prints the figures from the map).
SIZE_BUDGET=131072
size=$(stat -c %s "$program" 2>/dev/null)
e2e_true "the program is at most $SIZE_BUDGET bytes (it is ${size:-not there})" \
  test "${size:-999999999}" -le "$SIZE_BUDGET"
if ledger=$("$E2E_ROOT/tools/size_ledger" "$program" 2>&1); then
  printf '%s\n' "$ledger" | sed 's/&nbsp;/ /g; s/^/   /'
else
  e2e_fail "no size ledger: $ledger"
fi

# Numbers are formatted and read by the C runtime Windows ships: MinGW-w64's headers put its own
# printf family and strtod (gdtoa) in their place in C++, which made the file 140,800 bytes. The
# program imports msvcrt's, and the linker's map holds none of MinGW's.
msvcrt_functions() {
  i686-w64-mingw32-objdump -p "$1" | awk '
    /DLL Name:/ { dll = tolower($3); next }
    dll == "msvcrt.dll" && /^[ \t]+[0-9a-f]+[ \t]+[0-9]+[ \t]+[A-Za-z_]/ { print $3 }'
}
# map_members MAP: every input the link kept, as tools/size_ledger --members prints them; fails
# when the map cannot be read or holds none.
map_members() {
  local members
  if members=$("$E2E_ROOT/tools/size_ledger" --members "$program" "$1" 2>&1) && [ -n "$members" ]; then
    printf '%s\n' "$members"
  else
    printf '%s\n' "${members:-no input in $1}"
    return 1
  fi
}
# mingw_number_code: of those (on stdin), MinGW's number formatting and reading, one a line.
mingw_number_code() {
  cut -f2 | sed 's/.*(//; s/)$//' |
    grep -E '^lib(32|64)_libmingwex_a-([a-z_]*(printf|scanf|pformat)[a-z0-9_-]*|[gs]?dtoa|strto(dg|dnrp|px|f)|[dgs]?misc|gethex|hexnan)\.o$'
}
msvcrt=$(msvcrt_functions "$program" | paste -sd' ')
for function in _snprintf strtod; do
  e2e_true "$function comes from msvcrt.dll" grep -qw -- "$function" <<<"$msvcrt"
done
if members=$(map_members "${program%.exe}.map"); then
  e2e_expect "the link kept none of MinGW's number formatting and reading" \
    "$(mingw_number_code <<<"$members")" ""
else
  e2e_fail "the linker's map beside the program cannot be read: $members"
fi
e2e_true "the check finds them in a map that holds them" test -n \
  "$(map_members "$E2E_ROOT/tests/fixtures/mingw_numbers.map" | mingw_number_code)"

# Nothing only tests need: the repaint-count message the stress cases and the bench ask the
# 64-bit test build is left out of the shipped program. Its name is a UTF-16 string in the file;
# the 64-bit build shows the search finds it where it is.
has_repaint_counter() {
  LC_ALL=C grep -qaP 'V\x00e\x00l\x00m\x00o\x00r\x00a\x00\.\x00R\x00e\x00p\x00a\x00i\x00n\x00t\x00C' "$1"
}
e2e_true "the 64-bit test build answers the repaint count" has_repaint_counter "$E2E_BUILD/velmora.exe"
lacks_repaint_counter() { ! has_repaint_counter "$1"; }
e2e_true "the shipped program leaves the repaint count out" lacks_repaint_counter "$program"

# manifest PROGRAM ID: a manifest resource of PROGRAM as text, read by the probe in the English
# template prefix (the program does not run).
template=$(e2e_template_prefix C.UTF-8)
manifest() {
  WINEPREFIX=$template "$WINE64" "$E2E_BUILD/velmora_probe.exe" \
    manifest "Z:$(realpath "$1" | tr / '\\')" "$2" 2>/dev/null | tr -d '\r'
}
# Per-monitor dpi awareness; no execution level, which would turn off the file virtualisation that
# lets a standard user's program keep vl.ini in the Windows directory; each Windows from 7 on
# named as supported, or Windows runs the program as one written for Vista; the settings
# dialog's common controls 6.
supported_os="{35138b9a-5d96-4fbd-8e2d-a2440225f93a} Windows 7
{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38} Windows 8
{1f676c76-80e1-4239-95bb-83d0f6d0da78} Windows 8.1
{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a} Windows 10 and 11"
for build in win32 win64; do
  file=$program
  [ $build = win64 ] && file=$E2E_BUILD/velmora.exe
  main=$(manifest "$file" 1)
  dialog=$(manifest "$file" 2)
  # Per-monitor aware: the second kind where Windows has it, else the first (10 1607 and later
  # read this); "true/pm" for 8.1 to 10 1511, which 7 and 8 read as system aware.
  e2e_true "$build manifest asks for per-monitor awareness, V2 first" grep -q \
    '<dpiAwareness xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">PerMonitorV2, *PerMonitor</dpiAwareness>' <<<"$main"
  e2e_true "$build manifest's dpiAware is true/pm" grep -q \
    '<dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true/pm</dpiAware>' <<<"$main"
  e2e_true "$build manifest declares no execution level" \
    test -n "$main" -a -z "$(grep -i "<requestedExecutionLevel" <<<"$main")"
  while read -r id os; do
    e2e_true "$build manifest names $os as supported" \
      grep -q -F "<supportedOS Id=\"$id\"/>" <<<"$main"
  done <<<"$supported_os"
  e2e_true "$build dialog manifest asks for common controls 6" \
    grep -q 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' <<<"$dialog"
done

# The icon has a frame for each size Windows asks for between 100 % and 200 % display scaling
# (the small icon 16 to 32, the large 32 to 64), so that none is stretched from another; the
# notification area's sizes are bitmaps, which every Windows reads there; and Windows makes an
# icon of each frame at its own size (a PNG frame too).
icon=$(WINEPREFIX=$template "$WINE64" "$E2E_BUILD/velmora_probe.exe" \
  icon "Z:$(realpath "$program" | tr / '\\')" 1 2>/dev/null | tr -d '\r')
printf '%s\n' "$icon" | sed 's/^/   /'
e2e_expect "the icon's frames" "$(cut -d' ' -f1 <<<"$icon" | paste -sd' ')" \
  "16x16 20x20 24x24 32x32 40x40 48x48 64x64"
e2e_expect "every frame has 32 bits per pixel (colour and alpha)" "$(grep -c -v ' bits=32 ' <<<"$icon")" 0
e2e_expect "the frames up to 32 pixels are bitmaps" \
  "$(awk '$1 ~ /^(16|20|24|32)x/ { print $3 }' <<<"$icon" | sort -u)" bitmap
e2e_expect "Windows makes an icon of each frame at the frame's size" \
  "$(awk '{ sub(/^made=/, "", $4); if ($4 != $1) print $1 " made " $4 }' <<<"$icon")" ""
# Other tests copy the template: its wine server ends before this test does.
WINEPREFIX=$template timeout 30 "$WINESERVER" -w
e2e_end
