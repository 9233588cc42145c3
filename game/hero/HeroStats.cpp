/*
 * Turns the saved progress in Prefs and the design tables into the hero's final statistics.
 * ComputeHeroStats gathers skill-tree shares, accessory values, the level row and the upgrade
 * sums, then combines them per statistic and adds the worn weapon last. Table rows are looked up
 * through RowOf, where a null result means that source adds nothing. HeroPower condenses four
 * statistics into one whole number and reads no saved data.
 */
#include "game/hero/HeroStats.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace game {

namespace {

/// Row `row` of a list. A negative row or an empty list gives nothing; a row past the end reads the
/// last row, so a level above the table keeps the best the table offers.
template <class T>
const T* RowOf(const std::vector<T>& list, int row, const char* what) {
  if (row < 0 || list.empty()) return nullptr;
  if (row >= static_cast<int>(list.size())) {
    engine::Log::Warning(std::string("hero statistics: row ") + std::to_string(row) + " of " + what +
                         " is past its table; the last row is used");
    return &list.back();
  }
  return &list[row];
}

/// The sum of valuePlus over rows 0 .. level - 2 of an upgrade list (level 1: nothing bought).
float UpgradeSum(const std::vector<DUpgradeHero::InfoFloat>& list, int level) {
  float sum = 0;
  // Level 4 sums rows 0 to 2; with only 3 rows, level 10 gives min(8, 2) = 2, the same sum. Level
  // 0 or an empty list makes last negative, so the sum is 0. The cast to int matters, since an
  // unsigned size of 0 minus 1 would wrap.
  int last = std::min(level - 2, static_cast<int>(list.size()) - 1);
  for (int r = 0; r <= last; ++r) sum += list[r].valuePlus;
  return sum;
}

// Pointers to Inventory members, so that one Worn template serves four kinds with different row
// types.
template <class T>
using GradeLists = std::array<std::vector<T> Inventory::*, 5>;

// The position in this array is the saved grade minus 1, here and in the three tables below;
// reordering the lists would give worn pieces another grade's values.
const GradeLists<Inventory::InfoNhan> kRings = {&Inventory::NhanThuong, &Inventory::NhanBac,
                                                &Inventory::NhanVang, &Inventory::NhanBachLong,
                                                &Inventory::NhanPhuongHoang};
const GradeLists<Inventory::InfoVongCo> kNecklaces = {&Inventory::VongCoThuong, &Inventory::VongCoBac,
                                                      &Inventory::VongCoVang, &Inventory::VongCoBachLong,
                                                      &Inventory::VongCoPhuongHoang};
const GradeLists<Inventory::InfoDaiLung> kBelts = {&Inventory::DaiLungThuong, &Inventory::DaiLungBac,
                                                   &Inventory::DaiLungVang, &Inventory::DaiLungBachLong,
                                                   &Inventory::DaiLungPhuongHoang};
const GradeLists<Inventory::InfoKinh> kGlasses = {&Inventory::KinhThuong, &Inventory::KinhBac,
                                                  &Inventory::KinhVang, &Inventory::KinhBachLong,
                                                  &Inventory::KinhPhuongHoang};

/// The worn piece's row of an accessory kind: grade key 1..5 picks the list, level key - 1 the row.
template <class T>
const T* Worn(const Inventory& inv, const GradeLists<T>& lists, const engine::Prefs& prefs,
              const char* gradeKey, const char* levelKey) {
  int grade = prefs.GetInt(gradeKey);
  // A grade outside 1 to 5, such as 0, counts as nothing worn and keeps the index within the five
  // lists.
  if (grade < 1 || grade > 5) return nullptr;
  // Level 3 reads row 2; level 0 becomes row -1, for which RowOf returns null.
  return RowOf(inv.*lists[grade - 1], prefs.GetInt(levelKey) - 1, levelKey);
}

float Percent(float v) { return v / 100; }

}  // namespace

// Hit points are taken as flat amounts, while the other values are stored as percentages and
// become shares, 12 turning into 0.12. A kind that is not worn leaves its fields at their
// defaults.
AccessoryValues ReadAccessories(const Inventory& inv, const engine::Prefs& prefs) {
  AccessoryValues a;
  if (auto* ring = Worn(inv, kRings, prefs, "TypeNhanHero", "LevelNhanHero")) {
    a.hp_Nhan = ring->hp;
    a.hapThu_Nhan = Percent(ring->hapThu);
    a.hoiPhuc_Nhan = Percent(ring->hoiPhuc);
  }
  if (auto* necklace = Worn(inv, kNecklaces, prefs, "TypeVongCoHero", "LevelVongCoHero")) {
    a.hp_VongCo = necklace->hp;
    a.phanHoi_VongCo = Percent(necklace->phanHoi);
    a.hoiPhuc_VongCo = Percent(necklace->hoiPhuc);
  }
  if (auto* belt = Worn(inv, kBelts, prefs, "TypeDaiLungHero", "LevelDaiLungHero")) {
    a.def_DaiLung = Percent(belt->def);
    a.crit_DaiLung = Percent(belt->crit);
    a.giamSatThuong_DaiLung = Percent(belt->giamSatThuong);
  }
  if (auto* glasses = Worn(inv, kGlasses, prefs, "TypeKinhHero", "LevelKinhHero")) {
    a.def_Kinh = Percent(glasses->def);
    a.crit_Kinh = Percent(glasses->crit);
    a.tangSuc_Kinh = Percent(glasses->tangSuc);
  }
  return a;
}

// The tree, inventory, level and upgrade tables are dereferenced unchecked and must be set; only
// the weapon tables may be null.
HeroStats ComputeHeroStats(const HeroStatsData& data, const engine::Prefs& prefs) {
  HeroStats s;
  // 1. Skill-tree nodes 6 to 13.
  float TreeShares::*fields[] = {&TreeShares::percent_Hp,    &TreeShares::percent_Def,
                                 &TreeShares::percent_Dame,  &TreeShares::percent_Attacktime,
                                 &TreeShares::percent_Hp_Wp, &TreeShares::percent_Def_Wp,
                                 &TreeShares::percent_Dame_Wp, &TreeShares::percent_Attacktime_Wp};
  const auto& tree = data.info_Tree_Skill->Tree;
  for (int n = 6; n <= 13; ++n) {
    int level = prefs.GetInt("Tree" + std::to_string(n));
    // Node n sits at tree[n - 1] and fills fields[n - 6], so the array above must stay in node
    // order: Tree10 at level 3 reads row 2 of tree[9] into percent_Hp_Wp.
    if (level == 0 || n - 1 >= static_cast<int>(tree.size())) continue;
    if (const auto* row = RowOf(tree[n - 1].valueLevel, level - 1, "the skill tree"))
      s.shares.*fields[n - 6] = Percent(row->value);
  }
  const TreeShares& p = s.shares;
  // 2. Accessories.
  s.accessories = ReadAccessories(*data.inventory, prefs);
  const AccessoryValues& acc = s.accessories;
  // 3. The level row and the upgrade sums.
  DPlayer::Info base;
  // LevelHero is the row index as saved, without the minus 1 used for piece and node levels.
  if (const auto* row = RowOf(data.dPlayer->LevelPlayer, prefs.GetInt("LevelHero"), "LevelHero")) base = *row;
  const DUpgradeHero& up = *data.dUpgradeHero;
  // 4. Hit points; the node-10 share counts twice.
  float a = base.hp + UpgradeSum(up.HpLevel, prefs.GetInt("HpUpgrade"));
  // With a = 1000, shares of 0.1 and 0.05, a ring of 50 and a necklace of 30, this gives 100 + 50
  // + 30 + 1050 + 50 = 1280. Accessory hit points are not scaled by the shares.
  s.hp = a * p.percent_Hp + (a * p.percent_Hp_Wp + (acc.hp_VongCo + ((a + acc.hp_Nhan) + a * p.percent_Hp_Wp)));
  // 5. Attack.
  float b = base.dame + UpgradeSum(up.AtkLevel, prefs.GetInt("AtkUpgrade"));
  // The shares add up rather than multiply: b = 200 with 0.1, 0.05 and glasses of 0.1 gives 250.
  s.dame = b * p.percent_Dame + (b + b * (acc.tangSuc_Kinh + p.percent_Dame_Wp));
  // 6. Defence; the node-11 share counts twice.
  float c = base.def + UpgradeSum(up.DefLevel, prefs.GetInt("DefUpgrade"));
  // With c = 100, tree shares of 0.1 and 0.05, a belt of 0.2 and glasses of 0.1, this gives 10 +
  // 125 + 15 = 150.
  s.def = c * p.percent_Def +
          ((c + c * (acc.def_DaiLung + p.percent_Def_Wp)) + c * (p.percent_Def_Wp + acc.def_Kinh));
  // 7. Crit: the level row's crit and the accessories' crit / 100.
  s.crit = base.crit + acc.crit_DaiLung + acc.crit_Kinh;
  // 8. Speed.
  s.speed = base.speed + UpgradeSum(up.SpeedLevel, prefs.GetInt("SpeedUpgrade"));
  // 9. Attack time.
  float t = base.attackTime;
  s.attackTime = t + t * (p.percent_Attacktime + p.percent_Attacktime_Wp);
  // 10. The worn weapon, added after the percentages.
  int kind = prefs.GetInt("TypeVuKhiHero");
  // The kind is checked before it indexes weapons, so 0 or an unset table leaves the statistics
  // unchanged.
  if (kind >= 1 && kind <= 4 && data.weapons[kind - 1]) {
    const DDataWeapon& weapon = *data.weapons[kind - 1];
    int row = prefs.GetInt("LevelVuKhiHero") - 1;
    int grade = prefs.GetInt("TypeSmallVuKhiHero");
    // Grade 1 adds attack only, grade 2 attack and speed; other grades add nothing.
    if (grade == 1) {
      if (const auto* w = RowOf(weapon.LevelTrang, row, "LevelVuKhiHero")) s.dame += w->dame;
    } else if (grade == 2) {
      if (const auto* w = RowOf(weapon.LevelLuc, row, "LevelVuKhiHero")) {
        s.dame += w->dame;
        // Weapon speed is stored in hundredths, so 25 adds 0.25.
        s.speed += w->speed / 100;
      }
    }
  }
  return s;
}

int HeroPower(float hp, float def, float dame, float speed) {
  float hd = hp - def;
  double power = static_cast<double>(hd) * 0.8 + static_cast<double>(dame) * 0.75 + static_cast<double>(speed);
  // Converting NaN or an out-of-range double to int is undefined, so non-finite results return 0
  // and the rest are clamped to the int range before the fraction is cut off.
  if (!std::isfinite(power)) return 0;
  return static_cast<int>(std::trunc(std::clamp(power, -2147483648.0, 2147483647.0)));
}

}  // namespace game
