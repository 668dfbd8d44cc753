#!/usr/bin/env bash
# The save while the program runs, on the 32-bit test build that saves every second instead of
# every five minutes (velmora_quicksave, the shipped program's code at its bitness):
#   - a total that changed is in the file within a period; one that did not is not written again;
#   - a save into a read-only folder tells nobody and is tried again until the folder can be
#     written;
#   - the dialog open with edits not yet confirmed: the travel is saved all the same, with the
#     fields as the file holds them, so a kill then leaves the travel and the old fields;
#   - after a reset in the open dialog nothing is written until Storno, which brings back the
#     total of the last save;
#   - the shut-down's save, as Ok's, writes the open dialog's fields.
source "$(dirname "$0")/lib.sh"
E2E_PROGRAM=${E2E_PROGRAM%/*}/velmora_quicksave.exe
e2e_begin periodic_save
D=Form2
trap 'chattr -i "$E2E_WINDOWS" 2>/dev/null; e2e_cleanup' EXIT

file_holds() { [ "$(e2e_ini_value value)" = "$1" ]; }
total() { e2e_text Form1 lableth; }
total_is() { [ "$(total)" = "$1" ]; }
# A period is a second; a loaded machine may hold a timer up, so a save is awaited for a few.
SAVE_WAIT=5
# Which file is there and when it was written: a save puts a new file in place.
file_stamp() { stat -c '%i %y' "$E2E_INI"; }
stamp_is() { [ "$(file_stamp)" = "$1" ]; }
# The program killed as a power cut ends it, and its window gone.
cut_power() { e2e_kill_program && [ "$(e2e_probe gone Form1 10000)" = absent ]; }

e2e_write_standard_ini 1000
xdotool mousemove 100 100
e2e_start
e2e_wait_panel
e2e_settle_cursor 100 100
e2e_true "the cursor reaches 400, 100" e2e_move_to 400 100
saved=$(total)
e2e_true "the total has grown past the stored one ($saved)" test "${saved:-0}" -gt 1000
e2e_true "the file takes the total within a few periods" e2e_wait_for $SAVE_WAIT file_holds "$saved"
stamp=$(file_stamp)
e2e_true "a total that did not change is not written again" e2e_stays 3 stamp_is "$stamp"

chattr +i "$E2E_WINDOWS" || e2e_fail "chattr +i on the Windows folder"
e2e_true "the cursor reaches 600, 600" e2e_move_to 600 600
unsaved=$(total)
e2e_true "the total ($unsaved) is not the file's ($saved)" test "${unsaved:-$saved}" != "$saved"
e2e_true "a save into a read-only folder leaves the file as it was" e2e_stays 3 stamp_is "$stamp"
e2e_true "and tells nobody" e2e_message_box_gone
e2e_true "the program runs on" e2e_alive
e2e_true "no temporary file is left" test ! -e "$E2E_WINDOWS/vl.ini.tmp"
chattr -i "$E2E_WINDOWS"
e2e_true "once the folder can be written, a period saves the total" \
  e2e_wait_for $SAVE_WAIT file_holds "$unsaved"
e2e_expect_options "the options are kept"

# The dialog open, its fields edited and not confirmed: "start hidden" ticked, a red background.
e2e_true "the dialog opens" e2e_open_dialog
e2e_probe click $D Check2 >/dev/null
e2e_probe settext $D Text1 255 >/dev/null
e2e_expect "the dialog shows the edits" "$(e2e_probe checked $D Check2) $(e2e_text $D Text1)" \
  "1 255"
before=$(e2e_ini_value value)
e2e_true "the cursor reaches 300, 600" e2e_move_to 300 600
travelled=$(total)
e2e_true "the total ($travelled) is not the file's ($before)" test "${travelled:-$before}" != "$before"
e2e_true "with the dialog open a period saves the travel" \
  e2e_wait_for $SAVE_WAIT file_holds "$travelled"
e2e_true "the power is cut" cut_power
e2e_expect "the file holds the travel" "$(e2e_ini_value value)" "$travelled"
e2e_expect_options "and the fields as they were before the dialog's edits"

# A reset in the open dialog, then Storno: the total of the last save comes back.
xdotool mousemove 100 100
e2e_start
e2e_wait_panel
e2e_expect "the next start shows the saved total" "$(total)" "$travelled"
e2e_true "the dialog opens" e2e_open_dialog
# The presses as a hand makes them, the pointer on the dialog: Wine answers a sample taken just
# after a button's click with a stale point when the pointer has not been over its windows.
e2e_true "the cursor rests on the dialog" e2e_rest_on_dialog
last=$(total)
e2e_true "the total ($last) is not the file's ($travelled)" test "${last:-$travelled}" != "$travelled"
e2e_true "with the dialog open a period saves it" e2e_wait_for $SAVE_WAIT file_holds "$last"
e2e_probe click $D Command6 >/dev/null
e2e_true "the reset sets the total to 0" e2e_wait_for 5 total_is 0
e2e_true "the cursor leaves the dialog" e2e_move_to 700 200
e2e_true "and comes back" e2e_rest_on_dialog
e2e_true "after the reset no period writes the file" e2e_stays 3 file_holds "$last"
e2e_probe click $D Command2 >/dev/null
e2e_true "Storno hides the dialog" e2e_wait_dialog_is 0
e2e_expect "Storno brings back the total of the last save" "$(total)" "$last"

# The shut-down's save still writes the dialog's fields, as Ok does: a close with the dialog
# open keeps what the user typed there.
e2e_true "the dialog opens again" e2e_open_dialog
e2e_probe settext $D Text1 255 >/dev/null
e2e_expect "the dialog shows the edit" "$(e2e_text $D Text1)" 255
final=$(total)
e2e_close >/dev/null
e2e_true "closing ends the program" e2e_wait_exit 20
e2e_expect "and writes the total" "$(e2e_ini_value value)" "$final"
e2e_expect_options "and the dialog's fields" bbr=255
e2e_end
