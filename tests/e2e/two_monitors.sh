# The two-monitor screen of the end-to-end tests: one Xvfb screen two monitors wide, split into
# two X monitors that Wine takes as two Windows monitors. A script sources this after lib.sh;
# its e2e_begin then starts this screen instead of the shared one (standalone and under CTest
# alike), and tm_begin makes the monitors and tells Wine to use them.
#
# Wine 8 sees the X monitors only through Xinerama: its RandR path is switched off in the prefix
# (UseXRandR = N; for the 32-bit program, wine's 32-bit X driver loads libxinerama1:i386), and
# the server runs with -noreset, as it forgets the monitors when its last client leaves. The
# X monitors: the first takes over the screen's one output, the second is an extra area. Wine
# puts the main monitor's top left at (0, 0): with the right-hand monitor main, the left one
# lies at x = -1024 for Windows, the way a user's second monitor on the left does. Each
# monitor's work area comes from the root window's _GTK_WORKAREAS_D0 (x, y, w, h in X
# coordinates, one rectangle a monitor). Wine reads all this when it starts, and again when a
# program applies the display settings (the probe's applydisplay), which also tells every window
# with WM_DISPLAYCHANGE.
# shellcheck shell=bash

# One monitor's size: the shared screen's, so that the main monitor's corner is where the
# one-monitor tests find it.
TM_MONITOR_W=$E2E_SCREEN_W TM_MONITOR_H=$E2E_SCREEN_H
# Millimetres that give the monitor 96 dpi, as Xvfb's default screen has (271 x 203).
TM_MONITOR_MM="$(((E2E_SCREEN_W * 254 + 480) / 960))x$(((E2E_SCREEN_H * 254 + 480) / 960))"
# The X coordinate of Windows' x = 0, the main monitor's left edge: set by tm_monitors.
TM_X0=0

# Replaces lib.sh's screen: a script on its own and one under CTest both start this screen of
# their own (CTest's shared screen is one monitor wide); e2e_cleanup ends it.
e2e_screen() {
  local display
  display=$(e2e_free_display) || return 1
  Xvfb ":$display" -screen 0 "$((2 * TM_MONITOR_W))x${TM_MONITOR_H}x24" -noreset -nolisten tcp \
    >/dev/null 2>&1 &
  # shellcheck disable=SC2034 # lib.sh's e2e_cleanup ends it
  E2E_XVFB=$!
  export DISPLAY=":$display"
  for _ in $(seq 1 50); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
  return 1
}

# tm_monitors LAYOUT: the X monitors, made again from none (a monitor set again keeps its main
# mark): "left-main" (Windows sees the left one at (0, 0) and the right one at x = 1024),
# "right-main" (the right one at (0, 0), the left one at x = -1024), "left-only" (the right one
# unplugged). Wine maps the X screen's top left to the top left of all its monitors together, so
# a monitor left alone must be the left one, as X would shrink the screen to it. Sets TM_X0.
# False, saying so, when X does not list the monitors asked for.
tm_monitors() {
  local name size=$TM_MONITOR_W/${TM_MONITOR_MM%x*}x$TM_MONITOR_H/${TM_MONITOR_MM#*x} listed
  for name in $(xrandr --listmonitors | awk 'NR > 1 { sub(/^[*+]+/, "", $2); print $2 }'); do
    [ "$name" = screen ] && continue  # the output's own, which the first monitor replaces
    xrandr --delmonitor "$name" >/dev/null 2>&1
  done
  case $1 in  # xrandr tells what it does on stdout
    left-main)
      xrandr --setmonitor '*LEFT' "$size+0+0" screen &&
        xrandr --setmonitor RIGHT "$size+$TM_MONITOR_W+0" none
      TM_X0=0 ;;
    right-main)
      xrandr --setmonitor LEFT "$size+0+0" screen &&
        xrandr --setmonitor '*RIGHT' "$size+$TM_MONITOR_W+0" none
      TM_X0=$TM_MONITOR_W ;;
    left-only)
      xrandr --setmonitor '*LEFT' "$size+0+0" screen
      TM_X0=0 ;;
    *) echo "tm_monitors: no layout '$1'" >&2; return 1 ;;
  esac >/dev/null
  listed=$(xrandr --listmonitors | awk 'NR > 1 { print $2 }' | LC_ALL=C sort | tr '\n' ' ')
  case $1 in
    left-main) [ "$listed" = "*LEFT RIGHT " ] ;;
    right-main) [ "$listed" = "*RIGHT LEFT " ] ;;
    left-only) [ "$listed" = "*LEFT " ] ;;
  esac || { echo "tm_monitors: X lists '$listed' for $1" >&2; return 1; }
}

# tm_work_areas LEFT RIGHT: each X monitor's work area as "x,y,w,h" in X coordinates.
tm_work_areas() {
  xprop -root -f _GTK_WORKAREAS_D0 32c -set _GTK_WORKAREAS_D0 "${1//,/, }, ${2//,/, }" &&
    [ "$(xprop -root _GTK_WORKAREAS_D0)" = "_GTK_WORKAREAS_D0(CARDINAL) = ${1//,/, }, ${2//,/, }" ]
}

# tm_monitors_seen: the monitors as Windows programs see them (the probe's "monitors"), sorted.
tm_monitors_seen() { e2e_probe monitors | sort -n; }

# tm_begin NAME LAYOUT LEFT_WORK RIGHT_WORK EXPECTED [LANG]: e2e_begin on the two-monitor screen,
# the monitors of LAYOUT with those work areas, Wine's RandR path off; then the monitors Wine
# sees must be EXPECTED (tm_monitors_seen's lines joined by "; "), or the test ends there: a test
# that ran on one monitor would prove nothing.
tm_begin() {
  e2e_begin "$1" "${6:-}"
  # Not another screen: the monitors made below would be its.
  xdpyinfo | grep -q "dimensions: *$((2 * TM_MONITOR_W))x$TM_MONITOR_H pixels" ||
    { e2e_fail "the screen $DISPLAY is not the two-monitor one"; e2e_end; }
  tm_monitors "$2" || { e2e_fail "the X monitors $2 could not be made"; e2e_end; }
  tm_work_areas "$3" "$4" ||
    { e2e_fail "the root window did not take the work areas $3 and $4"; e2e_end; }
  # In the prefix's registry before wine first runs there.
  printf '\n[Software\\\\Wine\\\\X11 Driver] 1700000000\n"UseXRandR"="N"\n' >>"$WINEPREFIX/user.reg"
  tm_expect_monitors "wine sees the monitors of $2" "$5" || e2e_end
}

# tm_expect_monitors DESCRIPTION EXPECTED: the monitors Windows programs see are EXPECTED.
tm_expect_monitors() {
  local seen
  seen=$(tm_monitors_seen | paste -sd';' | sed 's/;/; /g')
  e2e_expect "$1" "$seen" "$2"
  [ "$seen" = "$2" ]
}

# tm_start_wine_on LAYOUT EXPECTED: wine reads the monitors when it starts: this prefix's wine
# ended (its programs closed first), the monitors of LAYOUT, and wine sees EXPECTED (see
# tm_begin), or the test ends there.
tm_start_wine_on() {
  timeout 20 "$WINESERVER" -k 2>/dev/null
  timeout 20 "$WINESERVER" -w 2>/dev/null
  tm_monitors "$1" || { e2e_fail "the X monitors $1 could not be made"; e2e_end; }
  tm_expect_monitors "wine sees the monitors of $1" "$2" || e2e_end
}

# tm_apply_display: as a control panel does after the monitors changed: Windows (wine) reads
# them again and sends every window WM_DISPLAYCHANGE.
tm_apply_display() { e2e_probe applydisplay >/dev/null; }

# tm_pointer X Y: the pointer to the point (X, Y) in Windows coordinates.
tm_pointer() { xdotool mousemove $(($1 + TM_X0)) "$2"; }
# tm_move_to X Y: the pointer there, and waits until the panel shows "X x Y".
tm_move_to() {
  tm_pointer "$1" "$2"
  e2e_wait_for 5 e2e_panel_shows "$1 x $2"
}
# tm_settle X Y: as e2e_settle_cursor: Wine reports the cursor at the screen's centre until the
# pointer first moves after the program started.
tm_settle() {
  tm_pointer $(($1 + 1)) $(($2 + 1)); sleep 0.1
  tm_move_to "$1" "$2"
}

# tm_panel_at X Y: the panel's top left corner is at (X, Y).
tm_panel_at() { [ "$(e2e_window_field x),$(e2e_window_field y)" = "$1,$2" ]; }

# tm_drag_panel X Y STEPS: drags the panel with the left button, grabbed in its mouse area, in
# STEPS equal steps until its top left corner is at (X, Y), as a hand does: each step waits until
# the panel has followed, so the pointer stays over it (see e2e_drag_panel). False, saying where
# it stopped, when it did not follow.
TM_GRAB_X=66 TM_GRAB_Y=50
tm_drag_panel() {
  local x0 y0 step x y
  x0=$(e2e_window_field x); y0=$(e2e_window_field y)
  tm_settle $((x0 + TM_GRAB_X)) $((y0 + TM_GRAB_Y)) ||
    { echo "the pointer did not reach the panel" >&2; return 1; }
  xdotool mousedown 1; sleep 0.1
  for step in $(seq 1 "$3"); do
    x=$((x0 + ($1 - x0) * step / $3)) y=$((y0 + ($2 - y0) * step / $3))
    tm_pointer $((x + TM_GRAB_X)) $((y + TM_GRAB_Y))
    if ! e2e_wait_for 5 e2e_panel_near "$x" "$y"; then
      xdotool mouseup 1
      echo "the panel stopped at $(e2e_window_field x),$(e2e_window_field y), not $x,$y" >&2
      return 1
    fi
  done
  xdotool mouseup 1
  # Released: the pointer moves on over the panel, and the panel stays where it was dropped.
  tm_pointer $((x + TM_GRAB_X + 20)) $((y + TM_GRAB_Y))
  e2e_stays 1 e2e_panel_near "$x" "$y" ||
    { echo "the panel still follows the pointer after the button's release" >&2; return 1; }
}
