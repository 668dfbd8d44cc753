#!/usr/bin/env bash
# The system's minimise command hides the panel (it never sits minimised); a left click on the
# tray icon shows it again, and a second start of the program does the same and exits.
source "$(dirname "$0")/lib.sh"
e2e_begin minimize

e2e_write_standard_ini 0
e2e_start
e2e_wait_panel
e2e_probe syscommand Form1 minimize; e2e_wait_panel_is 0
e2e_expect "minimise hides the panel" "$(e2e_window_field visible)" 0
e2e_expect "the panel is not left minimised" "$(e2e_window_field iconic)" 0
e2e_true "the tray icon stays" e2e_tray_present
e2e_tray_click 1; e2e_wait_panel_is 1; sleep 0.5
e2e_expect "a tray left click shows the panel" "$(e2e_window_field visible)" 1
e2e_expect "a tray left click gives the panel the focus" "$(e2e_window_field foreground)" 1

e2e_probe syscommand Form1 minimize; e2e_wait_panel_is 0
e2e_probe syscommand Form1 restore; e2e_wait_panel_is 1
e2e_expect "restore shows a hidden panel" "$(e2e_window_field visible)" 1

e2e_probe syscommand Form1 minimize; e2e_wait_panel_is 0
first=$E2E_PID
e2e_start
e2e_true "a second start exits" e2e_wait_exit 20
E2E_PID=$first
e2e_wait_panel_is 1
e2e_expect "a second start shows the running panel" "$(e2e_window_field visible)" 1
e2e_true "the first instance keeps running" kill -0 "$first"
e2e_end
