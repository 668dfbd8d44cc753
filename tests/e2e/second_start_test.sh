#!/usr/bin/env bash
# A start while the running program is on its way out ends with one program running: the
# second start hands over only to a program that answers, and otherwise waits for the old one
# to end and runs in its place, showing the total the old one saved. (A second start beside a
# program that runs on is minimize_test's.)
source "$(dirname "$0")/lib.sh"
e2e_begin second_start

e2e_write_standard_ini 5000
xdotool mousemove 300 300
e2e_start
e2e_wait_panel
first=$E2E_PID
first_program=$(e2e_program_pids)
total=$(e2e_text Form1 lableth)
e2e_expect "one program process runs" "$(wc -w <<<"$first_program")" 1

# The first program is held (SIGSTOP) with a close waiting in its queue: it is on its way out
# and, held, as slow about it as a busy machine can make it. The second start comes meanwhile.
first_ended() {
  local pid
  for pid in $first_program $first; do kill -0 "$pid" 2>/dev/null && return 1; done
  return 0
}
# shellcheck disable=SC2086
kill -STOP $first_program
e2e_close >/dev/null
e2e_start
second=$E2E_PID
if e2e_wait_exit 10; then e2e_note "the second start ended while the first was held"; fi
# shellcheck disable=SC2086
kill -CONT $first_program

e2e_true "the first program ends" e2e_wait_for 20 first_ended
e2e_expect "the first program saved its total" "$(e2e_ini_value value)" "$total"
E2E_PID=$second
e2e_true "the second start runs once the first has ended" e2e_wait_for 20 e2e_window_exists
e2e_true "the second start is the program that runs" e2e_alive
e2e_expect "one program process runs" "$(e2e_program_pids | wc -l)" 1
e2e_expect "it shows the total the first one saved" "$(e2e_text Form1 lableth)" "$total"
e2e_true "its tray icon is there" e2e_wait_for 5 e2e_tray_present

if e2e_alive; then
  e2e_close >/dev/null
  e2e_true "it ends when closed" e2e_wait_exit 20
fi
e2e_end
