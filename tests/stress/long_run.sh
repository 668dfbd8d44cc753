#!/usr/bin/env bash
# A long run: for five minutes the cursor moves without a break along a path made here (small
# steps, diagonals, long jumps), every few seconds the settings dialog is opened from the tray
# menu and closed with Ok, or the tray menu is opened and dismissed. Afterwards:
# - the program still runs and its total equals the total computed here from the points the
#   program saw, with its rule: per step sqrt(dx^2 + dy^2), the total plus the step cut to
#   hundredths, then rounded half to even to a whole pixel; every point is held for 100 ms, so
#   that the program samples each one (see HOLD);
# - its resident memory (VmRSS of its Linux process) did not grow by more than a small bound
#   after the first half minute, and its GDI and USER object counts (GetGuiResources) did not
#   grow either (Wine answers 0 for both: that is said, not counted as a pass);
# - closing writes that total.
# Where the pointer's raw input reaches the program, a sleeping tick wakes on it; where it does
# not, the look finds the move and the tick then stays awake through rests of seconds. The case
# runs on the plain screen, where Wine gives the program no raw input over the bare screen (the
# look alone), and with STRESS_LONG_DESKTOP=1 (the case long_run_desktop) in a wine virtual
# desktop, where the input reaches it wherever the pointer is, as on Windows: exact on both.
# Before the path the cursor makes one straight jump and waits until the panel shows it: that
# first move after the start, found either way, is counted exactly and tells the program which
# kind of screen it is on.
#   STRESS_LONG_SECONDS (default 300; 60 with --quick, though tools/stress --quick leaves this
#   case out), STRESS_SEED repeats a path.
source "$(dirname "$0")/lib.sh"
DESKTOP=${STRESS_LONG_DESKTOP:-0}
if [ "$DESKTOP" = 1 ]; then stress_begin long_run_desktop; else stress_begin long_run; fi

SECONDS_TO_RUN=${STRESS_LONG_SECONDS:-$([ "$STRESS_QUICK" = 1 ] && echo 60 || echo 300)}
SEED=${STRESS_SEED:-$(( $(date +%s) % 32768 ))}
# Seconds each point is held. The program's 10 ms timer would need 30 ms, but under Wine the
# cursor position it reads is the wine server's, refreshed from X for a pointer warped over
# the bare root window only when it is older than 100 ms: with 30-40 ms holds points were lost
# (a few to a few hundred pixels short over a thousand points), with 60-100 ms none.
HOLD=${STRESS_HOLD:-0.1}
# The first point after the tray menu or the dialog is held longer: the pointer comes from a
# wine window, where Wine's idea of it was fresh, and Wine asks X again only once that idea is
# 100 ms old. On a quiet machine a first point held 100 ms was missed once in a five-minute run
# (the tick awake all the while): the path's chord was counted.
AFTER_ACTION_HOLD=${STRESS_AFTER_ACTION_HOLD:-0.3}
BATCH=25              # points per xdotool run (about two and a half seconds)
RSS_BOUND_KB=4096     # growth allowed after the warm-up
WARMUP=30             # seconds
START_X=512 START_Y=384 STORED_TOTAL=1000 JUMP=100
START_TOTAL=$((STORED_TOTAL + 2 * JUMP))  # after the first jump and back
WORK=$E2E_DIR
e2e_note "$SECONDS_TO_RUN s, seed $SEED (STRESS_SEED=$SEED repeats the path)"

# The path: a seeded walk over the 1024 x 768 screen.
LC_ALL=C awk -v seed="$SEED" -v n=200000 -v x="$START_X" -v y="$START_Y" 'BEGIN {
  srand(seed)
  for (i = 0; i < n; i++) {
    r = rand()
    if (r < 0.25) { x += int(rand() * 3) - 1; y += int(rand() * 3) - 1 }
    else if (r < 0.85) { x += int(rand() * 121) - 60; y += int(rand() * 121) - 60 }
    else { x = int(rand() * 1024); y = int(rand() * 768) }
    if (x < 0) x = 0; if (x > 1023) x = 1023; if (y < 0) y = 0; if (y > 767) y = 767
    print x, y
  }
}' >"$WORK/path.txt"

# The reference total after each point of FILE, from START_TOTAL at the start point.
reference() {
  LC_ALL=C awk -v d="$START_TOTAL" -v px="$START_X" -v py="$START_Y" '
    function round_even(v,   f, r) {
      f = int(v); r = v - f
      if (r > 0.5) return f + 1
      if (r < 0.5) return f
      return (f % 2 == 0) ? f : f + 1
    }
    {
      dx = px - $1; dy = py - $2
      if (dx < 0) dx = -dx; if (dy < 0) dy = -dy
      step = sqrt(dx * dx + dy * dy)
      t = int((step + d) * 100)
      d = round_even(t * 0.01)
      px = $1; py = $2
      print d
    }' "$1"
}

# In the virtual desktop the program runs under the explorer that makes the desktop: its own
# process is found by its name.
program_pid() {
  local pid
  [ "$DESKTOP" = 1 ] || { echo "$E2E_PID"; return; }
  for pid in $(e2e_program_pids); do
    tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null | grep -qi explorer || { echo "$pid"; return; }
  done
}
program_alive() { local pid; pid=$(program_pid); [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; }
program_ended() { ! program_alive; }
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$(program_pid)/status" 2>/dev/null; }
# The desktop's tray is the right end of its taskbar, below the work area.
desktop_tray_point() {
  local bottom
  read -r _ _ _ bottom < <(e2e_probe workarea) && [ -n "$bottom" ] || return 1
  echo "$((E2E_SCREEN_W - 11)) $(((bottom + E2E_SCREEN_H) / 2))"
}

e2e_write_standard_ini "$STORED_TOTAL"
xdotool mousemove "$START_X" "$START_Y"
if [ "$DESKTOP" = 1 ]; then
  e2e_desktop velmora
  e2e_start_program "$E2E_PROGRAM"
else
  stress_start
fi
stress_wait_panel && stress_wait_ticking || { e2e_fail "the program did not start"; e2e_end; }
e2e_expect "the stored total is shown" "$(e2e_text Form1 lableth)" "$STORED_TOTAL"
e2e_move_to $((START_X + JUMP)) "$START_Y" && e2e_move_to "$START_X" "$START_Y"
e2e_expect "the first jump and back are counted" "$(e2e_text Form1 lableth)" "$START_TOTAL"
if [ "$DESKTOP" = 1 ]; then
  read -r TRAY_X TRAY_Y < <(desktop_tray_point)
else
  read -r TRAY_X TRAY_Y < <(e2e_tray_point)
fi
[ -n "${TRAY_Y:-}" ] || { e2e_fail "no tray icon to click"; e2e_end; }

: >"$WORK/seen.txt"
: >"$WORK/checkpoints.txt"
: >"$WORK/rss.txt"
used=0
dialogs=0 dialogs_failed=0 menus=0 menus_failed=0
gui_first="" gui_last=""
rss_base="" rss_max=0
start=$SECONDS
action=0
while ((SECONDS - start < SECONDS_TO_RUN)); do
  # A batch of points in one xdotool run, each held for HOLD.
  args=()
  hold=$HOLD
  ((action % 2 == 0)) && hold=$AFTER_ACTION_HOLD  # the previous round ended with an action
  while read -r x y; do
    args+=(mousemove "$x" "$y" sleep "$hold")
    hold=$HOLD
    echo "$x $y" >>"$WORK/seen.txt"
  done < <(sed -n "$((used + 1)),$((used + BATCH))p" "$WORK/path.txt")
  used=$((used + BATCH))
  xdotool "${args[@]}"
  sleep 0.05
  echo "$(wc -l <"$WORK/seen.txt") $(e2e_text Form1 lableth)" >>"$WORK/checkpoints.txt"

  # Every other batch: the dialog through the tray menu and Ok, or the menu dismissed.
  action=$((action + 1))
  if ((action % 2 == 0)); then
    xdotool mousemove "$TRAY_X" "$TRAY_Y" sleep "$HOLD"
    echo "$TRAY_X $TRAY_Y" >>"$WORK/seen.txt"
    e2e_click 3
    if e2e_wait_for 5 e2e_menu_open; then
      if ((action % 4 == 0)); then
        xdotool key n
        if e2e_wait_for 5 e2e_dialog_is 1; then
          e2e_probe click Form2 Command1 >/dev/null
          if e2e_wait_for 5 e2e_dialog_is 0; then dialogs=$((dialogs + 1)); else dialogs_failed=$((dialogs_failed + 1)); fi
        else
          dialogs_failed=$((dialogs_failed + 1))
        fi
      else
        xdotool key Escape
        if e2e_wait_for 5 e2e_menu_closed; then menus=$((menus + 1)); else menus_failed=$((menus_failed + 1)); fi
      fi
    else
      menus_failed=$((menus_failed + 1))
      xdotool key Escape
    fi
  fi

  rss=$(rss_kb)
  echo "$((SECONDS - start)) ${rss:-gone}" >>"$WORK/rss.txt"
  [ -n "$rss" ] || break
  if ((SECONDS - start >= WARMUP)); then
    [ -n "$rss_base" ] || { rss_base=$rss; gui_first=$(e2e_probe guiresources Form1); }
    ((rss > rss_max)) && rss_max=$rss
  fi
done
elapsed=$((SECONDS - start))
points=$(wc -l <"$WORK/seen.txt")
e2e_true "the program runs after $elapsed s" program_alive
gui_last=$(e2e_probe guiresources Form1)
sleep 0.2
total=$(e2e_text Form1 lableth)

# What woke the tick (the 64-bit test build counts it): in the virtual desktop the pointer's
# input must have woken it after the rests, or the case has not tried what it is meant to.
ticks=$(e2e_probe ticks Form1)
e2e_note "ticks, timer messages and raw input taken: $ticks"
if [ "$DESKTOP" = 1 ]; then
  inputs=$(sed -n 's/.*inputs=\([0-9]*\).*/\1/p' <<<"$ticks")
  e2e_true "the pointer's input woke the sleeping tick (${inputs:-no} times)" test "${inputs:-0}" -ge 1
fi
reference "$WORK/seen.txt" >"$WORK/reference.txt"
expected=$(tail -n 1 "$WORK/reference.txt")
e2e_note "points driven: $points ($(LC_ALL=C awk -v p="$points" -v t="$elapsed" 'BEGIN { printf "%.1f", p / t }') a second)"
e2e_note "dialog opened and closed with Ok: $dialogs times ($dialogs_failed failed); menu dismissed: $menus times ($menus_failed failed)"
e2e_expect "the total equals the one computed from the path" "$total" "$expected"
# Where it first went apart, if it did.
mismatch=$(LC_ALL=C awk 'NR == FNR { ref[NR] = $1; next } ref[$1] != $2 { print "after point " $1 ": panel " $2 ", computed " ref[$1]; exit }' \
  "$WORK/reference.txt" "$WORK/checkpoints.txt")
checkpoints=$(wc -l <"$WORK/checkpoints.txt")
if [ -z "$mismatch" ]; then
  e2e_pass "all $checkpoints intermediate totals equal the computed ones"
else
  e2e_fail "intermediate totals: first difference $mismatch"
fi
e2e_expect "every dialog opening and Ok worked" "$dialogs_failed" 0
e2e_expect "every tray menu opened and was dismissed" "$menus_failed" 0
e2e_true "the dialog was opened more than once" test "$dialogs" -gt 1

if [ -n "$rss_base" ]; then
  e2e_note "VmRSS: $(head -n 1 "$WORK/rss.txt" | cut -d' ' -f2) kB at start, $rss_base kB after ${WARMUP} s, at most $rss_max kB, $(rss_kb) kB at the end"
  e2e_true "resident memory grew by at most $RSS_BOUND_KB kB after the warm-up (grew $((rss_max - rss_base)) kB)" \
    test $((rss_max - rss_base)) -le "$RSS_BOUND_KB"
else
  e2e_note "the run was shorter than the ${WARMUP} s warm-up: no memory figure"
fi
e2e_note "GDI and USER objects: '$gui_first' after the warm-up, '$gui_last' at the end"
if [ "$gui_last" = "gdi=0 user=0" ]; then
  e2e_note "Wine answers 0 for GetGuiResources: the object counts cannot be checked here"
elif [ -n "$gui_first" ]; then
  read -r g1 u1 < <(sed 's/gdi=\([0-9]*\) user=\([0-9]*\)/\1 \2/' <<<"$gui_first")
  read -r g2 u2 < <(sed 's/gdi=\([0-9]*\) user=\([0-9]*\)/\1 \2/' <<<"$gui_last")
  e2e_true "GDI objects did not grow by more than 10 ($g1 -> $g2)" test $((g2 - g1)) -le 10
  e2e_true "USER objects did not grow by more than 10 ($u1 -> $u2)" test $((u2 - u1)) -le 10
fi

e2e_probe close Form1 >/dev/null
e2e_true "the program ends when closed" e2e_wait_for 20 program_ended
e2e_expect "closing writes the total" "$(e2e_ini_value value)" "$total"
e2e_end
