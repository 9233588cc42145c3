#pragma once
// Every stored key of the game in one table: its type, the subsystem that gives it its meaning, and
// the value a new save starts with (first run) or that the menu fills in whenever the key is missing
// (every start). The table is declared into the game store's registry when the program starts, so a
// read or write of a key with another type is a programming error that the store reports.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/storage/Prefs.h"

namespace game {

/// The game's preference store.
inline engine::Prefs& PlayerPrefs() { return engine::Prefs::Global(); }

/// A stem followed by a number in decimal without leading zeros ("Star1" + 15 -> "Star115").
std::string KeyOf(std::string_view stem, int number);

/// The star key of a campaign level: the difficulty prefix ("" Easy, "2" Normal, "3" Hard), "Star",
/// the star number 1..3, then the level 1..60 ("2Star3" + 15 for Normal, star 3, level 15).
std::string StarKey(int mode, int star, int level);

/// The twenty accessory stems (ring, necklace, belt, glasses, each in the grades Thuong, Bac, Vang,
/// BachLong, PhuongHoang) followed by the eight weapon stems; a piece count key is a stem + level.
extern const std::array<const char*, 28> kPieceStems;

struct SavedKey {
  using Value = std::variant<int, float, std::string>;
  std::string key;
  engine::PrefType type;
  const char* owner;
  std::optional<Value> firstRun;  ///< written once, on a fresh save
  std::optional<int> everyStart;  ///< written at every menu start while the key is missing
};

/// The whole table, in registry order (the first-run and every-start writes follow this order).
const std::vector<SavedKey>& SavedKeys();

/// Declares every key of the table into `registry` (the game's registry is filled at start-up).
void DeclareSavedKeys(engine::PrefRegistry& registry);

/// Writes `value` under the entry's key with the entry's type.
void WriteValue(engine::Prefs& prefs, const SavedKey& entry, const SavedKey::Value& value);

}  // namespace game
