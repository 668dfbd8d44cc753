#!/usr/bin/env bash
# The release is reproducible to the byte: tools/package in this tree, and again in a copy of
# the tree at another path a minute later, gives the same velmora.exe and the same zip, and the
# zip's program is the one the end-to-end tests run. Then what makes it so and what the zip
# holds: no link time, debug directory, signature or build path in the program; the entries in
# a fixed order with the commit's time and no extra fields; the texts in their code pages with
# CR LF; SHA256SUMS that checks the zip.
source "$(dirname "$0")/lib.sh"
release_begin package

second_src=$E2E_DIR/another/folder/velmora-copy
second_dist=$E2E_DIR/dist
e2e_true "tools/package builds the release in this tree" release_package first
e2e_true "tools/package builds it again in a copy at another path" \
  release_package second --src "$second_src" --dist "$second_dist"
((E2E_FAILED == 0)) || e2e_end

exe=$E2E_ROOT/build/package/src/build/win32/velmora.exe
zip=$RELEASE_ZIP
second_exe=$second_src/build/win32/velmora.exe
second_zip=$second_dist/$(basename "$zip")
for f in "$exe" "$second_exe" "$zip" "$second_zip"; do
  e2e_note "$(sha256sum "$f" | cut -d' ' -f1)  $(stat -c %s "$f") bytes  ${f#"$E2E_ROOT"/}"
done

# same WHAT A B: A and B are equal byte for byte; how many bytes differ otherwise.
same() {
  if cmp -s "$2" "$3"; then
    e2e_pass "$1"
  else
    e2e_fail "$1: $(cmp -l "$2" "$3" 2>/dev/null | wc -l) bytes differ ($(stat -c %s "$2") and $(stat -c %s "$3") bytes)"
  fi
}
same "both builds give the same velmora.exe" "$exe" "$second_exe"
same "both builds give the same zip" "$zip" "$second_zip"
same "both builds give the same SHA256SUMS" "$RELEASE_DIST/SHA256SUMS" "$second_dist/SHA256SUMS"
if [ -f "$E2E_ROOT/build/win32/velmora.exe" ]; then
  same "the zip's program is build/win32/velmora.exe, the one the other tests run" \
    "$exe" "$E2E_ROOT/build/win32/velmora.exe"
fi

# The PE header: a 32-bit value at a byte offset.
pe_u32() { od -An -t u4 -j "$2" -N 4 "$1" | tr -d ' '; }
pe=$(pe_u32 "$exe" $((0x3c)))
# COFF header after "PE\0\0": the time stamp at +8; PE32 optional header at +24, its data
# directories at +96, the debug directory (the 7th) at +96 + 6 * 8.
e2e_expect "the PE header carries no link time" "$(pe_u32 "$exe" $((pe + 8)))" 0
e2e_expect "the program has no debug directory (size)" "$(pe_u32 "$exe" $((pe + 24 + 96 + 6 * 8 + 4)))" 0
e2e_expect "the program carries no signature (the certificate table, the 5th, is empty)" \
  "$(pe_u32 "$exe" $((pe + 24 + 96 + 4 * 8 + 4)))" 0
e2e_expect "no build folder is named in the program" \
  "$(strings -a "$exe" | grep -c -F "$E2E_ROOT")" 0

epoch=$(git -C "$E2E_ROOT" log -1 --format=%ct HEAD)
# DOS times count in steps of 2 s: the commit's time rounded either way.
times="$(date -u -d "@$((epoch & ~1))" +%Y%m%d.%H%M%S)|$(date -u -d "@$(((epoch + 1) & ~1))" +%Y%m%d.%H%M%S)"
# zip_entries FIELD: that field of each entry's line in zipinfo's listing (decimal times).
zip_entries() { zipinfo -T "$zip" | awk -v f="$1" '$2 ~ /^[0-9]+\.[0-9]+$/ { print $f }'; }
e2e_expect "the zip holds its three files, names sorted, no folders" \
  "$(zipinfo -1 "$zip" | tr '\n' ' ')" "CTIMNE.txt README.txt velmora.exe "
e2e_expect "every entry is dated at the commit ($(date -u -d "@$epoch" '+%F %T') UTC)" \
  "$(zip_entries 7 | grep -c -v -E "^($times)\$")" 0
e2e_expect "no entry has extra fields (owner, extended times)" \
  "$(zipinfo -v "$zip" | grep -c 'length of extra field: *[1-9]')" 0
e2e_expect "every entry is a plain file readable by all (100644)" \
  "$(zip_entries 1 | sort -u)" "-rw-r--r--"

e2e_expect "SHA256SUMS names the zip alone" "$(awk '{ print $2 }' "$RELEASE_DIST/SHA256SUMS")" "$(basename "$zip")"
e2e_true "sha256sum -c SHA256SUMS accepts the zip" \
  bash -c "cd '$RELEASE_DIST' && sha256sum --quiet --strict -c SHA256SUMS"

# The texts: what a user must learn from each, read in the code page each is written in.
unzip -q -o "$zip" -d "$E2E_DIR/unpacked"
same "the zip's velmora.exe is the program built, unsigned" "$E2E_DIR/unpacked/velmora.exe" "$exe"
crlf_only() { ! LC_ALL=C grep -q -v $'\r$' "$1" && [ "$(tail -c 2 "$1" | od -An -c | tr -d ' ')" = '\r\n' ]; }
check_text() {  # check_text FILE CODE_PAGE PHRASE...
  local file=$E2E_DIR/unpacked/$1 code_page=$2 text phrase missing=()
  shift 2
  e2e_true "$(basename "$file"): every line ends in CR LF" crlf_only "$file"
  if ! text=$(iconv -f "$code_page" -t UTF-8 "$file"); then
    e2e_fail "$(basename "$file") is not $code_page text"
    return
  fi
  for phrase in "$@"; do
    grep -q -F -- "$phrase" <<<"$text" || missing+=("$phrase")
  done
  e2e_expect "$(basename "$file") ($code_page) says what a user needs" "${missing[*]}" ""
}
commit=$(git -C "$E2E_ROOT" rev-parse HEAD)
check_text CTIMNE.txt CP1250 "Velmora $RELEASE_VERSION" "revize $commit" "počítadlo kilometrů pro myš" \
  "nepotřebuje instalaci" 'C:\Windows\vl.ini' 'VirtualStore\Windows\vl.ini' shell:startup \
  "„Spouštět při startu Windows“ a stiskněte Ok" \
  "Smažte velmora.exe" "Smažte vl.ini" "skryté ikony za šipku ^" "ukáže se její panel" \
  "„Odblokovat“" "„Digitální podpisy“" "„Spustit jako správce“" "nepřechází" \
  "panel před ním ustoupí"
check_text README.txt ASCII "Velmora $RELEASE_VERSION" "commit $commit" "odometer for the mouse" \
  "installs nothing" 'C:\Windows\vl.ini' 'VirtualStore\Windows\vl.ini' shell:startup \
  '"Spoustet pri startu Windows" (start with Windows), then press Ok' \
  "Delete velmora.exe" "Delete vl.ini" "hidden ones, behind the ^ arrow" "Starting velmora.exe again" \
  '"Unblock"' '"Digital Signatures"' '"Run as administrator"' "does not travel" \
  "panel steps aside"
e2e_end
