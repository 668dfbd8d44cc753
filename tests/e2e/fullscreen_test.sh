#!/usr/bin/env bash
# The panel steps aside for a full-screen program: a window over the whole screen that takes the
# foreground puts the panel below it (no longer topmost, still shown), and once that window is
# gone the panel is topmost again by itself. A maximised window with a frame changes nothing; a
# panel the user hid stays hidden throughout; a second start shows the panel over the
# full-screen window, and it stays there while that window keeps the foreground. Stacking is
# judged by wine's z-order (the probe's EnumWindows, top first), never by a screenshot: without
# a window manager the newest window is drawn on top whatever that order says.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/stacking.sh"
e2e_begin fullscreen

# full_screen MS [maximized]: the probe's full-screen window for MS ms, in the background;
# waits until it is shown. Its "shown" line is then in $FULL_SCREEN_OUT.
FULL_SCREEN_OUT="$E2E_DIR/fullscreen.out"
full_screen() {
  rm -f "$FULL_SCREEN_OUT"
  "$WINE64" "$E2E_BUILD/velmora_probe.exe" fullscreen "$@" >"$FULL_SCREEN_OUT" 2>>"$E2E_DIR/probe.log" &
  FULL_SCREEN_PID=$!
  E2E_PIDS+=("$FULL_SCREEN_PID")
  e2e_wait_for 20 grep -qs '^shown' "$FULL_SCREEN_OUT"
}
shown_line() { tr -d '\r' <"$FULL_SCREEN_OUT" | grep '^shown'; }
full_screen_gone() { ! kill -0 "$FULL_SCREEN_PID" 2>/dev/null; }

e2e_write_standard_ini 1000
e2e_start
e2e_wait_panel
e2e_expect "the panel starts shown and topmost" \
  "$(e2e_window_field visible) $(e2e_window_field topmost)" "1 1"

# 1. A borderless window over the whole screen takes the foreground.
e2e_true "the probe's full-screen window shows" full_screen 8000
e2e_expect "the probe's window covers the whole screen" "$(shown_line)" "shown 0 0 1024 768 zoomed=0"
geometry=$(xwininfo -name probe 2>/dev/null | sed -n 's/.*-geometry //p')
e2e_expect "X shows it over the whole screen too" "$geometry" "1024x768+0+0"
e2e_shot fullscreen-probe
e2e_true "the panel goes below the full-screen window" e2e_wait_for 5 panel_below
e2e_expect "it is no longer topmost, and still shown" \
  "$(e2e_window_field topmost) $(e2e_window_field visible)" "0 1"
e2e_true "the full-screen window goes" e2e_wait_for 20 full_screen_gone
e2e_true "the panel is topmost again by itself" e2e_wait_for 5 topmost_is 1
e2e_expect "and shown" "$(e2e_window_field visible)" 1

# 2. A maximised window with a caption and a frame covers the screen too, but is no full-screen
# program: the panel stays on top of it.
e2e_true "the probe's maximised window shows" full_screen 6000 maximized
covers_screen() {
  local x y w h zoomed
  read -r _ x y w h zoomed <<<"$(shown_line)"
  [ "$zoomed" = zoomed=1 ] && ((x <= 0 && y <= 0 && x + w >= 1024 && y + h >= 768))
}
e2e_true "the maximised window covers the screen with its frame ($(shown_line))" covers_screen
e2e_true "the panel stays above the maximised window (watched for 3 s)" e2e_stays 3 panel_above
e2e_true "and is still topmost" topmost_is 1
e2e_true "the maximised window goes" e2e_wait_for 20 full_screen_gone

# 3. A second start asks for the panel while a full-screen window is in front: it comes over it
# and stays while that window keeps the foreground.
e2e_true "the probe's full-screen window shows" full_screen 10000
e2e_true "before the second start the panel is shown below it" e2e_wait_for 5 panel_shown_below
first=$E2E_PID
e2e_start
E2E_PID=$first
e2e_true "a second start brings the panel over the full-screen window" e2e_wait_for 10 panel_above
e2e_true "it stays topmost over it (watched for 3 s)" e2e_stays 3 topmost_is 1
e2e_true "the full-screen window goes" e2e_wait_for 20 full_screen_gone

# 4. A panel the user hid stays hidden while it steps aside and when it comes back.
e2e_probe syscommand Form1 minimize
e2e_true "the user hides the panel" e2e_wait_panel_is 0
e2e_true "the probe's full-screen window shows" full_screen 6000
e2e_true "the hidden panel steps aside too" e2e_wait_for 5 topmost_is 0
e2e_expect "and stays hidden" "$(e2e_window_field visible)" 0
e2e_true "the full-screen window goes" e2e_wait_for 20 full_screen_gone
e2e_true "the panel is topmost again" e2e_wait_for 5 topmost_is 1
e2e_expect "and still hidden" "$(e2e_window_field visible)" 0

e2e_close >/dev/null
e2e_true "the program ends" e2e_wait_exit 20
e2e_end
