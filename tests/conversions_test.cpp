// Numbers to text and back: the user's separator written, a point always read, rounding and overflow.
#include "odometer/conversions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace velmora {
namespace {

// The int64 minimum is among the cases; its magnitude is one greater than the largest int64.
TEST(IntegerText, DigitsAndSignWithoutBlanks) {
  const struct { std::int64_t value; const char* text; } cases[] = {
      {0, "0"}, {7, "7"}, {-7, "-7"}, {1000000, "1000000"},
      {2147483647, "2147483647"}, {-2147483648LL, "-2147483648"},
      {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
  };
  for (const auto& c : cases) EXPECT_EQ(IntegerText(c.value), c.text) << c.value;
}

// Texts carry at most 15 significant digits. For example, 0.1 + 0.2 is 0.30000000000000004, which
// becomes 0.300000000000000 and loses its trailing zeros to give "0.3". A value that needs a
// sixteenth digit, such as 1e15, switches to exponent form with at least two exponent digits.
// Negative zero prints without a sign.
TEST(RealText, FifteenDigitsNoTrailingZerosUserSeparator) {
  const struct { double value; char separator; const char* text; } cases[] = {
      {0, '.', "0"},
      {-0.0, '.', "0"},
      {0.3499, '.', "0.3499"},
      {0.3499, ',', "0,3499"},
      {43.2098, ',', "43,2098"},
      {191, ',', "191"},
      {-12.5, '.', "-12.5"},
      {0.1 + 0.2, '.', "0.3"},                // 15 digits hide the binary error
      {1.0 / 3, '.', "0.333333333333333"},
      {123456789012345, '.', "123456789012345"},
      {1e15, '.', "1E+15"},                   // past 15 digits: exponent form
      {1.5e20, ',', "1,5E+20"},
      {-2.5e-7, '.', "-2.5E-07"},
      {0.00001, '.', "0.00001"},
      {1e300, '.', "1E+300"},
      {1.7976931348623157e308, '.', "1.79769313486231E+308"},  // cut, not rounded past the range
  };
  for (const auto& c : cases) EXPECT_EQ(RealText(c.value, c.separator), c.text) << c.text;
}

// Leading blanks are skipped and the longest leading number is read. An incomplete exponent such
// as "7e+" is ignored, and a comma ends the number. Text with no digits, including hex, "inf" and
// "nan", still yields 0 rather than no value.
TEST(NumericValue, ReadsTheLeadingNumberWithPointAlways) {
  const struct { const char* text; double value; } cases[] = {
      {"", 0}, {"abc", 0}, {"-", 0}, {".", 0}, {"  42", 42}, {"\t7", 7},
      {"12a", 12}, {"7e", 7}, {"7e+", 7}, {"1E+20", 1e20}, {"2.5e-3x", 0.0025},
      {"12.5", 12.5}, {"12,5", 12}, {"-3", -3}, {"+3", 3}, {".5", 0.5}, {"5.", 5},
      {"999", 999}, {"1 2", 1}, {"0x1F", 0}, {"inf", 0}, {"nan", 0},
      {"2147483648", 2147483648.0}, {"-0", 0},
  };
  for (const auto& c : cases) {
    const auto value = NumericValue(c.text);
    ASSERT_TRUE(value.has_value()) << c.text;
    EXPECT_EQ(*value, c.value) << c.text;
  }
}

// Only a magnitude beyond the double range fails; a value too small to represent reads as 0.
TEST(NumericValue, OverflowOfTheDoubleRangeIsAnError) {
  EXPECT_FALSE(NumericValue("1e400").has_value());
  EXPECT_FALSE(NumericValue("-1e400").has_value());
  EXPECT_EQ(NumericValue("1e-400").value(), 0);  // underflow is just 0
}

// Reading back uses the point separator, the only one NumericValue accepts.
TEST(NumericValue, ReadsBackWhatRealTextWrites) {
  for (double value : {0.0, 191.0, 0.3499, 1e15, 1.5e20, -2.5e-7, 1e300, 123456789012345.0}) {
    EXPECT_EQ(NumericValue(RealText(value, '.')).value(), value) << value;
  }
  // The largest doubles come back a hair smaller, but they do come back.
  for (double value : {1.7976931348623157e308, -1.7976931348623157e308}) {
    EXPECT_TRUE(NumericValue(RealText(value, '.')).has_value()) << value;
  }
}

// 13.5 rounds to 14 and 12.5 to 12. 32767.5 rounds to 32768, which fits in 32 bits but not in 16.
// -32768.5 rounds to -32768, which fits in both. NaN has no result in either width.
TEST(RoundToInt, HalvesToEvenAndOverflowOutsideTheTarget) {
  const struct { double value; std::optional<std::int32_t> to32; std::optional<std::int16_t> to16; }
      cases[] = {
          {0.5, 0, 0}, {1.5, 2, 2}, {2.5, 2, 2}, {-2.5, -2, -2}, {12.5, 12, 12}, {13.5, 14, 14},
          {47.5, 48, 48}, {48.5, 48, 48}, {0.49999, 0, 0},
          {32767, 32767, 32767}, {32767.5, 32768, std::nullopt}, {-32768.5, -32768, -32768},
          {-32769, -32769, std::nullopt},
          {2147483647.4, 2147483647, std::nullopt}, {2147483647.5, std::nullopt, std::nullopt},
          {-2147483648.5, std::numeric_limits<std::int32_t>::min(), std::nullopt},
          {-2147483649.0, std::nullopt, std::nullopt},
          {std::numeric_limits<double>::quiet_NaN(), std::nullopt, std::nullopt},
      };
  for (const auto& c : cases) {
    EXPECT_EQ(RoundToInt32(c.value), c.to32) << c.value;
    EXPECT_EQ(RoundToInt16(c.value), c.to16) << c.value;
  }
}

// -2.1 gives -3, so this is the floor, not truncation toward zero.
TEST(IntegerPart, LargestWholeNumberNotAbove) {
  EXPECT_EQ(IntegerPart(2.9), 2);
  EXPECT_EQ(IntegerPart(-2.1), -3);
  EXPECT_EQ(IntegerPart(4750.789), 4750);
}

}  // namespace
}  // namespace velmora
