#!/usr/bin/env bash
# The total survives. Each of the system's moments that save it is a row: a suspend and the
# question whether the session may end save it while the program runs on; the end of the
# session and a close save it as the program ends. Each saves a total the file does not hold
# yet, with the options kept, and the next start shows what was saved. A count that does not
# carry over is stored as 0.
source "$(dirname "$0")/lib.sh"
e2e_begin persistence

# The cursor goes back and forth between these two points, 500 px apart.
POINTS=("100 100" "400 500")
LEG=500

# what | the probe's command | its answer (none: the probe prints nothing, its exit code says)
# | the program afterwards
EVENTS=(
  "a suspend|suspend|powerbroadcast=1|runs"
  "the question whether the session may end|queryendsession|queryendsession=1|runs"
  "the end of the session|endsession|queryendsession=1|ends"
  "a close|close|none|ends"
)

e2e_write_standard_ini 12345
xdotool mousemove 100 100
e2e_start
e2e_wait_panel
e2e_expect "a stored total is shown at start" "$(e2e_text Form1 lableth)" 12345
e2e_settle_cursor 100 100
at=0
for event in "${EVENTS[@]}"; do
  IFS='|' read -r what command answer after <<<"$event"
  if e2e_ended; then
    e2e_start
    e2e_wait_panel
    e2e_expect "$what: the next start shows the saved total" "$(e2e_text Form1 lableth)" \
      "$(e2e_ini_value value)"
    # shellcheck disable=SC2086
    e2e_settle_cursor ${POINTS[at]}
  fi
  before=$(e2e_text Form1 lableth)
  at=$((1 - at))
  # shellcheck disable=SC2086
  e2e_true "$what: the panel follows a move" e2e_move_to ${POINTS[at]}
  total=$(e2e_text Form1 lableth)
  e2e_expect "$what: the move adds to the total" "$total" $((before + LEG))
  e2e_true "$what: the file does not hold that total yet" \
    test "$(e2e_ini_value value)" != "$total"
  if [ "$answer" = none ]; then
    e2e_true "$what: the probe sends it" e2e_probe "$command" Form1
  else
    e2e_expect "$what: the program answers yes" "$(e2e_probe "$command" Form1)" "$answer"
  fi
  if [ "$after" = ends ]; then
    e2e_true "$what: the program ends" e2e_wait_exit 20
  else
    e2e_true "$what: the program runs on (watched for a second)" e2e_stays 1 e2e_window_exists
  fi
  e2e_expect "$what: saves the total" "$(e2e_ini_value value)" "$total"
  e2e_expect_options "$what: keeps the options"
done

e2e_write_settings value=777 nulovat=0 taskbar=0
e2e_start
e2e_wait_panel
e2e_settle_cursor 100 100
e2e_true "not carried over: the panel follows a move" e2e_move_to 400 500
total=$(e2e_text Form1 lableth)
e2e_true "not carried over: the total ($total) is not 0" test "$total" -gt 0
e2e_true "not carried over: the close is sent" e2e_probe close Form1
e2e_true "not carried over: the program ends" e2e_wait_exit 20
e2e_expect "a count that does not carry over is stored as 0" "$(e2e_ini | tr '\n' ' ')" \
  "$(e2e_settings_lines value=0 nulovat=0 taskbar=0 | tr '\n' ' ')"
e2e_end
