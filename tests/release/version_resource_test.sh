#!/usr/bin/env bash
# The version resource of the shipped program, read back by the calls Explorer's properties
# make (the probe's "version"): the numbers from the project's version, the Czech translation
# in code page 1250, and in the string block it names the texts a user sees: product name,
# publisher (the company name, which Windows shows where it names a program's publisher),
# original file name, versions, a Czech file description and a copyright line.
source "$(dirname "$0")/lib.sh"
program=${RELEASE_PROGRAM:-$E2E_ROOT/build/win32/velmora.exe}
e2e_begin version_resource

fields=$(e2e_probe version "$program") || { e2e_fail "no version resource in $program: $fields"; e2e_end; }
printf '%s\n' "$fields" | sed 's/^/   /'
field() { sed -n "s/^$1=//p" <<<"$fields"; }

while read -r name expected; do
  e2e_expect "$name" "$(field "$name")" "$expected"
done <<EOF
FileVersionNumber    $RELEASE_VERSION.0.0
ProductVersionNumber $RELEASE_VERSION.0.0
FileVersion          $RELEASE_VERSION
ProductVersion       $RELEASE_VERSION
Translation          040504E2
ProductName          Velmora
CompanyName          Velmora
OriginalFilename     velmora.exe
EOF

# Texts a Czech Windows shows through its code page: each must exist in code page 1250.
in_cp1250() { [ -n "$1" ] && iconv -f UTF-8 -t CP1250 <<<"$1" >/dev/null 2>&1; }
description=$(field FileDescription)
copyright=$(field LegalCopyright)
e2e_true "the file description is code page 1250 text" in_cp1250 "$description"
e2e_true "the file description is Czech (letters with háček or čárka)" \
  grep -q '[ěščřžýáíéůúťďňĚŠČŘŽÝÁÍÉŮÚŤĎŇ]' <<<"$description"
e2e_true "the copyright line is code page 1250 text" in_cp1250 "$copyright"
e2e_true "the copyright line is the project's" grep -q -E '^(©|Copyright).*[0-9]{4}.*Velmora' <<<"$copyright"
e2e_end
