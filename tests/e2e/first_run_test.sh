#!/usr/bin/env bash
# First run: no settings file. The default file is written and the tray icon is there; the
# panel is shown in the default colours all the same, though the default file says to start
# hidden. The next run, with that file, starts hidden, and a left click on the icon shows it.
source "$(dirname "$0")/lib.sh"
e2e_begin first_run

e2e_start
e2e_true "the panel window exists" e2e_wait_panel
e2e_expect "the first run shows the panel" "$(e2e_window_field visible)" 1
e2e_true "the tray icon is shown" e2e_tray_present
e2e_same_bytes "the default settings file is written byte-exact" "$E2E_INI" "$E2E_DEFAULT_INI"
e2e_expect "the window title carries the version" "$(e2e_window_field title)" "Info v1.4"
e2e_expect "the title label carries the version" "$(e2e_text Form1 Label1)" "Velmora v1.4"
x=$(e2e_window_field x); y=$(e2e_window_field y); h=$(e2e_window_field h)
e2e_shot panel Form1  # the README's picture: the default colours
e2e_expect "the panel is painted in the default green" "$(e2e_pixel $((x + 3)) $((y + h - 3)))" 00BF00

e2e_close >/dev/null
e2e_true "the program ends" e2e_wait_exit 20
e2e_same_bytes "the default file is kept as it was" "$E2E_INI" "$E2E_DEFAULT_INI"
e2e_start
e2e_true "the next run's panel window exists" e2e_wait_panel
e2e_expect "the next run starts hidden, as the file says" "$(e2e_window_field visible)" 0
e2e_tray_click 1
e2e_true "a left click on the tray icon shows the panel" e2e_wait_panel_is 1
e2e_end
