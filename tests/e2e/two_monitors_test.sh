#!/usr/bin/env bash
# Two monitors, each with its own work area. The second left of the main one (at negative x for
# Windows): the pointer's path onto it and back is counted to the pixel and its negative
# coordinates are shown; the panel starts in the main monitor's corner, inside that monitor's
# work area; dragged onto the left monitor it stays there across a display change, the dialog
# opens beside it on that monitor, and the tray's Show shows it there. The second right of the
# main one, as a laptop's external monitor: dragged there, the panel comes back onto the main
# monitor when that monitor is unplugged, and so does the dialog left there; the pointer's way
# off the unplugged monitor is nobody's travel. Dragged across the edge, mostly onto it, the
# panel goes wholly onto the main monitor when it is unplugged, and the dialog reopened after
# lies inside the main monitor's work area, clear of the panel.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/two_monitors.sh"

# In X coordinates: a 40 px taskbar at the top of the left monitor, 48 px at the bottom of the
# right one.
LEFT_WORK=0,40,1024,728 RIGHT_WORK=1024,0,1024,720
# The monitors as Windows sees them (tm_monitors_seen), and each one's work area.
LEFT_SECOND="-1024 0 1024 768 -1024 40 1024 728 primary=0"
RIGHT_MAIN="0 0 1024 768 0 0 1024 720 primary=1"
LEFT_MAIN="0 0 1024 768 0 40 1024 728 primary=1"
RIGHT_SECOND="1024 0 1024 768 1024 0 1024 720 primary=0"
tm_begin two_monitors right-main "$LEFT_WORK" "$RIGHT_WORK" "$LEFT_SECOND; $RIGHT_MAIN"

# inside X Y W H  LEFT TOP RIGHT BOTTOM: the rectangle lies inside the other.
inside() { (($1 >= $5 && $2 >= $6 && $1 + $3 <= $7 && $2 + $4 <= $8)); }
# apart X Y W H  X2 Y2 W2 H2: the rectangles do not overlap.
apart() { (($1 + $3 <= $5 || $5 + $7 <= $1 || $2 + $4 <= $6 || $6 + $8 <= $2)); }

# check_dialog WHERE LEFT TOP RIGHT BOTTOM: the dialog, opened from the tray menu, lies inside
# that work area beside the panel: centred on the panel's column where the work area leaves
# room, just above it where the work area leaves room, else just below. Closed again with Storno.
check_dialog() {
  local where=$1 dx dy dw dh px py pw ph
  e2e_true "the dialog opens ($where)" e2e_open_dialog
  read -r dx dy dw dh <<<"$(e2e_probe rect Form2)"
  read -r px py pw ph <<<"$(e2e_probe rect Form1)"
  e2e_true "it opens inside the $where work area ($dx $dy $dw $dh)" \
    inside "$dx" "$dy" "$dw" "$dh" "${@:2}"
  e2e_true "beside the panel, not over it" apart "$dx" "$dy" "$dw" "$dh" "$px" "$py" "$pw" "$ph"
  if ((py - dh >= $3)); then
    e2e_expect "just above the panel" "$((dy + dh))" "$py"
  else
    e2e_expect "just below the panel, as the work area leaves no room above" "$dy" "$((py + ph))"
  fi
  # Centred on the panel's column (within a pixel of rounding), moved in where that sticks out.
  local centred=$((px + (pw - dw) / 2))
  ((centred + dw > $4)) && centred=$(($4 - dw))
  ((centred < $2)) && centred=$2
  e2e_true "centred on the panel's column, inside the work area (at $dx, for $centred)" \
    test $((dx - centred)) -ge -1 -a $((dx - centred)) -le 1
  # The whole screen: its X coordinates are not Windows' here.
  e2e_shot "two-monitors-dialog-${where%% *}"
  e2e_probe click Form2 Command2 >/dev/null
  e2e_true "Storno hides it" e2e_wait_dialog_is 0
}

e2e_write_standard_ini 1000
tm_pointer 100 100
e2e_start
e2e_wait_panel
# The main monitor's corner inside its work area: 48 px above the screen's bottom.
e2e_expect "the panel starts in the main monitor's corner, inside its work area" \
  "$(e2e_window_field x),$(e2e_window_field y),$(e2e_window_field w)x$(e2e_window_field h)" \
  "890,653,133x67"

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
dragged_x=$(e2e_window_field x) dragged_y=$(e2e_window_field y)
e2e_true "it stands where it was dragged ($dragged_x,$dragged_y)" e2e_panel_near -300 300
e2e_shot two-monitors-dragged
check_dialog "left monitor's" -1024 40 0 768

# Hidden, then shown by the tray menu's Show: where the user dragged it.
e2e_probe syscommand Form1 minimize
e2e_true "the panel hides" e2e_wait_panel_is 0
e2e_true "the tray menu's Show is chosen" e2e_choose mnuTrayMaximize
e2e_true "the panel shows again" e2e_wait_panel_is 1
e2e_true "on the left monitor, where it was dragged" tm_panel_at "$dragged_x" "$dragged_y"

# The monitors made again as they were: the panel stays on its monitor.
e2e_true "the monitors are made again" tm_monitors right-main
e2e_true "the display settings are applied" tm_apply_display
tm_expect_monitors "wine sees the same two monitors" "$LEFT_SECOND; $RIGHT_MAIN"
moved_off() { ! tm_panel_at "$dragged_x" "$dragged_y"; }
e2e_true "the dragged panel stays on its monitor (watched for 2 s)" \
  eval '! e2e_wait_for 2 moved_off'
e2e_close >/dev/null
e2e_true "the program ends" e2e_wait_exit 20

# The second monitor right of the main one.
tm_start_wine_on left-main "$LEFT_MAIN; $RIGHT_SECOND"
tm_pointer 100 100
e2e_start
e2e_wait_panel
# The left monitor's taskbar is at its top: the corner is the screen's.
e2e_true "the panel starts in the main monitor's corner" tm_panel_at 890 668
e2e_true "the panel follows a drag onto the right monitor" tm_drag_panel 1300 300 12
check_dialog "right monitor's" 1024 0 2048 720

# The right monitor unplugged with the pointer on it: the panel comes back to the main
# monitor's corner, and the pointer's way off the monitor that went is nobody's travel. Windows
# moves the pointer onto a monitor that is left; X leaves it where it was, so the test moves it
# as Windows would.
e2e_true "the pointer rests on the right monitor" tm_move_to 1500 300
before=$(e2e_text Form1 lableth)
e2e_true "the right monitor is unplugged" tm_monitors left-only
e2e_true "the display settings are applied" tm_apply_display
tm_expect_monitors "wine sees the main monitor alone" "$LEFT_MAIN"
e2e_true "the panel comes back to the main monitor's corner" e2e_wait_for 5 tm_panel_at 890 668
e2e_true "the panel shows the pointer where the system put it" tm_move_to 500 300
e2e_expect "the pointer's way off the unplugged monitor adds nothing" \
  "$(e2e_text Form1 lableth)" "$before"
e2e_true "the panel shows the pointer's next move" tm_move_to 500 700
e2e_expect "the next move on the main monitor adds exactly 400 px" \
  "$(($(e2e_text Form1 lableth) - before))" 400
# The dialog, left on the monitor that went, opens on the main one.
check_dialog "main monitor's" 0 40 1024 768

# The right monitor back, the panel dragged across the edge with its larger part on it, the
# dialog moved across the edge too and closed. The right monitor unplugged under them: the panel
# goes wholly onto the main monitor, flush against its right edge where it stood; the dialog,
# reopened, lies inside the main monitor's work area and clear of the panel. Before, both stayed
# where they were, partly off every monitor, as some monitor still held part of each.
e2e_true "the right monitor is plugged in again" tm_monitors left-main
e2e_true "the display settings are applied" tm_apply_display
tm_expect_monitors "wine sees both monitors again" "$LEFT_MAIN; $RIGHT_SECOND"
e2e_true "the panel follows a drag across the edge" tm_drag_panel 980 300 8
e2e_true "the dialog opens" e2e_open_dialog
e2e_probe move Form2 900 100
dialog_across() { read -r dx _ dw _ <<<"$(e2e_probe rect Form2)"; ((dx == 900 && dx + dw > 1024)); }
e2e_true "the dialog lies across the edge" e2e_wait_for 5 dialog_across
e2e_probe click Form2 Command2 >/dev/null
e2e_true "Storno hides it" e2e_wait_dialog_is 0
e2e_true "the right monitor is unplugged under the panel" tm_monitors left-only
e2e_true "the display settings are applied" tm_apply_display
tm_expect_monitors "wine sees the main monitor alone" "$LEFT_MAIN"
e2e_true "the panel lies flush against the main monitor's right edge" \
  e2e_wait_for 5 tm_panel_at 891 300
e2e_true "the dialog opens again" e2e_open_dialog
read -r dx dy dw dh <<<"$(e2e_probe rect Form2)"
read -r px py pw ph <<<"$(e2e_probe rect Form1)"
e2e_true "inside the main monitor's work area ($dx $dy $dw $dh)" \
  inside "$dx" "$dy" "$dw" "$dh" 0 40 1024 768
e2e_true "clear of the panel" apart "$dx" "$dy" "$dw" "$dh" "$px" "$py" "$pw" "$ph"
e2e_probe click Form2 Command2 >/dev/null
e2e_true "Storno hides it" e2e_wait_dialog_is 0

e2e_close >/dev/null
e2e_true "the program ends" e2e_wait_exit 20
e2e_end
