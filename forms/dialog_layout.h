// Where the settings dialog's controls go at a DPI. Twips are where the layout starts (the
// designer's sizes); at the DPI of the dialog's monitor they become pixels, and a static caption
// that the font its control got would cut is given room: wider first, then further lines,
// within its page and without covering another control. Pure but for the measuring, which the
// dialog does with its controls' font and a test with a font of its own or a fake.
#pragma once

#include <windows.h>

#include <array>
#include <iterator>

#include "forms/design.h"
#include "toolkit/control_ids.h"
#include "toolkit/toolkit.h"

namespace velmora {

enum class DialogItemKind {
  kPlain,    // keeps its designed size
  kCaption,  // a static caption: grows where its text would be cut
  kLine,     // a line one pixel across, whatever the DPI
};

struct DialogItem {
  int id;
  int parent;  // 0 for the dialog itself, else the id of its page (a frame)
  Layout design;  // twips, in the parent's client area
  DialogItemKind kind;
};

inline constexpr DialogItemKind kPlainItem = DialogItemKind::kPlain;
inline constexpr DialogItemKind kCaptionItem = DialogItemKind::kCaption;
inline constexpr DialogItemKind kLineItem = DialogItemKind::kLine;

// Every control of the dialog, each page before its controls.
inline constexpr DialogItem kDialogItems[] = {
    {kIdCommand3, 0, {120, 60, 975, 315}, kPlainItem},
    {kIdCommand4, 0, {1125, 60, 975, 315}, kPlainItem},
    {kIdCommand5, 0, {2145, 60, 975, 315}, kPlainItem},
    {kIdFrame1, 0, {120, 495, kForm2PageWidth, kForm2PageHeight}, kPlainItem},
    {kIdCheck1, kIdFrame1, {180, 345, 1935, 570}, kPlainItem},
    {kIdCheck2, kIdFrame1, {2385, 345, 1650, 570}, kPlainItem},
    {kIdText1, kIdFrame1, {255, 1395, 525, 315}, kPlainItem},
    {kIdText2, kIdFrame1, {885, 1395, 525, 315}, kPlainItem},
    {kIdText3, kIdFrame1, {1515, 1395, 525, 315}, kPlainItem},
    {kIdText4, kIdFrame1, {2430, 1395, 525, 315}, kPlainItem},
    {kIdText5, kIdFrame1, {3060, 1395, 525, 315}, kPlainItem},
    {kIdText6, kIdFrame1, {3690, 1395, 525, 315}, kPlainItem},
    {kIdCommand7, kIdFrame1, {2010, 1785, 375, 315}, kPlainItem},
    {kIdLine1, kIdFrame1, {2235, 240, 0, 765}, kLineItem},
    {kIdLine2, kIdFrame1, {2250, 255, 0, 765}, kLineItem},
    {kIdForm2Label1, kIdFrame1, {690, 1140, 1110, 240}, kCaptionItem},
    {kIdForm2Label2, kIdFrame1, {2865, 1140, 1110, 240}, kCaptionItem},
    {kIdShape1, kIdFrame1, {300, 1800, 1620, 255}, kPlainItem},
    {kIdShape2, kIdFrame1, {2490, 1800, 1620, 255}, kPlainItem},
    {kIdStartWithWindows, kIdFrame1, {180, 2190, 4000, 255}, kPlainItem},
    {kIdFrame2, 0, {105, kForm2LowestPageTop, kForm2PageWidth, kForm2PageHeight}, kPlainItem},
    {kIdForm2Label3, kIdFrame2, {120, 270, 4125, 705}, kCaptionItem},
    {kIdForm2Label4, kIdFrame2, {75, 1110, 2130, 675}, kCaptionItem},
    {kIdForm2Label5, kIdFrame2, {2205, 1005, 2130, 975}, kCaptionItem},
    {kIdForm2Label6, kIdFrame2, {2685, 2010, 1605, 180}, kCaptionItem},
    {kIdFrame3, 0, {105, 525, kForm2PageWidth, kForm2PageHeight}, kPlainItem},
    {kIdForm2Label7, kIdFrame3, {225, 300, 1545, 210}, kCaptionItem},
    {kIdHodnotapx, kIdFrame3, {150, 540, 4050, 390}, kPlainItem},
    {kIdForm2Label8, kIdFrame3, {225, 915, 1755, 285}, kCaptionItem},
    {kIdHodnotakm, kIdFrame3, {180, 1185, 4050, 390}, kPlainItem},
    {kIdCommand6, kIdFrame3, {1500, 1845, 1395, 315}, kPlainItem},
    {kIdCommand1, 0, {2715, kForm2ButtonRowTop, 870, kForm2ButtonHeight}, kPlainItem},
    {kIdCommand2, 0, {3630, kForm2ButtonRowTop, 870, kForm2ButtonHeight}, kPlainItem},
};
// The designed layout of control `id`; an id the table lacks is a mistake of the caller, and gets
// an empty layout.
Layout DialogDesign(int id) noexcept;

// How much room a caption needs, measured as its static control draws it (DrawText with
// DT_CALCRECT | DT_WORDBREAK at the control's width): the rectangle's width too, which grows
// past `width` for a word longer than it.
class CaptionMeasure {
 public:
  virtual SIZE Needs(int id, int width) const = 0;

 protected:
  ~CaptionMeasure() = default;
};

struct PlacedItem {
  int id;
  int parent;
  RECT rect;  // pixels, in the parent's client area
};
// One for each of kDialogItems, in its order.
using PlacedItems = std::array<PlacedItem, std::size(kDialogItems)>;

// The dialog's client size at `dpi`.
SIZE DialogClientSize(int dpi) noexcept;
// The room for controls inside a page of `page` size: within the group box's border.
RECT PageRoom(SIZE page, int dpi) noexcept;

// Every item of kDialogItems at `dpi`, captions grown as `measure` asks.
PlacedItems DialogLayout(int dpi, const CaptionMeasure& measure);

}  // namespace velmora
