#!/usr/bin/env bash
# A close (WM_CLOSE posted to the panel, as the system and other programs send it) ends the
# program and saves the total whatever the user has open at that moment: the tray menu, the
# settings dialog, the dialog being dragged by its caption, the "&Info" box, the box that tells
# of a failed save. And a close sent while the start-up still runs ends the program, leaving
# the stored file and no tray icon.
source "$(dirname "$0")/lib.sh"
e2e_begin close
# Wine's own window frames (there is no window manager on the screen), so that a caption can
# be dragged.
"$WINE64" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1

panel_state() { e2e_window_exists && echo present || echo gone; }

# The states, each opened on a freshly started program with the cursor resting on the tray icon
# (so that the total stays put while the state is opened), after a move there from (100, 100):
# the total then differs from the stored one, so that the file shows whether the close saved.
open_menu() { e2e_open_menu; }
open_dialog() { e2e_open_dialog; }
# The caption pressed and moved: the system's modal loop that moves a window runs, and the
# button stays down until after the close.
open_dialog_drag() {
  local x y
  e2e_open_dialog || return 1
  x=$(e2e_window_field x Form2); y=$(e2e_window_field y Form2)
  xdotool mousemove $((x + 60)) $((y + 10)) sleep 0.3 mousedown 1 sleep 0.3
  for _ in 1 2 3 4 5; do xdotool mousemove_relative -- -10 -10 sleep 0.2; done
  [ "$(e2e_window_field x Form2)" != "$x" ]
}
open_info_box() { e2e_choose mnuTrayMove && e2e_wait_for 5 e2e_message_box_open; }
# Ok while another program holds the file open without sharing: the save fails and the box
# tells the user. The lock is let go before the close, so the shut-down save can write.
open_save_failure_box() {
  e2e_open_dialog || return 1
  e2e_hold_file lock 600000 || return 1
  e2e_probe click Form2 Command1 >/dev/null
  e2e_wait_for 10 e2e_message_box_open
  local opened=$?
  e2e_release_file
  return $opened
}


TOTAL=1000
while IFS='|' read -r what opener; do
  TOTAL=$((TOTAL + 111))
  e2e_write_standard_ini "$TOTAL"
  e2e_start
  e2e_wait_panel
  e2e_settle_cursor 100 100
  read -r tray_x tray_y < <(e2e_tray_point)
  e2e_true "with $what: the panel counts the move onto the tray icon" \
    e2e_move_to "${tray_x:-none}" "${tray_y:-none}"
  if ! "$opener"; then
    e2e_fail "with $what: the state could not be opened"
    e2e_kill_program
    continue
  fi
  total=$(e2e_text Form1 lableth)
  e2e_true "with $what: the total ($total) has grown past the stored one" test "$total" -gt "$TOTAL"
  e2e_close >/dev/null
  if e2e_wait_for 20 e2e_program_ended; then
    e2e_pass "a close with $what ends the program"
    e2e_expect "a close with $what saves the total" "$(e2e_ini_value value)" "$total"
    e2e_true "a close with $what removes the tray icon" e2e_wait_for 5 e2e_tray_absent
  else
    e2e_fail "a close with $what did not end the program"
    e2e_note "panel window: $(panel_state), menu open: $(e2e_menu_open && echo yes || echo no), message box: $(e2e_message_box_open && echo yes || echo no)"
    e2e_kill_program
  fi
  xdotool mouseup 1  # after a drag
done <<'STATES'
the tray menu open|open_menu
the settings dialog open|open_dialog
the settings dialog being dragged|open_dialog_drag
the "&Info" box open|open_info_box
the save-failure box open|open_save_failure_box
STATES

# During the start-up: the probe waits for the panel's window and sends the close at once; the
# program takes it in the first call of its start-up that lets sent messages in (the tray icon's
# message to the shell, in Wine). The cursor stays still, so the total is the stored one.
e2e_write_standard_ini 4242
xdotool mousemove 300 300
e2e_start
# The case needs the window: a program that never started would leave the file and no icon too.
answer=$(e2e_probe sendclose Form1 60000)
came=$?
e2e_note "the close sent during the start-up: $answer"
if ((came != 0)); then
  e2e_fail_without_window "the panel's window did not come during the start-up"
  e2e_kill_program
elif e2e_wait_for 30 e2e_program_ended; then
  e2e_pass "a close sent during the start-up ends the program"
  e2e_expect "a close sent during the start-up keeps the stored total" "$(e2e_ini_value value)" 4242
  e2e_expect_options "a close sent during the start-up keeps the options"
  e2e_true "a close sent during the start-up leaves no tray icon" e2e_wait_for 5 e2e_tray_absent
else
  e2e_fail "a close sent during the start-up did not end the program"
  e2e_note "panel window: $(panel_state)"
  e2e_kill_program
fi
e2e_end
