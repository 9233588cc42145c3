#pragma once
// Hero levels, stat upgrades, weapon statistics and the blacksmith stone costs.

#include <string>
#include <vector>

namespace game {

/// Hero levels: row r is the hero at "LevelHero" r.
struct DPlayer {
  struct Info {
    float hp = 0;
    float dame = 0;
    float def = 0;
    float crit = 0;
    float speed = 0;
    float attackTime = 0;
    float exp = 0;  ///< total experience at which this level begins
  };
  int indexTypeWeapon = 0;
  std::vector<Info> LevelPlayer;
  Info design;
  std::string avatar_Player;  ///< image name; nothing reads it
};

/// Stat upgrades: row r of a list is the step from upgrade level r + 1 to r + 2.
struct DUpgradeHero {
  struct InfoFloat {
    int coin = 0;
    float valuePlus = 0;
  };
  std::vector<InfoFloat> HpLevel;
  std::vector<InfoFloat> AtkLevel;
  std::vector<InfoFloat> DefLevel;
  std::vector<InfoFloat> SpeedLevel;
  InfoFloat design;
};

/// One weapon family: row r of a grade list is the weapon of level r + 1.
struct DDataWeapon {
  struct InfoTrang {
    float dame = 0;
  };
  struct InfoLuc {
    float dame = 0;
    float speed = 0;  ///< added to the hero's speed divided by 100
  };
  int level = 0;  ///< nothing reads it
  std::vector<InfoTrang> LevelTrang;
  std::vector<InfoLuc> LevelLuc;
  InfoTrang design_Trang;
  InfoLuc design_Luc;
};

/// Blacksmith: row r serves a piece of level r + 1.
struct DUpgrade {
  struct Info {
    int lam = 0;      ///< "Lam_TamGiac" stones a weapon upgrade takes
    int percent = 0;  ///< base success percent
  };
  struct Info1 {
    int luc = 0;      ///< "Luc_TamGiac" stones an accessory upgrade takes
    int percent = 0;  ///< base success percent
  };
  std::vector<Info> Weapon_Stone;
  std::vector<Info1> Item_Stone;
};

}  // namespace game
