#!/usr/bin/env bash
# Power cuts: the program runs while the cursor travels along a path made here, and is killed
# with SIGKILL at a random moment, again and again; some kills are aimed at a save in progress
# (the moment its temporary file appears). It is the test build that saves every second
# (velmora_quicksave; the shipped program saves every five minutes): the 64-bit one natively by
# default, the 32-bit one, the shipped program's code, when STRESS_PROGRAM names it (CTest's
# short run). The 32-bit program runs in a process of its own under wine64, which is the one
# killed (see e2e_program_pids).
#
# The path runs along the line y = 384 from the screen's centre, where Wine places the cursor
# for a program that has just started (so the first tick adds no jump), 10 pixels a step,
# turning at x = 212 and 812, where the cursor rests for 150 ms so that the program sees the
# turn: every step then adds exactly 10 pixels to the total the program counts. After each kill:
# - the file is complete (well-formed, the options as they were): the old content or
#   the new one, never a cut one;
# - its total is never ahead of the total computed from the path, and never below the total of
#   the file before (nothing saved is lost);
# - it is at most one period behind: the cursor moved on from the stored total at most one
#   period before the kill, plus what Wine and a loaded machine add (LAG_MS).
# The worst and the median gap are printed, in pixels and in milliseconds of travel, and how
# many kills found the file behind by more than one period.
#   60 kills in the full run, 5 with --quick (STRESS_KILLS overrides; STRESS_SEED repeats a run).
source "$(dirname "$0")/lib.sh"
E2E_PROGRAM=${STRESS_PROGRAM:-$E2E_BUILD/velmora_quicksave.exe}
stress_begin power_cut

KILLS=${STRESS_KILLS:-$([ "$STRESS_QUICK" = 1 ] && echo 5 || echo 60)}
SEED=${STRESS_SEED:-$(( $(date +%s) % 32768 ))}
RANDOM=$SEED
PERIOD_MS=1000     # velmora_quicksave's period (app/CMakeLists.txt)
# What Wine and a loaded machine add to the period: Wine refreshes a cursor over the bare root
# window every 100 ms; the timer and the steps come late when other jobs hold the two cores;
# a kill that cuts a save loses what that save was writing, after however long its flush took
# (runs at load averages of 5 to 8 saw up to 1370 and 1588 ms once each; the median is below
# the period).
LAG_MS=750
STEP=10
CENTRE_X=512 CENTRE_Y=384 LEFT=212 RIGHT=812
TURN_HOLD=0.15
AIMED_EVERY=$([ "$STRESS_QUICK" = 1 ] && echo 2 || echo 3)  # these kills wait for a save
WORK=$E2E_DIR
TEMPORARY=$E2E_WINDOWS/vl.ini.tmp
EXPECTED_OPTIONS=$(e2e_expected_options)
e2e_note "$KILLS kills, seed $SEED (STRESS_SEED=$SEED repeats the kill moments), a save every $PERIOD_MS ms"
e2e_note "the program: ${E2E_PROGRAM#"$E2E_ROOT"/} ($(file -b "$E2E_PROGRAM" | cut -d, -f1))"

# The file after a kill: complete, the options unchanged. Prints what is wrong, if anything.
check_complete() {
  if [ ! -s "$E2E_INI" ]; then echo "the file is gone or empty"; return; fi
  if ! stress_well_formed "$E2E_INI"; then
    echo "not a complete file: $(od -c "$E2E_INI" | head -n 3 | tr -s ' \n' ' ')"
    return
  fi
  [ "$(e2e_option_lines)" = "$EXPECTED_OPTIONS" ] || echo "the options changed"
}

# age_ms STEPS KILL_TIME TRAVEL: how long before the kill (times in microseconds) the cursor
# moved on from where the travel was TRAVEL pixels: since then the file's total has been
# behind. 0 when it never moved on.
age_ms() {
  LC_ALL=C awk -v k="$2" -v s="$3" '
    $2 ~ /^[0-9]+$/ && $2 + 0 > s && !found { at = $1; found = 1 }
    END { printf "%d\n", found ? (k - at) / 1000 + 0.5 : 0 }' "$1"
}

# One step along the path, its moment (microseconds) and the travel so far logged.
step() {
  local next=$((x + dir * STEP))
  if ((next > RIGHT || next < LEFT)); then
    sleep "$TURN_HOLD"
    dir=$((-dir))
    next=$((x + dir * STEP))
  fi
  xdotool mousemove "$next" "$CENTRE_Y"
  x=$next
  travel=$((travel + STEP))
  echo "${EPOCHREALTIME/[.,]/} $travel" >>"$WORK/steps.txt"
  sleep 0.02
}

e2e_write_standard_ini 1000
old=1000
x=$CENTRE_X dir=1
: >"$WORK/gaps.txt"
aimed=0 in_save=0 left_temporary=0 off_path=0 bad=0
start=$SECONDS
for ((kill = 1; kill <= KILLS; kill++)); do
  xdotool mousemove "$CENTRE_X" "$CENTRE_Y"
  x=$CENTRE_X dir=1
  stress_start
  if ! stress_wait_window ff || ! stress_wait_ticking; then
    e2e_fail "kill $kill: the program did not start"
    stress_kill
    continue
  fi
  # Found once, so that an aimed kill follows the temporary file at once.
  program_pids=$(e2e_program_pids)
  base=$(e2e_text Form1 lableth)
  [ "$base" = "$old" ] || e2e_fail "kill $kill: the program started from $base, the file holds $old"
  # Travel: a random number of steps, each logged with the moment the point was set.
  steps=$((10 + RANDOM % 80))
  travel=0
  : >"$WORK/steps.txt"
  for ((s = 1; s <= steps; s++)); do step; done
  # Aimed kills: the cursor rests, the next save is due, and the kill follows the moment its
  # temporary file appears. When the program had saved the last point already, one more step
  # makes the next save due.
  hit=0
  if ((kill % AIMED_EVERY == 0)); then
    aimed=$((aimed + 1))
    for try in 1 2 3; do
      until_time=$(( ${EPOCHREALTIME/[.,]/} + (PERIOD_MS + 300) * 1000 ))
      while [ ! -e "$TEMPORARY" ] && (( ${EPOCHREALTIME/[.,]/} < until_time )); do :; done
      [ -e "$TEMPORARY" ] && { hit=1; break; }
      step
    done
  fi
  killed_at=${EPOCHREALTIME/[.,]/}
  echo "$killed_at kill" >>"$WORK/steps.txt"
  # shellcheck disable=SC2086
  kill -9 "$E2E_PID" $program_pids 2>/dev/null
  wait "$E2E_PID" 2>/dev/null
  ((hit)) && in_save=$((in_save + 1))
  # A temporary file left by the kill goes, as the next save would replace it, so that an
  # aimed kill sees only the one its save makes.
  [ -e "$TEMPORARY" ] && left_temporary=$((left_temporary + 1))
  rm -f "$TEMPORARY"
  stress_window_gone

  problem=$(check_complete)
  if [ -z "$problem" ]; then
    value=$(e2e_ini_value value)
    computed=$((base + travel))
    saved=$((value - base))
    if ((value > computed)); then
      problem="the file's total $value is ahead of the computed $computed"
    elif ((value < old)); then
      problem="the file's total went back from $old to $value"
    else
      age=$(age_ms "$WORK/steps.txt" "$killed_at" "$saved")
      ((saved % STEP != 0)) && off_path=$((off_path + 1))
      echo "$((computed - value)) $age $hit" >>"$WORK/gaps.txt"
      ((age > PERIOD_MS + LAG_MS)) &&
        problem="the file's total $value is $((computed - value)) px behind the computed $computed: the cursor moved on from it $age ms before the kill"
    fi
  fi
  if [ -n "$problem" ]; then
    bad=$((bad + 1))
    e2e_fail "kill $kill after $steps steps$( ((hit)) && echo ", in a save"): $problem"
    cp "$E2E_INI" "$WORK/bad-$kill.ini" 2>/dev/null
    cp "$WORK/steps.txt" "$WORK/bad-$kill.steps" 2>/dev/null
    e2e_write_standard_ini "$old"
  else
    E2E_PASSED=$((E2E_PASSED + 1))  # one check per kill; only failures are printed
    old=$value
  fi
  ((kill % 10 == 0)) && e2e_note "$kill kills, $((SECONDS - start)) s"
done
elapsed=$((SECONDS - start))

e2e_note "kills: $KILLS in $elapsed s; aimed at a save: $aimed, of which $in_save came while the temporary file existed"
e2e_note "a temporary file was left by $left_temporary kills (killed between writing and replacing)"
e2e_note "totals off the path's 10-pixel grid: $off_path"
if [ -s "$WORK/gaps.txt" ]; then
  e2e_note "gap behind the computed total (pixels / ms of travel), over $(wc -l <"$WORK/gaps.txt") kills:"
  e2e_note "  behind by more than one period: $(awk -v p="$PERIOD_MS" '$2 > p' "$WORK/gaps.txt" | wc -l) kills; load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
  e2e_note "  worst $(sort -n -k1,1 "$WORK/gaps.txt" | tail -n 1 | cut -d' ' -f1) px / $(sort -n -k2,2 "$WORK/gaps.txt" | tail -n 1 | cut -d' ' -f2) ms; median $(sort -n -k1,1 "$WORK/gaps.txt" | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }') px / $(sort -n -k2,2 "$WORK/gaps.txt" | awk '{ a[NR] = $2 } END { print a[int((NR + 1) / 2)] }') ms (period $PERIOD_MS ms)"
fi
e2e_true "some kills came in the middle of a save" test "$in_save" -gt 0

# The next start after the last kill shows the stored total and saves cleanly.
xdotool mousemove "$CENTRE_X" "$CENTRE_Y"
stress_start
stress_started "the start after the last kill"
e2e_expect "the next start shows the stored total" "$(e2e_text Form1 lableth)" "$old"
stress_close "the last start" 20
e2e_true "its file is well-formed" stress_well_formed "$E2E_INI"
e2e_end
