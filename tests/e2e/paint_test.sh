#!/usr/bin/env bash
# What the panel paints: while the cursor moves its readouts change at a human rate, yet once it
# stops the panel shows the exact total within a tenth of a second; a hidden panel paints
# nothing while the cursor moves, and shown again it shows the total as it is now.
#   - the shipped program: a glide of 400 px, 2 px every 10 ms, caught by the probe, which sees
#     the cursor arrive and then times the panel until it shows the end point and the total;
#   - the test build (its repaint and tick counts): the panel hidden, a move of 300 px, ticks
#     that see it, no label text set; shown, the end point and the total at once.
source "$(dirname "$0")/lib.sh"
e2e_begin paint

counts() { e2e_probe ticks Form1; }
ticks_now() { counts | sed -n 's/.*ticks=\([0-9]*\).*/\1/p'; }
ticks_past() { [ "$(ticks_now)" -ge "$1" ]; }
# The panel shown, the cursor at rest at 200, 300, its total in `before`.
start_at_rest() {
  e2e_write_standard_ini 1000
  xdotool mousemove 200 300
  e2e_start
  e2e_wait_panel
  e2e_settle_cursor 200 300
  before=$(e2e_text Form1 lableth)
}

start_at_rest
path=()
for ((x = 202; x <= 600; x += 2)); do path+=(mousemove "$x" 300 sleep 0.01); done
e2e_probe caught 600 300 $((before + 400)) 20000 >"$E2E_DIR/caught.txt" &
catcher=$!
xdotool "${path[@]}"
wait "$catcher"
caught=$?
took=$(head -n 1 "$E2E_DIR/caught.txt")
e2e_true "the glide's end is shown with the exact total ($took)" test "$caught" -eq 0
e2e_true "within a tenth of a second after the cursor stopped ($took ms)" \
  test "$caught" -eq 0 -a "${took:-999}" -le 100
e2e_close >/dev/null
e2e_true "the program ends" e2e_wait_exit 20

E2E_PROGRAM=$E2E_BUILD/velmora.exe
start_at_rest
e2e_probe syscommand Form1 minimize
e2e_true "the panel is hidden" e2e_wait_panel_is 0
repaints=$(e2e_probe repaints Form1)
ticks=$(ticks_now)
xdotool mousemove 500 300
# Half a second of ticks after the wake: they have seen the cursor at its new point.
e2e_true "the hidden panel's tick runs" e2e_wait_for 10 ticks_past $((ticks + 50))
e2e_same_count "and sets no label's text (the repaint count)" "$repaints" \
  "$(e2e_probe repaints Form1)"
e2e_expect "its labels hold what they showed" "$(e2e_text Form1 er)" "200 x 300"
e2e_probe syscommand Form1 restore
e2e_true "the panel is shown again" e2e_wait_panel_is 1
e2e_expect "shown, it shows the point at once" "$(e2e_text Form1 er)" "500 x 300"
e2e_expect "and the total counted while it was hidden" "$(e2e_text Form1 lableth)" $((before + 300))
e2e_close >/dev/null
e2e_true "the test build ends" e2e_wait_exit 20
e2e_end
