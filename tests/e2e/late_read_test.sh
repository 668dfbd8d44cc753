#!/usr/bin/env bash
# A settings file that another program (an antivirus scan, a backup) holds while the program
# starts: the start-up cannot read it, so the panel shows the default colours rather than the
# empty fields' black on black, and counts from 0. Once the file is free the program reads it by
# itself, and the run goes on as if the start-up had read it: the options and colours become
# the file's, and the travel counted meanwhile goes on top of what the file stores, once. A file
# with no count the reader takes (no count line, or one beyond 32 bits) stores 0 for this, and
# so does one that does not keep the count: the run's own travel stays, since nothing the user
# did asked for a reset. The next save writes the total, or 0 where the count is not kept.
source "$(dirname "$0")/lib.sh"
e2e_begin late_read

pixel_is() { [ "$(e2e_pixel "$1" "$2")" = "$3" ]; }

# Blue with yellow text: neither the default scheme nor black, the sign that the file is read.
COLOURS=(bbr=0 bbg=0 bbb=160 btr=255 btg=255 btb=0)
# what | the count's line (none: no line) | nulovat | what the file stores for the run | what
# a save then writes (total: the panel's total, zero: 0)
CASES=(
  "a stored count|1000|1|1000|total"
  "no count line|none|1|0|total"
  "a count beyond 32 bits|99999999999|1|0|total"
  "the count not kept|0|0|0|zero"
)

for case in "${CASES[@]}"; do
  IFS='|' read -r what count keep stored saved <<<"$case"
  options=(nulovat="$keep" taskbar=0 "${COLOURS[@]}")
  text=$(e2e_settings_lines "value=${count/none/0}" "${options[@]}")
  [ "$count" = none ] && text=$(grep -v '^value=' <<<"$text")
  mapfile -t file <<<"$text"
  e2e_write_ini "${file[@]}"
  e2e_true "$what: another program holds the file" e2e_hold_file lock 600000

  xdotool mousemove 100 100
  e2e_start
  e2e_wait_panel
  y=$(e2e_window_field y)
  e2e_true "$what: while the file is held the panel shows the default green, not black" \
    e2e_wait_for 5 pixel_is 893 $((y + 64)) 00BF00
  if [ "$case" = "${CASES[0]}" ]; then
    e2e_shot held-start
  fi
  e2e_settle_cursor 100 100
  xdotool mousemove 400 500
  e2e_true "$what: the panel counts while the file is held" \
    e2e_wait_for 5 e2e_panel_shows "400 x 500"
  counted=$(e2e_text Form1 lableth)
  e2e_true "$what: from 0 ($counted)" test "$counted" -ge 500 -a "$counted" -lt 1000

  e2e_release_file
  e2e_true "$what: once free, the file is read: the panel takes its colours" \
    e2e_wait_for 15 pixel_is 893 $((y + 64)) 0000A0
  e2e_expect "$what: what the file stores plus the run's travel, once" \
    "$(e2e_text Form1 lableth)" $((stored + counted))
  xdotool mousemove 400 600
  e2e_true "$what: the count goes on" e2e_wait_for 5 e2e_panel_shows "400 x 600"
  total=$(e2e_text Form1 lableth)
  e2e_expect "$what: from there" "$total" $((stored + counted + 100))

  e2e_close >/dev/null
  e2e_true "$what: closing ends the program" e2e_wait_exit 20
  [ "$saved" = zero ] && total=0
  e2e_expect "$what: closing writes that total" "$(e2e_ini_value value)" "$total"
  e2e_expect_options "$what: and the options read from the file" "${options[@]}"
done
e2e_end
