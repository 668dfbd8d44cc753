#!/usr/bin/env bash
# The panel shown at start: placed at the bottom right, topmost, without taking the focus; the
# coordinates follow the cursor and a jump of (300, 400) adds 500 px.
source "$(dirname "$0")/lib.sh"
e2e_begin panel

e2e_write_settings value=0 taskbar=0 bbr=0 bbg=0 bbb=160 btr=255 btg=255 btb=0
xdotool mousemove 100 100
e2e_start
e2e_wait_panel
e2e_expect "the panel is shown" "$(e2e_window_field visible)" 1
e2e_expect "the panel is topmost" "$(e2e_window_field topmost)" 1
e2e_expect "the panel is kept out of the taskbar" "$(e2e_window_field toolwindow)" 1
e2e_expect "the panel does not take the focus" "$(e2e_window_field foreground)" 0
e2e_expect "the left edge is at pixel 890 on 1024x768" "$(e2e_window_field x)" 890
e2e_expect "the panel is 133 x 67 pixels" "$(e2e_window_field w)x$(e2e_window_field h)" 133x67
y=$(e2e_window_field y)
gap=$((768 - y - 67))
e2e_true "the bottom edge is 500 twips (33 or 34 px) above the screen's ($gap)" test "$gap" -ge 33 -a "$gap" -le 34

e2e_settle_cursor 100 100
e2e_expect "the coordinates label follows the cursor" "$(e2e_text Form1 er)" "100 x 100"
before=$(e2e_text Form1 lableth)
e2e_move_to 400 500
after=$(e2e_text Form1 lableth)
e2e_expect "a jump of (300, 400) adds 500 px" "$((after - before))" 500
e2e_expect "the coordinates show the new point" "$(e2e_text Form1 er)" "400 x 500"
e2e_expect "the kilometres follow the total with the Czech decimal comma" "$(e2e_text Form1 labelkm)" "$(e2e_km_text "$after" ,)"
e2e_shot panel-colours
e2e_expect "the panel is painted in the stored background" "$(e2e_pixel 893 $((y + 64)))" 0000A0
e2e_end
