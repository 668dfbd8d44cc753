// The program's Czech texts are stored in code page 1250, the encoding the settings file and
// the ANSI window functions use; the sources are UTF-8.
#include <gtest/gtest.h>

#include <cstring>

TEST(Charset, CzechLettersReachTheProgramInCodePage1250) {
  const char* text = "č";
  ASSERT_EQ(std::strlen(text), 1u);
  EXPECT_EQ(static_cast<unsigned char>(text[0]), 0xE8);
  EXPECT_EQ(static_cast<unsigned char>("ř"[0]), 0xF8);
  EXPECT_EQ(static_cast<unsigned char>("Č"[0]), 0xC8);
}
