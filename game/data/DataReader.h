#pragma once
// Reads a data file's JSON text straight into its records, in one pass and without building a
// document first. The checks are the strict ones of the data files: every field of a record must be
// present, once, and nothing else may be; a whole number must be written as one and fit 32 bits; a
// float must be a finite number within the float range; texts, flags and lists must be what the
// record says. An error names the place ("[0].wave1[2].AmountEnemy[0].indexType: expected ...").
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "game/data/DataFields.h"
#include "game/data/DataJson.h"

namespace game {

class DataReader {
 public:
  explicit DataReader(std::string_view text)
      : p_(text.data()), begin_(text.data()), end_(text.data() + text.size()) {
    path_.reserve(16);
  }

  /// Reads the whole text as one value of `out`'s type; throws DataError.
  template <class T>
  void ReadDocument(T& out) {
    SkipSpace();
    Read(out);
    SkipSpace();
    if (p_ != end_) Syntax("text after the end of the value");
  }

  // One overload per kind of member.
  void Read(int& out);
  void Read(float& out);
  void Read(bool& out);
  void Read(std::string& out);
  template <class T>
  void Read(std::vector<T>& out);
  template <Described T>
  void Read(T& out);

 private:
  /// One step of the path to the value being read: a field name or a list index.
  struct Step {
    const char* field;  // nullptr for a list index
    size_t index;
  };

  [[noreturn]] void Syntax(const char* what) const;
  /// Throws "PATH: what" for the value being read.
  [[noreturn]] void Fail(const std::string& what) const;
  /// Throws "PATH.name: what" for a field of the record being read.
  [[noreturn]] void FailAtField(std::string_view name, const char* what) const;
  template <class T, size_t... I>
  static size_t FieldIndex(std::string_view key, std::index_sequence<I...>);
  template <class T, size_t... I>
  void ReadField(T& out, size_t index, std::index_sequence<I...>);
  template <class T, size_t... I>
  void MissingField(size_t index, std::index_sequence<I...>, T*);
  /// Throws "PATH: expected WHAT, found VALUE" and skips nothing: the value at p_ is quoted.
  [[noreturn]] void Expected(const char* what);
  std::string Path() const;
  void SkipSpace() {
    while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }
  bool Eat(char c) {
    SkipSpace();
    if (p_ != end_ && *p_ == c) {
      ++p_;
      return true;
    }
    return false;
  }
  void Need(char c, const char* what) {
    if (!Eat(c)) Syntax(what);
  }
  /// The JSON kind of the value at p_ ("object", "array", "string", "number", "boolean", "null").
  const char* KindHere() const;
  /// Skips one whole value (for the message of a value of the wrong kind).
  void SkipValue();
  /// A number's text at p_: its end, and whether it is written as a whole number.
  const char* ScanNumber(bool* whole);
  /// A string at p_ into `out` (escapes decoded, UTF-8 checked).
  void ScanString(std::string& out);
  /// The key of a field at p_, as written (keys never need escapes here; one that has any is read
  /// into `scratch`).
  std::string_view ScanKey(std::string& scratch);

  const char* p_;
  const char* begin_;
  const char* end_;
  std::vector<Step> path_;
  std::string key_;
};

template <class T>
void DataReader::Read(std::vector<T>& out) {
  SkipSpace();
  if (p_ == end_ || *p_ != '[') Fail(std::string("expected a list, found ") + KindHere());
  ++p_;
  out.clear();
  if (Eat(']')) return;
  do {
    path_.push_back({nullptr, out.size()});
    out.emplace_back();
    Read(out.back());
    path_.pop_back();
  } while (Eat(','));
  Need(']', "expected ',' or ']' in a list");
}

template <Described T>
void DataReader::Read(T& out) {
  using Fields = std::remove_cvref_t<decltype(Describe<T>::fields)>;
  constexpr size_t kFields = std::tuple_size_v<Fields>;
  SkipSpace();
  if (p_ == end_ || *p_ != '{') Fail(std::string("expected an object, found ") + KindHere());
  ++p_;
  std::array<bool, kFields> seen{};
  if (!Eat('}')) {
    do {
      SkipSpace();
      std::string_view key = ScanKey(key_);
      Need(':', "expected ':' after a field name");
      size_t index = FieldIndex<T>(key, std::make_index_sequence<kFields>{});
      if (index == kFields) FailAtField(key, "unknown field");
      if (seen[index]) FailAtField(key, "given twice");
      seen[index] = true;
      ReadField(out, index, std::make_index_sequence<kFields>{});
    } while (Eat(','));
    Need('}', "expected ',' or '}' in an object");
  }
  for (size_t i = 0; i < kFields; ++i)
    if (!seen[i]) MissingField(i, std::make_index_sequence<kFields>{}, static_cast<T*>(nullptr));
}

template <class T, size_t... I>
size_t DataReader::FieldIndex(std::string_view key, std::index_sequence<I...>) {
  size_t found = sizeof...(I);
  ((found == sizeof...(I) && key == std::get<I>(Describe<T>::fields).name ? (found = I) : 0), ...);
  return found;
}

template <class T, size_t... I>
void DataReader::ReadField(T& out, size_t index, std::index_sequence<I...>) {
  auto one = [&](const auto& field) {
    path_.push_back({field.name, 0});
    Read(out.*(field.member));
    path_.pop_back();
  };
  ((I == index ? one(std::get<I>(Describe<T>::fields)) : void()), ...);
}

template <class T, size_t... I>
void DataReader::MissingField(size_t index, std::index_sequence<I...>, T*) {
  ((I == index ? FailAtField(std::get<I>(Describe<T>::fields).name, "missing") : void()), ...);
}

}  // namespace game
