#!/usr/bin/env bash
# While this session is locked or disconnected (the system's WM_WTSSESSION_CHANGE, sent by the
# probe) the odometer does not tick: the cursor cannot be read there, and the 10 ms timer would
# only wake the processor. Back in the session it goes on from where the cursor is then, so the
# travel made meanwhile is not counted, and a move after it is. A lock or a disconnect saves a
# total that grew at once (a closing lid locks, then sleeps); one without travel since writes
# nothing. The same notices about another session (a terminal server's other users) change
# nothing.
source "$(dirname "$0")/lib.sh"
e2e_begin session_lock

# Which file is there: a save puts a new file in place.
file_inode() { stat -c %i "$E2E_INI"; }
total() { e2e_text Form1 lableth; }

e2e_write_standard_ini 1000
xdotool mousemove 100 100
e2e_start
e2e_wait_panel
e2e_settle_cursor 100 100

for away in lock consoledisconnect remotedisconnect; do
  before=$(total)
  inode=$(file_inode)
  e2e_probe session Form1 "$away" other || e2e_fail "$away: the probe could not send it"
  e2e_same_count "another session's $away: nothing is saved (the file's inode)" "$inode" \
    "$(file_inode)"
  xdotool mousemove 400 500
  e2e_true "another session's $away: the panel follows the cursor" \
    e2e_wait_for 5 e2e_panel_shows "400 x 500"
  xdotool mousemove 100 100
  e2e_true "another session's $away: and back" e2e_wait_for 5 e2e_panel_shows "100 x 100"
  e2e_expect "another session's $away: both moves are counted in full" \
    "$(e2e_text Form1 lableth)" $((before + 1000))
done

for pair in "lock unlock" "consoledisconnect consoleconnect" "remotedisconnect remoteconnect"; do
  read -r away back <<<"$pair"
  e2e_true "$away: the panel is back at the start" e2e_wait_for 5 e2e_panel_shows "100 x 100"
  before=$(total)
  e2e_probe session Form1 "$away" || e2e_fail "$away: the probe could not send it"
  e2e_expect "$away: the grown total is saved at once" "$(e2e_ini_value value)" "$before"
  xdotool mousemove 900 700
  e2e_true "$away: the panel does not follow the cursor" e2e_stays 2 e2e_panel_shows "100 x 100"
  e2e_same_count "$away: the total does not grow" "$before" "$(total)"
  e2e_probe session Form1 "$back" || e2e_fail "$back: the probe could not send it"
  e2e_true "$back: the panel follows the cursor again" e2e_wait_for 5 e2e_panel_shows "900 x 700"
  e2e_expect "$back: the travel made meanwhile is not counted" "$(e2e_text Form1 lableth)" "$before"
  xdotool mousemove 900 400
  e2e_true "$back: a move after it" e2e_wait_for 5 e2e_panel_shows "900 x 400"
  e2e_expect "$back: counts that move only" "$(e2e_text Form1 lableth)" $((before + 300))
  xdotool mousemove 100 100
done

# A lock and an unlock, each seen to arrive: locked, the panel stays at the point while the
# cursor moves; unlocked, it follows the cursor, and the move made meanwhile is not counted.
e2e_true "the panel is back at the start" e2e_wait_for 5 e2e_panel_shows "100 x 100"
e2e_probe session Form1 lock || e2e_fail "lock: the probe could not send it"
saved=$(e2e_ini_value value)
xdotool mousemove 500 500
e2e_true "locked again: the panel does not follow the cursor" \
  e2e_stays 1 e2e_panel_shows "100 x 100"
e2e_probe session Form1 unlock || e2e_fail "unlock: the probe could not send it"
e2e_true "back after a lock" e2e_wait_for 5 e2e_panel_shows "500 x 500"
e2e_same_count "back after a lock: the total is the one the lock saved" "$saved" "$(total)"
inode=$(file_inode)
e2e_probe session Form1 lock || e2e_fail "the second lock: the probe could not send it"
xdotool mousemove 100 100
e2e_true "the second lock arrived: the panel does not follow the cursor" \
  e2e_stays 1 e2e_panel_shows "500 x 500"
e2e_same_count "a second lock without travel writes nothing (the file's inode)" "$inode" \
  "$(file_inode)"
e2e_end
