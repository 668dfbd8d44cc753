#!/usr/bin/env bash
# Storno while another program holds the settings file open without sharing: the reload cannot
# read it, so the fields and the total stay as they were, and the saves after it go ahead.
# Once the file is free again, closing the program writes the total.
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
total=$(e2e_text Form1 lableth)
e2e_expect "the total goes on from there" "$total" $((before + 300))
e2e_probe close Form1 >/dev/null
e2e_true "closing ends the program" e2e_wait_exit 20
e2e_expect "closing writes the total" "$(e2e_ini_value value)" "$total"
e2e_expect_options "and the options"
e2e_end
