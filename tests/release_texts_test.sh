#!/usr/bin/env bash
# The release's texts as tools/package needs them, checked in a second instead of in the
# package's minute: app/dist/README.txt.in is ASCII (the English README.txt goes out as it is,
# read by any Notepad on any code page), and app/dist/CTIMNE.txt.in is UTF-8 whose every
# character code page 1250 has (the Czech CTIMNE.txt goes out in it). A "…", an arrow or a
# non-breaking space in the English text, or a character 1250 lacks in the Czech one, fails.
#   tests/release_texts_test.sh [ROOT]
set -uo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
bad=0
readme=$root/app/dist/README.txt.in
ctimne=$root/app/dist/CTIMNE.txt.in
if [ ! -s "$readme" ] || [ ! -s "$ctimne" ]; then
  echo "FAIL no $readme or no $ctimne"
  exit 1
fi
if lines=$(LC_ALL=C grep -n -P '[^\x00-\x7F]' "$readme"); then
  echo "FAIL README.txt.in is not ASCII on these lines:"
  echo "$lines" | sed 's/^/       /'
  bad=1
else
  echo "ok   README.txt.in is ASCII"
fi
if ! error=$(iconv -f UTF-8 -t CP1250 "$ctimne" 2>&1 >/dev/null); then
  echo "FAIL CTIMNE.txt.in is not UTF-8 that code page 1250 can hold: $error"
  bad=1
else
  echo "ok   CTIMNE.txt.in is UTF-8 that code page 1250 holds"
fi
exit $bad
