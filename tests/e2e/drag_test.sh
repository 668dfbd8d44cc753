#!/usr/bin/env bash
# Dragging with the left button moves the panel, the right button does not; a double-click
# hides it and the count goes on while it is hidden.
source "$(dirname "$0")/lib.sh"
e2e_begin drag C.UTF-8

e2e_write_standard_ini 1000
e2e_start
e2e_wait_panel
e2e_settle_cursor 10 10
x0=$(e2e_window_field x); y0=$(e2e_window_field y)
# Grab the panel near its lower left corner, where no label lies.
xdotool mousemove $((x0 + 5)) $((y0 + 60)); sleep 0.2
xdotool mousedown 3; sleep 0.1
xdotool mousemove $((x0 - 200)) $((y0 - 200)); sleep 0.2
xdotool mousemove $((x0 - 300)) $((y0 - 300)); sleep 0.2
xdotool mouseup 3; sleep 0.3
e2e_expect "a right-button drag leaves the panel where it was" "$(e2e_window_field x),$(e2e_window_field y)" "$x0,$y0"

e2e_true "the panel follows a left-button drag step by step" e2e_drag_panel -30 -40 10
x1=$(e2e_window_field x); y1=$(e2e_window_field y)
# The window's corner follows the cursor, offset by the grab point inside the mouse area, which
# starts one pixel right of the window's edge.
e2e_true "a left-button drag moves the panel by the cursor's path ($x1,$y1)" \
  e2e_panel_near $((x0 - 300)) $((y0 - 400))
e2e_shot panel-dragged

e2e_move_to $((x1 + 5)) $((y1 + 60))
before=$(e2e_text Form1 lableth)
xdotool click --repeat 2 --delay 80 1
e2e_wait_panel_is 0
e2e_expect "a double-click hides the panel" "$(e2e_window_field visible)" 0
# A hidden panel shows nothing new; shown again, it shows what was counted meanwhile.
xdotool mousemove $((x1 + 305)) $((y1 + 460))
e2e_probe syscommand Form1 restore
e2e_wait_panel_is 1
e2e_true "shown again, it shows where the cursor went" \
  e2e_wait_for 5 e2e_panel_shows "$((x1 + 305)) x $((y1 + 460))"
after=$(e2e_text Form1 lableth)
e2e_expect "the count goes on while the panel is hidden" "$((after - before))" 500
e2e_expect "the kilometres follow the total with the English decimal point" "$(e2e_text Form1 labelkm)" "$(e2e_km_text "$after" .)"
e2e_end
