#!/usr/bin/env bash
# Ok while another program holds the settings file for a moment, as an antivirus scan or a
# backup does with a file just written: opened for reading and writing by others but not for
# replacing. The save waits for it for about a second, so a hold of 0.3 s costs nothing; a hold
# of 5 s fails as any save that cannot write: Ok tells the user, the dialog stays open and the
# previous file stays whole.
source "$(dirname "$0")/lib.sh"
e2e_begin held_save
D=Form2

# hold_while_ok MS: holds the file from before Ok is pressed until MS ms after the save began.
hold_while_ok() { e2e_hold_file hold "$1" $D Command1; }

e2e_start_with_dialog 1000
e2e_settle_cursor 300 400
e2e_true "the cursor rests on the dialog" e2e_rest_on_dialog
e2e_probe settext $D Text4 33
total=$(e2e_text Form1 lableth)
e2e_true "the total has grown past the stored one ($total)" test "$total" -gt 1000
e2e_true "another program holds the file as Ok is pressed" hold_while_ok 300
e2e_true "held for 0.3 s: Ok saves and hides the dialog" e2e_wait_dialog_is 0 15
e2e_true "without a message box" e2e_message_box_gone
wait "$E2E_HOLD_PID"
e2e_expect "the file holds the new total" "$(e2e_ini_value value)" "$total"
e2e_expect "and the new colour" "$(e2e_ini_value btr)" 33
e2e_true "no temporary file is left" test ! -e "$E2E_WINDOWS/vl.ini.tmp"

e2e_open_dialog || e2e_fail "the dialog did not open again"
e2e_probe settext $D Text4 44
xdotool mousemove 600 400
e2e_true "the panel counts a move while the dialog is open" e2e_wait_for 5 e2e_panel_shows "600 x 400"
cp "$E2E_INI" "$E2E_DIR/before"
e2e_true "another program holds the file again as Ok is pressed" hold_while_ok 5000
e2e_true "held for 5 s: Ok tells the user" e2e_wait_for 10 e2e_message_box_open
e2e_true "the previous file is whole" cmp -s "$E2E_INI" "$E2E_DIR/before"
e2e_true "no temporary file is left" test ! -e "$E2E_WINDOWS/vl.ini.tmp"
wait "$E2E_HOLD_PID"
e2e_probe pressmsgbox >/dev/null
e2e_true "the box is closed" e2e_wait_for 5 e2e_message_box_gone
e2e_expect "the dialog stays open" "$(e2e_window_field visible $D)" 1
total=$(e2e_text Form1 lableth)
e2e_probe click $D Command1 >/dev/null
e2e_true "once free, Ok saves" e2e_wait_dialog_is 0 10
e2e_expect "the new total" "$(e2e_ini_value value)" "$total"
e2e_expect "and the new colour" "$(e2e_ini_value btr)" 44
e2e_end
