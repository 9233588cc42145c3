/*
 * Sells the four hero statistics through one shared path driven by a table of member pointers. A
 * button press checks the lock and the price rules, spends the coins, raises the saved level by
 * one and then calls the same method again as a plain redraw. Locks and labels are derived from
 * the saved levels and coins, so a change made elsewhere shows after a reset.
 */
#include "game/menu/ManagerUpgrade.h"

#include <string>

#include "engine/core/Format.h"
#include "game/menu/Facades.h"
#include "game/menu/ManagerMenu.h"
#include "game/menu/SavedKeys.h"

namespace game {

// Member pointers let one set of functions reach any stat's widgets through `this`. The order of
// the labels is also the order GetData numbers them in.
struct ManagerUpgrade::Stat {
  const char* key;
  std::vector<DUpgradeHero::InfoFloat> DUpgradeHero::*list;
  ButtonRef ManagerUpgrade::*button;
  ObjRef ManagerUpgrade::*lock;
  TextRef ManagerUpgrade::*labels[4];  // price, gain, bonus, level
  const char* analytics;
  const char* hook;
};

// A row's position is the type number minus one, so callers that pass a type depend on this order.
const std::array<ManagerUpgrade::Stat, 4>& ManagerUpgrade::Stats() {
  using M = ManagerUpgrade;
  static const std::array<Stat, 4> stats = {{
      {"HpUpgrade", &DUpgradeHero::HpLevel, &M::btnHpUpgrade, &M::igHpUpgrade,
       {&M::coinTextHp, &M::valuePlusTextHp, &M::valueCurrentTextHp, &M::levelTextHp}, "click_upgrade_hp", "HP"},
      {"AtkUpgrade", &DUpgradeHero::AtkLevel, &M::btnAtkUpgrade, &M::igAtkUpgrade,
       {&M::coinTextAtk, &M::valuePlusTextAtk, &M::valueCurrentTextAtk, &M::levelTextAtk}, "click_upgrade_dame",
       "Atk"},
      {"DefUpgrade", &DUpgradeHero::DefLevel, &M::btnDefUpgrade, &M::igDefUpgrade,
       {&M::coinTextDef, &M::valuePlusTextDef, &M::valueCurrentTextDef, &M::levelTextDef}, "click_upgrade_def",
       "Def"},
      {"SpeedUpgrade", &DUpgradeHero::SpeedLevel, &M::btnSpeedUpgrade, &M::igSpeedUpgrade,
       {&M::coinTextSpeed, &M::valuePlusTextSpeed, &M::valueCurrentTextSpeed, &M::levelTextSpeed},
       "click_upgrade_speed", "Speed"},
  }};
  return stats;
}

namespace {

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

// Level k buys with row k - 1. "LevelHero" counts from zero, so at a stored 3 (shown as 4) level 3
// can still be raised to 4, while level 4 has to wait. The type must be 1 to 4; it is not checked
// here.
bool ManagerUpgrade::Buyable(int type, int k) const {
  const Stat& stat = Stats()[type - 1];
  const auto& rows = dUpgradeHero.*stat.list;
  if (k < 1 || k - 1 >= static_cast<int>(rows.size())) return false;  // no purchase row: never
  const engine::Prefs& prefs = PlayerPrefs();
  if (k > prefs.GetInt("LevelHero")) return false;
  return prefs.GetInt("Coin") >= rows[k - 1].coin;
}

void ManagerUpgrade::CheckBtnEnb() {
  for (int type = 1; type <= 4; ++type) {
    const ObjRef& lock = this->*Stats()[type - 1].lock;
    if (lock) lock->SetActive(!Buyable(type, PlayerPrefs().GetInt(Stats()[type - 1].key)));
  }
}

void ManagerUpgrade::SetUpdateHero(int type, bool isBuy) {
  if (type < 1 || type > 4) return;
  const Stat& stat = Stats()[type - 1];
  engine::Prefs& prefs = PlayerPrefs();
  const int k = prefs.GetInt(stat.key);
  // At level 100 no step is left, so a buy press ends here as well, without spending.
  if (k > 99) {
    for (TextRef ManagerUpgrade::*label : stat.labels) SetLabel(this->*label, "Max");
  } else {
    const auto& rows = dUpgradeHero.*stat.list;
    if (isBuy) {
      // The lock decides, and both of its rules are checked again now: a lock drawn before a spend
      // elsewhere must not let the coins go below zero.
      const ObjRef& lock = this->*stat.lock;
      if ((lock && lock->activeInHierarchy()) || !Buyable(type, k)) {
        // A refused press refreshes the locks and returns; no label is redrawn.
        CheckBtnEnb();
        return;
      }
      // The sound of a purchase that goes ahead (redraws stay silent).
      Sound(&MusicManager::Upgrade_Hero);
      // Buyable has just shown that row k - 1 exists, so the index holds.
      if (ManagerMenu* menu = ManagerMenu::Instance.get())
        menu->Set_Coin(2, rows[k - 1].coin);
      else
        TrackingManager::CalculateCoin(-rows[k - 1].coin, true);
      Track(&TrackingManager::EVENT_BLACKSMITH_POPUP_MAIN, std::string(stat.analytics), std::string(),
            std::string());
    }
    // The row at level k.
    float bonus = 0;
    // Level 1 has no bonus. At level 4 the sum takes rows 0 to 2, the three steps already bought.
    for (int r = 0; r <= k - 2 && r < static_cast<int>(rows.size()); ++r) bonus += rows[r].valuePlus;
    const bool hasRow = k >= 1 && k - 1 < static_cast<int>(rows.size());
    SetLabel(this->*stat.labels[0], hasRow ? std::to_string(rows[k - 1].coin) : "");
    SetLabel(this->*stat.labels[1], hasRow ? "+ " + engine::FormatGeneral(rows[k - 1].valuePlus) : "");
    SetLabel(this->*stat.labels[2], engine::FormatGeneral(bonus));
    SetLabel(this->*stat.labels[3], "LEVEL " + std::to_string(k));
    // The labels above still show level k. The new level is saved first, then the nested redraw
    // with isBuy false shows k + 1, and the locks come last because they read the same saved
    // level.
    if (isBuy) {
      prefs.SetInt("M_SL9", prefs.GetInt("M_SL9") + 1);
      prefs.Save();
      prefs.SetInt(stat.key, k + 1);
      prefs.Save();
      Track(&TrackingManager::PostEvent_HeroUpgrade, std::string(stat.hook), k + 1);
      SetUpdateHero(type, false);
      CheckBtnEnb();
    }
  }
  if (ManagerMenu* menu = ManagerMenu::Instance.get()) menu->Caculator_Info();
}

void ManagerUpgrade::SetBtn() {
  for (int type = 1; type <= 4; ++type) {
    const ButtonRef& button = this->*Stats()[type - 1].button;
    if (button) button->onClick.SetListener([this, type] { SetUpdateHero(type, true); });
  }
}

void ManagerUpgrade::SetTextLevel() {
  if (Leveltext) Leveltext->SetText("LEVEL " + std::to_string(PlayerPrefs().GetInt("LevelHero") + 1));
}

void ManagerUpgrade::Set_Reset() {
  SetBtn();
  CheckBtnEnb();
  for (int type = 1; type <= 4; ++type) SetUpdateHero(type, false);
  SetTextLevel();
}

ManagerUpgrade::TextRef ManagerUpgrade::GetData(int index, int indexType) {
  // Stat 1 with indexType 2 gives valuePlusTextHp.
  if (index >= 1 && index <= 4 && indexType >= 1 && indexType <= 4)
    textCurrent = this->*Stats()[index - 1].labels[indexType - 1];
  return textCurrent;
}

}  // namespace game
