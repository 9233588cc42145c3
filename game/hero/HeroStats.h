#pragma once
// The hero's statistics total: one computation from the stored hero level, stat upgrades, skill-tree
// nodes 6 to 13, worn accessories and worn weapon, shared by the menu's screens
// (ManagerMenu::Caculator_Info) and the hero at the start of a fight (Player::Caculator_Info), so
// the two always agree. Single precision throughout.
#include "engine/storage/Prefs.h"
#include "game/data/HeroData.h"
#include "game/data/Inventory.h"
#include "game/data/MenuData.h"

namespace game {

/// The balance records the total reads. Every pointer must be set; the records outlive the call.
struct HeroStatsData {
  const DPlayer* dPlayer = nullptr;
  const DUpgradeHero* dUpgradeHero = nullptr;
  const Info_Tree_Skill* info_Tree_Skill = nullptr;
  const Inventory* inventory = nullptr;
  /// Weapon records by kind 1..4: sword, mace, stick, hammer.
  const DDataWeapon* weapons[4] = {};
};

/// What the worn accessories give, as the readers use them (percent values already divided by 100).
struct AccessoryValues {
  float hp_Nhan = 0, hapThu_Nhan = 0, hoiPhuc_Nhan = 0;  ///< ring
  float hp_VongCo = 0, phanHoi_VongCo = 0, hoiPhuc_VongCo = 0;  ///< necklace
  float def_DaiLung = 0, crit_DaiLung = 0, giamSatThuong_DaiLung = 0;  ///< belt (crit / 100)
  float def_Kinh = 0, crit_Kinh = 0, tangSuc_Kinh = 0;  ///< glasses (crit / 100)
};

/// The skill-tree shares of nodes 6 to 13 (fractions; 0 for a node not learned).
struct TreeShares {
  float percent_Hp = 0, percent_Def = 0, percent_Dame = 0, percent_Attacktime = 0;  ///< nodes 6..9
  float percent_Hp_Wp = 0, percent_Def_Wp = 0, percent_Dame_Wp = 0,
        percent_Attacktime_Wp = 0;  ///< nodes 10..13
};

struct HeroStats {
  float hp = 0, dame = 0, def = 0, crit = 0, speed = 0, attackTime = 0;
  TreeShares shares;
  AccessoryValues accessories;
};

/// Reads the worn accessories from the equipped-slot keys ("TypeNhanHero"/"LevelNhanHero", ...). A
/// grade outside 1..5 or a level outside the table gives nothing for that slot.
AccessoryValues ReadAccessories(const Inventory& inventory, const engine::Prefs& prefs);

/// The whole total from the store. A row past the end of a table reads its last row (with a
/// warning); a level of 0 or below gives nothing.
HeroStats ComputeHeroStats(const HeroStatsData& data, const engine::Prefs& prefs);

/// The power rating of the statistics as the menu shows them: (hp - def) x 0.8 + attack x 0.75 +
/// speed, in double precision with hp - def taken in single precision, cut toward zero.
int HeroPower(float hp, float def, float dame, float speed);

}  // namespace game
