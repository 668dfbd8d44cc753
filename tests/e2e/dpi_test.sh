#!/usr/bin/env bash
# The program at 96, 144 and 192 dpi (the prefix's LogPixels): per-monitor aware in effect, as
# its manifest asks; the panel at the size of its DPI with every label inside it, counting
# exactly; on each of the dialog's pages every visible control inside the dialog, no push button
# over another control, and no caption cut by its control in the font it got.
source "$(dirname "$0")/lib.sh"
e2e_begin dpi
D=Form2

# inside X Y W H   X2 Y2 W2 H2: the first rectangle lies inside the second.
inside() { (($1 >= $5 && $2 >= $6 && $1 + $3 <= $5 + $7 && $2 + $4 <= $6 + $8)); }
# Pixels of TWIPS at DPI, as the program rounds them (halves to even).
pixels() { awk -v t="$1" -v d="$2" 'BEGIN { x = t * d / 1440; r = int(x + 0.5); if (r - x == 0.5 && r % 2) r--; print r }'; }

# The visible controls of the page shown: name, class, x, y, w, h on the screen (the frame and
# its unnamed group box are the page itself).
page_controls() {
  e2e_probe children $D | awk -F'\t' '$3 == 1 { split($4, r, ","); print $1, $2, r[1], r[2], r[3], r[4] }'
}

check_page() {
  local page=$1 dpi=$2 client name class x y w h oname oclass ox oy ow oh style line
  read -r cx cy cw ch <<<"$(e2e_probe client $D)"
  local controls captions
  controls=$(page_controls)
  # The loops below check each row they get: no rows would check nothing.
  e2e_true "$dpi dpi, $page: the probe lists the page's controls" test -n "$controls"
  while read -r name class x y w h; do
    [ -n "$name" ] || continue
    e2e_true "$dpi dpi, $page: $name inside the dialog" inside "$x" "$y" "$w" "$h" "$cx" "$cy" "$cw" "$ch"
    [ "$class" = Button ] && [ "$name" != 0 ] || continue  # a page's group box has no name
    style=$(e2e_probe style $D "$name" 2>/dev/null | sed -n 's/style=\(0x[0-9a-f]*\).*/\1/p')
    [ -n "$style" ] || { e2e_fail "$dpi dpi, $page: the probe gives no style of $name"; continue; }
    (( (style & 0xf) <= 1 )) || continue  # a push button (BS_PUSHBUTTON, BS_DEFPUSHBUTTON)
    while read -r oname oclass ox oy ow oh; do
      case $oname in "$name"|Frame1|Frame2|Frame3|0) continue ;; esac
      ((x < ox + ow && ox < x + w && y < oy + oh && oy < y + h)) &&
        e2e_fail "$dpi dpi, $page: the button $name covers $oname"
    done <<<"$controls"
  done <<<"$controls"
  captions=$(e2e_probe captions $D)
  e2e_true "$dpi dpi, $page: the probe measures the captions" test -n "$captions"
  while read -r line; do
    [ -n "$line" ] || continue
    read -r name w h nw nh <<<"$line"
    e2e_true "$dpi dpi, $page: \"$name\" is not cut (it needs ${nw}x$nh of ${w}x$h)" \
      test "${nw:-999}" -le "${w:-0}" -a "${nh:-999}" -le "${h:-0}"
  done <<<"$captions"
}

for dpi in 96 144 192; do
  e2e_note "LogPixels $dpi"
  e2e_reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
  e2e_write_standard_ini 1000
  xdotool mousemove 100 100
  e2e_start
  e2e_wait_panel
  answer=$(e2e_probe dpi Form1)
  e2e_expect "$dpi dpi: the panel's window is per-monitor aware ($answer)" \
    "$(sed -n 's/.*awareness=\([0-9]*\).*/\1/p' <<<"$answer")" 2
  e2e_expect "$dpi dpi: the panel's monitor" "$(sed -n 's/.*monitor_dpi=\([0-9]*\).*/\1/p' <<<"$answer")" "$dpi"
  e2e_expect "$dpi dpi: the panel is 1995 x 1005 twips" \
    "$(e2e_window_field w)x$(e2e_window_field h)" "$(pixels 1995 "$dpi")x$(pixels 1005 "$dpi")"
  read -r px py pw ph <<<"$(e2e_probe rect Form1)"
  labels=$(e2e_probe children Form1 |
    awk -F'\t' '$3 == 1 { split($4, r, ","); print $1, $2, r[1], r[2], r[3], r[4] }')
  e2e_true "$dpi dpi: the probe lists the panel's labels" test -n "$labels"
  while read -r name class x y w h; do
    [ -n "$name" ] || continue
    e2e_true "$dpi dpi: the panel's $name inside the panel" inside "$x" "$y" "$w" "$h" "$px" "$py" "$pw" "$ph"
  done <<<"$labels"

  e2e_settle_cursor 100 100
  before=$(e2e_text Form1 lableth)
  e2e_move_to 400 500
  after=$(e2e_text Form1 lableth)
  e2e_expect "$dpi dpi: a jump of (300, 400) adds exactly 500 px" "$((after - before))" 500

  e2e_open_dialog || e2e_fail "$dpi dpi: the dialog did not open"
  e2e_probe dpi $D | sed 's/^/   dialog: /'
  for page in Command3:100:Nastaveni Command4:010:Informace Command5:001:Hodnoty; do
    IFS=: read -r button bits name <<<"$page"
    e2e_probe click $D "$button"
    e2e_wait_for 5 eval '[ "$(e2e_visible_pages)" = '"$bits"' ]' ||
      e2e_fail "$dpi dpi: the page $name did not show"
    check_page "$name" "$dpi"
  done
  e2e_shot "dpi-$dpi-hodnoty" $D Form1
  e2e_close
  e2e_wait_exit || e2e_fail "$dpi dpi: the program did not end"
done
e2e_end
