#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

#include "engine/storage/FileOps.h"

namespace engine {

enum class PrefType { kInt, kFloat, kString };

// "int", "float" or "string".
const char* PrefTypeName(PrefType type);

// A stored value: a 32-bit integer, a float or a string.
using PrefValue = std::variant<int32_t, float, std::string>;

// The declared type (and owner, for messages) of stored keys, with the range the game bounds a key
// to and the value that replaces one that is out of it. A store that uses a registry treats a read or
// write of a declared key with another type as a programming error, and checks every declared key
// it loads from its file.
class PrefRegistry {
 public:
  struct Entry {
    PrefType type;
    std::string owner;
    // Inclusive bounds of a number; a declared float must also be finite.
    std::optional<double> min, max;
    // What a loaded value that cannot be used is replaced by: the key's first-run value, else its
    // type's zero.
    std::optional<PrefValue> fallback;
  };

  // Declaring a key again with the same type is allowed; with another type it throws
  // std::logic_error.
  void Declare(std::string_view key, PrefType type, std::string_view owner = {});
  // Bounds a declared int or float key (std::logic_error for an undeclared or string key).
  void SetRange(std::string_view key, std::optional<double> min, std::optional<double> max);
  // The value a loaded key that fails its check is replaced by (std::logic_error on a type mismatch).
  void SetFallback(std::string_view key, PrefValue value);
  const Entry* Find(std::string_view key) const;
  // Why `value` cannot be stored under `key` ("not a finite number", "below 0", ...), or "" when it
  // can (an undeclared key takes anything; a type mismatch is reported too).
  std::string Check(std::string_view key, const PrefValue& value) const;
  // The fallback of a declared key (its type's zero when none was set).
  PrefValue FallbackOf(const Entry& entry) const;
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
// frame, which takes a snapshot of the whole store. With the writer started (StartWriter), a thread
// of its own writes the newest snapshot at most once per interval, so the saves in between cost one
// write; without it the snapshot is written at once. Pause, focus loss, quit, a scene load and the
// driver's `save` call SaveNow(), which writes at once and waits. Everything saved in one frame lands
// in one snapshot, so a payment and what it buys are always on disk together.
//
// Writes are atomic (see WriteFileAtomic) and keep the previous good generation of the file as
// `path`.bak: a damaged file is moved aside and that generation is loaded, so a damaged store loses
// at most its last save. A write that fails is retried, and write_error() says why until one works.
class Prefs {
 public:
  enum class LoadResult {
    kNoFile,      // nothing stored yet: the store starts empty
    kLoaded,      // the file was read
    kRestored,    // the file was damaged (moved aside) or missing: the previous generation was loaded
    kDamaged,     // the file could not be parsed and no good generation was kept: moved aside, the
                  // store starts empty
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
  // Stops the writer after it has written what was saved.
  ~Prefs();

  // Binds the store to `path` and replaces its content with the file's. A damaged file is moved aside
  // to `path`.damaged-N with a message on stderr, never written over; the previous generation
  // (`path`.bak) is loaded in its place when it is good. Every declared key is checked against its
  // type and range: one that fails is reported (load_problems()) and replaced by its fallback.
  LoadResult Load(std::string path);
  const std::string& path() const { return path_; }
  // The previous good generation of the file.
  std::string backup_path() const { return path_ + ".bak"; }
  // Where the last damaged file was moved, or "".
  const std::string& damaged_path() const { return damaged_path_; }
  // The keys the last Load replaced, one message each.
  const std::vector<std::string>& load_problems() const { return load_problems_; }

  void SetRegistry(const PrefRegistry* registry) { registry_ = registry; }
  const PrefRegistry* registry() const { return registry_; }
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
  // At the end of a frame: snapshots the store if it is dirty, and writes it (or hands it to the
  // writer). Returns false while writes are failing.
  bool FlushIfDirty();
  // Writes the store at once, after any write in progress, and waits. On failure the store stays
  // dirty (the next flush tries again), the file on disk keeps its previous content, and the first
  // failure of a run of failures is reported on stderr. Returns whether the store is on disk.
  bool SaveNow();
  // Completed writes of the file since construction.
  int write_count() const;
  // Snapshots taken for a write (by a flush or SaveNow) since construction.
  int snapshot_count() const { return snapshot_count_; }
  // Why the last write failed, or "" when the store is on disk (or nothing failed yet).
  std::string write_error() const;

  // Starts the writer thread: a snapshot is written at most once per `interval` (later snapshots
  // replace one that waits), and a failed write is tried again after the interval.
  void StartWriter(std::chrono::milliseconds interval = std::chrono::milliseconds(500));
  // Writes what waits, then stops the thread.
  void StopWriter();
  bool writer_running() const { return writer_.joinable(); }
  // Snapshots waiting for the writer (0 or 1).
  size_t writes_waiting() const;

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
  using Value = PrefValue;

  const Value* Find(std::string_view key, PrefType read_as) const;
  void Store(std::string_view key, Value value);
  LoadResult Parse(const std::string& text, std::string* reason);
  bool TryParse(const std::string& text, std::string* reason);
  void CheckDeclared();
  // Writes one snapshot (with the backup generation); returns the error or "".
  std::string WriteSnapshot(const std::string& data);
  // Records the outcome of a write and reports a change between failing and working.
  void Record(const std::string& error);
  void WriterLoop();

  std::map<std::string, Value, std::less<>> values_;
  const PrefRegistry* registry_ = nullptr;
  FileOps* ops_ = &FileOps::Real();
  std::string path_;
  std::string damaged_path_;
  std::vector<std::string> load_problems_;
  bool dirty_ = false;
  bool write_blocked_ = false;  // a file we could not read or move aside: never overwrite it
  int snapshot_count_ = 0;

  // Shared with the writer thread, under mutex_.
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<std::string> pending_;  // the newest snapshot not yet written
  bool writing_ = false;
  bool stop_ = false;
  std::string error_;
  int write_count_ = 0;
  std::chrono::milliseconds interval_{500};
  std::thread writer_;
};

}  // namespace engine
