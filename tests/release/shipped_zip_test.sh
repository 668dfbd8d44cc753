#!/usr/bin/env bash
# The zip works as shipped: unpacked into a fresh Czech Windows (a new prefix) as a user
# unpacks it, its own velmora.exe, the 32-bit program, starts; the panel and the tray icon
# appear and the default vl.ini is written in the Windows directory, not beside the program.
source "$(dirname "$0")/lib.sh"
e2e_begin shipped_zip

folder=$WINEPREFIX/drive_c/velmora-$RELEASE_VERSION
if ! unzip -q "$RELEASE_ZIP" -d "$folder"; then
  e2e_fail "cannot unpack $RELEASE_ZIP (run tools/package first)"
  e2e_end
fi
E2E_PROGRAM=$folder/velmora.exe
e2e_true "the zip's velmora.exe is a 32-bit Windows GUI program" velmora_pe32_gui "$E2E_PROGRAM"

e2e_start
e2e_true "the panel window exists" e2e_wait_panel
e2e_true "the tray icon is shown" e2e_tray_present
e2e_expect "the panel's title carries the zip's version" "$(e2e_window_field title)" "Info v$RELEASE_VERSION"
e2e_expect "the default settings file is written in C:\\windows" \
  "$(od -An -c "$E2E_INI" 2>&1 | tr -s ' ' | tr -d '\n')" \
  "$(printf 'value=0\r\nnulovat=1\r\ntaskbar=1\r\nbbr=0\r\nbbg=191\r\nbbb=0\r\nbtr=120\r\nbtg=50\r\nbtb=0\r\n' | od -An -c | tr -s ' ' | tr -d '\n')"
e2e_expect "nothing is written beside the program" "$(ls "$folder" | tr '\n' ' ')" "CTIMNE.txt README.txt velmora.exe "
e2e_shot shipped-zip
e2e_end
