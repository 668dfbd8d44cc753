# The stress cases' harness, on top of the end-to-end one (tests/e2e/lib.sh): the same screen,
# prefix, probe, tray and dialog helpers and tally, plus what the stress cases share: a quick or
# full size, a wine server kept warm across many starts, the well-formed settings file.
#
# A case script sources this file, calls stress_begin, runs checks and ends with e2e_end, which
# prints its tally of checks and gives the exit code tools/stress and CTest take as its result.
#   STRESS_QUICK=1 bash tests/stress/NAME.sh    the quick size (also: the argument --quick)
# shellcheck shell=bash

# shellcheck source=../e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"

# The stress cases run the 64-bit build natively under wine64: their hundreds of starts and
# kills measure the program, not the emulation the shipped 32-bit file needs here (the
# end-to-end tests run that one).
E2E_PROGRAM=${STRESS_PROGRAM:-$E2E_BUILD/velmora.exe}

STRESS_QUICK=${STRESS_QUICK:-0}
for stress_arg in "$@"; do [ "$stress_arg" = --quick ] && STRESS_QUICK=1; done
E2E_WORK=${STRESS_WORK:-$E2E_ROOT/build/stress}
E2E_SHOTS=$E2E_WORK/screenshots

# stress_begin NAME: a screen and a prefix of this case, and a wine server that stays up
# between the program's starts (a cold start of the server and its services costs seconds).
# Wine's X11 windows are made unmanaged in this prefix: with no window manager on the Xvfb
# screen, Wine waits two seconds for every managed window to be withdrawn, which made each
# close (the tray icon's window, the panel) take four seconds and each start after a kill two.
stress_begin() {
  e2e_begin "stress-$1" "${2:-cs_CZ.UTF-8}"
  [ "$STRESS_QUICK" = 1 ] && e2e_note "quick size"
  "$WINE64" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
  "$WINESERVER" -k >/dev/null 2>&1
  "$WINESERVER" -p >/dev/null 2>&1
  # Built once now: a check in a loop of kills then starts no Wine, and a pattern that cannot
  # be built fails the case here and every check of a file after it.
  STRESS_SETTINGS_PATTERN=$(stress_settings_pattern) || {
    STRESS_SETTINGS_PATTERN=
    e2e_fail "no pattern of a well-formed settings file: every file will count as broken"
  }
  STRESS_TRAPS=()
  trap stress_cleanup EXIT
}

# stress_on_exit COMMAND: runs COMMAND (a string) when the case ends, however it ends, before
# the wine server and the screen go; the last one added runs first.
stress_on_exit() { STRESS_TRAPS=("$1" "${STRESS_TRAPS[@]}"); }

stress_cleanup() {
  local undo
  for undo in "${STRESS_TRAPS[@]}"; do eval "$undo" >/dev/null 2>&1; done
  e2e_cleanup
}
trap 'exit 130' INT TERM

# The pattern (grep -P) of a complete settings file as the program writes it: one line per key
# of the program's table, in its order, each ended by CR LF; a whole number after the count's
# key, 0 or 1 after every check box key, anything but CR, LF and NUL after the colour text
# keys; nothing before or after. The probe's keys must be the default file's, in its order: a
# table and a default file that disagree are said loudly rather than taken as a broken file.
# The kinds come from the probe's settings-keys (NAME KIND a line, in the writer's order): the
# default file does not say them. stress_begin builds the pattern once into
# STRESS_SETTINGS_PATTERN.
stress_settings_pattern() {
  local keys probe_names file_names name kind pattern='\A'
  if ! keys=$(e2e_probe settings-keys) || [ -z "$keys" ]; then
    echo "the probe did not tell the settings file's keys" >&2
    return 1
  fi
  probe_names=$(cut -d' ' -f1 <<<"$keys" | tr '\n' ' ')
  file_names=$(e2e_settings_lines | sed 's/=.*//' | tr '\n' ' ')
  if [ "$probe_names" != "$file_names" ]; then
    echo "the program's settings keys (${probe_names% }) are not those of" \
      "$E2E_DEFAULT_INI (${file_names% }) in the same order: fix the table or the file" >&2
    return 1
  fi
  while read -r name kind; do
    case $kind in
      count) pattern+="$name=-?[0-9]+" ;;
      check) pattern+="$name=[01]" ;;
      text) pattern+="$name="'[^\r\n\0]*' ;;
      *) echo "the probe tells settings key $name of an unknown kind '$kind'" >&2; return 1 ;;
    esac
    pattern+='\r\n'
  done <<<"$keys"
  printf '%s\\z' "$pattern"
}

# True when FILE is a complete settings file as the program writes it (stress_settings_pattern).
# Without a pattern (stress_begin could not build one) it says so on stderr and fails.
stress_well_formed() {
  [ -f "$1" ] || return 1
  if [ -z "${STRESS_SETTINGS_PATTERN:-}" ]; then
    echo "stress_well_formed: no pattern to check $1 with" >&2
    return 1
  fi
  LC_ALL=C grep -Pzq "$STRESS_SETTINGS_PATTERN" "$1"
}

# stress_wait_window FORM [SECONDS]: waits until a window of FORM exists, asking with short
# probes: a probe that waits inside itself from the program's first moment makes a start after
# a killed one take about two seconds longer under Wine. Judged by the probe's answer, which a
# wine virtual desktop passes on where it does not pass the exit code.
stress_wait_window() {
  local end=$((SECONDS + ${2:-30}))
  until e2e_window_exists "$1"; do
    [ $SECONDS -ge $end ] && return 1
    sleep 0.05
  done
}

# Waits for the program's panel window (shown or hidden) without the e2e harness's idle second.
stress_wait_panel() { stress_wait_window Form1 "${1:-30}"; }

# Ends the program if it still runs (SIGKILL, its own process too where it is a 32-bit one: see
# e2e_program_pids) and waits until the wine server has let go of its windows, so that the next
# start is a first instance again; a window that stays fails the case, as the next start would
# only show it.
stress_kill() {
  # shellcheck disable=SC2046
  kill -9 "$E2E_PID" $(e2e_program_pids) 2>/dev/null
  wait "$E2E_PID" 2>/dev/null
  stress_window_gone
}
# stress_window_gone: waits up to 10 s until no panel is left, by the probe's answer; fails the
# case, saying so, when one stays.
stress_window_gone() {
  local answer
  answer=$(e2e_probe gone Form1 10000)
  [ "$answer" = absent ] && return 0
  e2e_fail "the killed program's panel is still there 10 s later (the probe: '$answer')"
  return 1
}

# After a failed check: whether the program still runs, and what its panel looks like.
stress_note_program() {
  local before after
  if e2e_alive; then
    e2e_note "the program still runs; its panel: $(e2e_probe window Form1 | head -n 1)"
    # Whether its message loop still runs: the tick runs when the cursor moves.
    before=$(e2e_probe ticks Form1)
    xdotool mousemove_relative 7 7
    sleep 1
    after=$(e2e_probe ticks Form1)
    e2e_note "its counts since start: $before; a second later with the cursor moved: $after"
  else
    e2e_note "the program has ended"
  fi
}

# stress_close WHAT SECONDS: closes the panel and checks that the program ends with exit code 0;
# fails (and kills it) when it does not end in time. A close the probe could not deliver is
# asked again (e2e_close) and noted; when it never got through, the failure says so: that is
# the harness's or Wine's fault, not a program that ignored a close.
stress_close() {
  local failed rc
  failed=$(e2e_close)
  rc=$?
  [ -n "$failed" ] && e2e_note "$1: the probe did not deliver the close: $(tr '\n' ';' <<<"$failed")"
  if e2e_wait_exit "$2"; then
    wait "$E2E_PID"
    e2e_expect "$1 ends cleanly (exit code)" "$?" 0
  else
    if [ $rc -ne 0 ]; then
      e2e_fail "$1: the close could not be delivered (the harness's or Wine's fault, not the program's)"
    else
      e2e_fail "$1 did not end the program (the close was delivered)"
    fi
    stress_note_program
    return 1
  fi
}

# Waits until the start-up is over and the first tick has run, as the program says it (the
# probe's "started", e2e_started), shown or hidden.
stress_wait_ticking() { e2e_wait_for "${1:-10}" e2e_started; }
# stress_started WHAT: waits for the panel and its first tick; fails the case, naming WHAT, when
# either does not come: nothing after it would test the program.
stress_started() {
  stress_wait_panel && stress_wait_ticking && return 0
  e2e_fail "$1: the program did not start (no panel, or no first tick)"
  stress_note_program
  return 1
}

# Starts the program as e2e_start does, but keeps it a child of this shell (e2e_start disowns
# it), so that `wait "$E2E_PID"` gives the program's own exit code.
stress_start() { e2e_spawn "$E2E_PROGRAM" "$@"; }
