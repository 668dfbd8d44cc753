// The tray menu as the user sees it: its items, their order and their Czech captions, read
// back from the real menu that ff builds. Needs a display, as every window does.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tray/ff.h"
#include "windows/control_ids.h"

namespace velmora {
namespace {

TEST(TrayMenu, OffersItsItemsInOrder) {
  ASSERT_TRUE(ff::Register(GetModuleHandleW(nullptr)));
  ASSERT_TRUE(LoadFf());
  ff& form = GetFf();
  ASSERT_NE(form.hWnd(), nullptr);
  const HMENU menu = form.mnuTray.Handle();
  ASSERT_NE(menu, nullptr);

  const struct { UINT id; const wchar_t* caption; } expected[] = {
      {kIdMnuTrayMove, L"&Info"},
      {kIdMnuTraysetup, L"&Nastevení"},
      {kIdMnuTrayMinimize, L"&Hide"},
      {kIdMnuTrayMaximize, L"&Show"},
      {0, nullptr},  // separator
      {kIdMnuTrayClose, L"&Close"},
  };
  ASSERT_EQ(GetMenuItemCount(menu), static_cast<int>(std::size(expected)));
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    wchar_t caption[64] = {};
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STRING;
    info.dwTypeData = caption;
    info.cch = 64;
    ASSERT_TRUE(GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info));
    if (expected[i].caption == nullptr) {
      EXPECT_TRUE(info.fType & MFT_SEPARATOR) << "item " << i;
    } else {
      EXPECT_EQ(info.wID, expected[i].id) << "item " << i;
      EXPECT_EQ(std::wstring(caption), expected[i].caption) << "item " << i;
    }
  }
  UnloadFf();
}

}  // namespace
}  // namespace velmora
