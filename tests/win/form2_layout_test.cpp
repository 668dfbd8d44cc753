// The settings dialog's layout as the program makes it: every control lies inside its page's
// frame (within the group box's border), every page and button inside the dialog, and no page
// runs under the row of Ok and Storno. A control added to a page that has no room for it, or a
// page grown without kForm2PageHeight, fails here.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "windows/control_ids.h"
#include "windows/form2.h"

namespace velmora {
namespace {

// The group box's border, in pixels at 96 dpi.
constexpr int kBorder = 2;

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

TEST(Form2Layout, EveryControlLiesInsideItsPageAndEveryPageInsideTheDialog) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  Form2::Register(instance);
  Frame::Register(instance);
  ASSERT_TRUE(LoadForm2());
  Form2& dialog = GetForm2();
  dialog.ShowDialog();  // makes the controls' windows
  ASSERT_NE(dialog.Command1.hWnd(), nullptr);

  RECT client = {};
  GetClientRect(dialog.hWnd(), &client);
  MapWindowPoints(dialog.hWnd(), nullptr, reinterpret_cast<POINT*>(&client), 2);
  const RECT buttonRow = ScreenRect(dialog.Command1.hWnd());
  for (HWND child : Children(dialog.hWnd())) {
    EXPECT_TRUE(Inside(ScreenRect(child), client, 0)) << Name(child) << " outside the dialog";
  }
  int pages = 0;
  for (const Frame* page : {&dialog.Frame1, &dialog.Frame2, &dialog.Frame3}) {
    ++pages;
    const RECT frame = ScreenRect(page->hWnd());
    EXPECT_LE(frame.bottom, buttonRow.top) << Name(page->hWnd()) << " runs under Ok";
    int controls = 0;
    for (HWND child : Children(page->hWnd())) {
      if (GetDlgCtrlID(child) == 0) continue;  // the group box, as large as the frame
      ++controls;
      EXPECT_TRUE(Inside(ScreenRect(child), frame, kBorder))
          << Name(child) << " outside its page " << Name(page->hWnd());
    }
    EXPECT_GT(controls, 0) << Name(page->hWnd());
  }
  EXPECT_EQ(pages, 3);
  UnloadForm2();
}

}  // namespace
}  // namespace velmora
