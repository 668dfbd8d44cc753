#!/usr/bin/env bash
# The folders use each other in one direction: app → windows/tray → settings → odometer. Fails
# on any #include of the project's own headers that points the other way.
#   tests/include_direction_test.sh [ROOT]
set -uo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
declare -A allowed=(
  [odometer]="odometer"
  [settings]="settings odometer"
  [windows]="windows tray settings odometer"
  [tray]="tray windows settings odometer"
  [app]="app windows tray settings odometer"
)
bad=0
for folder in "${!allowed[@]}"; do
  while IFS=: read -r file line target; do
    used=${target%%/*}
    if [[ " ${allowed[$folder]} " != *" $used "* ]]; then
      echo "FAIL $file:$line: $folder/ includes $target"
      bad=$((bad + 1))
    fi
  done < <(cd "$root" && grep -nE '^#include "[a-z_]+/' -r "$folder" --include='*.h' --include='*.cpp' |
             sed -E 's/^([^:]+):([0-9]+):#include "([^"]+)".*/\1:\2:\3/')
done
((bad == 0)) && echo "ok   every include points down: app → windows/tray → settings → odometer"
((bad == 0))
