// The panel's size and the places of its labels and mouse area at a DPI: the designer's twips
// made pixels at the DPI of the panel's monitor, each label ending at the panel's edge.
#pragma once

#include <windows.h>

namespace velmora {

struct PanelLayout {
  SIZE size;  // the panel's window, borderless: its client area too
  RECT label1;
  RECT er;
  RECT lableth;
  RECT labelkm;
  RECT image1;  // the mouse area that drags the panel
};

PanelLayout PanelLayoutAt(int dpi) noexcept;

// `rect` moved just far enough for `monitor` to hold more than half of it, the larger part in
// each direction and of its area: Windows gives a window the DPI of the monitor that holds most
// of it. A rect already so, or one larger than the monitor in a direction, stays in it.
RECT LargerPartOn(const RECT& rect, const RECT& monitor) noexcept;

// A monitor as the drag sees it: its rectangle and its DPI.
struct MonitorView {
  RECT rect;
  int dpi;
};

// Where the panel of the size of `wanted` goes in its own drag, `wanted` being the place under
// the cursor by the grab: there, unless most of it would lie on a monitor (`wantedMonitor`) of
// another DPI than the cursor's (`cursorMonitor`). Windows would then give the panel that DPI
// while the cursor is still on the other monitor, and the next move give it back: instead the
// panel goes just far enough onto the cursor's monitor (LargerPartOn), and its DPI changes once
// the cursor crosses.
RECT PanelInDrag(const RECT& wanted, const MonitorView& cursorMonitor,
                 const MonitorView& wantedMonitor) noexcept;
// PanelInDrag with the monitors there are now, the cursor at `cursor`.
RECT PanelInDragOnScreen(const RECT& wanted, POINT cursor) noexcept;
// The rectangle of the monitor under `point`, or of the nearest one.
RECT MonitorRectAt(POINT point) noexcept;

// The panel's place after a DPI change in its own drag, and where the cursor then is on it.
struct PanelMove {
  RECT rect;
  POINT grab;
};
// Where the panel goes when its DPI changes from `oldDpi` to `newDpi` (WM_DPICHANGED) in its own
// drag, the cursor at `cursor` on the monitor `cursorMonitor`: under the cursor by the grab
// offset `grab`, the cursor's distance from the panel's corner, scaled by new over old, at the
// new DPI's size, and then onto the cursor's monitor with its larger part (LargerPartOn): a
// panel mostly on the other monitor would be given the old DPI back at the next move, and flip
// on every move through the edge. The new grab is where the cursor then is on the panel.
// Windows' suggested place does not count: it may lie mostly on the old monitor.
PanelMove PanelAfterDpiChange(int oldDpi, int newDpi, POINT cursor, POINT grab,
                              const RECT& cursorMonitor) noexcept;

// Where the panel at `panel` goes at `size` after a change that is not its own drag: its
// monitor's scale changed, a monitor came or went, a work area changed. From `from` (the left
// and top Windows suggests, else where it stands) it goes wholly inside `workArea`, the work area
// of the monitor that holds most of it, whose DPI it takes; an edge of that work area it was
// flush against (or past) it stays flush against at the new size, the left and top edges first.
// Wholly on that monitor it is given no other DPI, so a change ends there, not in a flip between
// two monitors. A panel larger than the work area lies at its left and top.
RECT PanelKeptOnItsMonitor(const RECT& panel, POINT from, SIZE size,
                           const RECT& workArea) noexcept;
// The work area of the monitor that holds most of `rect`, or of the nearest one.
RECT WorkAreaHolding(const RECT& rect) noexcept;

}  // namespace velmora
