#!/usr/bin/env bash
# The dialog is never lost off-screen: one left where no monitor holds it any more (moved off
# every monitor while hidden, then a display change, as after a monitor is unplugged) opens
# beside the panel again, inside the screen; one left on a monitor opens where the user put it.
source "$(dirname "$0")/lib.sh"
e2e_begin dialog_offscreen
D=Form2

inside_screen() {
  local x y w h
  x=$(e2e_window_field x $D); y=$(e2e_window_field y $D)
  w=$(e2e_window_field w $D); h=$(e2e_window_field h $D)
  [[ "$x $y $w $h" =~ ^-?[0-9]+\ -?[0-9]+\ [0-9]+\ [0-9]+$ ]] || return 1  # no answer: nowhere
  ((x >= 0 && y >= 0 && x + w <= 1024 && y + h <= 768))
}
dialog_at() { [ "$(e2e_window_field x $D),$(e2e_window_field y $D)" = "$1,$2" ]; }

e2e_start_with_dialog 1000
e2e_true "the dialog is where it was moved" e2e_wait_for 5 dialog_at 100 100
e2e_probe click $D Command2 >/dev/null
e2e_true "Storno hides it" e2e_wait_dialog_is 0
e2e_open_dialog || e2e_fail "the dialog did not open again"
e2e_true "a dialog on a monitor opens again where the user left it" dialog_at 100 100

e2e_probe click $D Command2 >/dev/null
e2e_true "Storno hides it again" e2e_wait_dialog_is 0
e2e_probe move $D 5000 5000
e2e_true "hidden, it is moved off every monitor" e2e_wait_for 5 dialog_at 5000 5000
e2e_true "the display change is sent" e2e_probe displaychange Form1
e2e_open_dialog || e2e_fail "the dialog did not open after the display change"
e2e_true "it opens inside the screen" e2e_wait_for 5 inside_screen
e2e_note "at $(e2e_window_field x $D),$(e2e_window_field y $D)"
e2e_shot dialog-offscreen
e2e_end
