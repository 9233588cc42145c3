#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/storage/FileOps.h"

namespace engine {

enum class PrefType { kInt, kFloat, kString };

// "int", "float" or "string".
const char* PrefTypeName(PrefType type);

// The declared type (and owner, for messages) of stored keys. A store that uses a registry treats a
// read or write of a declared key with another type as a programming error.
class PrefRegistry {
 public:
  struct Entry {
    PrefType type;
    std::string owner;
  };

  // Declaring a key again with the same type is allowed; with another type it throws
  // std::logic_error.
  void Declare(std::string_view key, PrefType type, std::string_view owner = {});
  const Entry* Find(std::string_view key) const;
  size_t size() const { return entries_.size(); }

  // The registry of the game's keys, used by Prefs::Global().
  static PrefRegistry& Global();

 private:
  std::map<std::string, Entry, std::less<>> entries_;
};

// The preference store: 32-bit integers, floats and strings by key, kept in memory and written as one
// file. A missing key reads 0, 0.0f or "". Each key keeps one type: the declared one, else the type
// of its first write; reading or writing another type throws std::logic_error naming the key.
//
// Save() only marks the store dirty; the frame loop calls FlushIfDirty() once at the end of every
// frame, and pause, focus loss and quit call SaveNow(). Writes are atomic (see WriteFileAtomic).
class Prefs {
 public:
  enum class LoadResult {
    kNoFile,      // nothing stored yet: the store starts empty
    kLoaded,      // the file was read
    kDamaged,     // the file could not be parsed: moved aside, the store starts empty
    kUnreadable,  // the file exists but could not be read (or moved aside): the store starts empty
                  // and refuses to write over it
  };

  struct Entry {
    std::string key;
    PrefType type;
    std::string value;  // ints in decimal, floats in the general format, strings as stored
  };

  // An in-memory store with no file: SaveNow() writes nothing.
  explicit Prefs(const PrefRegistry* registry = nullptr);
  // A store bound to `path`, loaded from it at once.
  explicit Prefs(std::string path, const PrefRegistry* registry = nullptr, FileOps* ops = nullptr);
  // Two stores bound to one file would write over each other.
  Prefs(const Prefs&) = delete;
  Prefs& operator=(const Prefs&) = delete;

  // Binds the store to `path` and replaces its content with the file's. A damaged file is moved aside
  // to `path`.damaged-N with a message on stderr, never written over.
  LoadResult Load(std::string path);
  const std::string& path() const { return path_; }
  // Where the last damaged file was moved, or "".
  const std::string& damaged_path() const { return damaged_path_; }

  void SetRegistry(const PrefRegistry* registry) { registry_ = registry; }
  void SetFileOps(FileOps* ops) { ops_ = ops ? ops : &FileOps::Real(); }

  int32_t GetInt(std::string_view key, int32_t default_value = 0) const;
  float GetFloat(std::string_view key, float default_value = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view default_value = {}) const;
  void SetInt(std::string_view key, int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Marks the store dirty; nothing is written until FlushIfDirty() or SaveNow().
  void Save() { dirty_ = true; }
  bool dirty() const { return dirty_; }
  // Writes the store if it is dirty. Returns false if a write was due and failed.
  bool FlushIfDirty();
  // Writes the store at once. On failure the store stays dirty (the next flush tries again), the
  // file on disk keeps its previous content, and the first failure of a run of failures is reported
  // on stderr. Returns whether the store is on disk.
  bool SaveNow();
  // Completed writes of the file since construction.
  int write_count() const { return write_count_; }

  size_t size() const { return values_.size(); }
  // Sorted key names.
  std::vector<std::string> Keys() const;
  // Every key, sorted, with its type and value as text.
  std::vector<Entry> Entries() const;
  // One line per key: KEY<TAB>int|float|string<TAB>VALUE. Backslash, tab, newline and carriage return
  // in keys and strings are written as \\, \t, \n and \r so that each key stays on one line.
  std::string Dump() const;

  // The file's content for the current values (sorted keys, exact floats).
  std::string Serialize() const;

  // The game's store: in memory until Load() binds it to a file; uses PrefRegistry::Global().
  static Prefs& Global();

 private:
  using Value = std::variant<int32_t, float, std::string>;

  const Value* Find(std::string_view key, PrefType read_as) const;
  void Store(std::string_view key, Value value);
  LoadResult Parse(const std::string& text, std::string* reason);

  std::map<std::string, Value, std::less<>> values_;
  const PrefRegistry* registry_ = nullptr;
  FileOps* ops_ = &FileOps::Real();
  std::string path_;
  std::string damaged_path_;
  bool dirty_ = false;
  bool write_blocked_ = false;  // a file we could not read or move aside: never overwrite it
  bool last_write_failed_ = false;
  int write_count_ = 0;
};

}  // namespace engine
