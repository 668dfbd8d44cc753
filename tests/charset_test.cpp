// The program's Czech texts are stored in code page 1250, the encoding the settings file and
// the ANSI window functions use; the sources are UTF-8 and CP1250("…") converts them while
// compiling.
#include "odometer/cp1250.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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
      {"Nastaven\xC3\xAD", 9},           // Nastavení
      {"Modr\xC3\xA1", 5},               // Modrá
      {"\xC2\xA0", 1},                   // no-break space, two bytes
      {"\xE2\x82\xAC", 1},               // euro sign, three bytes
      {"\xC3\xB1", kNotCp1250},          // ñ: not in the code page
      {"\xE2\x82\xBD", kNotCp1250},      // ruble sign: not in the code page
      {"\xF0\x9F\x98\x80", kNotCp1250},  // beyond U+FFFF
      {"\xC4", kNotCp1250},              // cut short
      {"\xC4\x41", kNotCp1250},          // continuation missing ("A" instead)
      {"\x8D", kNotCp1250},              // continuation without a lead
      {"\xC1\x81", kNotCp1250},          // overlong "A"
      {"\xE0\x81\x81", kNotCp1250},      // overlong "A" in three bytes
  };
  for (const Case& c : cases) EXPECT_EQ(Cp1250Length(c.utf8), c.length) << c.utf8;

  constexpr auto kText = ToCp1250<3>("\xC4\x8D\xC3\xB1");  // čñ
  EXPECT_EQ(std::string(kText.text), "\xE8?");
  // A buffer shorter than the text keeps its NUL.
  EXPECT_EQ(std::string(ToCp1250<3>("\xC5\xBElu\xC5\xA5").text), "\x9El");  // žluť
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

// The narrow string literals of a C++ source that hold a byte beyond ASCII and are not the
// argument of CP1250(…) or of TrayCaptionOf(…), the tray menu table's conversion while
// compiling: such a text would reach the program in UTF-8. Comments, character
// literals and wide literals (L"…", u"…") are left alone.
std::vector<std::string> UnconvertedTexts(const std::string& source) {
  std::vector<std::string> found;
  std::string word;          // the identifier or number read last
  std::size_t word_end = 0;  // where it ended: a literal right there has it as its prefix
  bool in_cp1250 = false;    // after a converting call's "(", until a token that is not a literal
  std::size_t i = 0;
  while (i < source.size()) {
    const char c = source[i];
    if (source.compare(i, 2, "//") == 0) {
      i = std::min(source.find('\n', i), source.size());
    } else if (source.compare(i, 2, "/*") == 0) {
      i = std::min(source.find("*/", i + 2), source.size() - 2) + 2;
    } else if (c == '"' || c == '\'') {
      const std::string prefix = word_end == i ? word : "";
      std::size_t end = i + 1;
      if (c == '"' && !prefix.empty() && prefix.back() == 'R') {
        const std::size_t open = source.find('(', end);
        end = source.find(")" + source.substr(end, open - end) + "\"", open);
        if (end != std::string::npos) end += open - i;
      } else {
        while (end < source.size() && source[end] != c) end += source[end] == '\\' ? 2 : 1;
      }
      if (end >= source.size()) break;
      const std::string literal = source.substr(i, end + 1 - i);
      const bool narrow = c == '"' && prefix.find_first_of("LuU") == std::string::npos;
      bool beyond_ascii = false;
      for (const char byte : literal) beyond_ascii |= static_cast<unsigned char>(byte) >= 0x80;
      if (narrow && beyond_ascii && !in_cp1250) found.push_back(literal);
      i = end + 1;
      word.clear();
    } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
      if (word_end != i) word.clear();
      word += c;
      word_end = ++i;
    } else {
      if (!std::isspace(static_cast<unsigned char>(c))) {
        in_cp1250 = c == '(' && (word == "CP1250" || word == "TrayCaptionOf");
        word.clear();
      }
      ++i;
    }
  }
  return found;
}

TEST(Charset, TheCheckOfTheSourcesFindsAnUnconvertedText) {
  const std::string source =
      "// comment: \"Nastaven\xC3\xAD\"\n"
      "/* \"Nastaven\xC3\xAD\" */ const wchar_t* w = L\"Nastaven\xC3\xAD\";\n"
      "f(CP1250(\"Nastaven\xC3\xAD\" \"\\r\" \" \"), \"Ok\", '\"', '\\'');\n"
      "g(\"a\\\"b\", \"Barva pozad\xC3\xAD\", CP1250 (\"x\"));\n"
      "{\"mnuTraysetup\", 302, TrayCaptionOf(\"&Nasteven\xC3\xAD\"), h(\"\xC3\xAD\")},\n";
  EXPECT_EQ(UnconvertedTexts(source),
            (std::vector<std::string>{"\"Barva pozad\xC3\xAD\"", "\"\xC3\xAD\""}));
}

// Every Czech text of the program and the tests is written CP1250("…"). The sources are the
// same for every target, so the native build alone reads them.
#if !defined(_WIN32)
TEST(Charset, EveryTextInTheSourcesIsConverted) {
  namespace fs = std::filesystem;
  const fs::path root = VELMORA_SOURCE_DIR;
  ASSERT_TRUE(fs::exists(root / "odometer" / "cp1250.h")) << root.string();
  for (const char* folder :
       {"odometer", "settings", "toolkit", "system", "tray", "forms", "app", "tests"}) {
    ASSERT_TRUE(fs::is_directory(root / folder)) << (root / folder).string();
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const fs::path& path = entry.path();
      if (path.extension() != ".cpp" && path.extension() != ".h") continue;
      std::ifstream file(path, std::ios::binary);
      std::ostringstream text;
      text << file.rdbuf();
      for (const std::string& literal : UnconvertedTexts(text.str())) {
        ADD_FAILURE() << path.string() << ": " << literal;
      }
    }
  }
}
#endif

}  // namespace
}  // namespace velmora
