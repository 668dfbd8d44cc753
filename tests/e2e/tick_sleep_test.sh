#!/usr/bin/env bash
# The tick sleeps while the cursor rests and wakes when it moves, and the count is what a tick
# that never sleeps gives. Raw input reaches a wine window only while the pointer is over one of
# wine's windows; in a wine virtual desktop the whole screen is wine's, so there the pointer's
# input wakes the tick as it does on Windows, and on the plain screen only the slow look does.
#   - plain screen, the shipped program: at rest its tick sleeps (Wine's relay trace shows the
#     10 ms timer killed); a close right after a move made while asleep saves that move (the
#     probe moves the cursor and posts the close back to back, so no look can find the move
#     first), and moves after a rest are counted in full;
#   - virtual desktop, the shipped program: after a rest, two jumps 100 ms apart add both chords,
#     five times (only a wake on the input sees the middle point every time; a look four times a
#     second sees it now and then); in each round the trace shows the tick's timer killed at the
#     rest and set again at the move, so a tick that never sleeps fails here;
#   - virtual desktop, the test build: no tick runs while the cursor rests, at most about four
#     timer messages a second (the slow look) arrive, and the tick runs again while it moves;
#     after a move its input announced, the tick runs for half a second, then sleeps;
#     a mouse that keeps reporting with the cursor held (the wheel turned on and on) wakes the
#     tick, which sleeps again half a second after the reports stop, and the program takes a
#     few of the reports, not one each;
#   - plain screen, the test build: after a move the look found with no input before it, the
#     tick stays awake through rests of seconds (a curve after them is counted in full).
source "$(dirname "$0")/lib.sh"
e2e_begin tick_sleep

total() { e2e_text Form1 lableth; }
counts() { e2e_probe ticks Form1; }
field_of() { sed -n "s/.*$1=\([0-9]*\).*/\1/p" <<<"$2"; }
# Ends the program and the prefix's wine server with its desktop, so that the next run starts afresh.
finish_run() {
  e2e_close >/dev/null
  e2e_wait_exit 20
  timeout 20 "$WINESERVER" -k 2>/dev/null
  timeout 20 "$WINESERVER" -w 2>/dev/null
}
start_at() {
  e2e_write_standard_ini 1000
  xdotool mousemove "$1" "$2"
  e2e_start_program "$3"
  e2e_wait_panel
  e2e_settle_cursor "$1" "$2"
}
# Still long enough for the tick to sleep (half a second of still ticks).
rest() { sleep "${1:-2}"; }
# sleeps_after_move X Y: in the desktop, the test build: the milliseconds from the cursor's
# arrival at X, Y (an xdotool move, whose input wakes the tick) to the tick's last run before it
# sleeps, as the probe's sleepsafter times them. The explorer that starts the probe in the
# desktop ends at once; the probe writes on into the file.
sleeps_after_move() {
  local out="$E2E_DIR/sleeps.txt"
  rm -f "$out"
  "$WINE64" explorer "/desktop=$E2E_DESKTOP" "$E2E_BUILD/velmora_probe.exe" sleepsafter "$1" "$2" \
    >"$out" 2>>"$E2E_DIR/probe.log" &
  e2e_wait_for 20 grep -qs watching "$out" || { echo "the probe did not start watching"; return; }
  xdotool mousemove "$1" "$2"
  e2e_wait_for 30 grep -qsv watching "$out"
  tr -d '\r' <"$out" | grep -v watching
}

# Wine's relay trace of the shipped program's timer calls, and only those: a trace of every call
# would slow the emulated program down many times over. The tick's timer (kTimer1Id, 10 ms) on
# the panel's window is killed when the tick sleeps and set again when it wakes: the shipped
# file's sleep, seen without the test build's counts. A start with WINEDEBUG=+relay writes the
# trace into the program's log; trace_from marks where the next start's begins.
e2e_reg add 'HKCU\Software\Wine\Debug' /v RelayInclude /d 'user32.SetTimer;user32.KillTimer' \
  /f >/dev/null || e2e_fail "the trace's filter could not be set"
TICK_TIMER=00000001 TICK_MS=0000000a  # the id and the 10 ms, as the trace writes them
trace_from() { TRACE_FROM=$(($( { wc -l <"$E2E_DIR/velmora.log"; } 2>/dev/null || echo 0) + 1)); }
trace() { tail -n +"$TRACE_FROM" "$E2E_DIR/velmora.log" | tr -d '\r'; }
# The panel's window, as the trace names it: the one whose 10 ms timer of the tick's id was set
# first since the mark. Other processes of the prefix (a virtual desktop's explorer) trace too.
tick_window() {
  trace | grep -a -m 1 -oE "Call user32\.SetTimer\([0-9a-f]+,$TICK_TIMER,$TICK_MS," |
    sed -E 's/.*\(([0-9a-f]+),.*/\1/'
}
# tick_calls Set|Kill: how many such calls on the panel's tick timer the trace holds since the
# mark; nothing when it names no panel's window, so that no count compares as a number.
tick_calls() {
  local window
  window=$(tick_window)
  [ -n "$window" ] && trace | grep -a -c -E "Call user32\.$1Timer\($window,${TICK_TIMER}[,)]"
}
# tick_calls_past Set|Kill N: more such calls than N.
tick_calls_past() { local n; n=$(tick_calls "$1") && [ "$n" -gt "$2" ]; }
# tick_asleep: the last call on the panel's tick timer is its kill.
tick_asleep() {
  local window
  window=$(tick_window)
  [ -n "$window" ] && trace | grep -a -oE "Call user32\.(Set|Kill)Timer\($window,${TICK_TIMER}[,)]" |
    tail -n 1 | grep -q Kill
}

# The rest R, then A 500 px from it and B 300 px from A; R to B is 316 px.
RX=300 RY=300 AX=600 AY=700 BX=600 BY=400

# The cursor rests at the screen's centre from before the start, where Wine places it for a
# program that has just started: with no move for a look to find, the tick sleeps after half a
# second of still ticks. The probe's move goes 400 px from there (240 across, 320 down).
e2e_write_standard_ini 1000
xdotool mousemove 512 384
trace_from
WINEDEBUG=+relay e2e_start
e2e_wait_panel
e2e_true "plain screen: the panel shows the rest" e2e_wait_for 5 e2e_panel_shows "512 x 384"
e2e_true "the trace shows the tick's 10 ms timer set at the start" tick_calls_past Set 0
rest
e2e_true "plain screen, the shipped program: at rest the tick sleeps, its timer killed" \
  e2e_wait_for 5 tick_asleep
before=$(total)
e2e_expect "the probe moves the cursor and posts the close at once" \
  "$(e2e_probe moveclose Form1 752 704)" posted
e2e_true "a close right after a move made while asleep ends the program" e2e_wait_exit 20
e2e_expect "and saves that move" "$(e2e_ini_value value)" $((before + 400))
timeout 20 "$WINESERVER" -w 2>/dev/null

start_at $RX $RY "$E2E_PROGRAM"
for round in 1 2 3; do
  rest 1
  before=$(total)
  xdotool mousemove $AX $AY
  e2e_true "plain screen, round $round: the slow look wakes the tick" \
    e2e_wait_for 5 e2e_panel_shows "$AX x $AY"
  e2e_expect "plain screen, round $round: the move is counted in full" "$(total)" $((before + 500))
  xdotool mousemove $RX $RY
  e2e_true "plain screen, round $round: and back" e2e_wait_for 5 e2e_panel_shows "$RX x $RY"
done
finish_run

e2e_desktop velmora
trace_from
WINEDEBUG=+relay start_at $RX $RY "$E2E_PROGRAM"
# Each round: a rest, R to A to B 100 ms apart, a moment for the ticks, and back to R (316 px).
# The probe reads the panel only before and after the rounds; the trace is read from the log.
before=$(total)
for round in 1 2 3 4 5; do
  rest
  e2e_true "virtual desktop, round $round: the rest puts the tick to sleep, its timer killed" \
    e2e_wait_for 3 tick_asleep
  set_again=$(tick_calls Set)
  xdotool mousemove $AX $AY sleep 0.1 mousemove $BX $BY sleep 0.5 mousemove $RX $RY
  e2e_true "virtual desktop, round $round: the move wakes it, its timer set again" \
    e2e_wait_for 3 tick_calls_past Set "${set_again:-0}"
done
e2e_true "virtual desktop: back at the rest" e2e_wait_for 5 e2e_panel_shows "$RX x $RY"
e2e_expect "virtual desktop: five times both chords and the way back" "$(total)" \
  $((before + 5 * (800 + 316)))
finish_run

E2E_PROGRAM=$E2E_BUILD/velmora.exe
start_at $RX $RY "$E2E_PROGRAM"
rest
began=$(date +%s%N)
first=$(counts)
rest 8
second=$(counts)
seconds=$((($(date +%s%N) - began) / 1000000000))
e2e_same_count "the test build: no tick while the cursor rests" \
  "$(field_of ticks "$first")" "$(field_of ticks "$second")"
wakeups=$(( $(field_of wakeups "$second") - $(field_of wakeups "$first") ))
# The look comes four times a second; the probe's own starts lengthen the time measured.
e2e_true "and about four timer messages a second, the look's ($wakeups in $seconds s)" \
  test "$wakeups" -le $((seconds * 9 / 2)) -a "$wakeups" -ge $((seconds * 2))
xdotool mousemove $AX $AY
e2e_true "a move wakes it" e2e_wait_for 5 e2e_panel_shows "$AX x $AY"
moving=$(counts)
e2e_true "the tick runs again ($first / $moving)" \
  test "$(field_of ticks "$moving")" -gt "$(field_of ticks "$second")"
# Half a second of still ticks, then sleep: measured from the move's arrival to the last tick,
# with room for a loaded machine's late timers, and well short of a second and a half.
rest
slept=$(sleeps_after_move $BX $BY)
e2e_true "after a move its input announced the tick sleeps half a second later ($slept ms)" \
  test "${slept:-x}" -ge 450 -a "${slept:-x}" -le 1200 2>/dev/null
# The wheel: mouse reports that leave the cursor where it is, 20 a second for 3 seconds.
rest
still_total=$(total)
before_wheel=$(counts)
wheel=()
for _ in $(seq 60); do wheel+=(click 5 sleep 0.05); done
began=$(date +%s%N)
xdotool "${wheel[@]}"
after_wheel=$(counts)
wheel_ms=$((($(date +%s%N) - began) / 1000000))
rest
rested=$(counts)
rest
rested_more=$(counts)
wheel_ticks=$(( $(field_of ticks "$after_wheel") - $(field_of ticks "$before_wheel") ))
wheel_inputs=$(( $(field_of inputs "$after_wheel") - $(field_of inputs "$before_wheel") ))
e2e_true "the turning wheel keeps the tick awake ($wheel_ticks ticks)" test "$wheel_ticks" -ge 100
# 120 reports (a press and a release each): every one taken would be 120; a wake every half
# second at most takes about 7. A tick that never sleeps would have ticked about 300 times.
e2e_true "and the program takes a few of its reports, not each ($wheel_inputs of 120)" \
  test "$wheel_inputs" -ge 1 -a "$wheel_inputs" -le 30
# The reports and the probe's question took wheel_ms; a tick that never sleeps ticks once in 10.
e2e_true "the wheel costs at most a tick that never sleeps ($wheel_ticks ticks in $wheel_ms ms)" \
  test "$wheel_ticks" -le $((wheel_ms / 10 + 20))
e2e_same_count "after the wheel stops the tick sleeps again" \
  "$(field_of ticks "$rested")" "$(field_of ticks "$rested_more")"
e2e_same_count "the wheel counted nothing" "$still_total" "$(total)"
finish_run

# Plain screen, the test build: here no input reaches the program, so the look finds the move.
# The cursor rests at the screen's centre from before the start (where Wine places it for a
# program that has just started) and is left there: a settling move after the start would
# already be such a move.
e2e_desktop
e2e_write_standard_ini 1000
xdotool mousemove 512 384
e2e_start_program "$E2E_PROGRAM"
e2e_wait_panel
e2e_true "plain screen, the test build: the panel shows the rest" \
  e2e_wait_for 5 e2e_panel_shows "512 x 384"
rest
asleep=$(counts)
rest 1
e2e_same_count "plain screen, the test build: asleep at first" \
  "$(field_of ticks "$asleep")" "$(field_of ticks "$(counts)")"
e2e_true "plain screen, the test build: a move the look finds" e2e_move_to $AX $AY
rest 3
awake=$(counts)
rest 1
e2e_true "after a move no input announced, the tick runs on through a rest of seconds" \
  test "$(field_of ticks "$(counts)")" -gt "$(field_of ticks "$awake")"
# A curve now (A to R to A to B, 100 ms apart, less than a look in all) counts every step.
before=$(total)
xdotool mousemove $RX $RY sleep 0.1 mousemove $AX $AY sleep 0.1 mousemove $BX $BY
e2e_true "plain screen: at B" e2e_wait_for 5 e2e_panel_shows "$BX x $BY"
e2e_expect "plain screen: the curve after the rest is counted in full" "$(total)" \
  $((before + 500 + 500 + 300))
finish_run
e2e_end
