#pragma once
// The settings file: every identifier, key and link the game leaves as a setting (advertising
// application and unit identifiers, the backend title, the platform leaderboards, the store page and
// the social links, the attribution key, the remote-settings values) and the behaviour of the
// service stand-ins (ads fill, latency, failure switches). Nothing of this is written in game code;
// the game reads it here by name ("ads.appId").
//
// The file is JSON ("settings.json" in the data folder unless the command line names another), one
// object per section. On first run the built-in defaults are written there so a person can edit them.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DataFolder;

class Settings {
 public:
  using Json = nlohmann::ordered_json;

  enum class LoadResult {
    kDefaults,    // no file loaded yet: the built-in values are used
    kCreated,     // the file did not exist: the defaults were written there (see problems() on failure)
    kLoaded,      // the file was read
    kDamaged,     // the file is not valid settings JSON: reported, left as it is, defaults used
    kUnreadable,  // the file exists but cannot be read: reported, left as it is, defaults used
  };

  /// The built-in values, bound to no file.
  Settings();

  /// Reads `path`; writes the defaults there when it does not exist. A damaged or unreadable file is
  /// reported (Log::Error and problems()) and never written over.
  LoadResult Load(const std::string& path);
  /// Loads "settings.json" of the data folder.
  LoadResult Load(const DataFolder& folder);
  const std::string& path() const { return path_; }
  LoadResult loadResult() const { return result_; }

  // Typed reads by dotted name ("ads.fill"). A setting missing from the file, or of the wrong type
  // there, is reported once with its name and the file, and the built-in value is used. A name that
  // has no built-in value and is not in the file is a programming error: std::out_of_range.
  std::string GetString(std::string_view key) const;
  int32_t GetInt(std::string_view key) const;
  /// GetInt bounded to [lo, hi]: a value outside is reported once and the built-in value used.
  int32_t GetIntInRange(std::string_view key, int32_t lo, int32_t hi) const;
  bool GetBool(std::string_view key) const;

  // Reads that report nothing: the value when present with that type, else nothing (the remote
  // settings read absent keys as false, "" and 0).
  std::optional<std::string> FindString(std::string_view key) const;
  std::optional<int32_t> FindInt(std::string_view key) const;
  std::optional<bool> FindBool(std::string_view key) const;

  /// Changes a value in memory only (tests, the driver); the file is not touched.
  void Set(std::string_view key, Json value);

  /// Every problem reported since the last Load, in order (also sent to Log::Error).
  const std::vector<std::string>& problems() const { return problems_; }

  /// The built-in values, as written to a new settings file.
  static const Json& Defaults();

  /// The game's settings. Holds the built-in values until the application calls Load.
  static Settings& Global();

 private:
  const Json* Lookup(const Json& root, std::string_view key) const;
  const Json& Resolve(std::string_view key, const char* type, bool (*is)(const Json&)) const;
  void Report(std::string message) const;

  Json values_;
  std::string path_;
  LoadResult result_ = LoadResult::kDefaults;
  mutable std::vector<std::string> problems_;
  mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace engine
