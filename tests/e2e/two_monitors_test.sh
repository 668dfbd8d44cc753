#!/usr/bin/env bash
# Two monitors, the second left of the main one (at negative x for Windows), each with its own
# work area: the cursor's path onto the left monitor and back is counted to the pixel and its
# negative coordinates are shown; the panel starts in the main monitor's corner, inside that
# monitor's work area; dragged onto the left monitor it stays there across a display change,
# the dialog opens beside it on that monitor, and the tray's Show shows it there; when the left
# monitor is unplugged, the panel and the dialog come back onto the main one.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/two_monitors.sh"

# In X coordinates: a 40 px taskbar at the top of the left monitor, 48 px at the bottom of the
# right one, the main one.
LEFT_WORK=0,40,1024,728 RIGHT_WORK=1024,0,1024,720
MAIN="0 0 1024 768 0 0 1024 720 primary=1"
SECOND="-1024 0 1024 768 -1024 40 1024 728 primary=0"
tm_begin two_monitors right-main "$LEFT_WORK" "$RIGHT_WORK" "$SECOND; $MAIN"

# The main monitor's corner inside its work area: 48 px above the screen's bottom.
CORNER_X=890 CORNER_Y=653

e2e_write_standard_ini 1000
tm_pointer 100 100
e2e_start
e2e_wait_panel
e2e_expect "the panel starts in the main monitor's corner, inside its work area" \
  "$(e2e_window_field x),$(e2e_window_field y),$(e2e_window_field w)x$(e2e_window_field h)" \
  "$CORNER_X,$CORNER_Y,133x67"

# Jumps of the pointer, each a straight step of a whole number of pixels: from, to, the step.
JUMPS=(
  "100 100     -200 500    500   from the main monitor onto the left one"
  "-200 500    -920 200    780   across the left monitor"
  "-920 200    -1 200      919   to the left monitor's last column"
  "-1 200      0 200       1     over the edge, one pixel"
  "0 200       -1024 200   1024  to the left monitor's first column"
  "-1024 200   -1024 767   567   down its first column"
  "-1024 767   1023 767    2047  along the bottom row, across both monitors"
  "1023 767    1023 0      767   up the main monitor's last column"
)
e2e_true "the panel shows the pointer at 100 x 100" tm_settle 100 100
start=$(e2e_text Form1 lableth)
sum=0
for jump in "${JUMPS[@]}"; do
  read -r x0 y0 x1 y1 step what <<<"$jump"
  [ "$(e2e_text Form1 er)" = "$x0 x $y0" ] || e2e_fail "the jump $what does not start at $x0 x $y0"
  before=$(e2e_text Form1 lableth)
  e2e_true "the panel shows the pointer at $x1 x $y1 ($what)" tm_move_to "$x1" "$y1"
  e2e_expect "the jump $what adds $step px" "$(($(e2e_text Form1 lableth) - before))" "$step"
  sum=$((sum + step))
done
e2e_expect "the total is the path to the pixel" "$(e2e_text Form1 lableth)" "$((start + sum))"

# Dragged by the user onto the left monitor, in steps a hand makes.
e2e_true "the panel follows a drag onto the left monitor" tm_drag_panel -300 300 24
DRAGGED_X=$(e2e_window_field x) DRAGGED_Y=$(e2e_window_field y)
e2e_true "it stands where it was dragged ($DRAGGED_X,$DRAGGED_Y)" e2e_panel_near -300 300
e2e_shot two-monitors-dragged  # the whole screen: its X coordinates are not Windows' here

# The dialog opens on the panel's monitor, beside the panel, inside that monitor's work area.
# inside X Y W H  LEFT TOP RIGHT BOTTOM: the rectangle lies inside the other.
inside() { (($1 >= $5 && $2 >= $6 && $1 + $3 <= $7 && $2 + $4 <= $8)); }
# apart X Y W H  X2 Y2 W2 H2: the rectangles do not overlap.
apart() { (($1 + $3 <= $5 || $5 + $7 <= $1 || $2 + $4 <= $6 || $6 + $8 <= $2)); }
e2e_true "the dialog opens" e2e_open_dialog
read -r dx dy dw dh <<<"$(e2e_probe rect Form2)"
read -r px py pw ph <<<"$(e2e_probe rect Form1)"
e2e_true "it opens inside the left monitor's work area ($dx $dy $dw $dh)" \
  inside "$dx" "$dy" "$dw" "$dh" -1024 40 0 768
e2e_true "beside the panel, not over it" apart "$dx" "$dy" "$dw" "$dh" "$px" "$py" "$pw" "$ph"
# Above the panel it would reach into the left monitor's taskbar: it opens just below, centred
# on the panel's column.
e2e_true "just below the panel, as the left monitor's taskbar leaves no room above" \
  test $((py - dh)) -lt 40 -a "$dy" -eq $((py + ph))
e2e_true "centred on the panel's column" test $((2 * dx + dw - 2 * px - pw)) -ge -2 -a $((2 * dx + dw - 2 * px - pw)) -le 2
e2e_shot two-monitors-dialog
e2e_probe click Form2 Command2 >/dev/null
e2e_true "Storno hides it" e2e_wait_dialog_is 0

# Hidden, then shown by the tray menu's Show: where the user dragged it.
e2e_probe syscommand Form1 minimize
e2e_true "the panel hides" e2e_wait_panel_is 0
e2e_true "the tray menu's Show is chosen" e2e_choose mnuTrayMaximize
e2e_true "the panel shows again" e2e_wait_panel_is 1
e2e_true "on the left monitor, where it was dragged" tm_panel_at "$DRAGGED_X" "$DRAGGED_Y"

# The monitors made again as they were: the panel stays on its monitor.
e2e_true "the monitors are made again" tm_monitors right-main
e2e_true "the display settings are applied" tm_apply_display
tm_expect_monitors "wine sees the same two monitors" "$SECOND; $MAIN"
e2e_true "the dragged panel stays on its monitor (watched for 2 s)" \
  eval '! e2e_wait_for 2 eval "! tm_panel_at $DRAGGED_X $DRAGGED_Y"'

# The left monitor unplugged: the panel comes back to the main monitor's corner, and the
# dialog, left on that monitor, opens on the main one.
e2e_true "the left monitor is unplugged" tm_monitors right-only
e2e_true "the display settings are applied" tm_apply_display
tm_expect_monitors "wine sees the main monitor alone" "$MAIN"
e2e_true "the panel comes back to the main monitor's corner" \
  e2e_wait_for 5 tm_panel_at "$CORNER_X" "$CORNER_Y"
e2e_true "the dialog opens again" e2e_open_dialog
read -r dx dy dw dh <<<"$(e2e_probe rect Form2)"
e2e_true "inside the main monitor's work area ($dx $dy $dw $dh)" inside "$dx" "$dy" "$dw" "$dh" 0 0 1024 720
e2e_probe click Form2 Command2 >/dev/null
e2e_true "Storno hides it" e2e_wait_dialog_is 0

e2e_close >/dev/null
e2e_true "the program ends" e2e_wait_exit 20
e2e_end
