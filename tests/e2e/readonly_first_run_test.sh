#!/usr/bin/env bash
# First run with a settings folder that cannot be written (the Windows folder made immutable
# before the start): no file can be made, so the program runs with the defaults in memory, the
# very values of the default file. It says nothing at start, and shows no first-run balloon
# (with no file, every start would be a first one), but shows the panel, as every run without
# the user's file does, though the defaults say to start hidden; the panel and the dialog's
# swatches show the default colours and the dialog's fields hold the defaults. Ok fails and
# tells the user while the folder stays read-only; once it can be written, Ok writes the file.
source "$(dirname "$0")/lib.sh"
e2e_begin readonly_first_run
D=Form2

chattr +i "$E2E_WINDOWS" || { e2e_fail "chattr +i on the Windows folder"; e2e_end; }
# Undone however the test ends, before the harness removes the prefix.
trap 'chattr -i "$E2E_WINDOWS" 2>/dev/null; e2e_cleanup' EXIT

e2e_start
e2e_true "the panel window exists" e2e_wait_panel
e2e_true "no settings file could be made" test ! -e "$E2E_INI"
e2e_true "nothing is said at start" e2e_message_box_gone
e2e_true "no first-run balloon (watched for 6 s)" e2e_no_balloon_within 6
e2e_expect "the panel is shown: nothing else says where the program is" "$(e2e_window_field visible)" 1

x=$(e2e_window_field x); y=$(e2e_window_field y); h=$(e2e_window_field h)
e2e_shot readonly-first-run-panel
e2e_expect "the panel is painted in the default green" "$(e2e_pixel $((x + 3)) $((y + h - 3)))" 00BF00

e2e_open_dialog || e2e_fail "the dialog did not open"
e2e_probe move $D 100 100  # off the panel
settings_page_shown() { [ "$(e2e_visible_pages)" = 100 ]; }
e2e_true "the page Nastavení is shown" \
  eval 'e2e_probe click $D Command3 && e2e_wait_for 5 settings_page_shown'
e2e_expect "the colour texts hold the defaults" \
  "$(for i in 1 2 3 4 5 6; do printf '%s ' "$(e2e_text $D Text$i)"; done)" "0 191 0 120 50 0 "
e2e_expect "\"keep the count\" is ticked" "$(e2e_probe checked $D Check1)" 1
e2e_expect "\"start hidden\" is ticked" "$(e2e_probe checked $D Check2)" 1
# The swatches' middles: the background and the text colour.
swatch_pixel() {
  local rect
  rect=$(e2e_probe children $D | awk -F'\t' -v name="$1" '$1 == name { print $4 }')
  IFS=, read -r sx sy sw sh <<<"$rect"
  e2e_pixel $((sx + sw / 2)) $((sy + sh / 2))
}
e2e_shot readonly-first-run-dialog
e2e_expect "the background swatch is the default green" "$(swatch_pixel Shape1)" 00BF00
e2e_expect "the text swatch is the default brown" "$(swatch_pixel Shape2)" 783200

e2e_probe click $D Command1 >/dev/null
e2e_true "Ok in the read-only folder tells the user" e2e_wait_for 10 e2e_message_box_open
e2e_probe pressmsgbox >/dev/null
e2e_true "the box is closed" e2e_wait_for 5 e2e_message_box_gone
e2e_true "still no settings file" test ! -e "$E2E_INI"

chattr -i "$E2E_WINDOWS"
total=$(e2e_text Form1 lableth)
e2e_probe click $D Command1 >/dev/null
e2e_true "once the folder can be written, Ok saves and hides the dialog" e2e_wait_dialog_is 0
e2e_expect "the file holds the total shown" "$(e2e_ini_value value)" "$total"
tail -n +2 "$E2E_INI" >"$E2E_DIR/written-options"
tail -n +2 "$E2E_DEFAULT_INI" >"$E2E_DIR/default-options"
e2e_same_bytes "the file's other lines are the defaults" "$E2E_DIR/written-options" "$E2E_DIR/default-options"
e2e_end
