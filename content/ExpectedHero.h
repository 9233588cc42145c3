#pragma once
// The hero a player is expected to bring to each campaign level, as one function of the difficulty
// and the level. Every balance curve hangs on it: the balance generator (tools/gen_balance.py) reads
// the road and the reference rules from here (through the tool expected_hero), and the soak of the
// headless driver starts every level with this hero. content/README.md describes it.
//
// Difficulties are 0 (Easy), 1 (Normal), 2 (Hard); levels 1..60.
#include <string>
#include <utility>
#include <vector>

namespace game {
struct GameData;
}

namespace content {

/// The campaign road: the first-time star experience of the 180 levels in play order (Easy 1 ..
/// Hard 60) rises by one step a level, and all of it buys exactly hero level kHeroLevelAtEnd.
struct Road {
  static constexpr int kLevelsPerDifficulty = 60;
  static constexpr int kLevels = 180;
  static constexpr double kFirstLevelExp = 70;  ///< the three stars of Easy 1
  static constexpr int kHeroLevelAtEnd = 50;
  /// The hero table's experience curve: hero level k begins at kExpPerLevel * k * (k + kExpOffset).
  static constexpr double kExpPerLevel = 50;
  static constexpr double kExpOffset = 3;
};

/// Total experience at which hero level k (fractional) begins.
double ExperienceAt(double heroLevel);
/// The hero level (fractional) a total experience reaches; the inverse of ExperienceAt.
double HeroLevelOf(double experience);
/// How much more star experience each level pays than the one before, in play order.
double ExpStep();
/// The first-time star experience of the n-th level in play order (0 = Easy 1, 179 = Hard 60).
double LevelStarExperience(int n);
/// The hero level (fractional) a player has before `level` of `difficulty`, having earned the
/// first-time stars of every level before it in play order.
double RoadHeroLevel(int difficulty, int level);

/// How the reference hero of the enemy tables is equipped at hero level h (h may be fractional).
struct ReferenceRules {
  /// Each of the four stat upgrades is bought to this share of the hero level.
  static constexpr double kUpgradeShare = 0.8;
  /// A white sword, one level more every this many hero levels, from level 1 ...
  static constexpr double kWeaponLevelEvery = 5;
  /// ... up to this level.
  static constexpr int kWeaponLevelMax = 10;
  /// Accessories add this share of health (a ring) and of defence (a belt) per hero level.
  static constexpr double kHpSharePerLevel = 0.002;
  static constexpr double kDefSharePerLevel = 0.004;
};

/// Hero levels added to the expected hero on a level that is meant to be hard.
constexpr int kMeantToBeHardBonus = 3;
/// The levels meant to be hard: the last level of each map (15, 30, 45, 60 of every difficulty),
/// where the map's boss comes after a full last area.
bool MeantToBeHard(int difficulty, int level);

/// An equipped accessory: grade 1..5 (Thuong, Bac, Vang, BachLong, PhuongHoang) and level 1..10;
/// grade 0 when none is worn.
struct Accessory {
  int grade = 0;
  int level = 0;
};

struct ExpectedHero {
  int difficulty = 0;
  int level = 1;
  int bonus = 0;              ///< hero levels added (kMeantToBeHardBonus or 0)
  double roadHeroLevel = 0;   ///< the fractional hero level on the road, the bonus included
  int heroLevel = 0;          ///< "LevelHero"
  int upgradeSteps = 0;       ///< steps bought of each of the four stat upgrades
  int weaponLevel = 1;        ///< the white sword's level
  Accessory ring, belt;

  /// The stored keys that equip this hero, in a fixed order.
  std::vector<std::pair<std::string, int>> StoredKeys() const;
};

/// The expected hero of a level, `bonus` hero levels stronger. Its ring is the strongest whose health
/// stays within the reference share of the hero's health, its belt the strongest whose defence stays
/// within the reference share, both from the accessory tables of `data` (none when they are empty).
ExpectedHero ExpectedHeroAt(int difficulty, int level, const game::GameData& data, int bonus = 0);

/// The hero the soak plays a level with: the expected hero, plus kMeantToBeHardBonus levels where
/// the level is meant to be hard.
ExpectedHero SoakHero(int difficulty, int level, const game::GameData& data);

}  // namespace content
