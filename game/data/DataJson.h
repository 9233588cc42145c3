#pragma once
// Data records to JSON (DataReader.h reads them back). Files keep the declaration order of the
// fields; floats are written in their shortest form that reads back to the same 32-bit value, so a
// record survives a write and a read unchanged.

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

// ---- Reading (see DataReader.h) ---------------------------------------------------------------

/// Throws DataError "PATH: what" ("(top): what" for the whole value).
[[noreturn]] void ThrowAt(const std::string& path, const std::string& what);

}  // namespace game
