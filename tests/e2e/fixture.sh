#!/usr/bin/env bash
# The fixtures CTest shares between the tests that run wine (tests/wine_tests.cmake):
#   bash tests/e2e/fixture.sh screen-start FILE   one Xvfb screen for every test that needs one;
#                                                 FILE gets its display and its process id
#   bash tests/e2e/fixture.sh screen-stop FILE    ends that screen
#   bash tests/e2e/fixture.sh prefix LANG         the template prefix of LANG (made once, kept)
#   bash tests/e2e/fixture.sh builds FILE...      fails at once, naming them, when any of the
#                                                 built files the tests run is missing
source "$(dirname "$0")/lib.sh"

# Ends the screen FILE names, if that process is still an Xvfb (a run that was stopped may have
# left it, and its process id may since have gone to another program).
screen_stop() {
  local pid
  read -r _ pid 2>/dev/null <"$1" || return 0
  if [ -n "$pid" ] && [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = Xvfb ]; then
    kill "$pid"
    e2e_wait_for 10 eval "! kill -0 $pid 2>/dev/null"
  fi
  rm -f "$1"
}

case ${1:-} in
  screen-start)
    screen_stop "$2"
    # Xvfb keeps no descriptor of this script's: CTest waits for the test's output to close.
    if ! { e2e_start_xvfb && xdpyinfo >/dev/null 2>&1; }; then
      echo "no Xvfb screen could be started"
      exit 1
    fi
    mkdir -p "$(dirname "$2")"
    echo "$DISPLAY $E2E_XVFB" >"$2"
    echo "screen $DISPLAY, Xvfb process $E2E_XVFB"
    ;;
  screen-stop)
    screen_stop "$2"
    ;;
  prefix)
    template=$(e2e_template_prefix "$2")
    [ -f "$template/.ready-wow64" ] || { echo "the template prefix $template could not be made"; exit 1; }
    echo "template prefix $template"
    ;;
  builds)
    missing=0
    for file in "${@:2}"; do
      [ -f "$file" ] || { echo "not built: $file"; missing=$((missing + 1)); }
    done
    ((missing == 0)) || { echo "build it first: see the README, \"Tests\" (tools/test builds them all)"; exit 1; }
    echo "the $(($# - 1)) built files the tests run are there"
    ;;
  *)
    echo "usage: $0 screen-start FILE | screen-stop FILE | prefix LANG | builds FILE..." >&2
    exit 2
    ;;
esac
