#!/usr/bin/env bash
# Full screen judged per monitor, on two monitors: a full-screen window on the other monitor
# leaves the panel in front; one on the panel's monitor makes it step aside until it goes; while
# it stands aside, a window brought forward on the other monitor keeps it aside as long as the
# full-screen one still covers its monitor. Stacking is judged by wine's z-order (the probe's
# "zorder", top first), never by a screenshot.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/stacking.sh"
source "$(dirname "$0")/two_monitors.sh"

MAIN="0 0 1024 768 0 0 1024 720 primary=1"
SECOND="-1024 0 1024 768 -1024 40 1024 728 primary=0"
tm_begin two_monitors_fullscreen right-main 0,40,1024,728 1024,0,1024,720 "$SECOND; $MAIN"

# A point in the middle of each monitor, and the rectangle a full-screen window covers there.
declare -A MIDDLE=([main]="512 384" [left]="-512 384")
declare -A COVERS=([main]="0 0 1024 768" [left]="-1024 0 1024 768")

# full_screen NAME MS MONITOR: the probe's full-screen window over MONITOR for MS ms, in the
# background; waits until it is shown, and is false when it is not shown over that monitor.
declare -A FS_PID
full_screen() {
  local out="$E2E_DIR/$1.out"
  rm -f "$out"
  # shellcheck disable=SC2086
  "$WINE64" "$E2E_BUILD/velmora_probe.exe" fullscreen "$2" at ${MIDDLE[$3]} >"$out" \
    2>>"$E2E_DIR/probe.log" &
  FS_PID[$1]=$!
  E2E_PIDS+=("${FS_PID[$1]}")
  e2e_wait_for 20 grep -qs '^shown' "$out" &&
    [ "$(tr -d '\r' <"$out" | grep '^shown')" = "shown ${COVERS[$3]} zoomed=0" ]
}
full_screen_gone() { ! kill -0 "${FS_PID[$1]}" 2>/dev/null; }
# panel_on main|left: the panel's left edge lies on that monitor.
panel_on() {
  local x
  x=$(e2e_window_field x)
  [ -n "$x" ] || return 1
  if [ "$1" = main ]; then ((x >= 0)); else ((x < 0)); fi
}

e2e_write_standard_ini 1000
tm_pointer 100 100
e2e_start
e2e_wait_panel
e2e_expect "the panel starts shown and topmost" \
  "$(e2e_window_field visible) $(e2e_window_field topmost)" "1 1"

# The panel's monitor, the full-screen window's monitor, and what the panel does.
CASES=(
  "main  left  stays"
  "main  main  aside"
  "left  main  stays"
  "left  left  aside"
)
for case in "${CASES[@]}"; do
  read -r panel window does <<<"$case"
  what="panel on the $panel monitor, full screen on the $window one"
  if ! panel_on "$panel"; then
    # Where the panel stands is what counts here; two_monitors_test drags it there.
    e2e_probe move Form1 -300 300
    e2e_true "the panel moves onto the left monitor" e2e_wait_for 5 panel_on "$panel"
  fi
  e2e_true "$what: the full-screen window covers the $window monitor" full_screen fs 5000 "$window"
  if [ "$does" = aside ]; then
    e2e_true "$what: the panel goes below it" e2e_wait_for 5 panel_below
    e2e_expect "$what: no longer topmost, still shown" \
      "$(e2e_window_field topmost) $(e2e_window_field visible)" "0 1"
  else
    # Each look needs the z-order's answer: a probe that answers nothing puts no window above.
    e2e_true "$what: the panel stays above it in the z-order (watched for 3 s)" \
      e2e_stays 3 panel_above
    e2e_true "$what: and topmost" topmost_is 1
  fi
  e2e_true "$what: the full-screen window goes" e2e_wait_for 20 full_screen_gone fs
  e2e_true "$what: the panel is topmost afterwards" e2e_wait_for 5 topmost_is 1
done

# Aside from a full-screen window on its own (left) monitor, the panel stays aside while a
# window on the other monitor comes forward, as the full-screen one still covers its monitor.
e2e_true "a full-screen window covers the left monitor" full_screen fs 12000 left
e2e_true "the panel goes below it" e2e_wait_for 5 panel_below
e2e_true "a full-screen window comes forward on the main monitor" full_screen other 4000 main
e2e_true "the panel stays aside meanwhile (watched for 2 s)" e2e_stays 2 topmost_is 0
e2e_true "the main monitor's window goes" e2e_wait_for 20 full_screen_gone other
e2e_true "the left monitor's window goes" e2e_wait_for 20 full_screen_gone fs
e2e_true "the panel is topmost again" e2e_wait_for 5 topmost_is 1

e2e_close >/dev/null
e2e_true "the program ends" e2e_wait_exit 20
e2e_end
