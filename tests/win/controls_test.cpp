// The toolkit's controls before and after their windows exist, and a held label: what a window
// is given and what the repaint counter counts. Needs a display, as every window does.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "forms/design.h"
#include "toolkit/constants.h"
#include "toolkit/toolkit.h"

namespace velmora {
namespace {

constexpr Layout kPlace = {0, 0, 1500, 300};

std::wstring WindowText(HWND window) {
  wchar_t text[64] = {};
  GetWindowTextW(window, text, 64);
  return text;
}

// A hidden top-level window to hold the controls.
class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    parent_ = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(parent_, nullptr);
  }
  void TearDown() override { DestroyWindow(parent_); }
  HWND parent_ = nullptr;
};

TEST_F(ControlsTest, ControlsHoldTheirStateUntilTheirWindowsAreMade) {
  CheckBox check;
  TextBox text;
  check.SetValue(1);
  check.SetVisible(false);
  text.SetText("12,5");
  EXPECT_EQ(check.Value(), 1);
  EXPECT_EQ(text.Text(), "12,5");

  ASSERT_TRUE(check.Create(parent_, 1, kPlace, "Check", BoxSide::kLeft, nullptr));
  ASSERT_TRUE(text.Create(parent_, 2, kPlace, 3, 0, nullptr));
  EXPECT_EQ(SendMessageW(check.hWnd(), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(GetWindowLongW(check.hWnd(), GWL_STYLE) & WS_VISIBLE, 0);
  EXPECT_NE(GetWindowLongW(text.hWnd(), GWL_STYLE) & WS_VISIBLE, 0);
  EXPECT_EQ(WindowText(text.hWnd()), L"12,5");

  // From now on the windows hold them.
  SendMessageW(check.hWnd(), BM_SETCHECK, BST_UNCHECKED, 0);
  SetWindowTextW(text.hWnd(), L"7");
  EXPECT_EQ(check.Value(), 0);
  EXPECT_EQ(text.Text(), "7");
}

TEST_F(ControlsTest, AHeldLabelPutsOnlyItsLatestTextOnItsWindow) {
  Label label;
  label.SetCaption("kept");  // no window yet: nothing to set
  const unsigned long before = Label::Repaints();
  ASSERT_TRUE(label.Create(parent_, 3, kPlace, label.Caption(), SS_CENTER, nullptr));
  EXPECT_EQ(WindowText(label.hWnd()), L"kept");
  EXPECT_EQ(Label::Repaints(), before);

  label.Hold(true);
  label.SetCaption("1");
  label.SetCaption("2");
  EXPECT_EQ(label.Caption(), "2");
  EXPECT_EQ(WindowText(label.hWnd()), L"kept");
  EXPECT_EQ(Label::Repaints(), before);

  label.Hold(false);
  EXPECT_EQ(WindowText(label.hWnd()), L"2");
  EXPECT_EQ(Label::Repaints(), before + 1);
  label.Hold(false);
  label.SetCaption("2");
  EXPECT_EQ(Label::Repaints(), before + 1);
  label.SetCaption("3");
  EXPECT_EQ(WindowText(label.hWnd()), L"3");
  EXPECT_EQ(Label::Repaints(), before + 2);

  // Held with nothing new, let go: nothing to set.
  label.Hold(true);
  label.Hold(false);
  EXPECT_EQ(Label::Repaints(), before + 2);
}

// A colour box paints its tint with dark digits on it, whatever text colour the device context
// came with: white, as the system's window text of a dark high-contrast theme, would vanish on
// the pastel tint.
TEST_F(ControlsTest, ATextBoxPaintsDarkTextOnItsTint) {
  TextBox box;
  ASSERT_TRUE(box.Create(parent_, 1, kPlace, 3, kTintBlue, nullptr));
  HDC dc = CreateCompatibleDC(nullptr);
  ASSERT_NE(dc, nullptr);
  SetTextColor(dc, RGB(255, 255, 255));
  SetBkColor(dc, RGB(0, 0, 0));
  EXPECT_NE(box.Paint(dc), nullptr);
  EXPECT_EQ(GetBkColor(dc), kTintBlue);
  EXPECT_EQ(GetTextColor(dc), kTintTextColor);
  DeleteDC(dc);
}

}  // namespace
}  // namespace velmora
