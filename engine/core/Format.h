#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The general number format of the menus, independent of the locale: the value rounded to seven
// significant digits, trailing zeros and a trailing point dropped (12.5, 30, 0.75, 123.4568).
// Exponents below -4 or above 6 use the scientific form with a signed two-digit exponent
// (1E-05, 1.234568E+07). Negative zero prints "0"; non-finite values print "NaN", "Infinity" and
// "-Infinity".
std::string FormatGeneral(float value);

// Parses a number written in the general format (or any plain decimal, with an optional exponent
// in either case): optional surrounding white space, an optional sign, '.' as the decimal point.
// Also reads back "NaN", "Infinity" and "-Infinity". Returns nothing for any other text and for
// values beyond the float range.
std::optional<float> ParseGeneral(std::string_view text);

// The power of ten of the first non-zero digit of an unsigned decimal ("0.00012" -> -4, "12e3" -> 4,
// "0.5" -> -1): what tells a decimal too small for any float (a zero) from one too large. Nothing
// when every digit is zero or the text is not digits, an optional point and an optional exponent.
std::optional<long long> DecimalMagnitude(std::string_view text);

}  // namespace engine
