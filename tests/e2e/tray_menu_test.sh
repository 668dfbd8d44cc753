#!/usr/bin/env bash
# The tray menu: a right click on the icon opens it at the cursor with its items in order;
# "&Info" shows the information box, "&Hide" and "&Show" hide and show the panel (twice in a
# row changes nothing), and "&Close" removes the icon and writes the settings file.
source "$(dirname "$0")/lib.sh"
e2e_begin tray_menu

e2e_write_standard_ini 4321
e2e_start
e2e_wait_panel

# The menu's items and captions are read back from the menu itself by a Windows unit test: Wine
# does not lend a menu to another process. Items are chosen by their access keys, which the
# program's table gives.
e2e_true "a right click on the icon opens the menu" e2e_open_menu
e2e_shot tray-menu tray menu
sleep 0.5
xdotool key Escape
e2e_true "Esc closes the menu" e2e_wait_for 5 e2e_menu_closed
e2e_expect "dismissing the menu changes nothing" "$(e2e_window_field visible)" 1

e2e_true "\"&Info\" is chosen from the menu" e2e_choose mnuTrayMove
e2e_true "\"&Info\" opens a message box" e2e_wait_for 5 e2e_message_box_open
e2e_expect "\"&Info\" shows the box titled Informace" "$(e2e_probe msgbox | sed -n 's/^title\t//p')" "Informace"
e2e_expect "the box's two lines are joined by a carriage return alone" \
  "$(e2e_probe msgbox | sed -n 's/^text\t//p' | head -n 1)" \
  "Tento program sleduje chování myši a počítá vzdálenost kterou urazila.\\r "
e2e_shot info-box msgbox
e2e_probe pressmsgbox
e2e_true "OK closes the box" e2e_wait_for 5 e2e_message_box_gone

# Each item is checked as chosen (the menu opened and took its key) before its effect is judged:
# a menu that never opened changes nothing either. "Changes nothing" is watched for a second,
# each look an answer of the probe.
for step in "mnuTrayMinimize 0 hides the panel" \
  "mnuTrayMinimize 0 on a hidden panel changes nothing" \
  "mnuTrayMaximize 1 shows the panel" \
  "mnuTrayMaximize 1 on a shown panel changes nothing"; do
  read -r item visible what <<<"$step"
  caption=$([ "$item" = mnuTrayMinimize ] && echo '"&Hide"' || echo '"&Show"')
  e2e_true "$caption ($what) is chosen from the menu" e2e_choose "$item"
  e2e_true "$caption $what" e2e_wait_panel_is "$visible"
  e2e_true "$caption $what: and it stays so" e2e_stays 1 e2e_panel_is "$visible"
done

# The cursor rests on the icon, so the total stays put while the menu is used; it got there by
# a move the panel counted, so the total differs from the stored one and the file shows whether
# "&Close" saved.
e2e_settle_cursor 100 100
read -r tray_x tray_y < <(e2e_tray_point)
e2e_true "the panel counts the move onto the tray icon" \
  e2e_move_to "${tray_x:-none}" "${tray_y:-none}"
total=$(e2e_text Form1 lableth)
e2e_true "the total ($total) has grown past the stored one" test "$total" -gt 4321
e2e_true "\"&Close\" is chosen from the menu" e2e_choose mnuTrayClose
e2e_true "\"&Close\" ends the program" e2e_wait_exit 20
e2e_expect "\"&Close\" writes the total" "$(e2e_ini_value value)" "$total"
e2e_true "\"&Close\" removes the tray icon" e2e_wait_for 5 e2e_tray_absent
e2e_end
