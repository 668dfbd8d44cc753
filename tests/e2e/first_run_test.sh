#!/usr/bin/env bash
# First run: no settings file. The default file is written, the panel starts hidden and the
# tray icon is there; a left click on the icon brings the panel back in the default colours.
source "$(dirname "$0")/lib.sh"
e2e_begin first_run

e2e_start
e2e_true "the panel window exists" e2e_wait_panel
e2e_expect "the panel starts hidden" "$(e2e_window_field visible)" 0
e2e_true "the tray icon is shown" e2e_tray_present
e2e_same_bytes "the default settings file is written byte-exact" "$E2E_INI" "$E2E_DEFAULT_INI"
e2e_expect "the window title carries the version" "$(e2e_window_field title)" "Info v1.4"
e2e_expect "the title label carries the version" "$(e2e_text Form1 Label1)" "Velmora v1.4"

e2e_tray_click 1
e2e_wait_panel_is 1
e2e_expect "a left click on the tray icon shows the panel" "$(e2e_window_field visible)" 1
x=$(e2e_window_field x); y=$(e2e_window_field y); h=$(e2e_window_field h)
e2e_shot panel Form1  # the README's picture: the default colours
e2e_expect "the panel is painted in the default green" "$(e2e_pixel $((x + 3)) $((y + h - 3)))" 00BF00
e2e_end
