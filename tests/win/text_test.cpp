// Code page 1250 texts to the wide API and back.
#include "toolkit/text.h"

#include <gtest/gtest.h>

#include "odometer/cp1250.h"

namespace velmora {
namespace {

// The program's texts are in code page 1250; the wide texts must be the Czech letters whatever
// the system's ANSI code page is.
std::wstring Wide(std::string_view text) { return std::wstring(WideFromText(text).view()); }

TEST(Text, CodePage1250BecomesTheRightLetters) {
  EXPECT_EQ(Wide(CP1250("Nastavení")), L"Nastaven\u00ED");
  EXPECT_EQ(Wide(CP1250("Červená")), L"\u010Cerven\u00E1");
  EXPECT_EQ(Wide(CP1250("Při startu přičítat")), L"P\u0159i startu p\u0159i\u010D\u00EDtat");
  EXPECT_EQ(Wide("\xE8"), L"\u010D");  // č
  EXPECT_EQ(Wide(""), L"");
  // The wide API reads up to the terminating NUL.
  EXPECT_EQ(std::wstring(WideFromText("Hodnoty").c_str()), L"Hodnoty");
  EXPECT_EQ(*WideFromText("").c_str(), L'\0');
}

TEST(Text, WideTextComesBackUnchanged) {
  for (const char* text :
       {"Hodnota v kilometrech :", "Vynuloavat", CP1250("žluťoučký kůň"), "12a", ""}) {
    EXPECT_EQ(TextFromWide(WideFromText(text).view()), text);
  }
}

// Texts up to WideText::kShortLength characters are kept in the object, longer ones on the
// heap: both sides of the boundary come out whole and terminated.
TEST(Text, ShortAndLongTextsAreWhole) {
  for (const std::size_t length : {WideText::kShortLength - 1, WideText::kShortLength,
                                   WideText::kShortLength + 1, std::size_t{500}}) {
    const std::string text(length, '\x9A');  // š
    const WideText wide = WideFromText(text);
    EXPECT_EQ(wide.view(), std::wstring(length, L'\u0161')) << length;
    EXPECT_EQ(std::wstring(wide.c_str()), std::wstring(length, L'\u0161')) << length;
  }
}

// The compile-time conversion's table against the system's own code page 1250: each character
// the system reads from a byte converts back to that byte. (The system reads the bytes the code
// page leaves undefined as control characters U+0080..U+009F, which no text contains.)
TEST(Text, CompiledTextsUseTheSystemsCodePage1250) {
  for (int byte = 0x80; byte < 0x100; ++byte) {
    const std::wstring wide = Wide(std::string(1, static_cast<char>(byte)));
    ASSERT_EQ(wide.size(), 1u) << byte;
    if (wide[0] >= 0x80 && wide[0] <= 0x9F) continue;
    EXPECT_EQ(Cp1250Byte(wide[0]), byte) << byte;
  }
}

TEST(Text, EmbeddedNulAndControlCharactersSurvive) {
  const std::string text("a\r b\0c", 6);
  EXPECT_EQ(TextFromWide(WideFromText(text).view()), text);
}

}  // namespace
}  // namespace velmora
