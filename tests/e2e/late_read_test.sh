#!/usr/bin/env bash
# A settings file that another program held while the program started is read later, when it
# is let go; the run goes on as if the start-up had read it: the travel counted meanwhile goes on
# top of what the file stores, once. A file with no count the reader takes (no count line, or
# one beyond 32 bits) stores 0 for this, and so does one that does not keep the count: the run's
# own travel stays, since nothing the user did asked for a reset.
source "$(dirname "$0")/lib.sh"
e2e_begin late_read

pixel_is() { [ "$(e2e_pixel "$1" "$2")" = "$3" ]; }

# Blue with yellow text: the sign that the file has been read.
COLOURS=(bbr=0 bbg=0 bbb=160 btr=255 btg=255 btb=0)
# what | the count's line (none: no line) | nulovat | what a save then writes beside the total
CASES=(
  "no count line|none|1|total"
  "a count beyond 32 bits|99999999999|1|total"
  "the count not kept|0|0|zero"
)

for case in "${CASES[@]}"; do
  IFS='|' read -r what count keep saved <<<"$case"
  lines=$(e2e_settings_lines "value=${count/none/0}" nulovat="$keep" taskbar=0 "${COLOURS[@]}")
  [ "$count" = none ] && lines=$(grep -v '^value=' <<<"$lines")
  mapfile -t file <<<"$lines"
  e2e_write_ini "${file[@]}"
  e2e_hold_file lock 600000 || e2e_fail "$what: the probe could not hold the file"

  xdotool mousemove 100 100
  e2e_start
  e2e_wait_panel
  y=$(e2e_window_field y)
  e2e_settle_cursor 100 100
  xdotool mousemove 400 500
  e2e_true "$what: the panel counts while the file is held" \
    e2e_wait_for 5 e2e_panel_shows "400 x 500"
  counted=$(e2e_text Form1 lableth)
  e2e_true "$what: from 0 ($counted)" test "$counted" -ge 500 -a "$counted" -lt 1000

  e2e_release_file
  e2e_true "$what: once free, the file is read" e2e_wait_for 15 pixel_is 893 $((y + 64)) 0000A0
  e2e_expect "$what: the run's travel, once" "$(e2e_text Form1 lableth)" "$counted"
  xdotool mousemove 400 600
  e2e_true "$what: the count goes on" e2e_wait_for 5 e2e_panel_shows "400 x 600"
  total=$(e2e_text Form1 lableth)
  e2e_expect "$what: from there" "$total" $((counted + 100))

  e2e_close >/dev/null
  e2e_true "$what: closing ends the program" e2e_wait_exit 20
  [ "$saved" = zero ] && total=0
  e2e_expect "$what: closing writes that total" "$(e2e_ini_value value)" "$total"
done
e2e_end
