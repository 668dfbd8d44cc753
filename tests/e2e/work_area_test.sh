#!/usr/bin/env bash
# The panel on a desktop with a taskbar: it lies inside the work area, not under the taskbar;
# a panel lost off every monitor comes back to the corner when it is shown; a display or
# work-area change puts a panel the user has not dragged back into the corner, and leaves a
# dragged one where the user put it while it lies inside the work area of a monitor that holds
# it.
source "$(dirname "$0")/lib.sh"
e2e_begin work_area

# Wine takes the work area from the X root window's _NET_WORKAREA when its desktop starts: a
# 48 px taskbar at the bottom, as Windows 11 has at 100 %. Xvfb forgets the root window's
# properties when its last client leaves, so a client holds the screen until wine has it; the
# property goes with the test's clients, and is removed besides, as the screen is shared. A
# holder that connected while the screen was resetting is dropped with it, so each try starts
# one again where none runs.
HOLDER=
hold_screen() {
  kill -0 "$HOLDER" 2>/dev/null && return
  xprop -root -spy >/dev/null 2>&1 &
  HOLDER=$!
  E2E_PIDS+=($HOLDER)
  disown $HOLDER
}
set_work_area() {
  hold_screen
  xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA '0, 0, 1024, 720' &&
    xprop -root _NET_WORKAREA | grep -q '= 0, 0, 1024, 720$'
}
e2e_wait_for 5 set_work_area || e2e_note "the root window kept no _NET_WORKAREA"
trap 'xprop -root -remove _NET_WORKAREA 2>/dev/null; e2e_cleanup' EXIT

e2e_write_standard_ini 1000
e2e_start
e2e_wait_panel
e2e_settle_cursor 10 10
e2e_expect "wine's work area leaves 48 px at the bottom" "$(e2e_probe workarea)" "0 0 1024 720"

# The corner of a screen without a taskbar is 890, 668: its bottom rows (735) would lie under
# the taskbar. Moved up just enough, the panel ends at the work area's bottom.
panel_at() { [ "$(e2e_window_field x),$(e2e_window_field y)" = "$1,$2" ]; }
e2e_expect "the panel lies inside the work area, just above the taskbar" \
  "$(e2e_window_field x),$(e2e_window_field y),$(e2e_window_field w)x$(e2e_window_field h)" "890,653,133x67"
e2e_shot work-area-panel

# Moved from outside (not by the user), the panel follows the next display change back.
e2e_probe move Form1 100 100
e2e_true "the panel is moved away from the corner" e2e_wait_for 5 panel_at 100 100
e2e_probe displaychange Form1
e2e_true "a display change puts a panel the user has not dragged back in the corner" \
  e2e_wait_for 5 panel_at 890 653

# Off every monitor and hidden, as after a monitor was unplugged: showing it from the tray
# brings it back where it can be seen.
e2e_probe move Form1 5000 5000
e2e_true "the panel is moved off every monitor" e2e_wait_for 5 panel_at 5000 5000
e2e_probe syscommand Form1 minimize
e2e_true "and hidden" e2e_wait_panel_is 0
e2e_true "a left click on the icon shows it" eval 'e2e_tray_click 1 && e2e_wait_panel_is 1'
e2e_true "a panel shown from the tray off every monitor comes back to the corner" \
  e2e_wait_for 5 panel_at 890 653

# Dragged by the user, it keeps its place across display and work-area changes while a monitor
# holds it.
e2e_true "the panel is dragged by the left button" e2e_drag_panel -30 -40 10
dragged="$(e2e_window_field x),$(e2e_window_field y)"
e2e_true "the panel was dragged ($dragged)" e2e_panel_near 590 253
# The probe sends both and returns once the panel has handled them.
e2e_true "the display change is sent to the dragged panel" e2e_probe displaychange Form1
e2e_true "the work-area change is sent to the dragged panel" e2e_probe workareachange Form1
e2e_expect "a dragged panel on screen keeps its place across display and work-area changes" \
  "$(e2e_window_field x),$(e2e_window_field y)" "$dragged"

# Dragged, then lost off every monitor: the next display change brings it back.
e2e_probe move Form1 -3000 -3000
e2e_true "the dragged panel is moved off every monitor" e2e_wait_for 5 panel_at -3000 -3000
e2e_true "the display change is sent to the lost panel" e2e_probe displaychange Form1
e2e_true "a dragged panel that no monitor holds comes back to the corner" \
  e2e_wait_for 5 panel_at 890 653
e2e_end
