#!/usr/bin/env bash
# "Spouštět minimalizavané" set through the dialog acts at the next start: unticked and Ok, the
# program closed and started again shows its panel; ticked and Ok, the next start keeps it
# hidden. Only the dialog writes the setting here; the test's file is the default one.
source "$(dirname "$0")/lib.sh"
e2e_begin start_hidden
D=Form2

settings_page_shown() { [ "$(e2e_visible_pages)" = 100 ]; }
start_hidden_is() { [ "$(e2e_probe checked $D Check2)" = "$1" ]; }
# set_start_hidden 0|1: the dialog opened from the tray menu on the page "Nastavení", the box
# seen the other way, clicked and seen so, Ok pressed and the dialog gone; false at the first
# step that fails.
set_start_hidden() {
  e2e_open_dialog && e2e_probe click $D Command3 && e2e_wait_for 5 settings_page_shown &&
    start_hidden_is $((1 - $1)) && e2e_probe click $D Check2 &&
    e2e_wait_for 5 start_hidden_is "$1" && e2e_probe click $D Command1 && e2e_wait_dialog_is 0
}
# close_and_start: the program closed and ended, then started again until its start-up is over.
close_and_start() {
  e2e_true "the close is sent" e2e_close
  e2e_true "the program ends" e2e_wait_exit 20
  e2e_start
  e2e_wait_panel
}

e2e_write_settings value=1000
xdotool mousemove 100 100
e2e_start
e2e_wait_panel
e2e_true "the default file starts the panel hidden" e2e_panel_is 0

e2e_true "\"Spouštět minimalizavané\" unticked through the dialog and Ok" set_start_hidden 0
close_and_start
e2e_true "unticked: the next start shows the panel" e2e_wait_panel_is 1
e2e_true "unticked: and it stays shown (watched for 2 s)" e2e_stays 2 e2e_panel_is 1

e2e_true "\"Spouštět minimalizavané\" ticked through the dialog and Ok" set_start_hidden 1
close_and_start
e2e_true "ticked: the next start keeps the panel hidden (watched for 2 s)" \
  e2e_stays 2 e2e_panel_is 0
e2e_true "ticked: the program runs in the tray" e2e_tray_present
e2e_true "ticked: the tray's Show still shows it" \
  eval 'e2e_choose mnuTrayMaximize && e2e_wait_panel_is 1'
e2e_true "the close is sent" e2e_close
e2e_true "the program ends" e2e_wait_exit 20
e2e_end
