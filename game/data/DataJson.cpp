#include "game/data/DataJson.h"

#include <charconv>
#include <string>

namespace game {

void ThrowAt(const std::string& path, const std::string& what) {
  throw DataError((path.empty() ? std::string("(top)") : path) + ": " + what);
}

namespace {

bool IsPlain(const OrderedJson& v) { return !v.is_structured(); }

bool AllPlain(const OrderedJson& v) {
  for (const auto& child : v) {
    if (!IsPlain(child)) return false;
  }
  return true;
}

void WriteScalar(const OrderedJson& v, std::string& out) {
  if (v.is_number_float()) {
    double d = v.get<double>();
    if (!std::isfinite(d)) throw DataError("a data value is not a finite number");
    if (d == 0) d = 0;  // no negative zero in the files: it would read back as a plain 0
    char buffer[64];
    float f = static_cast<float>(d);
    // Every float of a record arrives here widened to double; print it as the float it is.
    auto result = static_cast<double>(f) == d ? std::to_chars(buffer, buffer + sizeof buffer, f)
                                              : std::to_chars(buffer, buffer + sizeof buffer, d);
    out.append(buffer, result.ptr);
  } else {
    out += v.dump();
  }
}

void Write(const OrderedJson& v, int indent, std::string& out) {
  if (IsPlain(v)) {
    WriteScalar(v, out);
    return;
  }
  const bool object = v.is_object();
  const char open = object ? '{' : '[';
  const char close = object ? '}' : ']';
  if (v.empty()) {
    out += open;
    out += close;
    return;
  }
  // A record of plain values, or a short list of them, stays on one line.
  if (AllPlain(v) && (object || v.size() <= 8)) {
    out += open;
    bool first = true;
    for (auto it = v.begin(); it != v.end(); ++it) {
      if (!first) out += ", ";
      first = false;
      if (object) out += OrderedJson(it.key()).dump() + ": ";
      WriteScalar(*it, out);
    }
    out += close;
    return;
  }
  out += open;
  out += '\n';
  const std::string pad(indent + 2, ' ');
  size_t i = 0;
  for (auto it = v.begin(); it != v.end(); ++it, ++i) {
    out += pad;
    if (object) out += OrderedJson(it.key()).dump() + ": ";
    Write(*it, indent + 2, out);
    if (i + 1 < v.size()) out += ',';
    out += '\n';
  }
  out += std::string(indent, ' ');
  out += close;
}

}  // namespace

std::string DumpData(const OrderedJson& value) {
  std::string out;
  Write(value, 0, out);
  out += '\n';
  return out;
}

}  // namespace game
