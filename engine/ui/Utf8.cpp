/*
 * Walks UTF-8 text one code point at a time and encodes code points back to bytes. Measuring,
 * cutting and decoding all step through Next, so they agree on where characters begin. A sequence
 * Next rejects counts as one byte, so the loops still advance.
 */
#include "engine/ui/Utf8.h"

namespace engine::Utf8 {

namespace {

// Length and value of the sequence at the start of `s`; {1, U+FFFD} for an invalid one.
std::pair<size_t, char32_t> Next(std::string_view s) {
  // Needs a non-empty s, as byte 0 is read unchecked. The cast keeps bytes from 0x80 up from going
  // negative where char is signed.
  auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  unsigned char c = b(0);
  if (c < 0x80) return {1, c};
  size_t n = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
  // Must precede the loop below, which would otherwise read past a sequence cut off at the end.
  if (n == 0 || s.size() < n) return {1, 0xFFFD};
  char32_t cp = c & (n == 2 ? 0x1F : n == 3 ? 0x0F : 0x07);
  for (size_t i = 1; i < n; ++i) {
    if ((b(i) & 0xC0) != 0x80) return {1, 0xFFFD};
    // For E2 82 AC, cp goes 0x2, 0x82, 0x20AC.
    cp = (cp << 6) | (b(i) & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are invalid.
  if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
    return {1, 0xFFFD};
  return {n, cp};
}

}  // namespace

size_t CharBytes(std::string_view text) { return text.empty() ? 0 : Next(text).first; }

size_t Length(std::string_view text) {
  size_t count = 0;
  for (size_t i = 0; i < text.size(); i += Next(text.substr(i)).first) ++count;
  return count;
}

std::string_view Prefix(std::string_view text, size_t count) {
  size_t i = 0;
  // A count beyond the text's length yields the whole text.
  for (size_t n = 0; n < count && i < text.size(); ++n) i += Next(text.substr(i)).first;
  return text.substr(0, i);
}

std::string_view DropLast(std::string_view text) {
  size_t last = 0;
  // last trails i by one step, ending on the start of the final character.
  for (size_t i = 0; i < text.size(); i += Next(text.substr(i)).first) last = i;
  return text.substr(0, text.empty() ? 0 : last);
}

std::vector<char32_t> Decode(std::string_view text) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < text.size();) {
    auto [n, cp] = Next(text.substr(i));
    out.push_back(cp);
    i += n;
  }
  return out;
}

void Append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace engine::Utf8
