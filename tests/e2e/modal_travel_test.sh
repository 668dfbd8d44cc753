#!/usr/bin/env bash
# Travel while a message loop other than the program's own runs: the tray menu open, the
# "&Info" box open, the dialog dragged by its caption. The system runs each of them in a modal
# loop of its own, which must still hand the program its timer: an L-shaped path made there is
# counted as its two legs, not as the chord between its ends (or nothing at all).
source "$(dirname "$0")/lib.sh"
e2e_begin modal_travel
# Wine's own window frames (there is no window manager on the screen), so that the dialog's
# caption can be dragged.
e2e_reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null ||
  e2e_fail "Wine's own window frames could not be set"

# The path: from its start right along the first leg to the corner, then down the second. The
# legs lie along the axes, so the program's count of them is whole (1000 px); the chord
# (721 px) differs clearly. The dialog's caption is grabbed at the start, so that a drag makes
# the same path.
START_X=160 START_Y=110 LEG1=600 LEG2=400
CORNER_X=$((START_X + LEG1)) CORNER_Y=$START_Y
END_X=$CORNER_X END_Y=$((START_Y + LEG2))
# Where the dialog stands so that its caption lies under the path's start.
DIALOG_X=100 DIALOG_Y=100

# Each state: how it is opened (the cursor resting on the tray icon), how it is seen to still
# run once the path is made, and how it is left.
# A right click the tray lost (a few in thirty) is tried again, as e2e_choose does.
open_menu() {
  local _
  for _ in 1 2 3; do
    e2e_open_menu && return 0
    xdotool key Escape
  done
  return 1
}
menu_still_open() { e2e_menu_open; }
leave_menu() { xdotool key Escape && e2e_wait_for 5 e2e_menu_closed; }

open_info_box() { e2e_choose mnuTrayMove && e2e_wait_for 5 e2e_message_box_open; }
info_box_still_open() { e2e_message_box_open; }
leave_info_box() { e2e_probe pressmsgbox && e2e_wait_for 5 e2e_message_box_gone; }

# The caption pressed at the path's start: the system's loop that moves a window runs from the
# first move on, and the dialog follows the pointer while the button is down.
open_dialog_drag() {
  e2e_open_dialog || return 1
  e2e_probe move Form2 "$DIALOG_X" "$DIALOG_Y" &&
    e2e_wait_for 5 e2e_dialog_at "$DIALOG_X" "$DIALOG_Y" || return 1
  e2e_move_to "$START_X" "$START_Y" || return 1
  xdotool mousedown 1
}
# The dialog has followed the whole path: the button is still down and the loop still runs.
dialog_still_dragged() {
  e2e_wait_for 5 e2e_dialog_at $((DIALOG_X + LEG1)) $((DIALOG_Y + LEG2))
}
leave_dialog_drag() {
  xdotool mouseup 1
  e2e_probe click Form2 Command2 && e2e_wait_dialog_is 0
}

# travel BEFORE AFTER: the totals' difference, or what was read when either is not a number.
travel() {
  if [[ $1 =~ ^[0-9]+$ && $2 =~ ^[0-9]+$ ]]; then echo $(($2 - $1)); else echo "'$1' to '$2'"; fi
}

e2e_write_standard_ini 1000
xdotool mousemove 100 100
e2e_start
e2e_wait_panel
e2e_settle_cursor 100 100

while IFS='|' read -r what opener still leave; do
  e2e_tray_hover
  if ! "$opener"; then
    e2e_fail "$what: it could not be opened"
    xdotool mouseup 1 key Escape
    continue
  fi
  if e2e_move_to "$START_X" "$START_Y"; then
    before=$(e2e_text Form1 lableth)
    e2e_true "$what: the panel follows the cursor to the corner" \
      e2e_move_to "$CORNER_X" "$CORNER_Y"
    e2e_true "$what: and down the second leg" e2e_move_to "$END_X" "$END_Y"
    e2e_true "$what: still open at the path's end" "$still"
    after=$(e2e_text Form1 lableth)
    e2e_expect "$what: the L-shaped path counts its two legs, not its chord" \
      "$(travel "$before" "$after")" $((LEG1 + LEG2))
  else
    e2e_fail "$what: the panel does not follow the cursor to the path's start"
  fi
  e2e_true "$what: it is left" "$leave"
done <<'STATES'
the tray menu open|open_menu|menu_still_open|leave_menu
the "&Info" box open|open_info_box|info_box_still_open|leave_info_box
the dialog dragged by its caption|open_dialog_drag|dialog_still_dragged|leave_dialog_drag
STATES

e2e_close >/dev/null
e2e_true "the program ends" e2e_wait_exit 20
e2e_end
