#!/usr/bin/env bash
# Killed in the middle of saving: the program is started, made to save again and again (the
# dialog's Ok posted in bursts while the cursor keeps moving, so that every burst writes a new
# total), and killed with SIGKILL at a random moment. After every kill the settings file must
# hold either the old or a new complete content: a well-formed file, the options as they
# were, a total not below the one before; never empty, never cut.
#   200 kills in the full run, 20 with --quick (STRESS_KILLS overrides; STRESS_SEED repeats a run).
# The prefix, the screen and the wine server stay up between the kills.
source "$(dirname "$0")/lib.sh"
stress_begin killed_save

KILLS=${STRESS_KILLS:-$([ "$STRESS_QUICK" = 1 ] && echo 20 || echo 200)}
SEED=${STRESS_SEED:-$(( $(date +%s) % 32768 ))}
RANDOM=$SEED
e2e_note "$KILLS kills, seed $SEED (STRESS_SEED=$SEED repeats the kill moments)"
WORK=$E2E_DIR
EXPECTED_OPTIONS=$(e2e_expected_options)

# The cursor keeps moving for the whole case, so the total keeps growing.
mover() {
  local i=0
  while :; do
    i=$((i + 1))
    xdotool mousemove $((100 + (i * 37) % 800)) $((100 + (i * 53) % 500)) 2>/dev/null
    sleep 0.02
  done
}
mover &
MOVER=$!
stress_on_exit "kill $MOVER"

# Posts Ok in bursts of 100 until the program is gone: about half of the time goes to saving.
# Between bursts the timer runs and the total changes.
saver() {
  while "$WINE64" "$E2E_BUILD/velmora_probe.exe" command Form2 Command1 ${STRESS_BURST:-100} >/dev/null 2>&1; do :; done
}

# The file after a kill: complete, the options unchanged, the total not below the old one.
check_file() {  # check_file OLD_VALUE -> prints what is wrong, if anything
  local value
  if [ ! -e "$E2E_INI" ]; then echo "the file is gone"; return; fi
  if [ ! -s "$E2E_INI" ]; then echo "the file is empty"; return; fi
  if ! stress_well_formed "$E2E_INI"; then
    echo "not a complete file: $(od -c "$E2E_INI" | head -n 3 | tr -s ' \n' ' ')"
    return
  fi
  [ "$(e2e_option_lines)" = "$EXPECTED_OPTIONS" ] || { echo "the options changed"; return; }
  value=$(e2e_ini_value value)
  ((value >= $1)) || echo "the total went back from $1 to $value"
}

e2e_write_standard_ini 1000
cp "$E2E_INI" "$WORK/old"
old=1000
same=0
changed=0
temporaries=0
bad=0
start=$SECONDS
for ((kill = 1; kill <= KILLS; kill++)); do
  stress_start
  if ! stress_wait_window ff; then  # the tray menu's form: the start-up is done
    e2e_fail "kill $kill: the program did not start"
    stress_kill
    continue
  fi
  saver &
  SAVER=$!
  delay=$((50 + RANDOM % 1200))
  sleep "$((delay / 1000)).$(printf '%03d' $((delay % 1000)))"
  kill -9 "$E2E_PID" 2>/dev/null
  wait "$E2E_PID" 2>/dev/null
  kill "$SAVER" 2>/dev/null
  wait "$SAVER" 2>/dev/null
  [ -e "$E2E_WINDOWS/vl.ini.tmp" ] && temporaries=$((temporaries + 1))
  problem=$(check_file "$old")
  if [ -n "$problem" ]; then
    bad=$((bad + 1))
    e2e_fail "kill $kill after ${delay} ms: $problem"
    cp "$E2E_INI" "$WORK/bad-$kill.ini" 2>/dev/null
    cp "$WORK/old" "$E2E_INI"
  elif cmp -s "$E2E_INI" "$WORK/old"; then
    same=$((same + 1))
    E2E_PASSED=$((E2E_PASSED + 1))  # one check per kill; only failures are printed
  else
    changed=$((changed + 1))
    E2E_PASSED=$((E2E_PASSED + 1))
    old=$(e2e_ini_value value)
    cp "$E2E_INI" "$WORK/old"
  fi
  stress_window_gone
  ((kill % 20 == 0)) && e2e_note "$kill kills, $((SECONDS - start)) s"
done
elapsed=$((SECONDS - start))

e2e_note "kills: $KILLS in $elapsed s ($(LC_ALL=C awk -v t="$elapsed" -v n="$KILLS" 'BEGIN { printf "%.2f", t / n }') s each)"
e2e_note "file after the kill: old content $same times, new content $changed times, broken $bad times"
e2e_note "a temporary file was left by $temporaries kills (killed between writing and replacing)"
e2e_note "every kill is one check: $((same + changed)) passed, $bad failed"
e2e_true "the saves changed the file (the kills hit a program that was saving)" test "$changed" -gt 0
e2e_note "last total: $old"

# A start after the last kill reads the file and saves again over any temporary file.
kill "$MOVER"
wait "$MOVER" 2>/dev/null
stress_start
stress_started "the start after the last kill"
e2e_expect "the next start shows the total" "$(e2e_text Form1 lableth)" "$old"
e2e_probe close Form1 >/dev/null
e2e_true "the program ends" e2e_wait_exit 20
e2e_true "its file is well-formed" stress_well_formed "$E2E_INI"
e2e_end
