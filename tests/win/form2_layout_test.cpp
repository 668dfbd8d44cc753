// The settings dialog's layout as the program makes it, at each DPI a monitor may have (both
// faces of the program's font: the bitmap one at 96, the TrueType one above): every control lies
// inside its page's frame (within the group box's border), every page and button inside the
// dialog, no page runs under the row of Ok and Storno, and no static caption is cut by its
// control in the font it got. The dialog is laid out for each DPI by its own WM_DPICHANGED, as
// Windows sends it when the dialog reaches a monitor of that DPI, or at its show after a scale
// changed while it was hidden; its client area is the design's, in the frame of the caption
// Windows draws. A control added to a page that has no room for it, or a page grown without
// kForm2PageHeight, fails here.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "forms/design.h"
#include "forms/dialog_layout.h"
#include "forms/form2.h"
#include "system/dpi.h"
#include "tests/support/monitor_dpi_answer.h"
#include "tests/support/plain_panel.h"
#include "tests/support/settings_doubles.h"
#include "toolkit/control_ids.h"

namespace velmora {
namespace {

// The dialog on its own; the layout presses no button that would reach its settings.
testing::PlainPanel gPanel;

RECT ScreenRect(HWND window) {
  RECT r = {};
  GetWindowRect(window, &r);
  return r;
}

bool Inside(const RECT& inner, const RECT& outer, int margin) {
  return inner.left >= outer.left + margin && inner.top >= outer.top + margin &&
         inner.right <= outer.right - margin && inner.bottom <= outer.bottom - margin;
}

std::string Name(HWND window) {
  const std::string_view name = FindControlName(FormId::kForm2, GetDlgCtrlID(window));
  return name.empty() ? "a control without a name" : std::string(name);
}

std::vector<HWND> Children(HWND parent) {
  std::vector<HWND> children;
  for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    children.push_back(child);
  }
  return children;
}

bool IsCaption(HWND control) {
  for (const DialogItem& item : kDialogItems) {
    if (item.id == GetDlgCtrlID(control)) return item.kind == DialogItemKind::kCaption;
  }
  return false;
}

int FontHeight(HWND control) {
  LOGFONTW font = {};
  const auto handle = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
  if (handle == nullptr || GetObjectW(handle, sizeof font, &font) == 0) return 0;
  return font.lfHeight;
}

// What the design asks for at each DPI, worked out by hand rather than by the toolkit's
// formulas: the font is 8.25 pt, 8.25 * dpi / 72 pixels tall (a half rounds up, as Windows'
// MulDiv does: 16.5 is 17); the client area is the dialog's 4650 x 3645 twips at dpi / 1440
// pixels a twip (a half goes to the even neighbour, as every twip conversion of the program).
struct DesignAt {
  int dpi;
  int fontHeight;  // LOGFONT's lfHeight: the character height, negative
  SIZE client;
};
constexpr DesignAt kDesigns[] = {
    {96, -11, {310, 243}},  {120, -14, {388, 304}}, {144, -17, {465, 364}},
    {168, -19, {542, 425}}, {192, -22, {620, 486}}, {240, -28, {775, 608}},
};

class Form2Layout : public ::testing::TestWithParam<DesignAt> {
 protected:
  static void SetUpTestSuite() {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    Form2::Register(instance);
    Frame::Register(instance);
    ASSERT_TRUE(LoadForm2(gPanel));
    GetForm2().ShowDialog();  // makes the controls' windows
  }
  static void TearDownTestSuite() { UnloadForm2(); }
};

TEST_P(Form2Layout, AtEachDpiEveryControlFitsAndNoCaptionIsCut) {
  const int dpi = GetParam().dpi;
  Form2& dialog = GetForm2();
  ASSERT_NE(dialog.Command1.hWnd(), nullptr);

  // What Windows does on a move to a monitor of `dpi`: asks for the size, suggests a place.
  SIZE size = {};
  ASSERT_TRUE(SendMessageW(dialog.hWnd(), kGetDpiScaledSize, MAKEWPARAM(dpi, dpi),
                           reinterpret_cast<LPARAM>(&size)));
  const RECT suggested = {40, 30, 40 + size.cx, 30 + size.cy};
  SendMessageW(dialog.hWnd(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
               reinterpret_cast<LPARAM>(&suggested));
  const RECT window = ScreenRect(dialog.hWnd());
  EXPECT_EQ(window.left, suggested.left);
  EXPECT_EQ(window.top, suggested.top);

  RECT client = {};
  GetClientRect(dialog.hWnd(), &client);
  EXPECT_EQ(client.right, GetParam().client.cx) << "the client area's width";
  // The frame is sized for the caption Windows draws: Wine draws it at the system's size
  // whatever the DPI, and a frame sized for the new DPI's caption would hold a client area
  // taller than designed.
  EXPECT_EQ(client.bottom, GetParam().client.cy) << "the client area's height";
  MapWindowPoints(dialog.hWnd(), nullptr, reinterpret_cast<POINT*>(&client), 2);
  const int fontHeight = GetParam().fontHeight;
  const RECT buttonRow = ScreenRect(dialog.Command1.hWnd());
  for (HWND child : Children(dialog.hWnd())) {
    EXPECT_TRUE(Inside(ScreenRect(child), client, 0)) << Name(child) << " outside the dialog";
    const bool page = GetDlgCtrlID(child) == kIdFrame1 || GetDlgCtrlID(child) == kIdFrame2 ||
                      GetDlgCtrlID(child) == kIdFrame3;  // its group box has the font
    if (!page) {
      EXPECT_EQ(FontHeight(child), fontHeight) << Name(child) << " keeps another DPI's font";
    }
  }
  for (const Frame* page : {&dialog.Frame1, &dialog.Frame2, &dialog.Frame3}) {
    const RECT frame = ScreenRect(page->hWnd());
    EXPECT_LE(frame.bottom, buttonRow.top) << Name(page->hWnd()) << " runs under Ok";
    RECT room = PageRoom({frame.right - frame.left, frame.bottom - frame.top}, dpi);
    OffsetRect(&room, frame.left, frame.top);
    int controls = 0;
    for (HWND child : Children(page->hWnd())) {
      if (GetDlgCtrlID(child) == 0) {  // the group box, as large as the frame
        EXPECT_EQ(FontHeight(child), fontHeight) << Name(page->hWnd()) << "'s caption";
        continue;
      }
      ++controls;
      const RECT rect = ScreenRect(child);
      wchar_t windowClass[16] = {};
      GetClassNameW(child, windowClass, 16);
      const bool pushButton =
          lstrcmpiW(windowClass, L"Button") == 0 &&
          (GetWindowLongPtrW(child, GWL_STYLE) & BS_TYPEMASK) <= BS_DEFPUSHBUTTON;
      for (HWND other : Children(page->hWnd())) {
        RECT both = {};
        const RECT otherRect = ScreenRect(other);
        EXPECT_FALSE(pushButton && other != child && GetDlgCtrlID(other) != 0 &&
                     IntersectRect(&both, &rect, &otherRect))
            << "the button " << Name(child) << " covers " << Name(other);
      }
      EXPECT_TRUE(Inside(rect, room, 0))
          << Name(child) << " outside its page " << Name(page->hWnd());
      if (!IsCaption(child)) continue;
      const auto font = reinterpret_cast<HFONT>(SendMessageW(child, WM_GETFONT, 0, 0));
      const SIZE needs = StaticTextNeeds(child, font, rect.right - rect.left);
      EXPECT_LE(needs.cx, rect.right - rect.left) << Name(child) << " cut at the right";
      EXPECT_LE(needs.cy, rect.bottom - rect.top) << Name(child) << " loses a line";
    }
    EXPECT_GT(controls, 0) << Name(page->hWnd());
  }
}

// What Windows suggests on WM_DPICHANGED depends on its version: from 10 1703 the size the
// dialog gave for WM_GETDPISCALEDSIZE (per-monitor V2); before, the whole window scaled by new
// over old (V1), its caption and frame scaled too from 1607 (EnableNonClientDpiScaling) and
// never before. Whatever the suggestion, the dialog stands at its left and top with its own
// layout for the new DPI, in the frame of the caption Windows draws, and its client area holds
// the layout exactly: sized once, right.
TEST_F(Form2Layout, ADpiChangeTakesThePlaceSuggestedAndTheDialogsOwnSize) {
  HWND window = GetForm2().hWnd();
  // The dialog's own window size at `dpi` (FrameSize, as WM_GETDPISCALEDSIZE asks it).
  const auto own = [window](int dpi) {
    SIZE size = {};
    EXPECT_TRUE(SendMessageW(window, kGetDpiScaledSize, MAKEWPARAM(dpi, dpi),
                             reinterpret_cast<LPARAM>(&size)));
    return size;
  };
  const struct {
    const char* what;
    int oldDpi, newDpi;
    bool v2, nonClientScaled;
    bool firstShow;  // placed at the new DPI's size while its window still had 96
  } cases[] = {
      {"V2, 96 to 192", 96, 192, true, true, false},
      {"V2, 192 to 96", 192, 96, true, true, false},
      {"V1 scaling its frame (1607), 96 to 192", 96, 192, false, true, false},
      {"V1 scaling its frame (1607), 144 to 120", 144, 120, false, true, false},
      {"V1 without (8.1 to 1511), 96 to 192", 96, 192, false, false, false},
      {"V1 without (8.1 to 1511), 192 to 96", 192, 96, false, false, false},
      {"V1 without (8.1 to 1511), 96 to 144", 96, 144, false, false, false},
      // Created on the main monitor at 96, placed beside a panel on a monitor at 144 at its
      // size for 144: V1 suggests that size scaled once more.
      {"a first show on a 144 dpi monitor, V1", 96, 144, false, false, true},
      {"a first show on a 144 dpi monitor, V2", 96, 144, true, true, true},
  };
  for (const auto& c : cases) {
    // Where the dialog stood: its client area at the old DPI in a frame of the old DPI, or of
    // 96 where Windows scales no frame; or, at a first show, its size for the new DPI.
    const int frameDpi = c.nonClientScaled ? c.oldDpi : 96;
    const SIZE frame = {own(frameDpi).cx - DialogClientSize(frameDpi).cx,
                        own(frameDpi).cy - DialogClientSize(frameDpi).cy};
    const SIZE old = c.firstShow ? own(c.newDpi)
                                 : SIZE{DialogClientSize(c.oldDpi).cx + frame.cx,
                                        DialogClientSize(c.oldDpi).cy + frame.cy};
    const SIZE size = c.v2 ? own(c.newDpi)
                           : SIZE{MulDiv(old.cx, c.newDpi, c.oldDpi),
                                  MulDiv(old.cy, c.newDpi, c.oldDpi)};
    const RECT suggested = {200, 150, 200 + size.cx, 150 + size.cy};
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(c.newDpi, c.newDpi),
                 reinterpret_cast<LPARAM>(&suggested));
    const RECT placed = ScreenRect(window);
    EXPECT_EQ(placed.left, suggested.left) << c.what;
    EXPECT_EQ(placed.top, suggested.top) << c.what;
    // The client area is the design's at the new DPI, from the literal figures above, in the
    // frame of the caption Windows draws (Wine's at the system's size).
    const DesignAt* design = std::find_if(std::begin(kDesigns), std::end(kDesigns),
                                          [&c](const DesignAt& d) { return d.dpi == c.newDpi; });
    ASSERT_NE(design, std::end(kDesigns)) << c.what;
    RECT client = {};
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, design->client.cx) << c.what << ": the client area's width";
    EXPECT_EQ(client.bottom, design->client.cy) << c.what << ": the client area's height";
  }
}

// A DPI change leaves the dialog inside its monitor's work area, unless it comes in the user's
// own move of the dialog (the system's move loop): there Windows' place, under the cursor,
// stands, and the user may drop the dialog across the edge.
TEST_F(Form2Layout, ADpiChangeKeepsTheDialogInsideTheWorkAreaButNotInTheUsersMove) {
  HWND window = GetForm2().hWnd();
  RECT work = {};
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
  SIZE size = {};
  ASSERT_TRUE(SendMessageW(window, kGetDpiScaledSize, MAKEWPARAM(96, 96),
                           reinterpret_cast<LPARAM>(&size)));
  const RECT suggested = {work.right - 100, 50, work.right - 100 + size.cx, 50 + size.cy};
  for (const bool userMoves : {true, false}) {
    if (userMoves) SendMessageW(window, WM_ENTERSIZEMOVE, 0, 0);
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(96, 96), reinterpret_cast<LPARAM>(&suggested));
    if (userMoves) SendMessageW(window, WM_EXITSIZEMOVE, 0, 0);
    const RECT placed = ScreenRect(window);
    EXPECT_EQ(placed.left, userMoves ? suggested.left : work.right - (placed.right - placed.left))
        << (userMoves ? "in the user's move" : "after it");
    EXPECT_EQ(placed.top, 50);
  }
}

// A scale changed while the dialog was hidden sends it no WM_DPICHANGED: shown again, it is laid
// out for its monitor's DPI (the lookup answers it), in a frame for the caption Windows still
// draws at the window's own DPI (Wine's: the system's). A frame sized for the monitor's caption
// instead leaves the client area off by the caption's change: taller here, and on Windows, from
// 192 dpi to 96, short by the row of Ok and Storno.
TEST_F(Form2Layout, ShownAfterAScaleChangedWhileHiddenItHoldsTheDesignsClientArea) {
  Form2& dialog = GetForm2();
  for (const DesignAt& design : {kDesigns[4], kDesigns[2], kDesigns[5], kDesigns[0]}) {
    SCOPED_TRACE("the monitor now at " + std::to_string(design.dpi) + " dpi");
    const testing::MonitorDpiAnswer monitor(design.dpi);
    dialog.Hide();
    dialog.ShowDialog();
    RECT client = {};
    GetClientRect(dialog.hWnd(), &client);
    EXPECT_EQ(client.right, design.client.cx) << "the client area's width";
    EXPECT_EQ(client.bottom, design.client.cy) << "the client area's height";
    EXPECT_EQ(FontHeight(dialog.Command1.hWnd()), design.fontHeight);
  }
}

INSTANTIATE_TEST_SUITE_P(Dpis, Form2Layout, ::testing::ValuesIn(kDesigns),
                         [](const ::testing::TestParamInfo<DesignAt>& info) {
                           return "Dpi" + std::to_string(info.param.dpi);
                         });

// A caption cut by its control's font is given room: wider first, up to the page's edge or the
// next control to its right (to its left too for a word longer than that), then further lines
// down to the next control below or the page's bottom, moving that control down where the page
// has room under it; a control never covers another. Captions that fit are left as designed.
class FakeCaptions final : public CaptionMeasure {
 public:
  // Control `id`'s text: `words` words, each `wordWidth` pixels wide and `line` pixels tall.
  struct Text {
    int id;
    int words;
    int wordWidth;
    int line;
  };
  explicit FakeCaptions(std::vector<Text> texts) : texts_(std::move(texts)) {}
  SIZE Needs(int id, int width) const override {
    for (const Text& text : texts_) {
      if (text.id != id) continue;
      const int perLine = width / text.wordWidth > 0 ? width / text.wordWidth : 1;
      const int lines = (text.words + perLine - 1) / perLine;
      const int widest = (text.words < perLine ? text.words : perLine) * text.wordWidth;
      return {widest, lines * text.line};
    }
    return {0, 0};  // fits
  }

 private:
  std::vector<Text> texts_;
};

RECT PlacedRect(const PlacedItems& placed, int id) {
  for (const PlacedItem& item : placed) {
    if (item.id == id) return item.rect;
  }
  return {};
}

void ExpectRect(const RECT& got, const RECT& expected) {
  EXPECT_EQ(got.left, expected.left);
  EXPECT_EQ(got.top, expected.top);
  EXPECT_EQ(got.right, expected.right);
  EXPECT_EQ(got.bottom, expected.bottom);
}

TEST(Form2LayoutRule, ACutCaptionGrowsWiderThenDownWithoutCoveringAnother) {
  const RECT label7 = PixelsAt(DialogDesign(kIdForm2Label7), 96);  // 103 x 14, "Hodnoty"
  const RECT label4 = PixelsAt(DialogDesign(kIdForm2Label4), 96);  // beside Label5
  const RECT label6 = PixelsAt(DialogDesign(kIdForm2Label6), 96);  // under Label5
  const RECT label5 = PixelsAt(DialogDesign(kIdForm2Label5), 96);
  const RECT hodnotapx = PixelsAt(DialogDesign(kIdHodnotapx), 96);  // under Label7
  const RECT page = PixelsAt(DialogDesign(kIdFrame3), 96);
  const RECT room = PageRoom({page.right - page.left, page.bottom - page.top}, 96);
  const struct {
    const char* what;
    FakeCaptions::Text text;
    RECT expected;
  } cases[] = {
      {"a caption that fits keeps its place", {kIdForm2Label7, 3, 30, 13}, label7},
      {"one line too many: wider, to the page's edge, and no taller",
       {kIdForm2Label7, 5, 30, 13},
       {label7.left, label7.top, room.right, label7.bottom}},
      {"a word longer than the control: just as wide as the word",
       {kIdForm2Label7, 1, 150, 13},
       {label7.left, label7.top, label7.left + 150, label7.bottom}},
      {"a word longer than the room to the right: the room to the left too",
       {kIdForm2Label6, 1, 115, 13},
       {room.right - 115, label6.top, room.right, label6.top + 13}},
      {"still a line too many at the page's edge: a line more, as far as the next control",
       {kIdForm2Label7, 40, 30, 13},
       {label7.left, label7.top, room.right, hodnotapx.top}},
      {"no room to the right (Label5 touches it): the further lines it needs",
       {kIdForm2Label4, 16, 30, 13},
       {label4.left, label4.top, label4.right, label4.top + 4 * 13}},
      {"further lines end at the page's room",
       {kIdForm2Label4, 40, 30, 13},
       {label4.left, label4.top, label4.right, room.bottom}},
      {"wider to the page's edge, then further lines down to the control below",
       {kIdForm2Label5, 30, 30, 13},
       {label5.left, label5.top, room.right, label6.top}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const PlacedItems placed = DialogLayout(96, FakeCaptions({c.text}));
    const RECT got = PlacedRect(placed, c.text.id);
    ExpectRect(got, c.expected);
  }
  // Six lines for Label5 where the contact line under it has room to go down: it goes down by
  // what Label5 needs and keeps its size.
  const PlacedItems placed = DialogLayout(96, FakeCaptions({{kIdForm2Label5, 24, 30, 13}}));
  const LONG bottom = label5.top + 6 * 13;
  ExpectRect(PlacedRect(placed, kIdForm2Label5), {label5.left, label5.top, room.right, bottom});
  ExpectRect(PlacedRect(placed, kIdForm2Label6),
             {label6.left, bottom, label6.right, bottom + label6.bottom - label6.top});
}

}  // namespace
}  // namespace velmora
