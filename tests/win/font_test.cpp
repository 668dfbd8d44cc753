// The program's font face by the screen's dpi: the bitmap face where it is drawn as designed,
// the TrueType one of the same design above, and the bitmap face again where that is missing.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "toolkit/toolkit.h"

namespace velmora {
namespace {

std::wstring gAskedFor;

bool Installed(const wchar_t* face) {
  gAskedFor = face;
  return true;
}

bool Missing(const wchar_t* face) {
  gAskedFor = face;
  return false;
}

TEST(FormFontFace, BitmapAt96DpiTrueTypeAboveUnlessMissing) {
  const struct {
    int dpi;
    bool (*installed)(const wchar_t*);
    const wchar_t* face;
  } cases[] = {
      {96, Installed, L"MS Sans Serif"},
      {120, Installed, L"Microsoft Sans Serif"},  // 125 %
      {144, Installed, L"Microsoft Sans Serif"},  // 150 %
      {120, Missing, L"MS Sans Serif"},
      {144, Missing, L"MS Sans Serif"},
  };
  for (const auto& c : cases) {
    gAskedFor.clear();
    EXPECT_EQ(std::wstring(FormFontFace(c.dpi, c.installed)), c.face) << c.dpi;
    // Only above 96 dpi is the system asked, and then for the TrueType face.
    EXPECT_EQ(gAskedFor, c.dpi > 96 ? L"Microsoft Sans Serif" : L"") << c.dpi;
  }
}

}  // namespace
}  // namespace velmora
