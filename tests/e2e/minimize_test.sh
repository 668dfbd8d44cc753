#!/usr/bin/env bash
# The system's minimise command hides the panel (it never sits minimised); a left click on the
# tray icon shows it again, and a second start of the program does the same and exits. Each
# hide is seen before the show that follows is judged: a lost minimise leaves nothing to show.
source "$(dirname "$0")/lib.sh"
e2e_begin minimize

# minimise WHAT: the system's minimise command, sent and seen to hide the panel.
minimise() {
  e2e_true "$1: the minimise command is sent" e2e_probe syscommand Form1 minimize
  e2e_true "$1: minimise hides the panel" e2e_wait_panel_is 0
}

e2e_write_standard_ini 0
e2e_start
e2e_wait_panel
minimise "first"
e2e_expect "the panel is not left minimised" "$(e2e_window_field iconic)" 0
e2e_true "the tray icon stays" e2e_tray_present
e2e_tray_click 1
e2e_true "a tray left click shows the panel" e2e_wait_panel_is 1
e2e_true "a tray left click gives the panel the focus" \
  e2e_wait_for 5 eval '[ "$(e2e_window_field foreground)" = 1 ]'

minimise "before a restore"
e2e_true "the restore command is sent" e2e_probe syscommand Form1 restore
e2e_true "restore shows a hidden panel" e2e_wait_panel_is 1

minimise "before a second start"
first=$E2E_PID
e2e_start
e2e_true "a second start exits" e2e_wait_exit 20
E2E_PID=$first
e2e_true "a second start shows the running panel" e2e_wait_panel_is 1
e2e_true "the first instance keeps running" kill -0 "$first"
e2e_end
