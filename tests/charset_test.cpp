// The program's Czech texts are stored in code page 1250, the encoding the settings file and
// the ANSI window functions use; the sources are UTF-8 and CP1250("…") converts them while
// compiling.
#include "odometer/cp1250.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace velmora {
namespace {

TEST(Charset, CzechLettersReachTheProgramInCodePage1250) {
  const char* text = CP1250("č");
  ASSERT_EQ(std::strlen(text), 1u);
  EXPECT_EQ(static_cast<unsigned char>(text[0]), 0xE8);
  EXPECT_EQ(static_cast<unsigned char>(CP1250("ř")[0]), 0xF8);
  EXPECT_EQ(static_cast<unsigned char>(CP1250("Č")[0]), 0xC8);
}

// Every letter of Czech, and the punctuation a Czech text may use, with its byte in the code
// page's published table.
TEST(Charset, EveryCzechLetterHasItsByte) {
  EXPECT_EQ(std::string(CP1250("ěščřžýáíéůúťďňóĚŠČŘŽÝÁÍÉŮÚŤĎŇÓ")),
            "\xEC\x9A\xE8\xF8\x9E\xFD\xE1\xED\xE9\xF9\xFA\x9D\xEF\xF2\xF3"
            "\xCC\x8A\xC8\xD8\x8E\xDD\xC1\xCD\xC9\xD9\xDA\x8D\xCF\xD2\xD3");
  EXPECT_EQ(std::string(CP1250("„“–…€§°×")), "\x84\x93\x96\x85\x80\xA7\xB0\xD7");
  EXPECT_EQ(std::string(CP1250("Ok, 0,35 mm\r\n")), "Ok, 0,35 mm\r\n");
  EXPECT_EQ(std::string(CP1250("")), "");
}

// The length first, then the bytes: a text is whole, ends where its NUL is, and a character the
// code page lacks or a broken UTF-8 sequence is refused (CP1250("…") then stops the build).
TEST(Charset, LengthCountsCharactersAndRefusesTheRest) {
  struct Case {
    const char* utf8;
    std::size_t length;
  };
  const Case cases[] = {
      {"", 0},
      {"Hodnoty", 7},
      {"Nastavení", 9},
      {"Při startu přičítat k minulé hodnotě", 36},
      {"\xC2\xA0", 1},          // no-break space, two bytes
      {"\xE2\x82\xAC", 1},      // euro sign, three bytes
      {"\xC3\xB1", kNotCp1250},  // ñ: not in the code page
      {"\xE2\x82\xBD", kNotCp1250},  // ruble sign: not in the code page
      {"\xF0\x9F\x98\x80", kNotCp1250},  // beyond U+FFFF
      {"\xC4", kNotCp1250},              // cut short
      {"\xC4" "A", kNotCp1250},          // continuation missing
      {"\x8D", kNotCp1250},              // continuation without a lead
      {"\xC1\x81", kNotCp1250},          // overlong "A"
      {"\xE0\x81\x81", kNotCp1250},      // overlong "A" in three bytes
  };
  for (const Case& c : cases) EXPECT_EQ(Cp1250Length(c.utf8), c.length) << c.utf8;

  constexpr auto kText = ToCp1250<3>("č\xC3\xB1");
  EXPECT_EQ(std::string(kText.text), "\xE8?");
  // A buffer shorter than the text keeps its NUL.
  EXPECT_EQ(std::string(ToCp1250<3>("žluťoučký").text), "\x9El");
}

// The table is the code page's: every character in it comes back to its own byte, and the
// bytes the code page leaves undefined have no character.
TEST(Charset, TableMapsEachByteBack) {
  for (int byte = 0; byte < 0x100; ++byte) {
    const char16_t character = byte < 0x80 ? char16_t(byte) : kCp1250UpperHalf[byte - 0x80];
    if (character == 0 && byte != 0) {
      EXPECT_TRUE(byte == 0x81 || byte == 0x83 || byte == 0x88 || byte == 0x90 || byte == 0x98)
          << byte;
      continue;
    }
    EXPECT_EQ(Cp1250Byte(character), byte) << byte;
  }
  EXPECT_EQ(Cp1250Byte(0x81), -1);
  EXPECT_EQ(Cp1250Byte(0x0416), -1);  // Cyrillic Zhe
}

}  // namespace
}  // namespace velmora
