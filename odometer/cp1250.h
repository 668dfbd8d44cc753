// The program's texts are written in UTF-8 in the sources and kept in code page 1250 in the
// program, the encoding of the settings file and of the ANSI window functions. CP1250("…")
// converts a literal while compiling, so every compiler gives the same bytes without a switch
// for the execution character set (which only GCC has), and a character the code page lacks
// stops the build.
#pragma once

#include <cstddef>
#include <string_view>

namespace velmora {

// The upper half of code page 1250, bytes 0x80 to 0xFF, as Unicode; 0 where the code page has
// no character. The lower half is ASCII.
inline constexpr char16_t kCp1250UpperHalf[128] = {
    0x20AC, 0,      0x201A, 0,      0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0,      0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 0x88
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0,      0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 0x98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // 0xA0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // 0xA8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // 0xB8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // 0xC0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // 0xC8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // 0xD0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // 0xD8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // 0xE0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // 0xE8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // 0xF0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // 0xF8
};

// What Cp1250Length gives for a text with a character the code page lacks, or bad UTF-8.
inline constexpr std::size_t kNotCp1250 = static_cast<std::size_t>(-1);

// The code page 1250 byte of a Unicode character, or -1 where the code page has none.
constexpr int Cp1250Byte(char32_t character) {
  if (character < 0x80) return static_cast<int>(character);
  for (int i = 0; i < 128; ++i) {
    if (kCp1250UpperHalf[i] == character) return 0x80 + i;
  }
  return -1;
}

// The code page 1250 byte of the UTF-8 character at utf8[at], or -1 where the code page has
// none or the UTF-8 is malformed; moves at past the character (past one byte when malformed).
constexpr int NextCp1250Byte(std::string_view utf8, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(utf8[at++]);
  if (lead < 0x80) return lead;
  // Code page 1250 has nothing beyond U+FFFF: two- and three-byte sequences are enough.
  const std::size_t more = (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : 0;
  if (more == 0 || utf8.size() - at < more) return -1;
  char32_t character = lead & (more == 1 ? 0x1F : 0x0F);
  for (std::size_t i = 0; i < more; ++i) {
    const auto next = static_cast<unsigned char>(utf8[at + i]);
    if ((next & 0xC0) != 0x80) return -1;
    character = (character << 6) | (next & 0x3F);
  }
  at += more;
  // An overlong form is malformed (and every character from U+0080 up has its own byte here).
  if (character < (more == 1 ? 0x80u : 0x800u)) return -1;
  return Cp1250Byte(character);
}

// The length of a UTF-8 text in code page 1250, or kNotCp1250.
constexpr std::size_t Cp1250Length(std::string_view utf8) {
  std::size_t length = 0;
  for (std::size_t at = 0; at < utf8.size(); ++length) {
    if (NextCp1250Byte(utf8, at) < 0) return kNotCp1250;
  }
  return length;
}

// A text in code page 1250 with its terminating NUL; Size is Cp1250Length + 1.
template <std::size_t Size>
struct Cp1250Text {
  char text[Size] = {};
};

// Converts a UTF-8 text that Cp1250Length accepts (a character it does not gives '?').
template <std::size_t Size>
constexpr Cp1250Text<Size> ToCp1250(std::string_view utf8) {
  Cp1250Text<Size> converted;
  std::size_t length = 0;
  for (std::size_t at = 0; at < utf8.size() && length + 1 < Size; ++length) {
    const int byte = NextCp1250Byte(utf8, at);
    converted.text[length] = static_cast<char>(byte < 0 ? '?' : byte);
  }
  return converted;
}

}  // namespace velmora

// A UTF-8 string literal as a constant text in code page 1250 (a const char*). The conversion
// happens while compiling: the program holds only the converted bytes.
#define CP1250(utf8)                                                                     \
  ([] {                                                                                  \
    constexpr std::size_t kLength = ::velmora::Cp1250Length(utf8);                       \
    static_assert(kLength != ::velmora::kNotCp1250, "not a code page 1250 text: " utf8); \
    alignas(1) static constexpr auto kText = ::velmora::ToCp1250<kLength + 1>(utf8);     \
    return static_cast<const char*>(kText.text);                                         \
  }())
