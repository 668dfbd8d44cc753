# The end-to-end tests' harness: each test runs the real velmora.exe, the shipped 32-bit file
# (wine's 32-bit side under qemu), in a wine prefix of its own on an Xvfb screen of its own,
# moves and clicks with xdotool, reads the windows with velmora_probe.exe (64-bit, native) and
# cleans up only what it started.
#
# A test script sources this file, calls e2e_begin, runs checks, and ends with e2e_end, which
# prints the test's tally and sets the exit code.
# shellcheck shell=bash

E2E_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$E2E_ROOT/tools/lib.sh"
velmora_win32_env
# The program under test, and the build of the test tools (the probe).
E2E_PROGRAM=${E2E_PROGRAM:-$E2E_ROOT/build/win32/velmora.exe}
E2E_BUILD=${E2E_BUILD:-$E2E_ROOT/build/win64}
E2E_WORK=${E2E_WORK:-$E2E_ROOT/build/e2e}
E2E_SHOTS=${E2E_SHOTS:-$E2E_ROOT/build/screenshots}
# The template prefixes (e2e_template_prefix), shared by the end-to-end tests, the stress cases
# and the Windows unit tests.
E2E_TEMPLATES=${E2E_TEMPLATES:-$E2E_ROOT/build/e2e}
WINESERVER=/usr/lib/wine/wineserver
export WINEDEBUG=-all

E2E_PASSED=0
E2E_FAILED=0
E2E_PIDS=()

e2e_note() { printf '   %s\n' "$*"; }
e2e_pass() { E2E_PASSED=$((E2E_PASSED + 1)); printf '  ok   %s\n' "$*"; }
# A failure also shows what the probe has complained of since the last failure, so that a
# CI log tells a program that did not answer from one that answered wrong.
E2E_PROBE_LOG_SHOWN=0
e2e_fail() {
  E2E_FAILED=$((E2E_FAILED + 1))
  printf '  FAIL %s\n' "$*"
  local log="${E2E_DIR:-}/probe.log" lines
  [ -s "$log" ] || return 0
  lines=$(wc -l < "$log")
  [ "$lines" -gt "$E2E_PROBE_LOG_SHOWN" ] &&
    tail -n +$((E2E_PROBE_LOG_SHOWN + 1)) "$log" | tail -n 5 | tr -d '\r' | sed 's/^/       probe: /'
  E2E_PROBE_LOG_SHOWN=$lines
}

# e2e_expect DESCRIPTION ACTUAL EXPECTED
e2e_expect() {
  if [ "$2" == "$3" ]; then e2e_pass "$1"; else e2e_fail "$1: got '$2', expected '$3'"; fi
}

# e2e_true DESCRIPTION COMMAND...: passes when the command succeeds.
e2e_true() {
  local what=$1; shift
  if "$@"; then e2e_pass "$what"; else e2e_fail "$what"; fi
}

# Debian's wine finds the fonts it ships (among them "MS Sans Serif" with its Central European
# variant, the dialogs' font) only in the prefix's Fonts folder; without them text falls back
# to a wider font and the designed layout cuts it.
e2e_install_fonts() {
  mkdir -p "$1/drive_c/windows/Fonts"
  cp -n /usr/share/wine/fonts/*.ttf /usr/share/wine/fonts/*.fon "$1/drive_c/windows/Fonts/" 2>/dev/null
  return 0
}

# A wine prefix made once per language and copied for every test: a fresh prefix costs seconds.
# It has both sides, 64-bit and 32-bit (syswow64).
e2e_template_prefix() {
  local lang=$1 template="$E2E_TEMPLATES/template-${1%%.*}"
  if [ ! -f "$template/.ready-wow64" ]; then
    mkdir -p "$E2E_TEMPLATES"
    (flock 9
     if [ ! -f "$template/.ready-wow64" ]; then
       rm -rf "$template"  # left half made by a run that was stopped
       WINEPREFIX="$template" LANG=$lang timeout 180 "$WINE64" wineboot -i >/dev/null 2>&1
       WINEPREFIX="$template" timeout 60 "$WINESERVER" -w
       e2e_install_fonts "$template"
       [ -d "$template/drive_c/windows/syswow64" ] && touch "$template/.ready-wow64"
     fi) 9>"$E2E_TEMPLATES/.template.lock"
  fi
  printf '%s' "$template"
}

e2e_free_display() {
  local n
  for n in $(seq 101 199); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { echo "$n"; return; }
  done
  return 1
}

# The screen every test runs on (and a wine virtual desktop's size).
E2E_SCREEN_W=1024 E2E_SCREEN_H=768

# Starts an Xvfb screen on a free display and waits until it answers; sets E2E_XVFB (its
# process) and exports DISPLAY.
e2e_start_xvfb() {
  local display i
  display=$(e2e_free_display) || return 1
  Xvfb ":$display" -screen 0 "${E2E_SCREEN_W}x${E2E_SCREEN_H}x24" -nolisten tcp >/dev/null 2>&1 &
  E2E_XVFB=$!
  export DISPLAY=":$display"
  for i in $(seq 1 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
}

# The screen of a test: under CTest the run's one screen, which the fixture tests/e2e/fixture.sh
# started and named in the file $E2E_SCREEN_FILE; a script run on its own starts one of its own
# (e2e_cleanup ends it).
e2e_screen() {
  local display
  [ -n "${E2E_SCREEN_FILE:-}" ] || { e2e_start_xvfb; return; }
  read -r display _ 2>/dev/null <"$E2E_SCREEN_FILE" && DISPLAY=$display xdpyinfo >/dev/null 2>&1 ||
    return 1
  export DISPLAY=$display
}

# e2e_begin NAME [LANG]: a screen, a prefix and the paths of this test.
e2e_begin() {
  E2E_NAME=$1
  export LANG=${2:-cs_CZ.UTF-8}
  echo "e2e: $E2E_NAME ($LANG)"
  E2E_DIR="$E2E_WORK/$E2E_NAME"
  rm -rf "$E2E_DIR"
  mkdir -p "$E2E_DIR" "$E2E_SHOTS"
  local template
  template=$(e2e_template_prefix "$LANG")
  cp -a "$template" "$E2E_DIR/prefix"
  export WINEPREFIX="$E2E_DIR/prefix"
  E2E_WINDOWS="$WINEPREFIX/drive_c/windows"
  E2E_INI="$E2E_WINDOWS/vl.ini"
  e2e_screen || { e2e_fail "no X screen${E2E_SCREEN_FILE:+ (the one in $E2E_SCREEN_FILE does not answer)}"; e2e_end; }
  trap e2e_cleanup EXIT
}

e2e_cleanup() {
  local pid
  for pid in "${E2E_PIDS[@]}"; do kill -9 "$pid" 2>/dev/null; done
  [ -n "${WINEPREFIX:-}" ] && timeout 20 "$WINESERVER" -k 2>/dev/null
  [ -n "${E2E_XVFB:-}" ] && kill "$E2E_XVFB" 2>/dev/null
  wait 2>/dev/null
  # The prefix is large; keep only the test's screenshots and logs.
  [ -n "${E2E_DIR:-}" ] && rm -rf "$E2E_DIR/prefix"
  return 0
}

e2e_end() {
  echo "e2e: $E2E_NAME: $E2E_PASSED passed, $E2E_FAILED failed"
  [ "$E2E_FAILED" -eq 0 ] && [ "$E2E_PASSED" -gt 0 ]
  exit $?
}

# Writes a settings file in the prefix's Windows directory, lines joined by CR LF.
e2e_write_ini() {
  mkdir -p "$E2E_WINDOWS"
  printf '%s\r\n' "$@" > "$E2E_INI"
}

# The default settings file, byte for byte as a first run writes it. The scripts take the keys,
# their order and the default values from it, so that a key added to the program's table and to
# this file needs no script changed.
E2E_DEFAULT_INI=$E2E_ROOT/tests/fixtures/default_vl.ini

# e2e_settings_lines [KEY=VALUE...]: the default file's lines without their CR, in its order,
# each KEY given set to its VALUE. A KEY the default file lacks is a mistake of the test: it is
# said on stderr, nothing is printed and the exit code is 1.
e2e_settings_lines() {
  local -A given=() known=()
  local -a lines unknown=()
  local pair line key
  for pair in "$@"; do
    [[ $pair == ?*=* ]] || { echo "e2e_settings_lines: not KEY=VALUE: '$pair'" >&2; return 1; }
    given[${pair%%=*}]=${pair#*=}
  done
  mapfile -t lines < <(tr -d '\r' <"$E2E_DEFAULT_INI")
  for line in "${lines[@]}"; do known[${line%%=*}]=1; done
  for key in "${!given[@]}"; do [[ -v known[$key] ]] || unknown+=("$key"); done
  if ((${#unknown[@]})); then
    echo "e2e_settings_lines: not a key of $E2E_DEFAULT_INI: ${unknown[*]}" >&2
    return 1
  fi
  for line in "${lines[@]}"; do
    key=${line%%=*}
    if [[ -v given[$key] ]]; then printf '%s=%s\n' "$key" "${given[$key]}"; else printf '%s\n' "$line"; fi
  done
}

# e2e_write_settings [KEY=VALUE...]: writes the settings file of e2e_settings_lines; a KEY the
# default file lacks fails the test and writes nothing.
e2e_write_settings() {
  local text
  local -a lines
  text=$(e2e_settings_lines "$@") || { e2e_fail "no settings file written for: $*"; return 1; }
  mapfile -t lines <<<"$text"
  e2e_write_ini "${lines[@]}"
}

# The options most tests start from, every line of the default file but the count's: the panel
# shown at start, the rest at their defaults.
mapfile -t E2E_OPTIONS < <(e2e_settings_lines taskbar=0 | grep -v '^value=')

# e2e_write_standard_ini TOTAL: the settings file with the total TOTAL and those options.
e2e_write_standard_ini() { e2e_write_settings "value=$1" "${E2E_OPTIONS[@]}"; }

# The settings file (or FILE) as lines without their CR.
e2e_ini() { tr -d '\r' < "${1:-$E2E_INI}"; }
# e2e_option_lines [FILE]: the settings file's (or FILE's) lines without their CR, but the
# count's: what stays when only the total changes.
e2e_option_lines() { e2e_ini "${1:-}" | grep -v '^value='; }
# e2e_ini_value KEY [FILE]: the first value of KEY in the settings file (or FILE).
e2e_ini_value() { e2e_ini "${2:-}" | sed -n "s/^$1=//p" | head -n 1; }

# e2e_expected_options [KEY=VALUE...]: what e2e_option_lines must print for a file written from
# the standard options with each KEY set to its VALUE. A KEY the default file lacks prints
# nothing (see e2e_settings_lines), so that no comparison with it can pass.
e2e_expected_options() { e2e_settings_lines "${E2E_OPTIONS[@]}" "$@" | grep -v '^value='; }
# e2e_expect_options DESCRIPTION [KEY=VALUE...]: the settings file's options are those.
e2e_expect_options() {
  local what=$1; shift
  e2e_expect "$what" "$(e2e_option_lines | tr '\n' ' ')" "$(e2e_expected_options "$@" | tr '\n' ' ')"
}

# e2e_same_bytes DESCRIPTION FILE EXPECTED_FILE: FILE holds EXPECTED_FILE's bytes exactly (both
# regular files: each is read again for the message of a failure, which shows both as od does).
e2e_same_bytes() {
  if cmp -s "$2" "$3"; then
    e2e_pass "$1"
  else
    e2e_fail "$1: got '$(od -An -c "$2" 2>&1 | tr -s ' ' | tr -d '\n')'," \
      "expected '$(od -An -c "$3" 2>&1 | tr -s ' ' | tr -d '\n')'"
  fi
}

e2e_start() { e2e_start_program "$E2E_PROGRAM" "$@"; }

# The 32-bit emulation: wine's 32-bit side runs under qemu-i386, registered with binfmt_misc
# (velmora_win32_runtime in tools/lib.sh). Switched off, a 32-bit program never starts, and all
# Wine says is that ShellExecuteEx failed. E2E_BINFMT_DIR points the check at another folder.
E2E_BINFMT_DIR=${E2E_BINFMT_DIR:-/proc/sys/fs/binfmt_misc}
# e2e_emulation_off: true, saying why and how to switch it on, when the emulation is off.
e2e_emulation_off() {
  local dir=$E2E_BINFMT_DIR
  if ! grep -qsx enabled "$dir/status"; then
    echo "binfmt_misc is off ($dir/status); as root: echo 1 > $dir/status"
  elif [ ! -e "$dir/qemu-i386" ]; then
    echo "qemu-i386 is not registered in $dir; as root: source tools/lib.sh && velmora_win32_runtime"
  elif [ "$(head -n 1 "$dir/qemu-i386" 2>/dev/null)" != enabled ]; then
    echo "the qemu-i386 entry is disabled; as root: echo 1 > $dir/qemu-i386"
  else
    return 1
  fi
}
# e2e_check_emulation: before the first start of a 32-bit program; when the emulation is off the
# test fails at once with the reason, as nothing it would check could have run.
e2e_check_emulation() {
  local why
  [ -n "${E2E_EMULATION_ON:-}" ] && return 0
  if why=$(e2e_emulation_off); then
    e2e_fail "the 32-bit emulation is off: $why"
    e2e_end
  fi
  E2E_EMULATION_ON=1
}
e2e_pe32() { file -b "$1" 2>/dev/null | grep -q '^PE32 executable'; }

# e2e_desktop NAME: later starts of the program (e2e_start_program) and of the probe run in a
# wine virtual desktop of the screen's size, where the whole screen is wine's: the pointer's raw
# input reaches wine's windows wherever it is. Without NAME, on the plain screen again.
e2e_desktop() { E2E_DESKTOP=${1:+$1,${E2E_SCREEN_W}x$E2E_SCREEN_H}; }
e2e_desktop_shown() { xwininfo -name "${E2E_DESKTOP%%,*} - Wine desktop" >/dev/null 2>&1; }

# e2e_spawn EXE [ARGS...]: any Windows program, started as a child of this shell, so that
# `wait "$E2E_PID"` gives its exit code; killed when the test ends if it still runs.
e2e_spawn() {
  "$WINE64" "$@" >>"$E2E_DIR/velmora.log" 2>&1 &
  E2E_PID=$!
  E2E_PIDS+=("$E2E_PID")
}

# e2e_start_program EXE [ARGS...]: as e2e_spawn, without a job report when the test kills it.
e2e_start_program() {
  e2e_pe32 "$1" && e2e_check_emulation
  if [ -n "$E2E_DESKTOP" ]; then
    # The explorer that makes the desktop keeps it, and lives until its last window is gone; the
    # probe's start, which only joins the desktop, must come after it or it would keep it.
    e2e_spawn explorer "/desktop=$E2E_DESKTOP" "$@"
    e2e_wait_for 30 e2e_desktop_shown
  else
    e2e_spawn "$@"
  fi
  disown "$E2E_PID"
}

# Runs the probe; its answer without CRs, its exit code kept. Exit code 3 means a window did
# not answer in time (a loaded machine), and only commands that read give it: ask again.
# In a wine virtual desktop the probe must run there too: E2E_DESKTOP names it (see e2e_desktop).
E2E_DESKTOP=
e2e_probe() {
  local out rc attempt
  local -a runner=()
  [ -n "$E2E_DESKTOP" ] && runner=(explorer "/desktop=$E2E_DESKTOP")
  for attempt in 1 2 3; do
    out=$("$WINE64" "${runner[@]}" "$E2E_BUILD/velmora_probe.exe" "$@" 2>>"$E2E_DIR/probe.log")
    rc=$?
    [ $rc -eq 3 ] || break
    sleep 0.5
  done
  [ -n "$out" ] && printf '%s\n' "${out//$'\r'/}"
  return $rc
}

# e2e_hold_file MODE MS [FORM NAME]: another program holds the settings file for MS ms: the
# probe's "lock" (no sharing) or "hold" (as a scan does; with FORM NAME it presses that button
# once it holds the file). Started in the background, its process in E2E_HOLD_PID and killed when
# the test ends; waits up to 20 s until the probe says it holds the file, and fails otherwise.
e2e_hold_file() {
  local mode=$1 ms=$2 word out
  case $mode in
    lock) word=locked ;;
    hold) word=held ;;
    *) echo "e2e_hold_file: not lock or hold: '$mode'" >&2; return 1 ;;
  esac
  shift 2
  out="$E2E_DIR/$mode.out"
  rm -f "$out"
  "$WINE64" "$E2E_BUILD/velmora_probe.exe" "$mode" 'C:\windows\vl.ini' "$ms" "$@" >"$out" 2>&1 &
  E2E_HOLD_PID=$!
  E2E_PIDS+=("$E2E_HOLD_PID")
  # A probe that ended without the word (it could not open the file) is not waited for.
  e2e_wait_for 20 e2e_hold_settled "$word" "$out"
  grep -qs "$word" "$out" && return 0
  e2e_note "the probe's $mode did not hold the file: $(tr -d '\r' <"$out" 2>/dev/null | tr '\n' ' ')"
  return 1
}
e2e_hold_settled() { grep -qs "$1" "$2" || ! kill -0 "$E2E_HOLD_PID" 2>/dev/null; }
# e2e_release_file: ends the probe that holds the file, if any.
e2e_release_file() {
  [ -n "${E2E_HOLD_PID:-}" ] || return 0
  kill -9 "$E2E_HOLD_PID" 2>/dev/null
  wait "$E2E_HOLD_PID" 2>/dev/null
  E2E_HOLD_PID=
  return 0
}

# e2e_close: posts WM_CLOSE to the panel. A probe that ends with an error has not posted it, and
# the program would run on as if it had ignored the close (a Wine process that cannot start ends
# with exit code 1 and no output: see WINE64 in tools/lib.sh). Such a probe is run again, up to
# three times, while the panel is there. Prints each failed try ("exit code N: output") and
# returns the last probe's exit code.
e2e_close() {
  local out rc try
  for try in 1 2 3; do
    out=$(e2e_probe close Form1)
    rc=$?
    [ $rc -eq 0 ] && return 0
    printf 'exit code %s%s\n' "$rc" "${out:+: $out}"
    e2e_window_exists || return $rc  # no panel: nothing to close
    sleep 0.2
  done
  return $rc
}

# e2e_wait_for SECONDS COMMAND...: retries until the command succeeds.
e2e_wait_for() {
  local limit=$1; shift
  local end=$((SECONDS + limit))
  until "$@"; do
    [ $SECONDS -ge $end ] && return 1
    sleep 0.2
  done
}
# e2e_stays SECONDS COMMAND...: the command succeeds at every look for SECONDS (a state that
# must not change: "still hidden", "still shows the old point"). Give it a command that needs
# the probe's answer to succeed, so that a probe that answers nothing fails the check rather
# than passing it, as a negative wait ("it did not change") would.
e2e_stays() {
  local limit=$1; shift
  local end=$(($(date +%s%N) / 1000000 + limit * 1000))
  "$@" || return 1
  while (($(date +%s%N) / 1000000 < end)); do
    sleep 0.2
    "$@" || return 1
  done
}
# e2e_same_count DESCRIPTION BEFORE AFTER: a count read before and after is a number on both
# sides and the same: an empty answer or "no answer" never compares equal.
e2e_same_count() {
  if ! [[ $2 =~ ^-?[0-9]+$ && $3 =~ ^-?[0-9]+$ ]]; then
    e2e_fail "$1: not a number on both sides (before '$2', after '$3')"
  elif [ "$2" = "$3" ]; then
    e2e_pass "$1"
  else
    e2e_fail "$1: got '$3', expected '$2' as before"
  fi
}

# Waits until the panel exists (shown or hidden) and its start-up is over, as the program says
# it: the first tick after its whole start-up marks the panel's window "Velmora.Started" (the
# probe's "started"), whatever the settings show or hide (the panel, a label, a colour). A window
# that does not come (or a start-up that does not end) fails the test and ends it, saying why:
# nothing after it would test the program.
# Judged by the probe's text, never by its exit code (see e2e_window_exists).
e2e_started() { [ "$(e2e_probe started Form1)" = started ]; }
# e2e_window_exists [FORM]: a window of FORM (the panel) exists, as the probe's answer says it:
# in a wine virtual desktop the probe's exit code is always 0.
e2e_window_exists() { [ "$(e2e_probe wait "${1:-Form1}" 0)" = present ]; }
e2e_panel_or_ended() { e2e_window_exists || e2e_ended; }
e2e_wait_panel() {
  e2e_wait_for 30 e2e_panel_or_ended
  if ! e2e_window_exists; then
    e2e_fail_without_window "the program's window did not appear"
    e2e_end
  fi
  e2e_wait_for 30 e2e_started && return 0
  e2e_fail_without_window "the program's start-up did not end (no first tick)"
  e2e_end
}
# e2e_fail_without_window WHAT: a failure with whether the program still runs and the last
# lines of its log (Wine's word on a start that failed).
e2e_fail_without_window() {
  local state="it still runs"
  e2e_alive || state="it has ended"
  e2e_fail "$1 ($(basename "$E2E_PROGRAM"): $state); the log's last lines:"
  tail -n 5 "$E2E_DIR/velmora.log" 2>/dev/null | tr -d '\r' | sed 's/^/       log: /'
  [ -s "$E2E_DIR/velmora.log" ] || echo "       log: (empty)"
}

# e2e_window_field FIELD [FORM]: one field of the probe's "window" answer for the window of
# FORM (the panel, Form1, by default); the title is last and may hold blanks.
e2e_window_field() {
  local form=${2:-Form1}
  if [ "$1" = title ]; then
    e2e_probe window "$form" | sed -n 's/.* title=//p'
  else
    e2e_probe window "$form" | sed 's/ title=.*//' | tr ' ' '\n' | sed -n "s/^$1=//p"
  fi
}
e2e_text() { e2e_probe text "$1" "$2"; }
# e2e_visible_pages [FORM]: which of the dialog's three pages are visible, as the bits of
# "Frame1 Frame2 Frame3" ("100": only "Nastavení").
e2e_visible_pages() {
  local list name
  list=$(e2e_probe children "${1:-Form2}")
  for name in Frame1 Frame2 Frame3; do
    awk -F'\t' -v name=$name '$1 == name { printf "%s", $3; exit }' <<<"$list"
  done
}

# e2e_reg ARGS...: wine's `reg` in the test's prefix (query, add, delete), its output without
# CRs and its exit code kept.
e2e_reg() {
  local out rc
  out=$("$WINE64" reg "$@" 2>>"$E2E_DIR/reg.log")
  rc=$?
  [ -n "$out" ] && printf '%s\n' "${out//$'\r'/}"
  return $rc
}

# Showing and hiding take Wine up to a second without a window manager: wait for them.
e2e_panel_is() { [ "$(e2e_window_field visible)" = "$1" ]; }
e2e_dialog_is() { [ "$(e2e_window_field visible Form2)" = "$1" ]; }
e2e_wait_panel_is() { e2e_wait_for "${2:-5}" e2e_panel_is "$1"; }
e2e_wait_dialog_is() { e2e_wait_for "${2:-5}" e2e_dialog_is "$1"; }
# By the answer's text too: in a wine virtual desktop the probe's exit code does not come back
# (the explorer that runs it there answers 0).
e2e_menu_open() { local out; out=$(e2e_probe menu) && [ "$out" != "no menu open" ]; }
e2e_menu_closed() { [ "$(e2e_probe menu)" = "no menu open" ]; }
# A message box of the program is open; its text is kept in $E2E_DIR/msgbox.txt for a note.
e2e_message_box_open() {
  e2e_probe msgbox >"$E2E_DIR/msgbox.txt"
  grep -q '^title' "$E2E_DIR/msgbox.txt"
}
e2e_message_box_gone() { [ "$(e2e_probe msgbox)" = "no message box" ]; }
# e2e_panel_shows TEXT: the panel's coordinates label reads TEXT ("X x Y"): the tick has seen
# the cursor there.
e2e_panel_shows() { [ "$(e2e_text Form1 er)" = "$1" ]; }
# e2e_move_to X Y: moves the cursor there and waits until the panel shows it: a tick that slept
# while the cursor rested wakes within a quarter second, later on a loaded machine.
e2e_move_to() {
  xdotool mousemove "$1" "$2"
  e2e_wait_for 5 e2e_panel_shows "$1 x $2"
}

# e2e_panel_near X Y: the panel's corner is at (X, Y), within a pixel: a drag's mouse area
# starts one pixel inside the window.
e2e_panel_near() {
  local x y
  x=$(e2e_window_field x); y=$(e2e_window_field y)
  [[ $x =~ ^-?[0-9]+$ && $y =~ ^-?[0-9]+$ ]] || return 1  # no answer is no place
  ((x - $1 >= -1 && x - $1 <= 1 && y - $2 >= -1 && y - $2 <= 1))
}
# e2e_drag_panel DX DY STEPS: drags the panel with the left button, grabbed in its middle, by
# STEPS steps of (DX, DY), as a hand does: each step waits until the panel has followed, so the
# pointer stays over it. Wine passes the panel no mouse moves from outside its windows, where
# Windows, with the capture, would. False, saying which step, when the panel is not where it
# was to be grabbed or did not follow a step; after the release the panel must stay at the
# drag's end for a second (a release the program missed would let the next move drag it on).
e2e_drag_panel() {
  local x0 y0 step
  x0=$(e2e_window_field x); y0=$(e2e_window_field y)
  if ! [[ $x0 =~ ^-?[0-9]+$ && $y0 =~ ^-?[0-9]+$ ]]; then
    e2e_note "e2e_drag_panel: no panel to grab (x '$x0', y '$y0')"
    return 1
  fi
  e2e_settle_cursor $((x0 + 66)) $((y0 + 50)) ||
    { e2e_note "e2e_drag_panel: the panel does not show the grab point"; return 1; }
  xdotool mousedown 1
  for step in $(seq 1 "$3"); do
    xdotool mousemove $((x0 + 66 + step * $1)) $((y0 + 50 + step * $2))
    if ! e2e_wait_for 5 e2e_panel_near $((x0 + step * $1)) $((y0 + step * $2)); then
      xdotool mouseup 1
      e2e_note "e2e_drag_panel: the panel did not follow step $step of $3"
      return 1
    fi
  done
  xdotool mouseup 1
  e2e_stays 1 e2e_panel_near $((x0 + $3 * $1)) $((y0 + $3 * $2)) ||
    { e2e_note "e2e_drag_panel: the panel left the drag's end after the release"; return 1; }
}

# Wine reports the cursor at the screen's centre until the pointer first moves after the
# program started: a test moves it before it counts.
e2e_settle_cursor() {
  xdotool mousemove $(($1 + 1)) $(($2 + 1)); sleep 0.1
  e2e_move_to "$1" "$2"
}

# The Unix processes of this test's prefix that run the program (its file name in the command
# line, this test's WINEPREFIX in the environment), one a line. Under wine64 the 32-bit program
# runs in a process of its own: the one a test starts (E2E_PID) waits for it and ends with its
# exit code, so it tells when the program has ended, but a signal sent to it does not reach the
# program.
e2e_program_pids() {
  local pid name
  name=$(basename "$E2E_PROGRAM")
  for pid in $(pgrep -f "${name//./\\.}"); do
    tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -qxF "WINEPREFIX=$WINEPREFIX" && echo "$pid"
  done
}

e2e_alive() { kill -0 "$E2E_PID" 2>/dev/null; }
e2e_ended() { ! e2e_alive; }
# e2e_program_ended: the process the test started and the program's own process (see
# e2e_program_pids) are both gone.
e2e_program_ended() { e2e_ended && [ -z "$(e2e_program_pids)" ]; }
# e2e_kill_program: ends the program as a power cut does, with no save on the way out: SIGKILL
# to the process the test started and to the program's own; true once both are gone (10 s).
e2e_kill_program() {
  # shellcheck disable=SC2046
  kill -9 "$E2E_PID" $(e2e_program_pids) 2>/dev/null
  e2e_wait_for 10 e2e_program_ended
}
# e2e_wait_exit [SECONDS]: waits until the program has ended (it may take the wine server a
# moment).
e2e_wait_exit() { e2e_wait_for "${1:-20}" e2e_ended; }

# The tray icon: Wine shows it in its "Wine System Tray" window; the first icon sits in the
# window's first 20×20 cell. Where Wine's windows are unmanaged (the stress cases), Wine draws
# the tray window's frame and caption itself: the icons sit in the client area at the bottom,
# inside a 3-pixel border.
e2e_tray_point() {
  local info x y h
  info=$(xwininfo -name "Wine System Tray" 2>/dev/null) || return 1
  x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  h=$(sed -n 's/.*Height: *//p' <<<"$info")
  if ((h > 30)); then echo "$((x + 13)) $((y + h - 13))"; else echo "$((x + 10)) $((y + 10))"; fi
}
e2e_tray_present() { xwininfo -name "Wine System Tray" 2>/dev/null | grep -q IsViewable; }
e2e_tray_absent() { ! e2e_tray_present; }

# Notification balloons: Wine's tray shows one as a visible tooltip window with the balloon
# style, about two seconds after the program asks for it.
# Judged by the answer's text: "no balloon" is an answer, silence is none.
e2e_balloon_shown() { e2e_probe balloon | grep -q '^balloon'; }
e2e_balloon_gone() { [ "$(e2e_probe balloon)" = "no balloon" ]; }
# e2e_no_balloon_within SECONDS: none is shown in that time, the probe saying so at every look.
e2e_no_balloon_within() { e2e_stays "$1" e2e_balloon_gone; }

# Moves the cursor onto the tray icon without clicking (the move itself adds to the total).
e2e_tray_hover() {
  local point
  point=$(e2e_tray_point) || return 1
  # shellcheck disable=SC2086
  xdotool mousemove $point; sleep 0.3
}

# e2e_click BUTTON: a click as a hand makes it, the button held for 50 ms. Wine's tray can lose
# a press and release that arrive together: xdotool's "click" on the icon failed to open the
# menu 2 to 5 times in 30.
e2e_click() { xdotool mousedown "$1" sleep 0.05 mouseup "$1"; }

e2e_tray_click() {  # e2e_tray_click BUTTON
  local point
  point=$(e2e_tray_point) || return 1
  # shellcheck disable=SC2086
  xdotool mousemove $point; sleep 0.1
  e2e_click "$1"
}

# Right click on the tray icon; waits for the pop-up menu.
e2e_open_menu() { e2e_tray_click 3 && e2e_wait_for 5 e2e_menu_open; }

# e2e_menu_key NAME: the access key of the tray menu's item NAME (ff's mnuTrayClose), the letter
# after "&" in its caption, as the program's table gives it (the probe's "menuitems", asked once).
E2E_MENU_ITEMS=
e2e_menu_key() {
  local caption
  [ -n "$E2E_MENU_ITEMS" ] || E2E_MENU_ITEMS=$(e2e_probe menuitems)
  caption=$(awk -F'\t' -v name="$1" '$1 == name { print $2 }' <<<"$E2E_MENU_ITEMS")
  [[ $caption == *'&'?* ]] || { echo "e2e_menu_key: no menu item $1 with an access key" >&2; return 1; }
  caption=${caption#*&}
  printf '%s\n' "${caption:0:1}" | tr '[:upper:]' '[:lower:]'
}
# e2e_choose NAME: opens the tray menu and chooses its item NAME by its access key; fails
# unless the menu opened and closed on the key. A click the tray lost (a few in thirty) is
# tried again, up to three times.
e2e_choose() {
  local key try
  key=$(e2e_menu_key "$1") || return 1
  for try in 1 2 3; do
    e2e_open_menu || continue
    xdotool key "$key" && e2e_wait_for 5 e2e_menu_closed
    return
  done
  return 1
}

# Opens the settings dialog as the user does: the tray menu, "&Nastevení". A click the tray
# lost is tried again, up to three times.
e2e_open_dialog() {
  local try
  for try in 1 2 3; do
    if e2e_choose mnuTraysetup; then
      e2e_wait_dialog_is 1 && return 0
    fi
    xdotool key Escape
    sleep 0.5
  done
  return 1
}

# Rests the cursor on the dialog's empty lower left corner. Wine keeps its own idea of where
# the cursor is from the pointer's moves over its windows, and answers with it for a moment
# after a button's click (its capture's release) or a window's end: resting on one of its
# windows keeps that idea current, so a sample taken then (a save, a reset) finds the cursor
# where it is.
# False when the dialog is not there or the panel does not show the cursor at rest there.
e2e_rest_on_dialog() {
  local dx dy dh
  dx=$(e2e_window_field x Form2); dy=$(e2e_window_field y Form2); dh=$(e2e_window_field h Form2)
  [[ $dx =~ ^-?[0-9]+$ && $dy =~ ^-?[0-9]+$ && $dh =~ ^[0-9]+$ ]] || return 1
  E2E_REST_X=$((dx + 15)) E2E_REST_Y=$((dy + dh - 8))  # where it rests
  e2e_move_to "$E2E_REST_X" "$E2E_REST_Y"
}

# e2e_start_with_dialog TOTAL: the standard settings file with the total TOTAL, the program
# started with the cursor at (100, 100), and its dialog opened as the user does and moved to
# (100, 100), off the panel.
e2e_start_with_dialog() {
  e2e_write_standard_ini "$1"
  xdotool mousemove 100 100
  e2e_start
  e2e_wait_panel
  e2e_open_dialog || e2e_fail "the dialog did not open"
  e2e_probe move Form2 100 100 && e2e_wait_for 5 e2e_dialog_at 100 100 ||
    e2e_fail "the dialog was not moved to (100, 100), off the panel"
}
# e2e_dialog_at X Y: the dialog's corner is at (X, Y), as the probe answers.
e2e_dialog_at() { [ "$(e2e_window_field x Form2) $(e2e_window_field y Form2)" = "$1 $2" ]; }

# e2e_shot NAME [WHAT...]: the screen as $E2E_SHOTS/NAME.png. With WHATs (a form's name, "menu"
# for the open pop-up menu, "msgbox" for the open message box, "tray" for Wine's tray window),
# also NAME.crop: the rectangle around them, "WxH+X+Y", which tools/screenshots cuts out for
# docs/screenshots. One form's window alone is cut to the window itself, frame and all, with no
# slice of what lies around it; anything else with a margin of 4 pixels. A WHAT that is not shown
# (the probe gives the rectangle of a visible window only) or a screen that cannot be taken fails
# the test: the picture would show something else, and its docs copy would go unchecked.
e2e_shot() {
  local name=$1 what rect x y w h left=99999 top=99999 right=0 bottom=0 margin=4
  shift
  [ $# -eq 1 ] && [[ $1 == Form* ]] && margin=0
  rm -f "$E2E_SHOTS/$name.crop"
  for what in "$@"; do
    if [ "$what" = tray ]; then
      rect=$(xwininfo -name "Wine System Tray" 2>/dev/null |
        sed -n 's/.*Absolute upper-left [XY]: *//p; s/.*Width: *//p; s/.*Height: *//p' | tr '\n' ' ')
    else
      rect=$(e2e_probe rect "$what")
    fi
    read -r x y w h <<<"$rect"
    if ! [[ $x =~ ^-?[0-9]+$ && $y =~ ^-?[0-9]+$ && $w =~ ^[0-9]+$ && $h =~ ^[0-9]+$ ]]; then
      e2e_fail "the screenshot $name: no $what shown to frame"
      return 1
    fi
    ((x < left)) && left=$x; ((y < top)) && top=$y
    ((x + w > right)) && right=$((x + w)); ((y + h > bottom)) && bottom=$((y + h))
  done
  if ! import -window root "$E2E_SHOTS/$name.png" 2>/dev/null; then
    e2e_fail "the screenshot $name: the screen could not be taken"
    return 1
  fi
  if (($#)); then
    ((left = left < margin ? 0 : left - margin, top = top < margin ? 0 : top - margin,
      right += margin, bottom += margin))
    echo "$((right - left))x$((bottom - top))+$left+$top" >"$E2E_SHOTS/$name.crop"
    [ -f "$E2E_ROOT/docs/screenshots/$name.png" ] && e2e_docs_picture_current "$name"
  fi
}

# e2e_wine_frames: wine draws every window's frame itself (the caption, its icon and close box),
# as Windows shows it, where no window manager runs on the Xvfb screen to draw one. Before
# e2e_start, in the scripts that take a docs picture of a window with a caption; the others keep
# Wine's default (no frame drawn). The windows' rectangles are the same either way.
e2e_wine_frames() {
  e2e_reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null
}

# e2e_docs_picture_current NAME: docs/screenshots/NAME.png is this run's shot cut as
# tools/screenshots cuts it, pixel for pixel. The pictures come from the same screen, wine and
# fonts every run, so any pixel that differs is a window that changed (a caption one pixel
# wider shows a letter it cut): the picture is stale. tools/screenshots, which makes them
# again, sets E2E_DOCS_PICTURES_MADE to skip this.
e2e_docs_picture_current() {
  local name=$1 cut docs size differ
  [ -z "${E2E_DOCS_PICTURES_MADE:-}" ] || return 0
  cut=$E2E_DIR/docs-$name.png docs=$E2E_ROOT/docs/screenshots/$name.png
  convert "$E2E_SHOTS/$name.png" -crop "$(cat "$E2E_SHOTS/$name.crop")" +repage -strip "$cut"
  size=$(identify -format '%wx%h' "$cut")
  if [ "$size" != "$(identify -format '%wx%h' "$docs")" ]; then
    e2e_fail "docs/screenshots/$name.png is $(identify -format '%wx%h' "$docs"), the window" \
      "now $size: run tools/screenshots"
    return
  fi
  differ=$(compare -metric AE "$cut" "$docs" null: 2>&1)
  e2e_expect "docs/screenshots/$name.png shows what this run shows (else: tools/screenshots)" \
    "$differ" 0
}

# The colour of one screen pixel as RRGGBB.
e2e_pixel() {
  import -window root "$E2E_DIR/pixel.png" 2>/dev/null
  convert "$E2E_DIR/pixel.png" -crop "1x1+$1+$2" txt:- 2>/dev/null | sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | head -n 1
}

# The kilometre text the panel must show for a total in pixels: cut to four decimals.
e2e_km_text() {
  awk -v d="$1" -v sep="$2" 'BEGIN {
    n = int(d / 2857142.85714286 * 10000); s = sprintf("%d.%04d", int(n / 10000), n % 10000)
    sub(/0+$/, "", s); sub(/\.$/, "", s); sub(/\./, sep, s); print s }'
}
