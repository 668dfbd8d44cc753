#include "windows/text.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// The sources are compiled to code page 1250; the wide texts must be the Czech letters whatever
// the system's ANSI code page is.
TEST(Text, CodePage1250BecomesTheRightLetters) {
  EXPECT_EQ(WideFromText("Nastavení"), L"Nastaven\u00ED");
  EXPECT_EQ(WideFromText("Červená"), L"\u010Cerven\u00E1");
  EXPECT_EQ(WideFromText("Při startu přičítat"), L"P\u0159i startu p\u0159i\u010D\u00EDtat");
  EXPECT_EQ(WideFromText("\xE8"), L"\u010D");  // č
  EXPECT_EQ(WideFromText(""), L"");
}

TEST(Text, WideTextComesBackUnchanged) {
  for (const char* text : {"Hodnota v kilometrech :", "Vynuloavat", "žluťoučký kůň", "12a", ""}) {
    EXPECT_EQ(TextFromWide(WideFromText(text)), text);
  }
}

TEST(Text, EmbeddedNulAndControlCharactersSurvive) {
  const std::string text("a\r b\0c", 6);
  EXPECT_EQ(TextFromWide(WideFromText(text)), text);
}

}  // namespace
}  // namespace velmora
