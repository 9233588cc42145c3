/*
 * Turns floats into text and back by fixed rules. FormatGeneral takes the digits and exponent from
 * the standard scientific form and lays them out itself, while ParseGeneral trims, handles names
 * and sign, then leaves the number to from_chars. DecimalMagnitude works on the text alone, so it
 * can size decimals that no float holds.
 */
#include "engine/core/Format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine {

std::string FormatGeneral(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  // Also catches negative zero, which compares equal to 0.0f, so the sign is lost here.
  if (value == 0.0f) return "0";

  // Seven significant digits, correctly rounded: d.dddddde[+-]x
  char buf[32];
  auto res =
      std::to_chars(buf, buf + sizeof buf, static_cast<double>(value), std::chars_format::scientific, 6);
  std::string_view sci(buf, res.ptr - buf);
  bool negative = sci.front() == '-';
  if (negative) sci.remove_prefix(1);
  size_t e_pos = sci.find('e');
  std::string digits;
  digits += sci[0];
  // Skips the point at index 1, leaving the bare digits: 12.5 arrives as 1.250000e+01 and gives
  // "1250000", cut to "125" below.
  digits += sci.substr(2, e_pos - 2);
  int exponent = std::atoi(std::string(sci.substr(e_pos + 1)).c_str());
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string out = negative ? "-" : "";
  // The exponent is read after rounding to seven digits, so the choice of form fits the digits
  // printed.
  if (exponent > -5 && exponent < 7) {
    if (exponent < 0) {
      out += "0.";
      // For 0.00012 the exponent is -4, so three zeros go between the point and "12".
      out.append(static_cast<size_t>(-exponent - 1), '0');
      out += digits;
    } else {
      size_t int_len = static_cast<size_t>(exponent) + 1;
      if (digits.size() <= int_len) {
        out += digits;
        // Puts back integer zeros that the trimming took: 30 has digits "3" and int_len 2, so one
        // zero is added.
        out.append(int_len - digits.size(), '0');
      } else {
        out += digits.substr(0, int_len);
        out += '.';
        out += digits.substr(int_len);
      }
    }
  } else {
    out += digits[0];
    if (digits.size() > 1) {
      out += '.';
      out += digits.substr(1);
    }
    out += exponent < 0 ? "E-" : "E+";
    int mag = std::abs(exponent);
    if (mag < 10) out += '0';
    out += std::to_string(mag);
  }
  return out;
}

// Counts digits instead of computing a value, so long inputs neither overflow nor round. A sign or
// white space makes it return nothing.
std::optional<long long> DecimalMagnitude(std::string_view text) {
  size_t i = 0;
  long long integer_digits = 0;  // digits before the point from the first non-zero one
  long long leading_zeros = 0;   // zeros after the point before the first non-zero digit
  bool nonzero = false, point = false, any = false;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    if (c < '0' || c > '9') break;
    any = true;
    if (!nonzero && c == '0') {
      if (point) ++leading_zeros;
      continue;
    }
    nonzero = true;
    if (!point) ++integer_digits;
  }
  if (!any) return std::nullopt;
  long long exponent = 0;
  if (i < text.size()) {
    if (text[i] != 'e' && text[i] != 'E') return std::nullopt;
    ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == text.size()) return std::nullopt;
    for (; i < text.size(); ++i) {
      if (text[i] < '0' || text[i] > '9') return std::nullopt;
      // Stops accumulating once the exponent reaches a billion, which keeps it from overflowing;
      // later characters are still checked to be digits.
      if (exponent < 1000000000) exponent = exponent * 10 + (text[i] - '0');
    }
    if (negative) exponent = -exponent;
  }
  if (!nonzero) return std::nullopt;
  // "120" has three integer digits and gives 2; "0.05e3" has one leading zero, so -2 + 3 gives 1.
  return (integer_digits > 0 ? integer_digits - 1 : -(leading_zeros + 1)) + exponent;
}

std::optional<float> ParseGeneral(std::string_view text) {
  auto is_space = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
  };
  while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
  if (text == "NaN") return std::nanf("");
  if (text == "Infinity" || text == "+Infinity") return INFINITY;
  if (text == "-Infinity") return -INFINITY;

  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // from_chars would also take "inf" and "nan"; only digits or a point may start the number.
  if (text.empty() || !((text.front() >= '0' && text.front() <= '9') || text.front() == '.'))
    return std::nullopt;

  const char* end = text.data() + text.size();
  float value = 0.0f;
  auto res = std::from_chars(text.data(), end, value, std::chars_format::general);
  // Retries as a double to tell the two cases apart: 1e-50 narrows to zero and is accepted, 1e39
  // narrows to infinity and is refused.
  if (res.ec == std::errc::result_out_of_range) {
    // Far below the smallest float the value is zero; above the largest it has no float.
    double wide = 0.0;
    auto wres = std::from_chars(text.data(), end, wide, std::chars_format::general);
    if (wres.ec != std::errc() || wres.ptr != end) return std::nullopt;
    value = static_cast<float>(wide);
    if (std::isinf(value)) return std::nullopt;
  } else if (res.ec != std::errc() || res.ptr != end) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

}  // namespace engine
