#!/usr/bin/env bash
# Storno while another program holds the settings file open without sharing: the reload cannot
# read it, so the fields come back as the run knows the file holds them, the total (with no
# reset in the dialog) stays as it was, and the saves after it go ahead. After a reset in the
# dialog it comes back to the total the file took last. Once the file is free again, closing the
# program writes the total.
source "$(dirname "$0")/lib.sh"
e2e_begin storno_locked
D=Form2

e2e_start_with_dialog 1000
# Storno is pressed with the cursor on the dialog, as a user presses it.
e2e_true "the cursor rests on the dialog" e2e_rest_on_dialog
before=$(e2e_text Form1 lableth)
e2e_true "the total has grown past the stored one" test "$before" -gt 1000

e2e_true "another program holds the file" e2e_hold_file lock 600000
e2e_probe click $D Command2 >/dev/null
e2e_true "Storno hides the dialog" e2e_wait_dialog_is 0
e2e_expect "the total stays as it was" "$(e2e_text Form1 lableth)" "$before"
e2e_release_file

e2e_move_to "$E2E_REST_X" $((E2E_REST_Y + 300))
e2e_expect "the total goes on from there" "$(e2e_text Form1 lableth)" $((before + 300))

# A reset in the dialog, then Storno while the file is held again: the reset is cancelled all the
# same, the total back at the one the file took last (the start's), which no save has changed.
total_is() { [ "$(e2e_text Form1 lableth)" = "$1" ]; }
e2e_open_dialog || e2e_fail "the dialog did not open again"
e2e_probe click $D Command6 >/dev/null
e2e_true "Vynuloavat sets the total to 0" e2e_wait_for 5 total_is 0
e2e_true "another program holds the file again" e2e_hold_file lock 600000
e2e_probe click $D Command2 >/dev/null
e2e_true "Storno hides the dialog" e2e_wait_dialog_is 0
e2e_expect "Storno brings back the total the file took last" "$(e2e_text Form1 lableth)" 1000
e2e_release_file
total=$(e2e_text Form1 lableth)
e2e_probe close Form1 >/dev/null
e2e_true "closing ends the program" e2e_wait_exit 20
e2e_expect "closing writes the total" "$(e2e_ini_value value)" "$total"
e2e_expect_options "and the options"
e2e_end
