// The tray menu as the user sees it: its items, their order and their Czech captions, read
// back from the real menu that ff builds from its table; and the table's names as the test
// probe looks them up. Needs a display, as every window does.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tray/ff.h"
#include "tray/tray_menu.h"

namespace velmora {
namespace {

TEST(TrayMenu, OffersItsItemsInOrder) {
  ASSERT_TRUE(ff::Register(GetModuleHandleW(nullptr)));
  ASSERT_TRUE(LoadFf());
  ff& form = GetFf();
  ASSERT_NE(form.hWnd(), nullptr);
  const HMENU menu = form.mnuTray.Handle();
  ASSERT_NE(menu, nullptr);

  const struct { const char* name; const wchar_t* caption; } expected[] = {
      {"mnuTrayMove", L"&Info"},
      {"mnuTraysetup", L"&Nastevení"},
      {"mnuTrayMinimize", L"&Hide"},
      {"mnuTrayMaximize", L"&Show"},
      {nullptr, nullptr},  // separator
      {"mnuTrayClose", L"&Close"},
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
      const TrayMenuText* item = FindTrayMenuText(expected[i].name);
      ASSERT_NE(item, nullptr) << expected[i].name;
      EXPECT_EQ(info.wID, static_cast<UINT>(item->id)) << "item " << i;
      EXPECT_EQ(std::wstring(caption), expected[i].caption) << "item " << i;
    }
  }
  UnloadFf();
}

// A script's "ff mnuTrayClose" reaches that item's id, and an id read from an open menu its
// name; anything else is no item.
TEST(TrayMenu, NamesAndIdsFindTheirItem) {
  const struct { const char* name; int id; } cases[] = {
      {"mnuTrayMove", 301},
      {"mnuTrayClose", 305},
      // Another case, a prefix, a control of another form, a separator's made-up name, nothing.
      {"mnutrayclose", 0},
      {"mnuTray", 0},
      {"Label1", 0},
      {"mnuTraySep", 0},
      {"", 0},
  };
  for (const auto& c : cases) {
    const TrayMenuText* item = FindTrayMenuText(std::string_view(c.name));
    EXPECT_EQ(item != nullptr ? item->id : 0, c.id) << c.name;
    if (c.id != 0) {
      ASSERT_NE(FindTrayMenuText(c.id), nullptr) << c.id;
      EXPECT_EQ(FindTrayMenuText(c.id)->name, c.name);
    }
  }
  EXPECT_EQ(FindTrayMenuText(0), nullptr);
  EXPECT_EQ(FindTrayMenuText(101), nullptr);  // Form1's Label1: not ff's
}

}  // namespace
}  // namespace velmora
