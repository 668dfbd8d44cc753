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

// Where the panel goes when its DPI changes from `oldDpi` to `newDpi` (WM_DPICHANGED): at the
// place Windows suggests, at the new DPI's size; in the panel's own drag (`dragging`, the cursor
// at `cursor`) the grab offset `grab`, the cursor's distance from the panel's corner, is scaled
// by new over old and the panel put under the cursor by it, so the grabbed point stays under the
// cursor and the panel does not flip back over the monitors' edge.
struct PanelMove {
  RECT rect;
  POINT grab;
};
PanelMove PanelAfterDpiChange(const RECT& suggested, int oldDpi, int newDpi, bool dragging,
                              POINT cursor, POINT grab) noexcept;

}  // namespace velmora
