#!/usr/bin/env bash
# The settings dialog: opened from the tray menu on the page "Informace", its Czech captions,
# the page buttons, Ok/Storno/"<>"/"Vynuloavat", Enter and Esc, and the live values.
source "$(dirname "$0")/lib.sh"
e2e_begin dialog

e2e_write_standard_ini 1000
# The docs' pictures of the dialog show its caption and close box.
e2e_true "wine draws the windows' frames" e2e_wine_frames
xdotool mousemove 100 100
e2e_start
e2e_wait_panel
D=Form2

# Gives the dialog the keyboard focus with a click there, and waits until it has the foreground.
dialog_in_front() { [ "$(e2e_window_field foreground $D)" = 1 ]; }
focus_dialog() {
  e2e_true "the cursor rests on the dialog" e2e_rest_on_dialog
  xdotool click 1
  e2e_true "a click gives the dialog the foreground" e2e_wait_for 5 dialog_in_front
}
# show_page BUTTON PAGES: presses a page button and waits until the visible pages are PAGES (the
# bits of e2e_visible_pages); the check that follows judges the wait's end.
pages_are() { [ "$(e2e_visible_pages)" = "$1" ]; }
show_page() { e2e_probe click $D "$1" && e2e_wait_for 5 pages_are "$2"; }
pixel_is() { [ "$(e2e_pixel "$1" "$2")" = "$3" ]; }
shows_total() { [ "$(e2e_text Form1 lableth)" = "$1" ]; }
checked_is() { [ "$(e2e_probe checked $D "$1")" = "$2" ]; }

e2e_true "the dialog opens from the tray menu" e2e_open_dialog
e2e_expect "\"&Nastevení\" shows the dialog" "$(e2e_window_field visible $D)" 1
e2e_expect "the dialog's title" "$(e2e_window_field title $D)" "Nastavení"
e2e_expect "the dialog opens on the page Informace" "$(e2e_visible_pages)" 010
# Only the panel floats above other programs; the dialog is an ordinary window with an
# ordinary caption and stays out of the taskbar.
e2e_expect "the dialog is not topmost" "$(e2e_window_field topmost $D)" 0
e2e_expect "the dialog has an ordinary caption, not a tool window's" "$(e2e_window_field toolwindow $D)" 0
e2e_expect "the dialog has no taskbar button" "$(e2e_window_field taskbar $D)" 0
apart() {  # the dialog and the panel do not overlap
  local px py pw ph dx dy dw dh
  px=$(e2e_window_field x); py=$(e2e_window_field y); pw=$(e2e_window_field w); ph=$(e2e_window_field h)
  dx=$(e2e_window_field x $D); dy=$(e2e_window_field y $D); dw=$(e2e_window_field w $D); dh=$(e2e_window_field h $D)
  [[ "$px $py $pw $ph $dx $dy $dw $dh" =~ ^(-?[0-9]+\ ){7}-?[0-9]+$ ]] || return 1  # both answered
  ((dx + dw <= px || px + pw <= dx || dy + dh <= py || py + ph <= dy))
}
e2e_true "the dialog opens beside the panel, where the panel cannot cover it" apart
# BS_LEFTTEXT (0x20) puts the box on the right: Check1's alone. Prints 1 or 0, or the probe's
# answer when it gives no style, which neither side can equal.
box_on_right() {
  local answer style
  answer=$(e2e_probe style $D "$1")
  style=$(sed -n 's/^style=\(0x[0-9a-f]*\) .*/\1/p' <<<"$answer")
  if [ -z "$style" ]; then
    echo "no style: '$answer'"
  elif ((style & 0x20)); then
    echo 1
  else
    echo 0
  fi
}
e2e_expect "Check1 has its box on the right" "$(box_on_right Check1)" 1
e2e_expect "Check2 has its box on the left" "$(box_on_right Check2)" 0
e2e_shot dialog-informace Form2

# Every caption, read back from the controls.
while IFS='|' read -r name caption; do
  e2e_expect "$name reads \"$caption\"" "$(e2e_text $D "$name")" "$caption"
done <<'CAPTIONS'
Command3|Nastavení
Command4|Informace
Command5|Hodnoty
Command1|Ok
Command2|Storno
Check1|Při startu přičítat k minulé hodnotě
Check2|Spouštět minimalizavané
Label1|Barva pozadí
Label2|Barva textu
Label3|Zdravím příznivce zajímavých prográmků. Tento byl vytvořen za účelem pobavit se představte si že za den lze najezdit až půl kilometru. :-)
Label4|Hodnoty jsou zobrazeny v pixelech a v kilometrech zaokroulených na decimetry.
Label5|Barvy zadábejte dle stupnice RGB nebude li barva zorbrazitelná nastaví se jako aktuální defalutní barva programu
Label7|Hodnota v pixelech :
Label8|Hodnota v kilometrech :
Command6|Vynuloavat
Command7|<>
CAPTIONS
e2e_expect "the colour texts hold the stored values" \
  "$(for i in 1 2 3 4 5 6; do printf '%s ' "$(e2e_text $D Text$i)"; done)" "0 191 0 120 50 0 "

show_page Command3 100
e2e_expect "\"Nastavení\" shows only its page" "$(e2e_visible_pages)" 100
e2e_shot dialog-nastaveni Form2
show_page Command5 001
e2e_expect "\"Hodnoty\" shows only its page" "$(e2e_visible_pages)" 001
e2e_move_to 400 500
e2e_expect "the page Hodnoty shows the live pixels" "$(e2e_text $D hodnotapx)" "$(e2e_text Form1 lableth)"
e2e_expect "the page Hodnoty shows the live kilometres" "$(e2e_text $D hodnotakm)" "$(e2e_text Form1 labelkm)"
e2e_shot dialog-hodnoty Form2
show_page Command4 010
e2e_expect "\"Informace\" shows only its page" "$(e2e_visible_pages)" 010

# A colour stored by Ok leaves the panel in the old colour until "<>".
e2e_true "the cursor rests on the dialog" e2e_rest_on_dialog
e2e_true "the page Nastavení for the colour" show_page Command3 100
e2e_probe settext $D Text1 200
saved=$(e2e_text Form1 lableth)
e2e_probe click $D Command1; e2e_wait_dialog_is 0
e2e_expect "Ok hides the dialog" "$(e2e_window_field visible $D)" 0
e2e_expect "Ok stores the new colour" "$(e2e_ini_value bbr)" 200
e2e_expect "Ok stores the total" "$(e2e_ini_value value)" "$saved"
# The panel painted after Ok: hidden and shown again, it paints itself whole with its colour
# as it is now (a colour Ok had applied would show here).
e2e_probe syscommand Form1 minimize
e2e_true "the panel hidden after Ok" e2e_wait_panel_is 0
e2e_probe syscommand Form1 restore
e2e_true "and shown again" e2e_wait_panel_is 1
x=$(e2e_window_field x); y=$(e2e_window_field y)
painted() { pixel_is $((x + 3)) $((y + 64)) 00BF00 || pixel_is $((x + 3)) $((y + 64)) C8BF00; }
e2e_wait_for 5 painted
e2e_expect "the panel keeps the old colour after Ok" "$(e2e_pixel $((x + 3)) $((y + 64)))" 00BF00
e2e_true "the dialog opens again" e2e_open_dialog
e2e_probe move $D 100 100  # off the panel, which it would hide
e2e_probe click $D Command7
e2e_true "\"<>\" paints the new colour" e2e_wait_for 5 pixel_is $((x + 3)) $((y + 64)) C8BF00

# Reset, then Storno brings back the last saved total when the count carries over.
e2e_true "the page Hodnoty for the reset" show_page Command5 001
e2e_true "the cursor rests on the dialog from here on" e2e_rest_on_dialog
e2e_probe click $D Command6
e2e_true "\"Vynuloavat\" resets the total" e2e_wait_for 5 shows_total 0
e2e_expect "the page Hodnoty shows the reset" "$(e2e_text $D hodnotapx)" 0
e2e_probe click $D Command2; e2e_wait_dialog_is 0
e2e_expect "Storno hides the dialog" "$(e2e_window_field visible $D)" 0
e2e_expect "Storno after a reset brings back the saved total" "$(e2e_text Form1 lableth)" "$saved"

# Enter presses Ok and Esc presses Storno.
e2e_true "the dialog opens again" e2e_open_dialog
e2e_true "the page Nastavení for a colour" show_page Command3 100
e2e_probe settext $D Text2 90
focus_dialog
xdotool key Return; e2e_wait_dialog_is 0
e2e_expect "Enter presses Ok" "$(e2e_ini_value bbg)" 90
e2e_true "the dialog opens again" e2e_open_dialog
e2e_true "the page Nastavení for a colour" show_page Command3 100
e2e_probe settext $D Text2 15
focus_dialog
xdotool key Escape; e2e_wait_dialog_is 0
e2e_expect "Esc presses Storno" "$(e2e_window_field visible $D)" 0
e2e_expect "Storno reloads the fields from the file" "$(e2e_text $D Text2)" 90

# Not carried over: Ok stores 0 and Storno sets the total to 0.
e2e_true "the dialog opens again" e2e_open_dialog
e2e_true "the page Nastavení for the check box" show_page Command3 100
[ "$(e2e_probe checked $D Check1)" = 1 ] && e2e_probe click $D Check1
e2e_true "the count is set not to carry over" e2e_wait_for 5 checked_is Check1 0
e2e_probe click $D Command1; e2e_wait_dialog_is 0
# The colours are those Ok and Enter stored above.
e2e_expect "a count that does not carry over is saved as 0" "$(e2e_ini | tr '\n' ' ')" \
  "$(e2e_settings_lines value=0 nulovat=0 taskbar=0 bbr=200 bbg=90 | tr '\n' ' ')"
e2e_true "the dialog opens again" e2e_open_dialog
e2e_probe click $D Command2; e2e_wait_dialog_is 0
e2e_expect "Storno with the count not carried over sets 0" "$(e2e_text Form1 lableth)" 0
e2e_end
