#!/usr/bin/env bash
# The shell's notification area goes away and comes back. Under Wine the tray lives in the
# desktop's explorer process, whose end would take the whole desktop with it; so the restart is
# made as Windows shows it to a program: every icon is gone (the probe deletes the program's
# icon), then the new shell sends "TaskbarCreated". Each time the icon must come back and a left
# click on it must still show the panel. "TaskbarCreated" while the icon is still there (as after
# a change of the screen's scale) must leave one working icon as well.
#   5 restarts in the full run, 2 with --quick.
source "$(dirname "$0")/lib.sh"
stress_begin shell_restart

RESTARTS=$([ "$STRESS_QUICK" = 1 ] && echo 2 || echo 5)

e2e_write_standard_ini 2000
xdotool mousemove 300 300
stress_start
stress_started "the start"
e2e_true "the tray icon is there at start" e2e_wait_for 5 e2e_tray_present

for ((restart = 1; restart <= RESTARTS; restart++)); do
  e2e_probe syscommand Form1 minimize >/dev/null
  e2e_true "restart $restart: the panel is hidden first" e2e_wait_for 5 e2e_panel_is 0
  e2e_probe traydelete Form1 >/dev/null
  e2e_true "restart $restart: the notification area loses the icon" e2e_wait_for 5 e2e_tray_absent
  e2e_true "restart $restart: \"TaskbarCreated\" is sent" e2e_probe taskbarcreated Form1
  e2e_true "restart $restart: after \"TaskbarCreated\" the icon is back" e2e_wait_for 5 e2e_tray_present
  e2e_tray_click 1
  e2e_true "restart $restart: a left click on it shows the panel" e2e_wait_for 5 e2e_panel_is 1
  e2e_true "restart $restart: the program runs on" e2e_alive
done

# "TaskbarCreated" while the icon is there.
e2e_probe syscommand Form1 minimize >/dev/null
e2e_true "the panel is hidden first" e2e_wait_for 5 e2e_panel_is 0
e2e_true "\"TaskbarCreated\" is sent with the icon in place" e2e_probe taskbarcreated Form1
e2e_true "it keeps the icon (watched for a second)" e2e_stays 1 e2e_tray_present
e2e_tray_click 1
e2e_true "and a left click still shows the panel" e2e_wait_for 5 e2e_panel_is 1
e2e_tray_click 3
if e2e_wait_for 5 e2e_menu_open; then
  e2e_pass "a right click still opens the menu"
  xdotool key Escape
else
  e2e_fail "a right click no longer opens the menu"
fi

e2e_true "the panel follows a move" e2e_move_to 700 600
total=$(e2e_text Form1 lableth)
e2e_true "the total ($total) has grown past the stored one" test "$total" -gt 2000
e2e_probe close Form1 >/dev/null
e2e_true "the program ends when closed" e2e_wait_exit 20
e2e_expect "the total is saved" "$(e2e_ini_value value)" "$total"
e2e_true "the tray icon is removed at the end" e2e_wait_for 5 e2e_tray_absent
e2e_end
