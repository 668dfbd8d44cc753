#!/usr/bin/env bash
# A settings file that another program (an antivirus scan, a backup) holds while the program
# starts: the start-up cannot read it, so the panel shows the default colours rather than the
# empty fields' black on black. Once the file is free the program reads it by itself: the options
# and colours become the file's, the total the stored one plus the travel made meanwhile, and the
# next save writes that.
source "$(dirname "$0")/lib.sh"
e2e_begin held_start

pixel_is() { [ "$(e2e_pixel "$1" "$2")" = "$3" ]; }

# Blue with yellow text: neither the default scheme nor black.
FILE_OPTIONS=(nulovat=1 taskbar=0 bbr=0 bbg=0 bbb=160 btr=255 btg=255 btb=0)
e2e_write_settings value=1000 "${FILE_OPTIONS[@]}"
e2e_true "another program holds the file" e2e_hold_file lock 600000

xdotool mousemove 100 100
e2e_start
e2e_wait_panel
y=$(e2e_window_field y)
e2e_true "while the file is held the panel shows the default green, not black" \
  e2e_wait_for 5 pixel_is 893 $((y + 64)) 00BF00
e2e_shot held-start
e2e_settle_cursor 100 100
xdotool mousemove 400 500
e2e_true "the panel counts meanwhile" e2e_wait_for 5 e2e_panel_shows "400 x 500"
counted=$(e2e_text Form1 lableth)
e2e_true "the travel is counted meanwhile, from 0 ($counted)" test "$counted" -ge 500

e2e_release_file
e2e_true "once free, the program reads the file by itself: the panel takes its colours" \
  e2e_wait_for 15 pixel_is 893 $((y + 64)) 0000A0
e2e_expect "the total is the stored one plus the travel made meanwhile" \
  "$(e2e_text Form1 lableth)" $((1000 + counted))

xdotool mousemove 400 600
e2e_true "the count goes on" e2e_wait_for 5 e2e_panel_shows "400 x 600"
total=$(e2e_text Form1 lableth)
e2e_expect "from there" "$total" $((1000 + counted + 100))
e2e_close >/dev/null
e2e_true "closing ends the program" e2e_wait_exit 20
e2e_expect "closing writes the total" "$(e2e_ini_value value)" "$total"
e2e_expect_options "and the options read from the file" "${FILE_OPTIONS[@]}"
e2e_end
