// The hero's statistics: computed when the hero is created, stored under the six "default" keys,
// read back at its first start and adjusted for the battle (the PvP opponent's share, the one-battle
// items).
#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"
#include "game/battle/GameController.h"
#include "game/battle/ManagerCanvas.h"
#include "game/hero/HeathPlayer.h"
#include "game/hero/Player.h"
#include "game/menu/ManagerMenu.h"

namespace game {

engine::Ref<Player> Player::Instance;

namespace {

engine::Prefs& Store() { return engine::Prefs::Global(); }

/// Row `row` of a list. A negative row or an empty list gives nothing (no contribution); a row past
/// the end reads the last row, so a level above the table keeps the best the table offers.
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
float UpgradeSum(const std::vector<DUpgradeHero::InfoFloat>& list, int level, float& valueCurrent) {
  valueCurrent = 0;
  int last = std::min(level - 2, static_cast<int>(list.size()) - 1);
  for (int r = 0; r <= last; ++r) valueCurrent += list[r].valuePlus;
  return valueCurrent;
}

template <class T>
using GradeLists = std::array<std::vector<T> Inventory::*, 5>;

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

/// The equipped piece's row of an accessory kind: grade key 1..5 picks the list, level key - 1 the row.
template <class T>
const T* Equipped(const Inventory& inv, const GradeLists<T>& lists, const char* gradeKey,
                  const char* levelKey) {
  int grade = Store().GetInt(gradeKey);
  if (grade < 1 || grade > 5) return nullptr;
  return RowOf(inv.*lists[grade - 1], Store().GetInt(levelKey) - 1, levelKey);
}

}  // namespace

void Player::OnCreate() {
  Instance = this;
  Caculator_Info();
}

void Player::CheckInventory() {
  hp_Nhan_Default = hapThu_Nhan_Default = hoiPhuc_Nhan_Default = 0;
  hp_VongCo_Default = hoiPhuc_VongCo_Default = 0;
  def_DaiLung_Default = crit_DaiLung_Default = giamSatThuong_DaiLung_Default = 0;
  def_Kinh_Default = crit_Kinh_Default = tangSuc_Kinh_Default = 0;
  if (auto* ring = Equipped(inventoryData, kRings, "TypeNhanHero", "LevelNhanHero")) {
    hp_Nhan_Default = ring->hp;
    hapThu_Nhan_Default = MathPercent(ring->hapThu);
    hoiPhuc_Nhan_Default = MathPercent(ring->hoiPhuc);
  }
  if (auto* necklace = Equipped(inventoryData, kNecklaces, "TypeVongCoHero", "LevelVongCoHero")) {
    hp_VongCo_Default = necklace->hp;
    hoiPhuc_VongCo_Default = MathPercent(necklace->hoiPhuc);
  }
  if (auto* belt = Equipped(inventoryData, kBelts, "TypeDaiLungHero", "LevelDaiLungHero")) {
    def_DaiLung_Default = MathPercent(belt->def);
    crit_DaiLung_Default = MathPercent(belt->crit);
    giamSatThuong_DaiLung_Default = MathPercent(belt->giamSatThuong);
  }
  if (auto* glasses = Equipped(inventoryData, kGlasses, "TypeKinhHero", "LevelKinhHero")) {
    def_Kinh_Default = MathPercent(glasses->def);
    crit_Kinh_Default = MathPercent(glasses->crit);
    tangSuc_Kinh_Default = MathPercent(glasses->tangSuc);
  }
}

float Player::NecklaceReflectShare() const {
  auto* necklace = Equipped(inventoryData, kNecklaces, "TypeVongCoHero", "LevelVongCoHero");
  return necklace ? MathPercent(necklace->phanHoi) : 0.f;
}

const DDataWeapon* Player::ReadWeapon(int& row) {
  int type = Store().GetInt("TypeVuKhiHero");
  row = Store().GetInt("LevelVuKhiHero") - 1;
  if (type == 0) {
    indexTypeWeapon = 1;
    indexTypeSmallWeapon = 1;
    return nullptr;
  }
  indexTypeWeapon = type + 1;
  indexTypeSmallWeapon = Store().GetInt("TypeSmallVuKhiHero");
  switch (indexTypeWeapon) {
    case 2:
      return &dKiem;
    case 3:
      return &dSongChuy;
    case 4:
      return &dGay;
    case 5:
      return &dRiuBua;
    default:
      return nullptr;
  }
}

void Player::Caculator_Info() {
  auto& prefs = Store();
  // 1. Skill-tree nodes 6 to 13.
  float* treeFields[] = {&percent_Hp,    &percent_Def,    &percent_Dame,    &percent_Attacktime,
                         &percent_Hp_Wp, &percent_Def_Wp, &percent_Dame_Wp, &percent_Attacktime_Wp};
  for (int n = 6; n <= 13; ++n) {
    float& field = *treeFields[n - 6];
    field = 0;
    int level = prefs.GetInt("Tree" + std::to_string(n));
    if (level == 0) continue;
    if (n - 1 >= static_cast<int>(info_Tree_Skill.Tree.size())) continue;
    const auto* row = RowOf(info_Tree_Skill.Tree[n - 1].valueLevel, level - 1, "the skill tree");
    if (row) field = MathPercent(row->value);
  }
  // 2. Accessories.
  CheckInventory();
  // 3. The level row and the upgrade sums.
  DPlayer::Info R;
  if (const auto* row = RowOf(dPlayer.LevelPlayer, prefs.GetInt("LevelHero"), "LevelHero")) R = *row;
  float uHp = UpgradeSum(dUpgradeHero.HpLevel, prefs.GetInt("HpUpgrade"), valueCurrent);
  float uAtk = UpgradeSum(dUpgradeHero.AtkLevel, prefs.GetInt("AtkUpgrade"), valueCurrent);
  float uDef = UpgradeSum(dUpgradeHero.DefLevel, prefs.GetInt("DefUpgrade"), valueCurrent);
  float uSpeed = UpgradeSum(dUpgradeHero.SpeedLevel, prefs.GetInt("SpeedUpgrade"), valueCurrent);
  // 4-9. The formulas (nodes 10 and 11 count twice, as the tree's texts say).
  float h = R.hp + uHp;
  defaultHp = h + hp_Nhan_Default + hp_VongCo_Default + 2 * h * percent_Hp_Wp + h * percent_Hp;
  float d = R.dame + uAtk;
  defaultDame = d + d * (tangSuc_Kinh_Default + percent_Dame_Wp) + d * percent_Dame;
  float f = R.def + uDef;
  defaultDef = f + f * (def_DaiLung_Default + percent_Def_Wp) + f * (percent_Def_Wp + def_Kinh_Default) +
               f * percent_Def;
  defaultCrit = R.crit + crit_DaiLung_Default + crit_Kinh_Default;
  defaultSpeed = R.speed + uSpeed;
  float t = R.attackTime;
  defaultAttackTime = t + t * (percent_Attacktime + percent_Attacktime_Wp);
  // 10. The weapon, added after the percentages.
  int row = 0;
  if (const DDataWeapon* weapon = ReadWeapon(row)) {
    if (indexTypeSmallWeapon == 2) {
      if (const auto* w = RowOf(weapon->LevelLuc, row, "LevelVuKhiHero")) {
        defaultDame += w->dame;
        defaultSpeed += w->speed / 100;
      }
    } else if (indexTypeSmallWeapon == 1) {
      if (const auto* w = RowOf(weapon->LevelTrang, row, "LevelVuKhiHero")) defaultDame += w->dame;
    }
  }
  // 11. The six keys, the store flushed after each.
  std::pair<const char*, float> keys[] = {
      {"defaultHp", defaultHp},       {"defaultDame", defaultDame}, {"defaultDef", defaultDef},
      {"defaultSpeed", defaultSpeed}, {"defaultCrit", defaultCrit}, {"defaultAttackTime", defaultAttackTime}};
  for (auto& [key, value] : keys) {
    prefs.SetFloat(key, value);
    prefs.Save();
  }
}

void Player::ApplyBattleItems() {
  ManagerCanvas* canvas = ManagerCanvas::Instance.get();
  auto show = [](const ObjRef& icon) {
    if (icon) icon->SetActive(true);
  };
  if (ManagerMenu::itemDef > 0) {
    defaultDef *= 1.1f;
    if (canvas) show(canvas->itemSpDef);
  }
  if (ManagerMenu::itemHp > 0) {
    defaultHp *= 1.1f;
    if (canvas) show(canvas->itemSpHp);
  }
  if (ManagerMenu::itemAtk > 0) {
    defaultDame *= 1.1f;
    if (canvas) show(canvas->itemSpAtk);
  }
}

void Player::OnStart() {
  auto& prefs = Store();
  // 1. The accessory values again (they do not change).
  CheckInventory();
  // 2. The statistics from the store.
  defaultHp = prefs.GetFloat("defaultHp");
  defaultDame = prefs.GetFloat("defaultDame");
  defaultDef = prefs.GetFloat("defaultDef");
  defaultCrit = prefs.GetFloat("defaultCrit");
  defaultSpeed = prefs.GetFloat("defaultSpeed");
  defaultAttackTime = prefs.GetFloat("defaultAttackTime");
  // 3. PvP: the opponent's statistics, one factor in [0.6, 1.2], before the items.
  if (ManagerMenu::typeMode == 2) {
    float r = engine::Random::Current().Range(-0.4f, 0.2f);
    if (GameController* gc = GameController::Instance.get()) {
      gc->maxHealth_PvP = gc->currentHealth_PvP = defaultHp * (1 + r);
      gc->def_PvP = defaultDef * (1 + r);
      gc->damage_PvP = defaultDame * (1 + r);
      gc->level_PvP = ManagerMenu::level_PvP;
    }
  }
  // 4. Survival and PvP: the one-battle items.
  if (ManagerMenu::typeMode == 1 || ManagerMenu::typeMode == 2) ApplyBattleItems();
  // 5. Health.
  if (heathPlayer) heathPlayer->SetHeathStart(defaultHp);
  // 6. The second skill stays locked below hero level 10.
  if (prefs.GetInt("LevelHero") + 1 <= 9)
    if (GameController* gc = GameController::Instance.get(); gc && gc->objLock_Skill_2)
      gc->objLock_Skill_2->SetActive(true);
  // 7. The family and its skills.
  int row = 0;
  ReadWeapon(row);
  ChangerWeapon(indexTypeWeapon);
  Set_Kill_1();
  // 8-9. Attack clip speed and movement speed.
  SetAnimFloat("MySpeed", defaultAttackTime);
  speedMove = speedDefault = defaultSpeed;
  // 10. The entrance.
  StartSequence(DellayInit());
}

}  // namespace game
