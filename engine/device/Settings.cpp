/*
 * Keeps a JSON tree of settings addressed by dotted keys, backed by a built-in tree. Load first
 * resets to the built-in values, then swaps in the file's object whole if it parses, so a key
 * absent from the file is filled in only when it is read. The Get methods fall back to the
 * built-in tree and report a faulty key once between loads. The Find methods look at the current
 * tree alone and report nothing. Set changes memory only, not the file.
 */
#include "engine/device/Settings.h"

#include <limits>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileOps.h"

namespace engine {

namespace {

bool IsString(const Settings::Json& j) { return j.is_string(); }
bool IsBool(const Settings::Json& j) { return j.is_boolean(); }
bool IsInt(const Settings::Json& j) {
  // Unsigned values are tested first because the library also counts them as integers. Read as
  // int64_t, 18446744073709551615 would become -1 and pass the range test below. A number written
  // as 3.0 is a float and is refused.
  if (j.is_number_unsigned()) return j.get<uint64_t>() <= uint64_t(std::numeric_limits<int32_t>::max());
  if (j.is_number_integer()) {
    int64_t v = j.get<int64_t>();
    return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
  }
  return false;
}

// Each entry is both a fallback value and a known name: a typed read of a key that is neither here
// nor in the file throws. Resolve does not check the type of a fallback, so a default must have
// the type its reader asks for.
Settings::Json BuildDefaults() {
  using Json = Settings::Json;
  Json d = Json::object();
  // Advertising account: the application and the two ad units. Fill and "watched to the end" drive
  // the stand-in: with fill off no video loads, with watchToEnd off videos close before rewarding.
  d["ads"] = {{"appId", "ca-app-pub-0000000000000000~0000000000"},
              {"rewardedUnitId", "ca-app-pub-0000000000000000/0000000001"},
              {"interstitialUnitId", "ca-app-pub-0000000000000000/0000000002"},
              {"fill", true},
              {"watchToEnd", true}};
  // The status the analytics dependency check answers ("Available" when all is well).
  d["analytics"] = {{"dependencyStatus", "Available"}};
  // Install attribution: 32 upper-case letters and digits.
  d["attribution"] = {{"apiKey", "PLACEHOLDERATTRIBUTIONKEY0000000"}};
  // Game backend: the built-in title identifier; "fail" makes every call answer an error.
  d["backend"] = {{"titleId", "LOCAL0"}, {"fail", false}};
  // Platform game services: the three leaderboards (hero power, gems, coins).
  d["gameServices"] = {{"leaderboardPower", "leaderboard_power"},
                       {"leaderboardGems", "leaderboard_gems"},
                       {"leaderboardCoins", "leaderboard_coins"},
                       {"signInFails", false}};
  // Social network stand-in: how a login and a share answer ("success", "cancelled" or "error").
  d["social"] = {{"login", "success"}, {"share", "success"}, {"pictureFails", false}};
  // The store page (sharing and rating) and the social panel's links.
  d["links"] = {{"storePage", "https://example.com/brawler/store"},
                {"likePage", "https://example.com/brawler/page"},
                {"joinGroup", "https://example.com/brawler/group"},
                {"instagram", "https://example.com/brawler/instagram"},
                {"twitter", "https://example.com/brawler/twitter"}};
  // Remote settings: the three gift-code slots.
  d["remote"] = {{"Enable1", true},  {"Code1", "WELCOME"}, {"Coin1", 1000},
                 {"Enable2", true},  {"Code2", "BRAWLER"}, {"Coin2", 2000},
                 {"Enable3", false}, {"Code3", "SPECIAL"}, {"Coin3", 5000}};
  // Device facts: network reachability, and the language ("" follows the system, "vi" or "en").
  d["device"] = {{"network", true}, {"language", ""}};
  // Every service answer arrives latencyFrames frames after its call, plus up to latencyJitterFrames.
  d["services"] = {{"latencyFrames", 1}, {"latencyJitterFrames", 1}};
  return d;
}

// "device.language" gives "device" and "language". An empty key gives one empty part, so the list
// always has an entry. The parts are views into key, and a name that itself contains a dot cannot
// be addressed.
std::vector<std::string_view> SplitKey(std::string_view key) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    size_t dot = key.find('.', start);
    parts.push_back(key.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return parts;
}

}  // namespace

Settings::Settings() : values_(Defaults()) {}

const Settings::Json& Settings::Defaults() {
  // Built once and kept until the program ends, because Resolve hands out references into it.
  static const Json defaults = BuildDefaults();
  return defaults;
}

Settings& Settings::Global() {
  static Settings settings;
  return settings;
}

void Settings::Report(std::string message) const {
  // Logging comes first, since the move on the next line takes the text away.
  Log::Error(message);
  problems_.push_back(std::move(message));
}

Settings::LoadResult Settings::Load(const DataFolder& folder) { return Load(folder.PathOf("settings.json")); }

Settings::LoadResult Settings::Load(const std::string& path) {
  path_ = path;
  // Resetting everything up front means each early return below leaves the built-in values in
  // force. Clearing reported_ lets a key that is still wrong be reported again after a reload.
  values_ = Defaults();
  problems_.clear();
  reported_.clear();

  std::string text, error;
  bool missing = false;
  if (!ReadWholeFile(path, &text, &error, &missing)) {
    // Only a missing file is created. Any other read failure returns here, so an existing file is
    // not replaced by the defaults.
    if (!missing) {
      Report("settings: cannot read " + path + " (" + error +
             "); the built-in settings are used and the file is left as it is");
      return result_ = LoadResult::kUnreadable;
    }
    std::string written;
    if (!WriteFileAtomic(path, Defaults().dump(2) + "\n", FileOps::Real(), &written))
      Report("settings: cannot write the default settings to " + path + " (" + written + ")");
    else
      Log::Info("settings: wrote the default settings to " + path);
    // The result is kCreated even if the write failed; that failure is found in the problem list.
    return result_ = LoadResult::kCreated;
  }

  Json parsed;
  std::string why;
  // Parsing goes into a separate object, so a fault halfway leaves values_ untouched. Valid JSON
  // such as [1, 2] also counts as damaged, because keys need an object at the top.
  try {
    parsed = Json::parse(text);
    if (!parsed.is_object()) why = "its top level is not an object";
  } catch (const Json::exception& e) {
    // Any fault of the text, a number beyond a double's range included.
    why = e.what();
  }
  if (!why.empty()) {
    Report("settings: " + path + " is damaged (" + why +
           "); the built-in settings are used and the file is left as it is for you to mend");
    return result_ = LoadResult::kDamaged;
  }
  // The file's tree is not merged with the defaults. After loading {"ads": {}},
  // GetBool("ads.fill") finds nothing there, reports it and returns the built-in true.
  values_ = std::move(parsed);
  return result_ = LoadResult::kLoaded;
}

// Returns a pointer into root, or null when a part is missing or its parent is not an object:
// "ads.fill.x" is null because "ads.fill" is a boolean. The pointer must not be kept across a Load
// or Set.
const Settings::Json* Settings::Lookup(const Json& root, std::string_view key) const {
  const Json* node = &root;
  for (std::string_view part : SplitKey(key)) {
    if (!node->is_object()) return nullptr;
    auto it = node->find(std::string(part));
    if (it == node->end()) return nullptr;
    node = &*it;
  }
  return node;
}

const Settings::Json& Settings::Resolve(std::string_view key, const char* type,
                                        bool (*is)(const Json&)) const {
  const Json* value = Lookup(values_, key);
  // A value of the right type wins even if the key has no built-in entry, so a file can supply
  // names the defaults lack.
  if (value && is(*value)) return *value;
  const Json* fallback = Lookup(Defaults(), key);
  std::string where = path_.empty() ? std::string("the settings") : path_;
  // Without a built-in value there is nothing to return, so this throws even when the file holds a
  // value of the wrong type, which the message then shows.
  if (!fallback) {
    std::string message = "settings: no setting named \"" + std::string(key) + "\" (a " + type + ")";
    if (value)
      message += "; " + where + " holds " + value->dump() + " there";
    else
      message += " in " + where;
    throw std::out_of_range(message);
  }
  // insert tells whether the key is new, so a setting read over and over gives one report and not
  // one for each read.
  if (reported_.insert(std::string(key)).second) {
    if (!value)
      Report("settings: \"" + std::string(key) + "\" is missing from " + where + "; the built-in value " +
             fallback->dump() + " is used until it is added");
    else
      Report("settings: \"" + std::string(key) + "\" in " + where + " should be a " + type + ", not " +
             value->dump() + "; the built-in value " + fallback->dump() + " is used");
  }
  return *fallback;
}

std::string Settings::GetString(std::string_view key) const {
  return Resolve(key, "string", IsString).get<std::string>();
}

int32_t Settings::GetInt(std::string_view key) const {
  return static_cast<int32_t>(Resolve(key, "whole number", IsInt).get<int64_t>());
}

// Needs lo <= hi. If the file sets "services.latencyFrames" to 500, a range of 0 to 60 gives the
// built-in 1, while a range of 5 to 60 gives 5, because the built-in value is outside it too.
int32_t Settings::GetIntInRange(std::string_view key, int32_t lo, int32_t hi) const {
  int32_t v = GetInt(key);
  if (v >= lo && v <= hi) return v;
  const Json* fallback = Lookup(Defaults(), key);
  int32_t built_in = fallback && IsInt(*fallback) ? static_cast<int32_t>(fallback->get<int64_t>()) : lo;
  if (built_in < lo || built_in > hi) built_in = lo;
  // This set is shared with Resolve, so a key already reported there for its type is not reported
  // a second time here.
  if (reported_.insert(std::string(key)).second) {
    Report("settings: \"" + std::string(key) + "\" in " + (path_.empty() ? std::string("the settings") : path_) +
           " is " + std::to_string(v) + ", outside " + std::to_string(lo) + " to " + std::to_string(hi) +
           "; the built-in value " + std::to_string(built_in) + " is used");
  }
  return built_in;
}

bool Settings::GetBool(std::string_view key) const {
  return Resolve(key, "true or false", IsBool).get<bool>();
}

std::optional<std::string> Settings::FindString(std::string_view key) const {
  const Json* v = Lookup(values_, key);
  if (!v || !v->is_string()) return std::nullopt;
  return v->get<std::string>();
}

// A number that does not fit 32 bits counts as absent, just like a value of another type.
std::optional<int32_t> Settings::FindInt(std::string_view key) const {
  const Json* v = Lookup(values_, key);
  if (!v || !IsInt(*v)) return std::nullopt;
  return static_cast<int32_t>(v->get<int64_t>());
}

std::optional<bool> Settings::FindBool(std::string_view key) const {
  const Json* v = Lookup(values_, key);
  if (!v || !v->is_boolean()) return std::nullopt;
  return v->get<bool>();
}

// The value's type is not checked here; a wrong one shows up at the next typed Get.
void Settings::Set(std::string_view key, Json value) {
  Json* node = &values_;
  for (std::string_view part : SplitKey(key)) {
    // Anything in the way that is not an object is replaced: setting "device.network.x" turns the
    // boolean "device.network" into an object. A part that did not exist was inserted as null by
    // the line below and becomes an object here on the next pass.
    if (!node->is_object()) *node = Json::object();
    node = &(*node)[std::string(part)];
  }
  *node = std::move(value);
}

}  // namespace engine
