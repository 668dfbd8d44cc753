#!/usr/bin/env bash
# The total survives: closing writes it after "value=" when the count carries over, the next
# start shows it, and the end of a Windows session saves it too. A suspend and the question
# whether the session may end save it while the program runs on.
source "$(dirname "$0")/lib.sh"
e2e_begin persistence

e2e_write_standard_ini 12345
xdotool mousemove 100 100
e2e_start
e2e_wait_panel
e2e_expect "a stored total is shown at start" "$(e2e_text Form1 lableth)" 12345
e2e_settle_cursor 100 100
base=$(e2e_text Form1 lableth)
e2e_move_to 400 500
total=$(e2e_text Form1 lableth)
e2e_expect "the move adds to the stored total" "$total" $((base + 500))
e2e_expect "the program lets the system suspend" "$(e2e_probe suspend Form1)" "powerbroadcast=1"
e2e_expect "a suspend saves the total" "$(e2e_ini_value value)" "$total"
e2e_move_to 100 500
total=$(e2e_text Form1 lableth)
e2e_expect "asked whether the session may end, the program says yes" \
  "$(e2e_probe queryendsession Form1)" "queryendsession=1"
e2e_expect "the question saves the total" "$(e2e_ini_value value)" "$total"
e2e_true "the program runs on while the session has not ended" e2e_alive
e2e_move_to 400 500
total=$(e2e_text Form1 lableth)
e2e_probe close Form1 >/dev/null
e2e_true "closing the panel ends the program" e2e_wait_exit 20
e2e_expect "closing writes the total" "$(e2e_ini_value value)" "$total"
e2e_expect_options "closing keeps the options"

e2e_start
e2e_wait_panel
e2e_expect "the next start shows the saved total" "$(e2e_text Form1 lableth)" "$total"
e2e_settle_cursor 400 500
before=$(e2e_text Form1 lableth)
e2e_move_to 100 100
e2e_expect "the move adds to it" "$(e2e_text Form1 lableth)" $((before + 500))
answer=$(e2e_probe endsession Form1)
e2e_expect "the program lets the session end" "$answer" "queryendsession=1"
e2e_true "the program ends with the session" e2e_wait_exit 20
e2e_expect "the end of the session saved the total" "$(e2e_ini_value value)" $((before + 500))

e2e_write_settings value=777 nulovat=0 taskbar=0
e2e_start
e2e_wait_panel
xdotool mousemove 400 500; sleep 0.3
e2e_probe close Form1 >/dev/null
e2e_wait_exit 20
e2e_expect "a count that does not carry over is stored as 0" "$(e2e_ini | tr '\n' ' ')" \
  "$(e2e_settings_lines value=0 nulovat=0 taskbar=0 | tr '\n' ' ')"
e2e_end
