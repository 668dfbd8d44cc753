#!/usr/bin/env bash
# The save while the program runs, on the test build that saves every second instead of every
# five minutes (velmora_quicksave, 64-bit): a total that changed is in the file within a
# period; one that did not is not written again; nothing is written while the dialog is shown,
# so a reset and Storno still bring back the last saved total; a save into a read-only folder
# tells nobody and is tried again until the folder can be written.
source "$(dirname "$0")/lib.sh"
E2E_PROGRAM=$E2E_BUILD/velmora_quicksave.exe
e2e_begin periodic_save
D=Form2
trap 'chattr -i "$E2E_WINDOWS" 2>/dev/null; e2e_cleanup' EXIT

file_holds() { [ "$(e2e_ini_value value)" = "$1" ]; }
# A period is a second; a loaded machine may hold a timer up, so a save is awaited for a few.
SAVE_WAIT=5
# Which file is there and when it was written: a save puts a new file in place.
file_stamp() { stat -c '%i %y' "$E2E_INI"; }

e2e_write_standard_ini 1000
xdotool mousemove 100 100
e2e_start
e2e_wait_panel
e2e_settle_cursor 100 100
e2e_move_to 400 100
total=$(e2e_text Form1 lableth)
e2e_true "the total has grown past the stored one" test "$total" -gt 1000
e2e_true "the file takes the total within a few periods" e2e_wait_for $SAVE_WAIT file_holds "$total"
stamp=$(file_stamp)
sleep 2.5
e2e_expect "a total that did not change is not written again" "$(file_stamp)" "$stamp"

e2e_open_dialog || e2e_fail "the dialog did not open"
sleep 1.5  # a save that began before the dialog showed is over
saved=$(e2e_ini_value value)
stamp=$(file_stamp)
e2e_move_to 600 300; sleep 2.5
e2e_expect "nothing is written while the dialog is shown" "$(file_stamp)" "$stamp"
e2e_true "though the total changed" test "$(e2e_text Form1 lableth)" != "$saved"
# The presses as a hand makes them, the pointer on the dialog: Wine answers a sample taken just
# after a button's click with a stale point when the pointer has not been over its windows.
e2e_rest_on_dialog
e2e_probe click $D Command6 >/dev/null; sleep 0.3
e2e_probe click $D Command2 >/dev/null
e2e_wait_dialog_is 0
e2e_expect "a reset and Storno bring back the last saved total" "$(e2e_text Form1 lableth)" "$saved"

chattr +i "$E2E_WINDOWS" || e2e_fail "chattr +i on the Windows folder"
stamp=$(file_stamp)
e2e_move_to 600 600; sleep 2.5
e2e_true "a save into a read-only folder tells nobody" e2e_message_box_gone
e2e_true "the program runs on" e2e_alive
e2e_expect "the file stays as it was" "$(file_stamp)" "$stamp"
e2e_true "no temporary file is left" test ! -e "$E2E_WINDOWS/vl.ini.tmp"
chattr -i "$E2E_WINDOWS"
total=$(e2e_text Form1 lableth)
e2e_true "once the folder can be written, a period saves the total" \
  e2e_wait_for $SAVE_WAIT file_holds "$total"
e2e_expect_options "the options are kept"

e2e_probe close Form1 >/dev/null
e2e_true "closing ends the program" e2e_wait_exit 20
e2e_expect "and writes the total" "$(e2e_ini_value value)" "$total"
e2e_end
