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

// The panel's place after a DPI change, and where the cursor then is on it.
struct PanelMove {
  RECT rect;
  POINT grab;
};
// Where the panel goes when its DPI changes from `oldDpi` to `newDpi` (WM_DPICHANGED): at the
// place Windows suggests, at the new DPI's size. In the panel's own drag (`dragging`, the cursor
// at `cursor` on the monitor `cursorMonitor`) it goes under the cursor by the grab offset
// `grab`, the cursor's distance from the panel's corner, scaled by new over old, and then onto
// the cursor's monitor with its larger part (LargerPartOn): a panel mostly on the other monitor
// would be given the old DPI back at the next move, and flip on every move through the edge.
// The new grab is where the cursor then is on the panel.
PanelMove PanelAfterDpiChange(const RECT& suggested, int oldDpi, int newDpi, bool dragging,
                              POINT cursor, POINT grab, const RECT& cursorMonitor) noexcept;

}  // namespace velmora
