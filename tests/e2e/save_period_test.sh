#!/usr/bin/env bash
# The shipped program saves every five minutes while the total changes: Wine's relay trace of
# its start shows the save timer set to a period and a tolerance that come to 300000 ms
# together, the latest the save may come. Every other test runs the quick-saving build or waits
# far less than five minutes: this reads the period out of the shipped file as it runs.
source "$(dirname "$0")/lib.sh"
e2e_begin save_period

SAVE_PERIOD_MS=300000  # five minutes
SAVE_TIMER_ID=00000002  # the save timer's id (kSaveTimerId), as the trace writes it
e2e_write_standard_ini 1000
# Only the calls that set timers are traced: a trace of every call would slow the emulated
# program down many times over.
e2e_reg add 'HKCU\Software\Wine\Debug' /v RelayInclude \
  /d 'user32.SetCoalescableTimer;user32.SetTimer' /f >/dev/null ||
  e2e_fail "the trace's filter could not be set"
WINEDEBUG=+relay e2e_start
e2e_wait_panel

# "Call user32.SetCoalescableTimer(window,id,interval,proc,tolerance)", or SetTimer without the
# tolerance where the system has no coalescing timers; the numbers in hexadecimal.
call=$(grep -a -m 1 -E "Call user32\.Set(Coalescable)?Timer\([0-9a-f]+,$SAVE_TIMER_ID," \
  "$E2E_DIR/velmora.log" | tr -d '\r')
e2e_true "the start sets the save timer (${call:-no such call in the trace})" test -n "$call"
read -r interval tolerance <<<"$(sed -E \
  's/.*\(([0-9a-f]+),([0-9a-f]+),([0-9a-f]+),([0-9a-f]+)(,([0-9a-f]+))?\).*/\3 \6/' <<<"$call")"
e2e_expect "its period and tolerance come to five minutes" \
  "$((16#${interval:-0} + 16#${tolerance:-0}))" "$SAVE_PERIOD_MS"

e2e_close >/dev/null
e2e_true "the program ends" e2e_wait_exit 20
e2e_end
