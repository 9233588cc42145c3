/*
 * Reads JSON in one forward pass without building a tree: p_ moves through the text towards end_,
 * and the Read overloads store values straight into the caller's variables. The Scan methods check
 * the grammar, and Read adds the checks of type and range. Syntax reports malformed text by line
 * and column; Fail reports a well-formed but unsuitable value by its field path. Before Expected
 * is called, p_ must still stand at the start of the value, because Expected skips the value to
 * quote it.
 */
#include "game/data/DataReader.h"

#include "engine/core/Format.h"

#include <algorithm>

namespace game {

namespace {

bool Digit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void AppendUtf8(std::string& out, uint32_t cp) {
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

// The length of the well-formed UTF-8 sequence starting at p (a byte of 0x80 or above), or 0.
size_t Utf8Length(const unsigned char* p, const unsigned char* end) {
  size_t n;
  uint32_t min;
  if (p[0] >= 0xC2 && p[0] <= 0xDF) {
    n = 2, min = 0x80;
  } else if (p[0] >= 0xE0 && p[0] <= 0xEF) {
    n = 3, min = 0x800;
  } else if (p[0] >= 0xF0 && p[0] <= 0xF4) {
    n = 4, min = 0x10000;
  } else {
    return 0;
  }
  // Must come before the loop, which reads n bytes without looking at end again.
  if (static_cast<size_t>(end - p) < n) return 0;
  // The mask strips the length bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07 for
  // four. C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
  uint32_t cp = p[0] & (0x7F >> n);
  for (size_t i = 1; i < n; ++i) {
    if ((p[i] & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (p[i] & 0x3F);
  }
  // Rejects overlong forms, surrogates and values past the Unicode range. E0 80 80 decodes to 0,
  // below the minimum 0x800; F4 90 80 80 decodes to 0x110000.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

}  // namespace

// ---------------- errors ----------------

std::string DataReader::Path() const {
  // A step with a field name is a member, one without is a list index. Level, 3, hp gives
  // Level[3].hp; no steps give an empty text, which ThrowAt shows as (top).
  std::string out;
  for (const Step& s : path_) {
    if (s.field) {
      if (!out.empty()) out += '.';
      out += s.field;
    } else {
      out += '[';
      out += std::to_string(s.index);
      out += ']';
    }
  }
  return out;
}

void DataReader::Fail(const std::string& what) const { ThrowAt(Path(), what); }

void DataReader::FailAtField(std::string_view name, const char* what) const {
  std::string path = Path();
  if (!path.empty()) path += '.';
  path += name;
  ThrowAt(path, what);
}

// Lines are counted only when an error occurs, so scanning carries no counter. The place reported
// is p_, so callers move p_ to the offending character first. Columns count bytes, not characters.
void DataReader::Syntax(const char* what) const {
  int line = 1, column = 1;
  for (const char* c = begin_; c < p_ && c < end_; ++c) {
    if (*c == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  throw DataError("syntax error at line " + std::to_string(line) + ", column " + std::to_string(column) +
                  ": " + what + (p_ >= end_ ? " (the text ends here)" : ""));
}

void DataReader::Expected(const char* what) {
  const char* start = p_;
  // Finds the end of the value to quote. If the value itself is malformed, this throws a syntax
  // error and the type message is never built.
  SkipValue();
  std::string found(start, static_cast<size_t>(std::min<std::ptrdiff_t>(p_ - start, 60)));
  if (p_ - start > 60) found += "...";
  Fail(std::string("expected ") + what + ", found " + found);
}

const char* DataReader::KindHere() const {
  if (p_ == end_) return "nothing";
  switch (*p_) {
    case '{':
      return "object";
    case '[':
      return "array";
    case '"':
      return "string";
    case 't':
    case 'f':
      return "boolean";
    case 'n':
      return "null";
    default:
      return "number";
  }
}

// ---------------- scanning ----------------

void DataReader::SkipValue() {
  SkipSpace();
  if (p_ == end_) Syntax("expected a value");
  char c = *p_;
  if (c == '{' || c == '[') {
    const char close = c == '{' ? '}' : ']';
    ++p_;
    // An empty object or list ends here. Past this point each comma must be followed by another
    // entry, so [1,] fails in the nested SkipValue.
    if (Eat(close)) return;
    do {
      if (c == '{') {
        SkipSpace();
        ScanKey(key_);
        Need(':', "expected ':' after a field name");
      }
      SkipValue();
    } while (Eat(','));
    Need(close, c == '{' ? "expected ',' or '}' in an object" : "expected ',' or ']' in a list");
  } else if (c == '"') {
    std::string ignored;
    ScanString(ignored);
  } else if (c == '-' || Digit(c)) {
    bool whole;
    p_ = ScanNumber(&whole);
  } else {
    for (std::string_view word : {"true", "false", "null"})
      if (static_cast<size_t>(end_ - p_) >= word.size() && std::string_view(p_, word.size()) == word) {
        p_ += word.size();
        return;
      }
    Syntax("expected a value");
  }
}

// Returns the end of the number and leaves p_ alone on success, so Read can still refuse the value
// and let Expected quote it from its start.
const char* DataReader::ScanNumber(bool* whole) {
  // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
  const char* q = p_;
  if (q != end_ && *q == '-') ++q;
  if (q == end_ || !Digit(*q)) Syntax("a number needs a digit here");
  // A leading zero ends the whole part: for 012 the scan stops after the 0.
  if (*q == '0') {
    ++q;
  } else {
    while (q != end_ && Digit(*q)) ++q;
  }
  *whole = true;
  if (q != end_ && *q == '.') {
    *whole = false;
    ++q;
    if (q == end_ || !Digit(*q)) {
      p_ = q;
      Syntax("a number needs a digit after its point");
    }
    while (q != end_ && Digit(*q)) ++q;
  }
  if (q != end_ && (*q == 'e' || *q == 'E')) {
    *whole = false;
    ++q;
    if (q != end_ && (*q == '+' || *q == '-')) ++q;
    if (q == end_ || !Digit(*q)) {
      p_ = q;
      Syntax("a number needs a digit in its exponent");
    }
    while (q != end_ && Digit(*q)) ++q;
  }
  return q;
}

void DataReader::ScanString(std::string& out) {
  // p_ is at the opening quote.
  ++p_;
  out.clear();
  while (true) {
    // Plain ASCII is copied in runs; a quote, backslash, control character or byte from 0x80 up
    // ends the run and is handled below.
    const char* run = p_;
    while (p_ != end_ && *p_ != '"' && *p_ != '\\' && static_cast<unsigned char>(*p_) >= 0x20 &&
           static_cast<unsigned char>(*p_) < 0x80)
      ++p_;
    out.append(run, p_);
    if (p_ == end_) Syntax("a text is not closed");
    unsigned char c = static_cast<unsigned char>(*p_);
    if (c == '"') {
      ++p_;
      return;
    }
    if (c < 0x20) Syntax("a control character inside a text must be escaped");
    if (c >= 0x80) {
      size_t n = Utf8Length(reinterpret_cast<const unsigned char*>(p_),
                            reinterpret_cast<const unsigned char*>(end_));
      if (n == 0) Syntax("a text that is not valid UTF-8");
      out.append(p_, n);
      p_ += n;
      continue;
    }
    // A backslash.
    ++p_;
    if (p_ == end_) Syntax("a text is not closed");
    char e = *p_++;
    switch (e) {
      case '"':
      case '\\':
      case '/':
        out += e;
        break;
      case 'b':
        out += '\b';
        break;
      case 'f':
        out += '\f';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      case 'u': {
        auto hex4 = [&]() -> uint32_t {
          if (end_ - p_ < 4) Syntax("\\u needs four hexadecimal digits");
          uint32_t v = 0;
          for (int i = 0; i < 4; ++i) {
            int h = HexValue(p_[i]);
            if (h < 0) Syntax("\\u needs four hexadecimal digits");
            v = v * 16 + static_cast<uint32_t>(h);
          }
          p_ += 4;
          return v;
        };
        uint32_t cp = hex4();
        if (cp >= 0xD800 && cp <= 0xDBFF) {
          if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') Syntax("a lone high surrogate in a text");
          p_ += 2;
          uint32_t low = hex4();
          if (low < 0xDC00 || low > 0xDFFF) Syntax("a high surrogate without its low surrogate");
          // Joins the two halves, 10 bits from each: D83D and DE00 give 0x10000 + 0xF400 + 0x200 =
          // 0x1F600.
          cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
          Syntax("a lone low surrogate in a text");
        }
        AppendUtf8(out, cp);
        break;
      }
      default:
        // Steps back so that the error points at the unknown letter.
        --p_;
        Syntax("an unknown escape in a text");
    }
  }
}

// A key without escapes is returned as a view into the text, without a copy. Otherwise p_ is still
// at the opening quote, ScanString decodes into scratch, and the view lasts only until scratch is
// next changed.
std::string_view DataReader::ScanKey(std::string& scratch) {
  if (p_ == end_ || *p_ != '"') Syntax("expected a field name in double quotes");
  const char* start = p_ + 1;
  const char* q = start;
  while (q != end_ && *q != '"' && *q != '\\' && static_cast<unsigned char>(*q) >= 0x20) ++q;
  if (q != end_ && *q == '"') {
    p_ = q + 1;
    return std::string_view(start, static_cast<size_t>(q - start));
  }
  ScanString(scratch);
  return scratch;
}

// ---------------- values ----------------

void DataReader::Read(int& out) {
  SkipSpace();
  if (p_ != end_ && (*p_ == '-' || Digit(*p_))) {
    const char* start = p_;
    bool whole = false;
    const char* stop = ScanNumber(&whole);
    if (whole) {
      // Parsed wider than int so that the range can be tested: 3000000000 fits here but is above
      // the int limit and is refused. 1.0 and 1e3 never get this far, since they are not whole in
      // form.
      long long v = 0;
      auto [ptr, ec] = std::from_chars(start, stop, v);
      if (ec == std::errc() && ptr == stop && v >= std::numeric_limits<int>::min() &&
          v <= std::numeric_limits<int>::max()) {
        out = static_cast<int>(v);
        p_ = stop;
        return;
      }
    }
  }
  Expected("a 32-bit whole number");
}

void DataReader::Read(float& out) {
  SkipSpace();
  if (p_ != end_ && (*p_ == '-' || Digit(*p_))) {
    const char* start = p_;
    bool whole = false;
    const char* stop = ScanNumber(&whole);
    double v = 0;
    auto [ptr, ec] = std::from_chars(start, stop, v);
    // Below the midpoint between the largest float and the next power of two it rounds to a float.
    constexpr double kFloatLimit = 3.4028235677973366e38;
    if (ec == std::errc() && ptr == stop && std::isfinite(v) && std::fabs(v) < kFloatLimit) {
      out = static_cast<float>(v);
      p_ = stop;
      return;
    }
    if (ec == std::errc::result_out_of_range && ptr == stop) {
      // Beyond a double's range: below one it is too small even for a double, a zero of its sign
      // as a float; otherwise too large, which the check below reports.
      const char* digits = *start == '-' ? start + 1 : start;
      std::optional<long long> magnitude =
          engine::DecimalMagnitude(std::string_view(digits, static_cast<size_t>(stop - digits)));
      // Without a negative magnitude control reaches Expected, with p_ still at the number.
      if (magnitude && *magnitude < 0) {
        out = *start == '-' ? -0.f : 0.f;
        p_ = stop;
        return;
      }
    }
  }
  Expected("a number");
}

// Accepts just the two words, so 1, 0 and null are refused.
void DataReader::Read(bool& out) {
  SkipSpace();
  if (end_ - p_ >= 4 && std::string_view(p_, 4) == "true") {
    out = true;
    p_ += 4;
    return;
  }
  if (end_ - p_ >= 5 && std::string_view(p_, 5) == "false") {
    out = false;
    p_ += 5;
    return;
  }
  Expected("true or false");
}

void DataReader::Read(std::string& out) {
  SkipSpace();
  // Expected always throws, so ScanString is reached only with p_ at an opening quote, as it
  // requires; null is not taken as an empty text.
  if (p_ == end_ || *p_ != '"') Expected("a text");
  ScanString(out);
}

}  // namespace game
