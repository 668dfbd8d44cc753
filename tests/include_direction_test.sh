#!/usr/bin/env bash
# The folders use each other in one direction:
#   app → forms → tray → system → toolkit → settings → odometer
# A folder includes its own headers and those of the folders to its right. Fails on any
# #include of the project's own headers that points the other way.
# Inside a folder, the files use each other in one direction too: a file's unit (its .h and
# its .cpp, by their common name) uses another when either includes the other's header, and
# no units use each other in a circle (tsort finds it).
# First it checks itself on a made tree that breaks both rules, so that a check which finds
# nothing cannot pass.
#   tests/include_direction_test.sh [ROOT]
set -uo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
declare -A allowed=(
  [odometer]="odometer"
  [settings]="settings odometer"
  [toolkit]="toolkit settings odometer"
  [system]="system toolkit settings odometer"
  [tray]="tray system toolkit settings odometer"
  [forms]="forms tray system toolkit settings odometer"
  [app]="app forms tray system toolkit settings odometer"
)
# Prints a FAIL line for each include against the rules in the tree at $1; fails if any.
check() {
  local root=$1 bad=0 read=0 folder file line target used unit usedUnit loop loops
  local -a edges
  for folder in "${!allowed[@]}"; do
    [ -d "$root/$folder" ] || { echo "FAIL no folder $root/$folder"; bad=$((bad + 1)); continue; }
    edges=()
    while IFS=: read -r file line target; do
      read=$((read + 1))
      used=${target%%/*}
      if [[ " ${allowed[$folder]} " != *" $used "* ]]; then
        echo "FAIL $file:$line: $folder/ includes $target"
        bad=$((bad + 1))
      fi
      unit=$(basename "${file%.*}")
      usedUnit=$(basename "${target%.h}")
      if [ "$used" = "$folder" ] && [ "$unit" != "$usedUnit" ]; then
        edges+=("$unit $usedUnit")
      fi
    done < <(cd "$root" && grep -nE '^#include "[a-z_]+/' -r "$folder" --include='*.h' --include='*.cpp' |
               sed -E 's/^([^:]+):([0-9]+):#include "([^"]+)".*/\1:\2:\3/')
    if ((${#edges[@]} > 0)) && ! loop=$(printf '%s\n' "${edges[@]}" | tsort 2>&1 >/dev/null); then
      # tsort names each loop it finds: "tsort: -: input contains a loop:", then its units.
      loops=$(echo "$loop" | sed 's/^tsort: //' |
                awk '/input contains a loop/ { if (l) print l; l = ""; next } { l = l (l ? " → " : "") $0 }
                     END { if (l) print l }' | paste -sd ';' | sed 's/;/; /g')
      echo "FAIL $folder/: files use each other in a circle: $loops"
      bad=$((bad + 1))
    fi
  done
  ((read > 0)) || { echo "FAIL no include of the project's headers was read"; bad=$((bad + 1)); }
  ((bad == 0)) && echo "ok   all $read includes point down: app → forms → tray → system → toolkit → settings → odometer, and no files of a folder use each other in a circle"
  ((bad == 0))
}

made=$(mktemp -d)
trap 'rm -rf "$made"' EXIT
for folder in "${!allowed[@]}"; do mkdir -p "$made/$folder"; done
printf '#include "forms/b.h"\n' > "$made/forms/a.h"
printf '#include "forms/a.h"\n' > "$made/forms/b.cpp"
printf '#include "forms/a.h"\n' > "$made/tray/x.cpp"
found=$(check "$made")
if [[ "$found" != *"FAIL tray/x.cpp:1: tray/ includes forms/a.h"* ||
      "$found" != *"FAIL forms/: files use each other in a circle"* ]]; then
  echo "FAIL the check missed a broken rule in a made tree:"
  echo "$found"
  exit 1
fi
check "$root"
