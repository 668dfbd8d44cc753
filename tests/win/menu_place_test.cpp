// Where the tray menu opens: at the pointer for a click, at the icon when the icon was chosen
// from the keyboard and the pointer is elsewhere.
#include <gtest/gtest.h>

#include "tray/menu_place.h"

namespace velmora {
namespace {

TEST(MenuPlace, OpensAtThePointerOrAtTheIcon) {
  constexpr RECT kIcon = {1800, 1040, 1824, 1064};  // middle 1812, 1052
  const struct {
    const char* what;
    POINT pointer;
    std::optional<RECT> icon;
    std::optional<POINT> at;  // none: at the pointer
  } cases[] = {
      {"a click: the pointer on the icon", {1810, 1050}, kIcon, std::nullopt},
      {"on the icon's top-left pixel", {1800, 1040}, kIcon, std::nullopt},
      {"the keyboard, the pointer far away", {200, 300}, kIcon, POINT{1812, 1052}},
      {"just past the icon's right edge", {1824, 1050}, kIcon, POINT{1812, 1052}},
      {"just below it", {1810, 1064}, kIcon, POINT{1812, 1052}},
      {"on a monitor to the left", {-900, 500}, kIcon, POINT{1812, 1052}},
      {"the shell cannot tell the icon (or it is in the overflow)", {200, 300}, std::nullopt,
       std::nullopt},
      {"an empty rectangle", {200, 300}, RECT{1800, 1040, 1800, 1040}, std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<POINT> at = MenuAtIcon(c.pointer, c.icon);
    ASSERT_EQ(at.has_value(), c.at.has_value()) << c.what;
    if (at) {
      EXPECT_EQ(at->x, c.at->x) << c.what;
      EXPECT_EQ(at->y, c.at->y) << c.what;
    }
  }
}

}  // namespace
}  // namespace velmora
