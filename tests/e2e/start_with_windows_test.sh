#!/usr/bin/env bash
# "Spouštět při startu Windows" on the page "Nastavení": the box shows the user's Run value
# "Velmora" when it names this program and no StartupApproved mark switches it off; Ok writes
# the quoted path or removes the value, and only when the box was changed; Storno writes
# nothing. The registry is wine's, read and written with `reg` while the program runs.
source "$(dirname "$0")/lib.sh"
e2e_begin start_with_windows

RUN='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
APPROVED='HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\StartupApproved\Run'
D=Form2
OWN="\"$("$WINE64" winepath -w "$E2E_PROGRAM" | tr -d '\r')\""
# A copy of the program in another folder, as an older installation leaves it.
mkdir -p "$E2E_WINDOWS/../Velmora"
cp "$E2E_PROGRAM" "$E2E_WINDOWS/../Velmora/velmora.exe"
COPY='"C:\Velmora\velmora.exe"'

# run_value [KEY]: "TYPE DATA" of the value Velmora under KEY (the Run key), or "none" when the
# key, read whole, holds no such value. A key that cannot be read, or a listing without another
# program's value Other (written below, so that both keys exist), prints what `reg` said:
# "writes nothing" needs a listing that is read.
run_value() {
  local listing
  if ! listing=$(e2e_reg query "${1:-$RUN}") || ! grep -q '^ *Other  *REG_' <<<"$listing"; then
    echo "no listing of ${1:-$RUN}: '$listing'"
    return 1
  fi
  listing=$(sed -n 's/^ *Velmora *\(REG_[A-Z_]*\) *\(.*\)$/\1 \2/p' <<<"$listing")
  echo "${listing:-none}"
}
set_value() { e2e_reg add "$1" /v "$2" /t "$3" /d "$4" /f >/dev/null; }
# Another program's values: each key read exists, and its values stay whatever this one does.
set_value "$RUN" Other REG_SZ '"C:\Other\other.exe"'
set_value "$APPROVED" Other REG_BINARY 030000000000000000000000

box() { e2e_probe checked $D StartWithWindows; }
settings_page_shown() { [ "$(e2e_visible_pages $D)" = 100 ]; }
# Opens the dialog from the tray menu on the page "Nastavení".
open_settings() {
  e2e_open_dialog && e2e_probe click $D Command3 && e2e_wait_for 5 settings_page_shown
}
# tick_and BUTTON: flips the box and sees it flipped, then presses BUTTON and sees the dialog
# go; false at the first step that fails, so that "writes nothing" follows a step that ran.
box_is() { [ "$(box)" = "$1" ]; }
tick_and() {
  local was
  was=$(box)
  [[ $was =~ ^[01]$ ]] && e2e_probe click $D StartWithWindows &&
    e2e_wait_for 5 box_is $((1 - was)) && e2e_probe click $D "$1" && e2e_wait_dialog_is 0
}
ok() { e2e_probe click $D Command1 && e2e_wait_dialog_is 0; }

e2e_write_standard_ini 1000
xdotool mousemove 100 100
# Wine hands the program this shell's environment.
export VELMORA_E2E_FOLDER
VELMORA_E2E_FOLDER=$("$WINE64" winepath -w "$(dirname "$E2E_PROGRAM")" | tr -d '\r')
e2e_start
e2e_wait_panel

e2e_true "the dialog opens on the page Nastavení" open_settings
e2e_expect "no Run value: the box is unticked" "$(box)" 0
e2e_expect "the box's caption" "$(e2e_text $D StartWithWindows)" "Spouštět při startu Windows"
e2e_true "the box flipped, Storno is pressed" tick_and Command2
e2e_expect "Storno after ticking writes nothing" "$(run_value)" none
options=$(e2e_option_lines)

e2e_true "the dialog opens on the page Nastavení" open_settings
e2e_expect "after Storno the box shows what Windows holds" "$(box)" 0
e2e_true "the box flipped, Ok is pressed" tick_and Command1
e2e_expect "ticked and Ok: the program's path, quoted" "$(run_value)" "REG_SZ $OWN"
e2e_expect "the settings file keeps its lines" "$(e2e_option_lines)" "$options"

e2e_true "the dialog opens on the page Nastavení" open_settings
e2e_expect "opened again, the box is ticked" "$(box)" 1
e2e_shot start-with-windows
e2e_true "the box flipped, Storno is pressed" tick_and Command2
e2e_expect "Storno after unticking leaves the value" "$(run_value)" "REG_SZ $OWN"
e2e_true "the dialog opens on the page Nastavení" open_settings
e2e_true "the box flipped, Ok is pressed" tick_and Command1
e2e_expect "unticked and Ok: the value is gone" "$(run_value)" none

# This program named another way: unquoted, in other case, with an argument, through an
# environment variable (the program's: see above).
set_value "$RUN" Velmora REG_EXPAND_SZ '%VELMORA_E2E_FOLDER%\VELMORA.EXE /x'
e2e_true "the dialog opens on the page Nastavení" open_settings
e2e_expect "an unquoted REG_EXPAND_SZ value with an argument naming this program: ticked" \
  "$(box)" 1
e2e_true "Ok is pressed" ok
e2e_expect "Ok with the box unchanged leaves the value as it was" "$(run_value)" \
  'REG_EXPAND_SZ %VELMORA_E2E_FOLDER%\VELMORA.EXE /x'

set_value "$RUN" Velmora REG_SZ "$COPY"
e2e_true "the dialog opens on the page Nastavení" open_settings
e2e_expect "a value naming a copy in another folder: unticked" "$(box)" 0
e2e_true "Ok is pressed" ok
e2e_expect "Ok with the box unchanged leaves the copy's value" "$(run_value)" "REG_SZ $COPY"
e2e_true "the dialog opens on the page Nastavení" open_settings
e2e_true "the box flipped, Ok is pressed" tick_and Command1
e2e_expect "ticking replaces the copy's value with this program's" "$(run_value)" "REG_SZ $OWN"

# Switched off in Task Manager: the mark's first byte 03. Another program's mark stays.
set_value "$APPROVED" Velmora REG_BINARY 030000000000000000000000
e2e_true "the dialog opens on the page Nastavení" open_settings
e2e_expect "switched off by a StartupApproved mark: unticked" "$(box)" 0
e2e_true "the box flipped, Ok is pressed" tick_and Command1
e2e_expect "ticking removes the mark" "$(run_value "$APPROVED")" none
e2e_expect "another program's mark stays" \
  "$(e2e_reg query "$APPROVED" /v Other | grep -c 'Other *REG_BINARY *03')" 1
e2e_expect "the Run value is this program's" "$(run_value)" "REG_SZ $OWN"
e2e_true "the dialog opens on the page Nastavení" open_settings
e2e_expect "without the mark, ticked" "$(box)" 1
set_value "$APPROVED" Velmora REG_BINARY 020000000000000000000000
e2e_true "Ok is pressed" ok
e2e_true "the dialog opens on the page Nastavení" open_settings
e2e_expect "a mark that says on: ticked" "$(box)" 1
e2e_true "Storno is pressed" eval 'e2e_probe click $D Command2 && e2e_wait_dialog_is 0'
e2e_end
