#!/usr/bin/env bash
# Bad settings files replayed through the real program: the fuzz seed corpus
# (tests/fuzz/corpus/) and files made here (empty, binary junk, 10 MB lines, no line ends, lone
# CR or LF, totals beyond 32 bits, negative and huge colours, duplicate and upper-case keys, a
# byte order mark). For each: the program starts (its panel window exists and its timer runs),
# closes cleanly when asked, and leaves a well-formed file (stress_well_formed); where the file
# fixes the total, the total written back is checked too. The cursor stays still, so the total
# is the loaded one.
source "$(dirname "$0")/lib.sh"
stress_begin bad_files

WORK=$E2E_DIR
FILES=$WORK/files
mkdir -p "$FILES"
crlf() { printf '%s\r\n' "$@"; }
nines() { head -c "$1" /dev/zero | tr '\0' "${2:-9}"; }

# --- the generated files: NAME, EXPECTED total written back ("*" when any), generator -------
gen_empty() { :; }
gen_junk() { LC_ALL=C awk 'BEGIN { srand(7); for (i = 0; i < 65536; i++) printf "%c", int(rand() * 256) }'; }
gen_junk_with_keys() {
  crlf "value=606" "nulovat=1"
  LC_ALL=C awk 'BEGIN { srand(11); for (i = 0; i < 4096; i++) printf "%c", int(rand() * 256) }'
  crlf "" "taskbar=0"
}
gen_long_value() { crlf "value=4321" "nulovat=1" "taskbar=0"; printf 'value='; nines 10485760; crlf ""; }
gen_long_junk() { crlf "value=77" "nulovat=1" "taskbar=0"; nines 10485760 x; crlf "" "bbr=5"; }
gen_long_colour() { crlf "value=78" "nulovat=1" "taskbar=0" "bbg=100"; printf 'bbr='; nines 10485760 7; crlf ""; }
gen_long_no_end() { crlf "value=79" "nulovat=1" "taskbar=0"; printf 'btb='; nines 10485760 1; }
gen_no_line_ends() { printf 'value=55nulovat=1taskbar=0bbr=1bbg=2bbb=3btr=4btg=5btb=6'; }
gen_lone_cr() { printf '%s\r' "value=321" "nulovat=1" "taskbar=0" "bbr=1" "bbg=2" "bbb=3" "btr=4" "btg=5" "btb=6"; }
gen_lone_lf() { printf '%s\n' "value=322" "nulovat=1" "taskbar=0" "bbr=1" "bbg=2" "bbb=3" "btr=4" "btg=5" "btb=6"; }
gen_mixed_ends() { printf 'value=323\rnulovat=1\ntaskbar=0\r\n\r\rbbr=9\n\n'; }
gen_value_over() { crlf "value=1000" "nulovat=1" "taskbar=0" "value=2147483648"; }
gen_value_under() { crlf "value=1001" "nulovat=1" "taskbar=0" "value=-2147483649"; }
gen_value_huge() { crlf "value=1002" "nulovat=1" "taskbar=0" "value=99999999999999999999999999" "value=1e300" "value=-1e999"; }
gen_value_max() { crlf "value=2147483647" "nulovat=1" "taskbar=0"; }
gen_value_min() { crlf "value=-2147483648" "nulovat=1" "taskbar=0"; }
gen_value_half_over() { crlf "value=1003" "nulovat=1" "taskbar=0" "value=2147483647.5"; }
gen_value_half_even() { crlf "value=2147483646.5" "nulovat=1" "taskbar=0"; }
gen_value_blanks() { crlf "value=   42abc" "nulovat=1" "taskbar=0"; }
gen_colours_wild() {
  crlf "value=10" "nulovat=1" "taskbar=0" "bbr=-5" "bbg=99999" "bbb=1e308" "btr=-1e308" "btg=70000" "btb=-32769"
}
gen_colours_edge() {
  crlf "value=11" "nulovat=1" "taskbar=0" "bbr=32767" "bbg=32768" "bbb=-32768" "btr=255.5" "btg=1e-300" "btb=nan"
}
gen_duplicates() { crlf "VALUE=5" "value=7" "Value=9" "NULOVAT=0" "nulovat=1" "TaskBar=0" "BBR=10" "bbr=20" "BbR=30"; }
gen_upper_case() { crlf "VALUE=12" "NULOVAT=1" "TASKBAR=0" "BBR=1" "BBG=2" "BBB=3" "BTR=4" "BTG=5" "BTB=6"; }
gen_bom() { printf '\xef\xbb\xbf'; crlf "value=77" "nulovat=1" "taskbar=0"; }
gen_only_ends() { printf '\r\n\r\n\n\r\r\n'; }

# Each file with the total its close must write. A key the file lacks leaves its field at the
# default file's value: no_line_ends is one value line whose number reads as 55, and with no
# "nulovat" line the count is kept, so the close writes it back.
GENERATED=(
  "empty 0"
  "junk *"
  "junk_with_keys 606"
  "long_value 4321"
  "long_junk 77"
  "long_colour 78"
  "long_no_end 79"
  "no_line_ends 55"
  "lone_cr 321"
  "lone_lf 322"
  "mixed_ends 323"
  "value_over 1000"
  "value_under 1001"
  "value_huge 1002"
  "value_max 2147483647"
  "value_min -2147483648"
  "value_half_over 1003"
  "value_half_even 2147483646"
  "value_blanks 42"
  "colours_wild 10"
  "colours_edge 11"
  "duplicates 9"
  "upper_case 12"
  "bom 0"
  "only_ends 0"
)

CASES=()
for entry in "${GENERATED[@]}"; do
  read -r name expected <<<"$entry"
  "gen_$name" >"$FILES/$name.ini"
  CASES+=("$FILES/$name.ini $expected")
done
for file in "$E2E_ROOT"/tests/fuzz/corpus/*; do
  CASES+=("$file *")
done

xdotool mousemove 500 400
tried=0
for entry in "${CASES[@]}"; do
  read -r file expected <<<"$entry"
  name=$(basename "$file")
  tried=$((tried + 1))
  mkdir -p "$E2E_WINDOWS"
  cp "$file" "$E2E_INI"
  stress_start
  if stress_wait_panel 60 && stress_wait_ticking 30; then
    e2e_pass "$name ($(stat -c %s "$file") bytes): starts, shows $(e2e_text Form1 lableth)"
  else
    e2e_fail "$name: the program did not start (or its timer does not run)"
    stress_note_program
  fi
  stress_close "$name: closing" 30 || stress_kill
  if ! stress_well_formed "$E2E_INI"; then
    e2e_fail "$name: the file written on close is not well-formed"
    cp "$E2E_INI" "$WORK/bad-$name" 2>/dev/null
  elif [ "$expected" = "*" ] || [ "$(e2e_ini_value value)" = "$expected" ]; then
    e2e_pass "$name: writes a well-formed file (value=$(e2e_ini_value value)$([ "$expected" = "*" ] || echo ", as expected"))"
  else
    e2e_fail "$name: the file holds value=$(e2e_ini_value value), expected $expected"
  fi
done
e2e_note "files tried: $tried (${#GENERATED[@]} made here, $((tried - ${#GENERATED[@]})) from the fuzz corpus)"
e2e_end
