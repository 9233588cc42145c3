#pragma once
// Data records to and from JSON. Files keep the declaration order of the fields; floats are
// written in their shortest form that reads back to the same 32-bit value, so a record survives a
// write and a read unchanged.

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/data/DataFields.h"

namespace game {

/// A data file that cannot be read: the message names the file and the place in it.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using OrderedJson = nlohmann::ordered_json;

// ---- Writing ---------------------------------------------------------------------------------

inline OrderedJson ToJson(int v) { return v; }
inline OrderedJson ToJson(float v) { return static_cast<double>(v); }
inline OrderedJson ToJson(bool v) { return v; }
inline OrderedJson ToJson(const std::string& v) { return v; }

template <Described T>
OrderedJson ToJson(const T& record);

template <class T>
OrderedJson ToJson(const std::vector<T>& rows) {
  OrderedJson out = OrderedJson::array();
  for (const T& row : rows) out.push_back(ToJson(row));
  return out;
}

template <Described T>
OrderedJson ToJson(const T& record) {
  OrderedJson out = OrderedJson::object();
  std::apply([&](const auto&... field) { ((out[field.name] = ToJson(record.*(field.member))), ...); },
             Describe<T>::fields);
  return out;
}

/// The text of a data file: one record per line where a record holds only plain values, LF line
/// ends, a final line feed.
std::string DumpData(const OrderedJson& value);

// ---- Reading ---------------------------------------------------------------------------------

[[noreturn]] void ThrowAt(const std::string& path, const std::string& what);

inline void FromJson(const nlohmann::json& j, int& out, const std::string& path) {
  if (j.is_number_integer()) {
    auto v = j.get<long long>();
    if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
      out = static_cast<int>(v);
      return;
    }
  }
  ThrowAt(path, "expected a 32-bit whole number, found " + j.dump());
}

inline void FromJson(const nlohmann::json& j, float& out, const std::string& path) {
  if (j.is_number()) {
    double v = j.get<double>();
    // Below the midpoint between the largest float and the next power of two it rounds to a float.
    constexpr double kFloatLimit = 3.4028235677973366e38;
    if (std::isfinite(v) && std::fabs(v) < kFloatLimit) {
      out = static_cast<float>(v);
      return;
    }
  }
  ThrowAt(path, "expected a number, found " + j.dump());
}

inline void FromJson(const nlohmann::json& j, bool& out, const std::string& path) {
  if (!j.is_boolean()) ThrowAt(path, "expected true or false, found " + j.dump());
  out = j.get<bool>();
}

inline void FromJson(const nlohmann::json& j, std::string& out, const std::string& path) {
  if (!j.is_string()) ThrowAt(path, "expected a text, found " + j.dump());
  out = j.get<std::string>();
}

template <Described T>
void FromJson(const nlohmann::json& j, T& out, const std::string& path);

template <class T>
void FromJson(const nlohmann::json& j, std::vector<T>& out, const std::string& path) {
  if (!j.is_array()) ThrowAt(path, std::string("expected a list, found ") + j.type_name());
  out.clear();
  out.resize(j.size());
  for (size_t i = 0; i < j.size(); ++i) FromJson(j[i], out[i], path + "[" + std::to_string(i) + "]");
}

/// Every field must be present and nothing else may be: a misspelt name in a hand-edited file is
/// an error, not a silent zero.
template <Described T>
void FromJson(const nlohmann::json& j, T& out, const std::string& path) {
  if (!j.is_object()) ThrowAt(path, std::string("expected an object, found ") + j.type_name());
  size_t known = 0;
  std::apply(
      [&](const auto&... field) {
        (
            [&] {
              std::string at = path.empty() ? field.name : path + "." + field.name;
              auto it = j.find(field.name);
              if (it == j.end()) ThrowAt(at, "missing");
              FromJson(*it, out.*(field.member), at);
              ++known;
            }(),
            ...);
      },
      Describe<T>::fields);
  if (known != j.size()) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      bool found = false;
      std::apply([&](const auto&... field) { ((found = found || it.key() == field.name), ...); },
                 Describe<T>::fields);
      if (!found) ThrowAt(path.empty() ? it.key() : path + "." + it.key(), "unknown field");
    }
  }
}

}  // namespace game
