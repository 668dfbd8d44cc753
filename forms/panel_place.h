// Where the panel and the dialog beside it go on the screen: the forms' placement rules.
#pragma once

#include "toolkit/geometry.h"

namespace velmora {

struct TwipsPoint {
  double left = 0;
  double top = 0;
};

// Where the panel goes: one pixel from the right edge of the screen and kPanelBottomMargin
// twips above its bottom edge. All lengths in twips.
TwipsPoint PanelCorner(double screenWidth, double screenHeight, double width, double height,
                       double twipsPerPixel);

// Where the panel of `width` x `height` pixels goes on a primary screen of `screenWidth` x
// `screenHeight` pixels whose work area (the screen less the taskbar) is `workArea`: in the
// corner of PanelCorner while that lies inside the work area, as on a screen without a taskbar
// or with a thin one; moved up and/or left just enough to lie inside it where a taskbar would
// cover it, and to the work area's left and top edges where the panel is larger than it.
PixelRect PanelPlace(int screenWidth, int screenHeight, int width, int height,
                     double twipsPerPixelX, double twipsPerPixelY, const PixelRect& workArea);

// Where the panel at `panel` goes when the desktop changes (another resolution, a monitor
// gone, the taskbar moved) and whenever it is shown: a panel the user has not dragged follows
// the work area to `corner` (PanelPlace); a dragged one keeps its place while any monitor holds
// part of it (`onAMonitor`), and comes back to `corner` when none does, as it would be lost
// off-screen.
PixelRect PanelAfterDesktopChange(const PixelRect& panel, bool dragged, bool onAMonitor,
                                  const PixelRect& corner);

// Where a window of the given size opens beside the panel: centred on the panel's column, just
// above it, or just below it when there is no room above; moved inside `workArea` where it
// would stick out (the left and top edges win). Never over the panel where the screen leaves
// room: the panel floats above every other window and would hide that part of it.
PixelRect BesidePanel(const PixelRect& panel, int width, int height, const PixelRect& workArea);

// Where the dialog of `width` x `height` goes that would stand at `left`, `top` (where it
// stands, or where Windows suggests after a DPI change): moved inside `workArea`, the work area
// of its monitor (the left and top edges win where it is larger); then, where it would lie under
// `panel`, moved the shortest way clear of it, just above, below, left or right of the panel,
// inside the work area; beside the panel (BesidePanel) where no way is. An empty `panel` (a
// hidden one) is kept clear of by nothing.
PixelRect DialogPlace(int left, int top, int width, int height, const PixelRect& panel,
                      const PixelRect& workArea);

}  // namespace velmora
