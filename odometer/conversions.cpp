// Numbers to text and back, exact and independent of the C library's locale. See
// conversions.h.
#include "odometer/conversions.h"

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#if defined(VELMORA_MSVCRT_NUMBERS)
// MinGW-w64 maps snprintf and strtod in C++ to replacements of its own, which would make up a
// third of the program; the C runtime Windows ships (msvcrt.dll) does the same here, so the
// program calls its entries by their own names (the top CMakeLists.txt turns this on).
#define VELMORA_QUOTE_(name) #name
#define VELMORA_QUOTE(name) VELMORA_QUOTE_(name)
extern "C" double MsvcrtStrtod(const char* text, char** end) __asm__(
    VELMORA_QUOTE(__USER_LABEL_PREFIX__) "strtod");
#endif

namespace velmora {
namespace {

// The two conversions taken from the C runtime: a double to "%.14e" text, and a decimal number
// to a double. The program never changes the C locale, so "." is the point of both.
void ScientificText(double value, char (&text)[40]) {
#if defined(VELMORA_MSVCRT_NUMBERS)
  _snprintf(text, sizeof text - 1, "%.14e", value);
  text[sizeof text - 1] = '\0';
#else
  std::snprintf(text, sizeof text, "%.14e", value);
#endif
}

double DecimalValue(const char* text) {
#if defined(VELMORA_MSVCRT_NUMBERS)
  return MsvcrtStrtod(text, nullptr);
#else
  return std::strtod(text, nullptr);
#endif
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the number at the start of `text`: sign, digits, a point, digits, then an exponent
// only when it has digits. Zero when there is no digit in the mantissa.
std::size_t NumberLength(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && IsDigit(text[j])) {
      while (j < text.size() && IsDigit(text[j])) ++j;
      i = j;
    }
  }
  return i;
}

// True when d.dddddddddddddd E+308 is beyond the largest double.
bool RoundsPastLargestDouble(const char (&digits)[16]) {
  char text[] = "d.ddddddddddddddE+308";
  text[0] = digits[0];
  for (int i = 1; i < 15; ++i) text[i + 1] = digits[i];
  return std::isinf(DecimalValue(text));
}

template <typename Int>
std::optional<Int> RoundTo(double value) {
  if (std::isnan(value)) return std::nullopt;
  // nearbyint follows the current rounding mode, which the program never changes from
  // round-to-nearest-even.
  const double rounded = std::nearbyint(value);
  if (rounded < static_cast<double>(std::numeric_limits<Int>::min()) ||
      rounded > static_cast<double>(std::numeric_limits<Int>::max())) {
    return std::nullopt;
  }
  return static_cast<Int>(rounded);
}

}  // namespace

std::string IntegerText(std::int64_t value) {
  char buffer[24];
  char* end = buffer + sizeof buffer;
  char* p = end;
  // Work on the magnitude as unsigned so that the most negative value does not overflow.
  std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value)
                                      : static_cast<std::uint64_t>(value);
  do {
    *--p = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) *--p = '-';
  return std::string(p, end);
}

std::string RealText(double value, char decimalSeparator) {
  if (value == 0) return "0";  // also turns -0 into "0"
  if (!std::isfinite(value)) return std::isnan(value) ? "0" : (value > 0 ? "1E+308" : "-1E+308");

  char buffer[40];
  ScientificText(value, buffer);  // d.dddddddddddddde±XX (msvcrt writes three exponent digits)
  // Split into sign, 15 digits and a decimal exponent.
  const char* p = buffer;
  const bool negative = *p == '-';
  if (negative) ++p;
  char digits[16];
  int count = 0;
  for (; *p && *p != 'e'; ++p) {
    if (IsDigit(*p)) digits[count++] = *p;
  }
  const int exponent = std::atoi(p + 1);
  if (exponent == 308 && RoundsPastLargestDouble(digits)) {
    // Rounded to 15 digits, the largest doubles would read back as an overflow: cut them
    // instead, so that whatever the program writes it can read again.
    for (int i = count - 1; i >= 0 && digits[i]-- == '0'; --i) digits[i] = '9';
  }
  while (count > 1 && digits[count - 1] == '0') --count;  // no trailing zeros

  std::string text;
  if (negative) text += '-';
  if (exponent >= 15 || exponent < -5) {
    text += digits[0];
    if (count > 1) {
      text += decimalSeparator;
      text.append(digits + 1, count - 1);
    }
    text += 'E';
    text += exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) text += '0';
    text += IntegerText(magnitude);
  } else if (exponent < 0) {
    text += '0';
    text += decimalSeparator;
    text.append(static_cast<std::size_t>(-exponent - 1), '0');
    text.append(digits, count);
  } else {
    const int whole = exponent + 1;
    for (int i = 0; i < whole; ++i) text += i < count ? digits[i] : '0';
    if (count > whole) {
      text += decimalSeparator;
      text.append(digits + whole, count - whole);
    }
  }
  return text;
}

std::optional<double> NumericValue(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && (text[start] == ' ' || text[start] == '\t')) ++start;
  text.remove_prefix(start);
  const std::size_t length = NumberLength(text);
  if (length == 0) return 0.0;
  // strtod needs a terminated copy; the program never changes the C locale, so "." is its point.
  const std::string number(text.substr(0, length));
  const double value = DecimalValue(number.c_str());
  if (!std::isfinite(value)) return std::nullopt;
  return value == 0 ? 0.0 : value;  // no negative zero
}

std::optional<std::int16_t> RoundToInt16(double value) { return RoundTo<std::int16_t>(value); }
std::optional<std::int32_t> RoundToInt32(double value) { return RoundTo<std::int32_t>(value); }

double IntegerPart(double value) { return std::floor(value); }

}  // namespace velmora
