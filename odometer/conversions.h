// The program's text conversions: whole numbers and reals to text, text to a number, and
// rounding. They are the only way numbers enter or leave the program's texts and its settings
// file, so they are exact and independent of the C library's locale.
//
// Decisions where the conversions could go either way:
// - RealText writes fixed notation for values from 1E-5 up to below 1E15 and otherwise the
//   exponent form "1.5E+20" / "1E-07" (mantissa with the same decimal separator). NumericValue
//   reads that exponent form back, so a whole value the program writes reads back the same.
// - NumericValue gives no value (an overflow error) for a number beyond the double range;
//   such a text is a failed conversion, not infinity.
// - Inside a number only an exponent "E"/"e" followed by digits (an optional sign between)
//   continues it; "7e" reads as 7.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// Decimal digits, a leading minus sign when negative, no blanks.
std::string IntegerText(std::int64_t value);

// At most 15 significant digits, no trailing zeros, no separator for whole values.
// `decimalSeparator` is the user's ("," on a Czech Windows).
std::string RealText(double value, char decimalSeparator);

// The number at the start of `text` after leading blanks (spaces and tabs), "." always the
// decimal point; 0 when there is no number. Empty only on overflow of the double range.
std::optional<double> NumericValue(std::string_view text);

// Nearest whole number, halves to the even neighbour. Empty (an overflow error) when the
// result is outside the target's signed range, or for NaN.
std::optional<std::int16_t> RoundToInt16(double value);
std::optional<std::int32_t> RoundToInt32(double value);

// The largest whole number not above `value`.
double IntegerPart(double value);

}  // namespace velmora
