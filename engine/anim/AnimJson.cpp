/*
 * Reads animation JSON strictly and reports faults through Fail, so a caller has a single
 * exception type to catch for a bad file. The getters come in two forms: without a fallback a
 * missing key throws, with one the fallback is returned. In both, a key that is present with the
 * wrong type throws. The `where` text handed to each call only prefixes the message.
 */
#include "engine/anim/AnimJson.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace engine::animjson {

void Fail(const std::string& where, const std::string& what) {
  throw AnimationLoadError(where + ": " + what);
}

Json Parse(std::string_view text, const std::string& source) {
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::parse_error& e) {
    Fail(source, std::string("not valid JSON: ") + e.what());
  }
}

// An empty file is no error here: it gives an empty string, which Parse then rejects as invalid
// JSON.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail(path, "cannot open the file");
  std::ostringstream s;
  s << in.rdbuf();
  if (in.bad()) Fail(path, "cannot read the file");
  return s.str();
}

void ExpectObject(const Json& j, const std::string& where) {
  if (!j.is_object()) Fail(where, "expected a JSON object");
}

// Includes the object check, so a caller need not run ExpectObject first. The message lists the
// accepted keys to make a misspelling easy to spot.
void CheckKeys(const Json& obj, std::initializer_list<std::string_view> allowed, const std::string& where) {
  ExpectObject(obj, where);
  for (auto it = obj.begin(); it != obj.end(); ++it) {
    bool known = false;
    for (std::string_view k : allowed) known = known || k == it.key();
    if (!known) {
      std::string list;
      for (std::string_view k : allowed) list += (list.empty() ? "" : ", ") + std::string(k);
      Fail(where, "unknown key \"" + it.key() + "\" (known keys: " + list + ")");
    }
  }
}

bool Has(const Json& obj, const char* key) { return obj.contains(key); }

std::string String(const Json& obj, const char* key, const std::string& where) {
  if (!obj.contains(key)) Fail(where, std::string("missing \"") + key + "\"");
  const Json& v = obj.at(key);
  if (!v.is_string()) Fail(where, std::string("\"") + key + "\" must be a string");
  std::string s = v.get<std::string>();
  if (s.empty()) Fail(where, std::string("\"") + key + "\" must not be empty");
  return s;
}

// Unlike the required form, this one accepts a key that is present but empty; the fallback itself
// is returned unchecked.
std::string String(const Json& obj, const char* key, const std::string& where, const std::string& fallback) {
  if (!obj.contains(key)) return fallback;
  const Json& v = obj.at(key);
  if (!v.is_string()) Fail(where, std::string("\"") + key + "\" must be a string");
  return v.get<std::string>();
}

float Number(const Json& obj, const char* key, const std::string& where) {
  if (!obj.contains(key)) Fail(where, std::string("missing \"") + key + "\"");
  const Json& v = obj.at(key);
  if (!v.is_number()) Fail(where, std::string("\"") + key + "\" must be a number");
  float f = v.get<float>();
  // Tested after narrowing to float: 1e39 is a valid JSON number but becomes infinity as a float,
  // and is refused here.
  if (!std::isfinite(f)) Fail(where, std::string("\"") + key + "\" must be finite");
  return f;
}

float Number(const Json& obj, const char* key, const std::string& where, float fallback) {
  return obj.contains(key) ? Number(obj, key, where) : fallback;
}

int Integer(const Json& obj, const char* key, const std::string& where, int fallback) {
  if (!obj.contains(key)) return fallback;
  const Json& v = obj.at(key);
  // The test is on how the number is written, so 3 passes while 3.0 is refused.
  if (!v.is_number_integer()) Fail(where, std::string("\"") + key + "\" must be a whole number");
  return v.get<int>();
}

bool Bool(const Json& obj, const char* key, const std::string& where, bool fallback) {
  if (!obj.contains(key)) return fallback;
  const Json& v = obj.at(key);
  if (!v.is_boolean()) Fail(where, std::string("\"") + key + "\" must be true or false");
  return v.get<bool>();
}

// Returns a reference into `obj`, so `obj` must outlive its use. A missing key gives a shared
// empty list, which lets callers loop without testing for the key.
const Json& Array(const Json& obj, const char* key, const std::string& where) {
  static const Json empty = Json::array();
  if (!obj.contains(key)) return empty;
  const Json& v = obj.at(key);
  if (!v.is_array()) Fail(where, std::string("\"") + key + "\" must be a list");
  return v;
}

void CheckKind(const Json& root, std::string_view kind, const std::string& where) {
  // A file without the key passes as any kind; once present, it must be a non-empty string that
  // matches exactly.
  if (!root.contains("kind")) return;
  std::string k = String(root, "kind", where);
  if (k != kind) Fail(where, "is a \"" + k + "\" file, not a \"" + std::string(kind) + "\" file");
}

}  // namespace engine::animjson
