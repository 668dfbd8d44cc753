#!/usr/bin/env bash
# Saves that cannot succeed: the settings folder read-only, the settings file's name taken by a
# folder, the disk full, the file locked by another process. The faults stop root too: an
# immutable folder (chattr +i), a full tmpfs under an overlay mounted over the Windows folder,
# a file opened without sharing by the probe in the same prefix.
#
# For each fault, with the dialog open and a total that differs from the file's:
#   Ok fails -> a message box tells the user, the dialog stays open, the program runs on, the
#   previous file is byte for byte as it was and no temporary file is left;
#   the fault goes away -> Ok saves the current total and hides the dialog;
#   the fault comes back and the program is closed -> it ends cleanly (exit code 0) and the
#   previous file is intact; the next start shows the last saved total.
# Last, the file is locked while the program starts: it cannot be read, and what the program
# then holds must not be written over it; once free, it is read and the travel is kept.
# Every fault is undone by a trap, however the case ends.
source "$(dirname "$0")/lib.sh"
stress_begin save_faults

D=Form2
WORK=$E2E_DIR

# --- the faults: apply_NAME and undo_NAME --------------------------------------------------
apply_readonly() { chattr +i "$E2E_WINDOWS"; }
undo_readonly() { chattr -i "$E2E_WINDOWS"; }

apply_folder() {
  mv "$E2E_INI" "$WORK/vl.ini.aside" && mkdir "$E2E_INI" && echo marker >"$E2E_INI/marker"
}
undo_folder() {
  [ -d "$E2E_INI" ] && rm -rf "$E2E_INI"
  [ -f "$WORK/vl.ini.aside" ] && mv "$WORK/vl.ini.aside" "$E2E_INI"
  return 0
}

FULL_UPPER=$WORK/full
apply_full() {
  mkdir -p "$FULL_UPPER" || return 1
  mount -t tmpfs -o size=128k tmpfs "$FULL_UPPER" || return 1
  mkdir "$FULL_UPPER/upper" "$FULL_UPPER/work"
  # Fill it: the last write fails with "no space left".
  dd if=/dev/zero of="$FULL_UPPER/filler" bs=4k 2>/dev/null
  mount -t overlay overlay -o "lowerdir=$E2E_WINDOWS,upperdir=$FULL_UPPER/upper,workdir=$FULL_UPPER/work" \
    "$E2E_WINDOWS" || { umount "$FULL_UPPER"; return 1; }
  # Proof that it is full: not one more byte goes in.
  ! (printf x >"$E2E_WINDOWS/.probe-full") 2>/dev/null
}
undo_full() {
  rm -f "$E2E_WINDOWS/.probe-full"
  mountpoint -q "$E2E_WINDOWS" && { umount "$E2E_WINDOWS" || umount -l "$E2E_WINDOWS"; }
  mountpoint -q "$FULL_UPPER" && { umount "$FULL_UPPER" || umount -l "$FULL_UPPER"; }
  return 0
}

apply_locked() { e2e_hold_file lock 600000; }
undo_locked() { e2e_release_file; }

# The previous content is intact: the file byte for byte, or for the folder fault the folder
# with its content and the file put aside.
intact() {
  if [ "$1" = folder ]; then
    [ -d "$E2E_INI" ] && [ "$(cat "$E2E_INI/marker")" = marker ] && cmp -s "$WORK/vl.ini.aside" "$WORK/before"
  else
    cmp -s "$E2E_INI" "$WORK/before"
  fi
}

no_temporary() { [ ! -e "$E2E_WINDOWS/vl.ini.tmp" ]; }


start_program() {
  stress_start
  stress_started "the program"
}

# A move that changes the total, so that a save would change the file; done once the panel
# shows it (a resting tick sleeps, and the look that wakes it comes a quarter second later).
# The cursor ends on the dialog, where a user's hand is when Ok is pressed (and where Wine keeps
# its idea of the cursor current: see e2e_rest_on_dialog).
MOVE=0
move_cursor() {
  MOVE=$((MOVE + 1))
  local dx dy dw dh
  dx=$(e2e_window_field x $D); dy=$(e2e_window_field y $D)
  dw=$(e2e_window_field w $D); dh=$(e2e_window_field h $D)
  e2e_move_to $((dx + 10 + (MOVE % 2) * (dw - 20))) $((dy + dh / 2 + MOVE % 7))
}

run_fault() {  # run_fault NAME WHAT
  local name=$1 what=$2 total saved
  echo "-- fault: $what"
  stress_on_exit "undo_$name"
  e2e_open_dialog || e2e_fail "$name: the dialog did not open"
  move_cursor
  cp "$E2E_INI" "$WORK/before"
  total=$(e2e_text Form1 lableth)
  e2e_note "file: value=$(e2e_ini_value value "$WORK/before"); panel: $total"
  if ! "apply_$name"; then
    e2e_fail "$name: the fault could not be made"
    "undo_$name"
    return
  fi

  e2e_probe click $D Command1 >/dev/null
  if e2e_wait_for 10 e2e_message_box_open; then
    e2e_pass "$name: Ok tells the user ($(grep -v '^title' "$E2E_DIR/msgbox.txt" | cut -f2 | tr '\n' ' '))"
  else
    e2e_fail "$name: Ok showed no message box"
  fi
  e2e_probe pressmsgbox >/dev/null
  e2e_wait_for 5 e2e_message_box_gone
  e2e_true "$name: the program runs on" e2e_alive
  e2e_expect "$name: the dialog stays open" "$(e2e_window_field visible $D)" 1
  e2e_true "$name: the previous file is intact" intact "$name"
  e2e_true "$name: no temporary file is left" no_temporary

  "undo_$name"
  move_cursor
  total=$(e2e_text Form1 lableth)
  e2e_probe click $D Command1 >/dev/null
  if e2e_wait_dialog_is 0 10; then
    e2e_pass "$name: once the fault is gone Ok saves and hides the dialog"
  else
    e2e_fail "$name: once the fault is gone Ok did not hide the dialog"
    e2e_message_box_open && { e2e_probe pressmsgbox >/dev/null; e2e_probe click $D Command2 >/dev/null; }
  fi
  saved=$(e2e_ini_value value)
  e2e_expect "$name: Ok stored the total" "$saved" "$total"
  e2e_true "$name: the file is well-formed" stress_well_formed "$E2E_INI"

  # The fault again, and shut-down.
  cp "$E2E_INI" "$WORK/before"
  move_cursor
  if "apply_$name"; then
    if ! stress_close "$name: shut-down with the fault" 20; then
      e2e_message_box_open && e2e_note "a message box is open: $(tr '\n' ' ' <"$E2E_DIR/msgbox.txt")"
      stress_kill
    fi
    e2e_true "$name: after shut-down the previous file is intact" intact "$name"
    e2e_true "$name: after shut-down no temporary file is left" no_temporary
    "undo_$name"
  else
    e2e_fail "$name: the fault could not be made again"
    "undo_$name"
    e2e_probe close Form1 >/dev/null
    e2e_wait_exit 20
  fi
  e2e_true "$name: the file is back as it was" cmp -s "$E2E_INI" "$WORK/before"
  start_program || return
  e2e_expect "$name: the next start shows the last saved total" "$(e2e_text Form1 lableth)" "$saved"
}

e2e_write_standard_ini 5000
xdotool mousemove 100 100
start_program || e2e_end
e2e_expect "the stored total is shown" "$(e2e_text Form1 lableth)" 5000

run_fault readonly "settings folder read-only (chattr +i on C:\\windows)"
run_fault folder "the name vl.ini taken by a folder"
run_fault full "disk full (a full tmpfs under an overlay over C:\\windows)"
run_fault locked "vl.ini opened without sharing by another process"

e2e_probe close Form1 >/dev/null
e2e_true "the program ends at last" e2e_wait_exit 20
e2e_true "the last file is well-formed" stress_well_formed "$E2E_INI"

# Locked while the program starts: it cannot read the file, so its fields hold their start
# values, and neither Ok nor anything else may write those over the stored total while the lock
# lasts. Once the lock is gone the program reads the file by itself: the total becomes the stored
# one plus the travel counted meanwhile, and Ok writes it. A later start reads that.
echo "-- fault: vl.ini locked while the program starts"
cp "$E2E_INI" "$WORK/before"
stored=$(e2e_ini_value value)
stress_on_exit undo_locked
apply_locked || e2e_fail "start-up lock: the file could not be locked"
start_program
e2e_note "panel at start while locked: $(e2e_text Form1 lableth) (file: $stored)"
e2e_open_dialog || e2e_fail "start-up lock: the dialog did not open"
e2e_probe click $D Command1 >/dev/null
if e2e_wait_for 10 e2e_message_box_open; then
  e2e_pass "start-up lock: Ok tells the user it did not save"
  e2e_probe pressmsgbox >/dev/null
  e2e_wait_for 5 e2e_message_box_gone
else
  e2e_fail "start-up lock: Ok saved over a file the program never read"
fi
e2e_true "start-up lock: the file is intact after Ok" cmp -s "$E2E_INI" "$WORK/before"
counted=$(e2e_text Form1 lableth)
undo_locked
# The dialog's fields hold the default file's values until the file is read, which may be the
# file's own: the read shows as the stored total put on top of the travel counted meanwhile, the
# cursor resting.
e2e_true "start-up lock: the file holds a total to put on top" test "$stored" -gt 0
file_read() { [ "$(e2e_text Form1 lableth)" != "$counted" ]; }
e2e_true "start-up lock: once free, the program reads the file" e2e_wait_for 15 file_read
total=$(e2e_text Form1 lableth)
e2e_expect "start-up lock: the total is the stored one plus the travel counted meanwhile" \
  "$total" $((stored + counted))
e2e_probe click $D Command1 >/dev/null
e2e_true "start-up lock: then Ok saves" e2e_wait_dialog_is 0 10
e2e_expect "start-up lock: the file holds that total" "$(e2e_ini_value value)" "$total"
e2e_probe close Form1 >/dev/null
e2e_true "start-up lock: the program ends" e2e_wait_exit 20
start_program
e2e_expect "start-up lock: the next start shows the saved total" \
  "$(e2e_text Form1 lableth)" "$total"
e2e_probe close Form1 >/dev/null
e2e_wait_exit 20
e2e_end
