// The tray menu as the user sees it and as it acts: its items, their ids, order and Czech
// captions, read back from the real menu that ff builds from its table, and the handler each
// item runs, recorded by a fake of the panel's actions as a chosen item reaches it (the menu's
// Click, which PopupMenu calls with the chosen id). The expected figures are written out here,
// never taken from the table under test: a row given another row's handler, id or caption
// fails. Needs a display, as every window does.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tray/ff.h"
#include "tray/tray_menu.h"

namespace velmora {
namespace {

// Records which of the menu's handlers ran, by what it does.
class RecordingActions final : public TrayMenuActions {
 public:
  std::vector<std::string> ran;

  void mnuTrayMove_Click() noexcept override { ran.push_back("info box"); }
  void mnuTraysetup_Click() noexcept override { ran.push_back("settings dialog"); }
  void mnuTrayMinimize_Click() noexcept override { ran.push_back("hide panel"); }
  void mnuTrayMaximize_Click() noexcept override { ran.push_back("show panel"); }
  void mnuTrayClose_Click() noexcept override { ran.push_back("close"); }
};

// The menu, top to bottom. A separator has id 0 and no caption.
struct ExpectedItem {
  int id;
  const wchar_t* caption;
  const char* runs;
};
constexpr ExpectedItem kExpectedMenu[] = {
    {301, L"&Info", "info box"},
    {302, L"&Nastevení", "settings dialog"},
    {303, L"&Hide", "hide panel"},
    {304, L"&Show", "show panel"},
    {0, nullptr, nullptr},
    {305, L"&Close", "close"},
};

class TrayMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    ff::Register(GetModuleHandleW(nullptr));
    ASSERT_TRUE(LoadFf(actions_));
    ASSERT_NE(GetFf().hWnd(), nullptr);
    ASSERT_NE(GetFf().mnuTray.Handle(), nullptr);
  }
  void TearDown() override { UnloadFf(); }

  RecordingActions actions_;
};

TEST_F(TrayMenu, OffersItsItemsInOrder) {
  const HMENU menu = GetFf().mnuTray.Handle();
  ASSERT_EQ(GetMenuItemCount(menu), static_cast<int>(std::size(kExpectedMenu)));
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    const ExpectedItem& expected = kExpectedMenu[i];
    wchar_t caption[64] = {};
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STRING;
    info.dwTypeData = caption;
    info.cch = 64;
    ASSERT_TRUE(GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info));
    if (expected.caption == nullptr) {
      EXPECT_TRUE(info.fType & MFT_SEPARATOR) << "item " << i;
    } else {
      EXPECT_FALSE(info.fType & MFT_SEPARATOR) << "item " << i;
      EXPECT_EQ(info.wID, static_cast<UINT>(expected.id)) << "item " << i;
      EXPECT_EQ(std::wstring(caption), expected.caption) << "item " << i;
    }
  }
  EXPECT_TRUE(actions_.ran.empty()) << "building the menu ran " << actions_.ran.front();
}

// Each item, chosen, runs its own handler once and no other; an id that is no item runs none.
TEST_F(TrayMenu, EachItemRunsItsOwnHandler) {
  for (const ExpectedItem& expected : kExpectedMenu) {
    if (expected.runs == nullptr) continue;
    actions_.ran.clear();
    GetFf().mnuTray.Click(static_cast<UINT>(expected.id));
    EXPECT_EQ(actions_.ran, std::vector<std::string>{expected.runs}) << "item " << expected.id;
  }
  for (const UINT stray : {0u, 300u, 101u}) {
    actions_.ran.clear();
    GetFf().mnuTray.Click(stray);
    EXPECT_TRUE(actions_.ran.empty()) << "id " << stray << " ran " << actions_.ran.front();
  }
}

// A script's "ff mnuTrayClose" reaches that item's id, and an id read from an open menu its
// name; anything else is no item.
TEST_F(TrayMenu, NamesAndIdsFindTheirItem) {
  const struct { const char* name; int id; } cases[] = {
      {"mnuTrayMove", 301},
      {"mnuTraysetup", 302},
      {"mnuTrayMinimize", 303},
      {"mnuTrayMaximize", 304},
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
