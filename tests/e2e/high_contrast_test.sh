#!/usr/bin/env bash
# A dark high-contrast theme makes the window text white. The dialog's six colour boxes paint
# their own pastel tints, so they set their own text colour too: the digits stay dark on the
# tint instead of turning white on it wherever the system's colours reach the box (the default
# procedure selects the window-text colour into its device context). The prefix's window-text
# colour is set to white before the program starts.
source "$(dirname "$0")/lib.sh"
e2e_begin high_contrast
D=Form2

"$WINE64" reg add 'HKCU\Control Panel\Colors' /v WindowText /t REG_SZ /d '255 255 255' /f \
  >/dev/null 2>&1 || e2e_fail "the window-text colour could not be set"
timeout 30 "$WINESERVER" -w  # the registry is saved before the program's start reads it

e2e_start_with_dialog 0
e2e_probe click $D Command3  # the page with the boxes
boxes_shown() { [ "$(e2e_probe children $D | awk -F'\t' '$1 == "Text6" { print $3 }')" = 1 ]; }
e2e_true "the page with the colour boxes is shown" e2e_wait_for 5 boxes_shown

# box_colours NAME: the box's inside (its border left out) in the last screenshot as
# "TINT DARK": its most common colour, RRGGBB, and how many of its pixels are dark (every
# component below 0x50).
box_colours() {
  local rect x y w h pixels
  rect=$(e2e_probe children $D | awk -F'\t' -v name="$1" '$1 == name { print $4 }')
  IFS=, read -r x y w h <<<"$rect"
  pixels=$(convert "$E2E_DIR/dialog.png" -crop "$((w - 6))x$((h - 6))+$((x + 3))+$((y + 3))" \
    +repage txt:- | sed -n 's/.*#\([0-9A-F]\{6\}\).*/\1/p')
  printf '%s %s\n' "$(sort <<<"$pixels" | uniq -c | sort -rn | awk 'NR == 1 { print $2 }')" \
    "$(grep -c '^[0-4].[0-4].[0-4].$' <<<"$pixels")"
}
declare -A tint=([Text1]=FFC0C0 [Text2]=C0FFC0 [Text3]=C0C0FF [Text4]=FFC0C0 [Text5]=C0FFC0
                 [Text6]=C0C0FF)
# The page has been painted once the last box shows its tint.
painted() {
  import -window root "$E2E_DIR/dialog.png" 2>/dev/null
  [ "$(box_colours Text6 | cut -d' ' -f1)" = "${tint[Text6]}" ]
}
e2e_true "the page with the boxes is painted" e2e_wait_for 5 painted
e2e_shot high-contrast-dialog
for box in Text1 Text2 Text3 Text4 Text5 Text6; do
  read -r colour dark < <(box_colours $box)
  e2e_expect "$box is painted in its tint" "$colour" "${tint[$box]}"
  e2e_true "$box's digits are dark on it ($dark dark pixels)" test "${dark:-0}" -gt 0
done
e2e_end
