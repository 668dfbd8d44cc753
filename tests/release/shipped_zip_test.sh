#!/usr/bin/env bash
# The zip works as shipped: unpacked into a fresh Czech Windows (a new prefix) as a user
# unpacks it, its own velmora.exe, the 32-bit program, starts; the panel and the tray icon
# appear and the default vl.ini is written in the Windows directory, not beside the program.
#   shipped_zip_test.sh          the release's zip (tools/package)
#   shipped_zip_test.sh signed   the signed zip the test of signing leaves
source "$(dirname "$0")/lib.sh"
zip=$RELEASE_ZIP
[ "${1:-}" = signed ] && zip=$RELEASE_SIGNED_DIST/$RELEASE_ZIP_NAME
e2e_begin "shipped_zip${1:+_$1}"

folder=$WINEPREFIX/drive_c/velmora-$RELEASE_VERSION
if ! unzip -q "$zip" -d "$folder"; then
  e2e_fail "cannot unpack $zip (run tools/package first)"
  e2e_end
fi
E2E_PROGRAM=$folder/velmora.exe
e2e_true "the zip's velmora.exe is a 32-bit Windows GUI program" velmora_pe32_gui "$E2E_PROGRAM"
has_signature() { osslsigncode extract-signature -in "$1" -out "$E2E_DIR/signature.der" >/dev/null 2>&1; }
[ "${1:-}" != signed ] || e2e_true "the zip's velmora.exe carries a signature" has_signature "$E2E_PROGRAM"

e2e_start
e2e_true "the panel window exists" e2e_wait_panel
e2e_true "the tray icon is shown" e2e_tray_present
e2e_expect "the panel's title carries the zip's version" "$(e2e_window_field title)" "Info v$RELEASE_VERSION"
e2e_same_bytes "the default settings file is written in C:\\windows" "$E2E_INI" "$E2E_DEFAULT_INI"
e2e_expect "nothing is written beside the program" "$(ls "$folder" | tr '\n' ' ')" "CTIMNE.txt README.txt velmora.exe "
e2e_shot shipped-zip
e2e_end
