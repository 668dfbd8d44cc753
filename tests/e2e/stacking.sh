# The panel's place in wine's z-order beside the probe's full-screen window, for the scripts
# that judge full screen. Stacking is judged by that order (the probe's "zorder", top first),
# never by a screenshot: without a window manager the newest window is drawn on top whatever the
# order says. Sourced after lib.sh.
# shellcheck shell=bash

PROBE_CLASS=class=Velmora.Probe.FullScreen
# The line of NAME in wine's z-order, top first (0 when it is not shown).
stacked_at() { e2e_probe zorder | awk -F'\t' -v n="$1" '$1 == n { print NR; f = 1; exit } END { if (!f) print 0 }'; }
# The panel is below the (first) full-screen window, or not shown at all.
panel_below() {
  local panel probe
  panel=$(stacked_at Form1); probe=$(stacked_at "$PROBE_CLASS")
  ((probe > 0 && (panel == 0 || panel > probe)))
}
# The panel is shown, and below the full-screen window.
panel_shown_below() {
  local panel probe
  panel=$(stacked_at Form1); probe=$(stacked_at "$PROBE_CLASS")
  ((probe > 0 && panel > probe))
}
panel_above() {
  local panel probe
  panel=$(stacked_at Form1); probe=$(stacked_at "$PROBE_CLASS")
  ((panel > 0 && probe > 0 && panel < probe))
}
topmost_is() { [ "$(e2e_window_field topmost)" = "$1" ]; }
