#!/usr/bin/env bash
# The folders use each other in one direction:
#   app → forms → tray → system → toolkit → settings → odometer
# A folder includes its own headers and those of the folders to its right. Fails on any
# #include of the project's own headers that points the other way.
#   tests/include_direction_test.sh [ROOT]
set -uo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
declare -A allowed=(
  [odometer]="odometer"
  [settings]="settings odometer"
  [toolkit]="toolkit settings odometer"
  [system]="system toolkit settings odometer"
  [tray]="tray forms system toolkit settings odometer"
  [forms]="forms tray system toolkit settings odometer"
  [app]="app forms tray system toolkit settings odometer"
)
bad=0
read=0
for folder in "${!allowed[@]}"; do
  [ -d "$root/$folder" ] || { echo "FAIL no folder $root/$folder"; bad=$((bad + 1)); continue; }
  while IFS=: read -r file line target; do
    read=$((read + 1))
    used=${target%%/*}
    if [[ " ${allowed[$folder]} " != *" $used "* ]]; then
      echo "FAIL $file:$line: $folder/ includes $target"
      bad=$((bad + 1))
    fi
  done < <(cd "$root" && grep -nE '^#include "[a-z_]+/' -r "$folder" --include='*.h' --include='*.cpp' |
             sed -E 's/^([^:]+):([0-9]+):#include "([^"]+)".*/\1:\2:\3/')
done
((read > 0)) || { echo "FAIL no include of the project's headers was read"; bad=$((bad + 1)); }
((bad == 0)) && echo "ok   all $read includes point down: app → forms → tray → system → toolkit → settings → odometer"
((bad == 0))
