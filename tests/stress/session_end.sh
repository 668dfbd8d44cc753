#!/usr/bin/env bash
# The Windows session ends: WM_QUERYENDSESSION, then WM_ENDSESSION (the probe's "endsession").
# Windows may end the process as soon as WM_ENDSESSION returns, so the process is killed right
# after the probe returns: the file must already hold the total shown just before. Repeated with
# different totals, with the settings dialog open, and with the count not carried over (then the
# stored total is 0).
#   10 sessions in the full run, 3 with --quick.
source "$(dirname "$0")/lib.sh"
stress_begin session_end

SESSIONS=$([ "$STRESS_QUICK" = 1 ] && echo 3 || echo 10)
e2e_write_standard_ini 3000
for ((session = 1; session <= SESSIONS; session++)); do
  xdotool mousemove 100 100
  stress_start
  stress_started "session $session"
  if ((session == 2)); then
    e2e_open_dialog || e2e_fail "session $session: the dialog did not open"
  fi
  e2e_true "session $session: the panel follows a move" \
    e2e_move_to $((200 + session * 61)) $((150 + session * 37))
  total=$(e2e_text Form1 lableth)
  e2e_true "session $session: the file does not hold the total $total yet" \
    test "$(e2e_ini_value value)" != "$total"
  answer=$(e2e_probe endsession Form1)
  stress_kill
  e2e_expect "session $session: the program lets the session end" "$answer" "queryendsession=1"
  e2e_expect "session $session$( ((session == 2)) && echo ", dialog open"): the file holds the total $total" \
    "$(e2e_ini_value value)" "$total"
  e2e_true "session $session: the file is well-formed" stress_well_formed "$E2E_INI"
done

# Not carried over: the session's end stores 0 and the options.
OPTIONS=(nulovat=0 taskbar=0 bbr=1 bbg=2 bbb=3 btr=4 btg=5 btb=6)
e2e_write_settings value=500 "${OPTIONS[@]}"
stress_start
stress_started "the session that does not carry the count over"
e2e_settle_cursor 100 100
e2e_true "not carried over: the panel follows a move" e2e_move_to 600 500
e2e_true "not carried over: the total is not 0" test "$(e2e_text Form1 lableth)" -gt 0
e2e_expect "not carried over: the program lets the session end" "$(e2e_probe endsession Form1)" \
  queryendsession=1
stress_kill
e2e_expect "a count not carried over is stored as 0 at the session's end" "$(e2e_ini | tr '\n' ' ')" \
  "$(e2e_settings_lines value=0 "${OPTIONS[@]}" | tr '\n' ' ')"
e2e_end
