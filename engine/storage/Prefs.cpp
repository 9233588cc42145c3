/*
 * Keeps typed settings in memory and saves them as a JSON file, with the previous generation as a
 * backup. Reads and writes go through Find and Store, which throw when a type disagrees with the
 * registry's declaration or with the value already held. Saving serializes the whole store into a
 * snapshot, written either at once by SaveNow or later by the thread in WriterLoop. The values,
 * the path and the dirty flag have no lock, so they belong to the thread that uses the store;
 * mutex_ guards what is shared with the writer, such as the waiting snapshot and the last error.
 * Load stops the writer before it changes the path.
 */
#include "engine/storage/Prefs.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>

#include "engine/core/Format.h"

namespace engine {

namespace {

using nlohmann::json;

// The enum's values must follow the order of the variant's alternatives, since the index is cast
// directly. Reordering either one would mislabel values here and in PrefRegistry.
PrefType TypeOf(const std::variant<int32_t, float, std::string>& v) {
  return static_cast<PrefType>(v.index());
}

std::string Quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }

// Well-formed UTF-8 (no overlong forms, no surrogates, at most U+10FFFF): what a JSON string can hold.
bool ValidUtf8(std::string_view s) {
  // The lead byte gives the length and, for some leads, a narrower range for the second byte. E0
  // 80 80 is overlong and fails because 80 is below A0; ED A0 80 would be the surrogate U+D800; F4
  // 90 80 80 would be U+110000. C0 and C1 could only start overlong forms, so they match no
  // branch.
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    size_t len;
    unsigned lo = 0x80, hi = 0xBF;  // bounds of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
      len = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
      len = 3;
      if (c == 0xE0) lo = 0xA0;
      if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      len = 4;
      if (c == 0xF0) lo = 0x90;
      if (c == 0xF4) hi = 0x8F;
    } else {
      return false;
    }
    // A sequence cut off by the end of the text is invalid; this also keeps the reads below inside
    // the view.
    if (i + len > s.size()) return false;
    unsigned char c1 = static_cast<unsigned char>(s[i + 1]);
    if (c1 < lo || c1 > hi) return false;
    for (size_t k = 2; k < len; ++k) {
      unsigned char ck = static_cast<unsigned char>(s[i + k]);
      if (ck < 0x80 || ck > 0xBF) return false;
    }
    i += len;
  }
  return true;
}

std::string ToHex(std::string_view s) {
  static const char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(s.size() * 2);
  // The bytes are taken as unsigned, since a negative char would shift to a negative index. Bytes
  // FF 0A become "ff0a".
  for (unsigned char c : s) {
    out += kDigits[c >> 4];
    out += kDigits[c & 15];
  }
  return out;
}

// Reverses ToHex and takes just what it writes: an odd length or an upper-case digit is refused.
// On failure `out` may hold the bytes decoded so far.
bool FromHex(std::string_view hex, std::string* out) {
  if (hex.size() % 2) return false;
  auto nibble = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  out->clear();
  for (size_t i = 0; i < hex.size(); i += 2) {
    int a = nibble(hex[i]), b = nibble(hex[i + 1]);
    if (a < 0 || b < 0) return false;
    *out += static_cast<char>(a * 16 + b);
  }
  return true;
}


// Appends `s` (valid UTF-8) as a JSON string, escaped as the JSON library writes it.
void AppendJsonString(std::string& out, std::string_view s) {
  static const char kHex[] = "0123456789abcdef";
  out += '"';
  for (char ch : s) {
    const unsigned char c = static_cast<unsigned char>(ch);
    switch (ch) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          out += "\\u00";
          out += kHex[c >> 4];
          out += kHex[c & 15];
        } else {
          out += ch;
        }
    }
  }
  out += '"';
}

// Keeps one entry on one line with two tabs as separators. The backslash is escaped too, so that a
// real tab and the two characters \t stay distinguishable.
std::string EscapeForDump(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace

// These names are also the "t" values in the store file, which Parse compares literally. Changing
// one makes existing files unreadable.
const char* PrefTypeName(PrefType type) {
  switch (type) {
    case PrefType::kInt:
      return "int";
    case PrefType::kFloat:
      return "float";
    case PrefType::kString:
      return "string";
  }
  return "?";
}

void PrefRegistry::Declare(std::string_view key, PrefType type, std::string_view owner) {
  auto it = entries_.find(key);
  if (it != entries_.end()) {
    if (it->second.type != type) {
      throw std::logic_error("prefs: key " + Quoted(key) + " is declared " + PrefTypeName(it->second.type) +
                             " and again as " + PrefTypeName(type));
    }
    // Declaring a key again with the same type changes nothing: the first owner stays, and so do a
    // range and fallback set in between.
    return;
  }
  entries_.emplace(std::string(key), Entry{type, std::string(owner), std::nullopt, std::nullopt, std::nullopt});
}

const PrefRegistry::Entry* PrefRegistry::Find(std::string_view key) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : &it->second;
}

// The key must be declared first. Both bounds are replaced together, and an empty one leaves that
// side open.
void PrefRegistry::SetRange(std::string_view key, std::optional<double> min, std::optional<double> max) {
  auto it = entries_.find(key);
  if (it == entries_.end() || it->second.type == PrefType::kString)
    throw std::logic_error("prefs: a range for " + Quoted(key) + ", which is not a declared number");
  it->second.min = min;
  it->second.max = max;
}

void PrefRegistry::SetFallback(std::string_view key, PrefValue value) {
  auto it = entries_.find(key);
  if (it == entries_.end() || static_cast<PrefType>(value.index()) != it->second.type)
    throw std::logic_error("prefs: a fallback of another type for " + Quoted(key));
  it->second.fallback = std::move(value);
}

// Without a fallback of its own, a key falls back to 0, 0.0 or the empty string, according to its
// declared type.
PrefValue PrefRegistry::FallbackOf(const Entry& entry) const {
  if (entry.fallback) return *entry.fallback;
  switch (entry.type) {
    case PrefType::kInt:
      return int32_t{0};
    case PrefType::kFloat:
      return 0.0f;
    case PrefType::kString:
      break;
  }
  return std::string();
}

// Returns an empty string when the value is acceptable, otherwise words that continue a sentence
// about the key, as CheckDeclared uses them. An undeclared key passes. Bounds are inclusive: with
// a maximum of 10, the value 10 passes and 11 does not.
std::string PrefRegistry::Check(std::string_view key, const PrefValue& value) const {
  const Entry* e = Find(key);
  if (!e) return {};
  const PrefType type = static_cast<PrefType>(value.index());
  if (type != e->type) return std::string("is stored as ") + PrefTypeName(type) + ", not as " + PrefTypeName(e->type);
  // A double holds every int32_t and every float exactly, so one comparison serves both types
  // without rounding the value.
  double number;
  if (type == PrefType::kInt) {
    number = std::get<int32_t>(value);
  } else if (type == PrefType::kFloat) {
    number = std::get<float>(value);
    // NaN has to be caught here, since it compares false with both bounds and would pass them.
    if (!std::isfinite(number)) return "is not a finite number";
  } else {
    return {};
  }
  if (e->min && number < *e->min) return "is below " + FormatGeneral(static_cast<float>(*e->min));
  if (e->max && number > *e->max) return "is above " + FormatGeneral(static_cast<float>(*e->max));
  return {};
}

PrefRegistry& PrefRegistry::Global() {
  static PrefRegistry registry;
  return registry;
}

// A null registry turns off the declaration checks; the type a key already holds is still
// enforced.
Prefs::Prefs(const PrefRegistry* registry) : registry_(registry) {}

Prefs::Prefs(std::string path, const PrefRegistry* registry, FileOps* ops) : registry_(registry) {
  // Must come before Load, which may rename a damaged file through these operations.
  SetFileOps(ops);
  Load(std::move(path));
}

Prefs::~Prefs() { StopWriter(); }

Prefs& Prefs::Global() {
  // The registry is constructed first, as the argument, and is therefore destroyed after this
  // store that points to it.
  static Prefs prefs(&PrefRegistry::Global());
  return prefs;
}

// Returns null just for an absent key, which is when the getters use their default. The
// declaration is checked before the lookup, so a read of the wrong type throws even if the key was
// never set. Nothing is converted: GetFloat on a key holding the int 3 throws.
const Prefs::Value* Prefs::Find(std::string_view key, PrefType read_as) const {
  if (registry_) {
    if (const PrefRegistry::Entry* decl = registry_->Find(key); decl && decl->type != read_as) {
      throw std::logic_error("prefs: key " + Quoted(key) + " is declared " + PrefTypeName(decl->type) +
                             (decl->owner.empty() ? "" : " (owner " + decl->owner + ")") + " but read as " +
                             PrefTypeName(read_as));
    }
  }
  auto it = values_.find(key);
  if (it == values_.end()) return nullptr;
  if (TypeOf(it->second) != read_as) {
    throw std::logic_error("prefs: key " + Quoted(key) + " holds " + PrefTypeName(TypeOf(it->second)) +
                           " but is read as " + PrefTypeName(read_as));
  }
  return &it->second;
}

// The checks come before the change, so a throw leaves the store as it was. A key must be UTF-8
// because it becomes a JSON member name, while a string value may hold any bytes. An undeclared
// key can change its type after DeleteKey.
void Prefs::Store(std::string_view key, Value value) {
  const PrefType type = TypeOf(value);
  if (!ValidUtf8(key)) throw std::invalid_argument("prefs: key " + Quoted(key) + " is not valid UTF-8");
  if (registry_) {
    if (const PrefRegistry::Entry* decl = registry_->Find(key); decl && decl->type != type) {
      throw std::logic_error("prefs: key " + Quoted(key) + " is declared " + PrefTypeName(decl->type) +
                             (decl->owner.empty() ? "" : " (owner " + decl->owner + ")") +
                             " but written as " + PrefTypeName(type));
    }
  }
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
    return;
  }
  if (TypeOf(it->second) != type) {
    throw std::logic_error("prefs: key " + Quoted(key) + " holds " + PrefTypeName(TypeOf(it->second)) +
                           " but is written as " + PrefTypeName(type));
  }
  it->second = std::move(value);
}

int32_t Prefs::GetInt(std::string_view key, int32_t default_value) const {
  const Value* v = Find(key, PrefType::kInt);
  return v ? std::get<int32_t>(*v) : default_value;
}

float Prefs::GetFloat(std::string_view key, float default_value) const {
  const Value* v = Find(key, PrefType::kFloat);
  return v ? std::get<float>(*v) : default_value;
}

std::string Prefs::GetString(std::string_view key, std::string_view default_value) const {
  const Value* v = Find(key, PrefType::kString);
  return v ? std::get<std::string>(*v) : std::string(default_value);
}

void Prefs::SetInt(std::string_view key, int32_t value) { Store(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Store(key, value); }
// The view is copied into a std::string, so the store does not depend on the caller's buffer.
void Prefs::SetString(std::string_view key, std::string_view value) { Store(key, std::string(value)); }

bool Prefs::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Prefs::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

void Prefs::DeleteAll() { values_.clear(); }

std::vector<std::string> Prefs::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  for (const auto& [key, value] : values_) keys.push_back(key);
  return keys;
}

std::vector<Prefs::Entry> Prefs::Entries() const {
  std::vector<Entry> entries;
  entries.reserve(values_.size());
  for (const auto& [key, value] : values_) {
    std::string text;
    switch (TypeOf(value)) {
      case PrefType::kInt:
        text = std::to_string(std::get<int32_t>(value));
        break;
      case PrefType::kFloat:
        // This text is for display; Serialize writes floats through std::to_chars instead, so that
        // they read back exactly.
        text = FormatGeneral(std::get<float>(value));
        break;
      case PrefType::kString:
        text = std::get<std::string>(value);
        break;
    }
    entries.push_back({key, TypeOf(value), std::move(text)});
  }
  return entries;
}

std::string Prefs::Dump() const {
  std::string out;
  for (const Entry& e : Entries()) {
    out += EscapeForDump(e.key);
    out += '\t';
    out += PrefTypeName(e.type);
    out += '\t';
    out += EscapeForDump(e.value);
    out += '\n';
  }
  return out;
}

// One key per line: {"t": type, "v": value}. Floats are written as their shortest exact text (a
// string, so that infinities and NaN are kept too); strings that are not UTF-8 are written as hex
// bytes under "x".
std::string Prefs::Serialize() const {
  // A float 0.5 under the key volume gives the line "volume": {"t": "float", "v": "0.5"}. An empty
  // store gives just the two braces, which Parse accepts as a loaded store with no keys.
  std::string out;
  out.reserve(values_.size() * 40 + 8);
  out += "{";
  bool first = true;
  // Large enough for any int32_t (at most 11 characters) and any float in shortest form, which is
  // why the conversion results are not tested for overflow.
  char number[32];
  for (const auto& [key, value] : values_) {
    out += first ? "\n" : ",\n";
    first = false;
    AppendJsonString(out, key);
    out += ": {\"t\": \"";
    out += PrefTypeName(TypeOf(value));
    out += "\", ";
    switch (TypeOf(value)) {
      case PrefType::kInt: {
        auto res = std::to_chars(number, number + sizeof number, std::get<int32_t>(value));
        out += "\"v\": ";
        out.append(number, res.ptr);
        break;
      }
      case PrefType::kFloat: {
        auto res = std::to_chars(number, number + sizeof number, std::get<float>(value));
        out += "\"v\": \"";
        out.append(number, res.ptr);
        out += "\"";
        break;
      }
      case PrefType::kString: {
        const std::string& s = std::get<std::string>(value);
        if (ValidUtf8(s)) {
          out += "\"v\": ";
          AppendJsonString(out, s);
        } else {
          out += "\"x\": \"" + ToHex(s) + "\"";
        }
        break;
      }
    }
    out += "}";
  }
  out += "\n}\n";
  return out;
}

// Adds entries to values_ as it goes, so a fault in a later entry leaves the earlier ones behind;
// TryParse clears them. One bad entry makes the whole text count as damaged, whereas a conflict
// with the registry costs that key alone.
Prefs::LoadResult Prefs::Parse(const std::string& text, std::string* reason) {
  json root;
  try {
    root = json::parse(text);
  } catch (const json::exception& e) {
    // Any fault of the text (a syntax error, a number beyond a double's range) damages the file.
    *reason = e.what();
    return LoadResult::kDamaged;
  }
  if (!root.is_object()) {
    *reason = "the top level is not an object";
    return LoadResult::kDamaged;
  }
  for (const auto& [key, entry] : root.items()) {
    auto bad = [&](const char* what) {
      *reason = "key " + Quoted(key) + ": " + what;
      return LoadResult::kDamaged;
    };
    if (!entry.is_object()) return bad("not an object");
    auto t = entry.find("t");
    if (t == entry.end() || !t->is_string()) return bad("no type");
    const std::string& type = t->get_ref<const std::string&>();
    auto v = entry.find("v");
    if (type == "int") {
      if (v == entry.end() || !v->is_number_integer()) return bad("no integer value");
      // The JSON library holds a parsed non-negative integer as unsigned, so it is tested in that
      // type. Read as int64_t, 18446744073709551615 would turn into -1 and pass. 3000000000 is
      // refused, being above 2147483647.
      bool in_range = v->is_number_unsigned()
                          ? v->get<uint64_t>() <= uint64_t{std::numeric_limits<int32_t>::max()}
                          : v->get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                                v->get<int64_t>() <= std::numeric_limits<int32_t>::max();
      if (!in_range) return bad("integer out of range");
      values_[key] = static_cast<int32_t>(v->get<int64_t>());
    } else if (type == "float") {
      if (v == entry.end() || !v->is_string()) return bad("no float value");
      const std::string& s = v->get_ref<const std::string&>();
      float f = 0.0f;
      auto res = std::from_chars(s.data(), s.data() + s.size(), f);
      // The number must use up the whole text, so "1.5x" is refused, and so is "1e99", which is
      // beyond a float's range. The "inf" and "nan" written by Serialize are read back.
      if (res.ec != std::errc() || res.ptr != s.data() + s.size()) return bad("bad float value");
      values_[key] = f;
    } else if (type == "string") {
      std::string s;
      if (v != entry.end() && v->is_string()) {
        s = v->get<std::string>();
      } else if (auto x = entry.find("x"); x != entry.end() && x->is_string()) {
        if (!FromHex(x->get_ref<const std::string&>(), &s)) return bad("bad hex string");
      } else {
        return bad("no string value");
      }
      values_[key] = std::move(s);
    } else {
      return bad("unknown type");
    }
  }
  CheckDeclared();
  return LoadResult::kLoaded;
}

// A declared key loaded with another type or outside its range is reported and replaced by its
// fallback; the rest of the store is kept.
void Prefs::CheckDeclared() {
  if (!registry_) return;
  for (auto& [key, value] : values_) {
    const PrefRegistry::Entry* decl = registry_->Find(key);
    if (!decl) continue;
    std::string why = registry_->Check(key, value);
    if (why.empty()) continue;
    // The stored value may have the wrong type, so the text shown below is chosen by the type of
    // the fallback.
    Value fallback = registry_->FallbackOf(*decl);
    std::string shown;
    switch (TypeOf(fallback)) {
      case PrefType::kInt:
        shown = std::to_string(std::get<int32_t>(fallback));
        break;
      case PrefType::kFloat:
        shown = FormatGeneral(std::get<float>(fallback));
        break;
      case PrefType::kString:
        shown = json(std::get<std::string>(fallback)).dump();
        break;
    }
    std::string message = "prefs: the stored key " + Quoted(key) + " " + why + "; it is replaced by " + shown;
    std::fprintf(stderr, "%s\n", message.c_str());
    load_problems_.push_back(std::move(message));
    // Assigning in place adds and removes no keys, which keeps the loop over values_ valid. With a
    // range of 0 to 1 and a fallback of 0.5, a stored 2 becomes 0.5.
    value = std::move(fallback);
  }
}

// Makes Parse all or nothing: on failure the store is empty and no load problems remain. Load
// relies on this when it tries the previous generation after a damaged file.
bool Prefs::TryParse(const std::string& text, std::string* reason) {
  values_.clear();
  load_problems_.clear();
  if (Parse(text, reason) == LoadResult::kLoaded) return true;
  values_.clear();
  load_problems_.clear();
  return false;
}


Prefs::LoadResult Prefs::Load(std::string path) {
  // The writer reads path_ and write_blocked_ without the lock, so it must have ended before they
  // change. It is not started again here; the caller does that with StartWriter.
  StopWriter();
  values_.clear();
  load_problems_.clear();
  path_ = std::move(path);
  damaged_path_.clear();
  dirty_ = false;
  write_blocked_ = false;
  {
    std::lock_guard lock(mutex_);
    pending_.reset();
    error_.clear();
  }

  // A temporary file left by an interrupted write is never the store: the rename had not happened.
  std::error_code ec;
  // The error code overload keeps a failed removal from throwing; normally there is no such file.
  std::filesystem::remove(TempPathFor(path_), ec);
  std::filesystem::remove(TempPathFor(backup_path()), ec);

  // The previous generation, loaded when the file itself cannot be.
  auto restore = [&](const std::string& why) {
    std::string text, error, reason;
    // A backup that cannot be read, or does not exist, is not reported here; the caller picks the
    // result that fits.
    if (!ReadWholeFile(backup_path(), &text, &error)) return false;
    if (!TryParse(text, &reason)) {
      std::fprintf(stderr, "prefs: the previous generation %s is damaged too (%s)\n", backup_path().c_str(),
                   reason.c_str());
      return false;
    }
    std::fprintf(stderr, "prefs: %s; the previous generation %s was loaded (the last save may be missing)\n",
                 why.c_str(), backup_path().c_str());
    dirty_ = true;  // written back to the store's place at the next flush
    return true;
  };

  std::string text, error;
  bool missing = false;
  if (!ReadWholeFile(path_, &text, &error, &missing)) {
    if (missing) {
      // Missing with a backup present can happen when a write was interrupted after the old file
      // was renamed away. Missing without a backup is an ordinary first start.
      return restore("the store file " + path_ + " is missing") ? LoadResult::kRestored : LoadResult::kNoFile;
    }
    // The file exists and may hold good data, for instance when permission is denied. Blocking
    // writes keeps the now empty store from replacing it.
    write_blocked_ = true;
    std::fprintf(stderr, "prefs: %s; the store starts empty and will not write over that file\n",
                 error.c_str());
    return LoadResult::kUnreadable;
  }

  std::string reason;
  if (TryParse(text, &reason)) return LoadResult::kLoaded;

  std::string aside;
  // Takes the first free number, so earlier damaged files are kept: if .damaged-1 exists,
  // .damaged-2 is used.
  for (int n = 1;; ++n) {
    aside = path_ + ".damaged-" + std::to_string(n);
    if (!std::filesystem::exists(aside, ec)) break;
  }
  // The damaged file has to leave path_ before the next save, which would otherwise make it the
  // previous generation in place of a good backup.
  if (int err = ops_->Rename(path_, aside)) {
    write_blocked_ = true;
    std::fprintf(
        stderr,
        "prefs: the store file %s is damaged (%s) and could not be moved aside (%s); the store starts "
        "empty and will not write over that file\n",
        path_.c_str(), reason.c_str(), std::strerror(err));
    return LoadResult::kUnreadable;
  }
  damaged_path_ = aside;
  if (restore("the store file " + path_ + " is damaged (" + reason + "); it was moved to " + aside))
    return LoadResult::kRestored;
  std::fprintf(stderr,
               "prefs: the store file %s is damaged (%s); it was moved to %s and the store starts empty\n",
               path_.c_str(), reason.c_str(), aside.c_str());
  return LoadResult::kDamaged;
}

// Returns an empty string on success, otherwise the reason. Runs without mutex_ held; the caller
// sets writing_ first, so that two writes never share the temporary file.
std::string Prefs::WriteSnapshot(const std::string& data) {
  if (write_blocked_) return "the file " + path_ + " could not be read and is kept as it is";
  std::string error;
  const std::string backup = backup_path();
  if (!WriteFileAtomic(path_, data, *ops_, &error, &backup)) return error;
  return {};
}

// Prints when the state changes and not on each attempt: two failures followed by a success give
// one failure message and one recovery message. write_count_ counts successes.
void Prefs::Record(const std::string& error) {
  // Called with mutex_ held.
  if (error.empty()) {
    if (!error_.empty()) std::fprintf(stderr, "prefs: the store is saved again\n");
    ++write_count_;
  } else if (error_.empty()) {
    std::fprintf(stderr, "prefs: the store was not saved (%s); it is kept in memory and tried again\n",
                 error.c_str());
  }
  // Set last, because the branches above compare with the previous outcome.
  error_ = error;
}

// With a writer running, this hands over a snapshot and returns at once; the result then tells how
// the latest finished write went, not this one. Without a writer it saves directly.
bool Prefs::FlushIfDirty() {
  if (!dirty_) return write_error().empty();
  if (!writer_running()) return SaveNow();
  if (path_.empty()) {
    dirty_ = false;
    return true;
  }
  // Serialized on the calling thread, before the lock, because values_ is not shared with the
  // writer.
  std::string snapshot = Serialize();
  dirty_ = false;
  ++snapshot_count_;
  std::lock_guard lock(mutex_);
  // There is one waiting slot, and a newer snapshot replaces an older one. As each holds the whole
  // store, nothing is lost by that.
  pending_ = std::move(snapshot);
  changed_.notify_all();
  return error_.empty();
}

bool Prefs::SaveNow() {
  if (path_.empty()) {
    dirty_ = false;
    return true;
  }
  std::string snapshot = Serialize();
  ++snapshot_count_;
  std::unique_lock lock(mutex_);
  // Waits for a write in progress; otherwise the older snapshot could be renamed into place after
  // this newer one.
  changed_.wait(lock, [&] { return !writing_; });
  pending_.reset();  // this snapshot is newer than any that waits
  // The flag reserves the file while mutex_ is released for the disk work, so flushes and status
  // calls do not wait for the disk.
  writing_ = true;
  lock.unlock();
  std::string error;
  // An exception must not leave writing_ set, or the writer and later saves would wait forever.
  try {
    error = WriteSnapshot(snapshot);
  } catch (...) {
    lock.lock();
    writing_ = false;
    changed_.notify_all();
    throw;
  }
  lock.lock();
  writing_ = false;
  Record(error);
  changed_.notify_all();
  lock.unlock();
  // After a failure the store stays dirty, so the next FlushIfDirty tries again.
  dirty_ = !error.empty();
  return error.empty();
}

int Prefs::write_count() const {
  std::lock_guard lock(mutex_);
  return write_count_;
}

std::string Prefs::write_error() const {
  std::lock_guard lock(mutex_);
  return error_;
}

size_t Prefs::writes_waiting() const {
  std::lock_guard lock(mutex_);
  // A snapshot being written has already left the slot and does not count.
  return pending_ ? 1 : 0;
}

void Prefs::StartWriter(std::chrono::milliseconds interval) {
  // A writer already running keeps its old interval; stop it first to change that.
  if (writer_running()) return;
  {
    std::lock_guard lock(mutex_);
    interval_ = interval;
    // Still true after an earlier StopWriter, and the new thread would end at once if it were not
    // reset before the start.
    stop_ = false;
  }
  writer_ = std::thread([this] { WriterLoop(); });
}

void Prefs::StopWriter() {
  if (!writer_running()) return;
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
    changed_.notify_all();
  }
  // Joined with mutex_ released, since the writer needs it to leave its wait. A write already
  // under way is finished first.
  writer_.join();
  // What the writer could not write is written here once more.
  bool waiting;
  {
    std::lock_guard lock(mutex_);
    waiting = pending_.has_value();
    pending_.reset();
  }
  if (waiting) dirty_ = true;
}

void Prefs::WriterLoop() {
  using Clock = std::chrono::steady_clock;
  std::unique_lock lock(mutex_);
  // One interval in the past, so the first snapshot is written without delay. Later, with an
  // interval of 500 ms and a write that ended at 1000, snapshots arriving at 1100 and 1300 lead to
  // one write at 1500, of the second.
  Clock::time_point last = Clock::now() - interval_;
  while (!stop_) {
    changed_.wait(lock, [&] { return stop_ || pending_.has_value(); });
    if (stop_) break;
    // Saves that arrive before the interval is over replace the waiting snapshot.
    changed_.wait_until(lock, last + interval_, [&] { return stop_; });
    if (stop_) break;
    // A SaveNow may be writing; it clears the flag on success, failure and exception, so this wait
    // ends.
    changed_.wait(lock, [&] { return !writing_; });
    if (!pending_) continue;  // a SaveNow wrote it meanwhile
    std::string snapshot = std::move(*pending_);
    // Moving the string out leaves the optional engaged, so it has to be reset to read as empty.
    // That frees the slot for a flush made during the write.
    pending_.reset();
    writing_ = true;
    lock.unlock();
    std::string error = WriteSnapshot(snapshot);
    lock.lock();
    writing_ = false;
    // Measured from the end of the write, so a slow disk still gets a full interval of rest, also
    // before a retry.
    last = Clock::now();
    Record(error);
    // A failed snapshot is tried again after the interval, unless a newer one waits.
    if (!error.empty() && !pending_) pending_ = std::move(snapshot);
    // Wakes a SaveNow that waits for writing_ to clear.
    changed_.notify_all();
  }
}

}  // namespace engine
