#pragma once
// Survival spawns, pay per wave and milestones.

#include <string>
#include <vector>

namespace game {

/// Survival spawns: row r is given to the enemy it sends as its level index.
struct CSV_Survival {
  struct Info {
    std::string nameEne;  ///< one of "A1".."A10", "C1".."C10", "E1".."E10"
    float level = 0;      ///< nothing reads it
    float hp = 0;
    float atk = 0;
  };
  std::vector<Info> Level;
  Info design;
};

struct CSV_RewardSurvival {
  struct Info {
    int crrwave = 0;
    float gold = 0;
    float diamond = 0;
  };
  std::vector<Info> Level;
  Info design;
};

/// Row i is survival milestone i ("stage" + (i + 1)).
struct CSV_MilesRewardSurvival {
  struct Items {
    int typeItem = 0;
    int levelItem = 0;
  };
  struct Info {
    int crrwave = 0;
    float stamina = 0;
    float gold = 0;
    float diamond = 0;
    float daluc = 0;
    float dalam = 0;
    Items ListItems;  ///< nothing reads it
  };
  std::vector<Info> Level;
  Info design;
};

}  // namespace game
