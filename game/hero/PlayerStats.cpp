// The hero's statistics: computed when the hero is created (the same total the menu shows, see
// HeroStats.h), stored under the six "default" keys, read back at its first start and adjusted for
// the battle (the PvP opponent's share, the one-battle items).
#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"
#include "game/battle/GameController.h"
#include "game/battle/ManagerCanvas.h"
#include "game/hero/HeathPlayer.h"
#include "game/hero/HeroStats.h"
#include "game/hero/Player.h"
#include "game/menu/ManagerMenu.h"

namespace game {

engine::Ref<Player> Player::Instance;

namespace {

engine::Prefs& Store() { return engine::Prefs::Global(); }

}  // namespace

void Player::OnCreate() {
  Instance = this;
  Caculator_Info();
}

void Player::CheckInventory() {
  const AccessoryValues a = ReadAccessories(inventoryData, Store());
  hp_Nhan_Default = a.hp_Nhan;
  hapThu_Nhan_Default = a.hapThu_Nhan;
  hoiPhuc_Nhan_Default = a.hoiPhuc_Nhan;
  hp_VongCo_Default = a.hp_VongCo;
  hoiPhuc_VongCo_Default = a.hoiPhuc_VongCo;
  def_DaiLung_Default = a.def_DaiLung;
  crit_DaiLung_Default = a.crit_DaiLung;
  giamSatThuong_DaiLung_Default = a.giamSatThuong_DaiLung;
  def_Kinh_Default = a.def_Kinh;
  crit_Kinh_Default = a.crit_Kinh;
  tangSuc_Kinh_Default = a.tangSuc_Kinh;
}

float Player::NecklaceReflectShare() const { return ReadAccessories(inventoryData, Store()).phanHoi_VongCo; }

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
  // The same total as the menu's screens show.
  HeroStatsData data;
  data.dPlayer = &dPlayer;
  data.dUpgradeHero = &dUpgradeHero;
  data.info_Tree_Skill = &info_Tree_Skill;
  data.inventory = &inventoryData;
  data.weapons[0] = &dKiem;
  data.weapons[1] = &dSongChuy;
  data.weapons[2] = &dGay;
  data.weapons[3] = &dRiuBua;
  const HeroStats s = ComputeHeroStats(data, prefs);
  percent_Hp = s.shares.percent_Hp;
  percent_Def = s.shares.percent_Def;
  percent_Dame = s.shares.percent_Dame;
  percent_Attacktime = s.shares.percent_Attacktime;
  percent_Hp_Wp = s.shares.percent_Hp_Wp;
  percent_Def_Wp = s.shares.percent_Def_Wp;
  percent_Dame_Wp = s.shares.percent_Dame_Wp;
  percent_Attacktime_Wp = s.shares.percent_Attacktime_Wp;
  CheckInventory();
  defaultHp = s.hp;
  defaultDame = s.dame;
  defaultDef = s.def;
  defaultCrit = s.crit;
  defaultSpeed = s.speed;
  defaultAttackTime = s.attackTime;
  // The weapon family and tier the hero fights with.
  int row = 0;
  ReadWeapon(row);
  // The six keys, the store flushed after each.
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
  // Room for every enemy one swing can hit, so that a swing's list never grows mid-fight.
  EnemyAttack.reserve(32);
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
