#!/usr/bin/env bash
# The first run writes the default file, which starts later runs hidden, and a newer Windows
# puts a new tray icon out of sight: that run shows one balloon over the icon (where the program
# is, how to show the panel), and the panel too, since the balloon may be filed away unseen. The
# next run, which reads the file, shows neither.
source "$(dirname "$0")/lib.sh"
e2e_begin first_run_balloon

e2e_start
e2e_true "the panel window exists" e2e_wait_panel
started=$SECONDS
e2e_true "the first run shows a balloon over the tray icon" e2e_wait_for 20 e2e_balloon_shown
took=$((SECONDS - started))
e2e_shot first-run-balloon
e2e_expect "the panel is shown as well" "$(e2e_window_field visible)" 1
e2e_close >/dev/null
e2e_true "the program ends" e2e_wait_exit 20
e2e_true "the balloon goes with the icon" e2e_wait_for 10 e2e_balloon_gone

e2e_start
e2e_true "the panel window exists" e2e_wait_panel
# Twice the time the first run's balloon took to come, and no less than six seconds.
limit=$((2 * took > 6 ? 2 * took : 6))
e2e_true "the next run shows none (watched for ${limit} s)" e2e_no_balloon_within "$limit"
e2e_true "its tray icon is shown" e2e_tray_present
e2e_expect "its panel starts hidden" "$(e2e_window_field visible)" 0
e2e_end
