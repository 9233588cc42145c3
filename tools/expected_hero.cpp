// Prints the expected hero of the campaign (content/ExpectedHero.h) as JSON on standard output: the
// road and the reference rules the balance generator builds the sheets from, and the hero the soak
// starts every level with (its accessories picked from the shipped data).
//
//   build/expected_hero [--content-dir DIR]
#include <cstdio>
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "content/Content.h"
#include "content/ExpectedHero.h"
#include "content/scenes/GamePlay.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--content-dir" && i + 1 < argc) {
      content::SetContentDir(argv[++i]);
    } else {
      std::fprintf(stderr, "usage: expected_hero [--content-dir DIR]\n");
      return 2;
    }
  }
  using content::ReferenceRules;
  using content::Road;
  nlohmann::ordered_json out;
  out["road"] = {{"levelsPerDifficulty", Road::kLevelsPerDifficulty},
                 {"firstLevelExp", Road::kFirstLevelExp},
                 {"heroLevelAtEnd", Road::kHeroLevelAtEnd},
                 {"expPerLevel", Road::kExpPerLevel},
                 {"expOffset", Road::kExpOffset},
                 {"expStep", content::ExpStep()}};
  out["reference"] = {{"upgradeShare", ReferenceRules::kUpgradeShare},
                      {"weaponLevelEvery", ReferenceRules::kWeaponLevelEvery},
                      {"weaponLevelMax", ReferenceRules::kWeaponLevelMax},
                      {"hpSharePerLevel", ReferenceRules::kHpSharePerLevel},
                      {"defSharePerLevel", ReferenceRules::kDefSharePerLevel}};
  out["meantToBeHardBonus"] = content::kMeantToBeHardBonus;
  const game::GameData& data = content::BattleGameData();
  nlohmann::ordered_json levels = nlohmann::ordered_json::array();
  for (int d = 0; d < 3; ++d)
    for (int level = 1; level <= Road::kLevelsPerDifficulty; ++level) {
      content::ExpectedHero hero = content::ExpectedHeroAt(d, level, data);
      nlohmann::ordered_json keys = nlohmann::ordered_json::object();
      for (const auto& [key, value] : hero.StoredKeys()) keys[key] = value;
      levels.push_back({{"difficulty", d},
                        {"level", level},
                        {"road", content::RoadHeroLevel(d, level)},
                        {"meantToBeHard", content::MeantToBeHard(d, level)},
                        {"keys", keys}});
    }
  out["levels"] = levels;
  std::cout << out.dump(1) << "\n";
  return 0;
}
