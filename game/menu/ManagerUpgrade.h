#pragma once
// The hero tab of the upgrade screen: four hero statistics (hit points, attack, defence, speed)
// bought one level at a time with coins. Each stat's stored level runs from 1 to 100; row r of the
// stat's DUpgradeHero list is the purchase from level r + 1 to r + 2 (its price and its gain). A
// lock covers a stat's button while it cannot be bought: its level is above the hero level index, or
// the coins are below its price. Other menu screens reach the manager through Instance: after every
// coin gain the locks follow the balance (CheckBtnEnb), after stone, experience or piece prizes the
// whole tab is redrawn (Set_Reset).
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/HeroData.h"

namespace game {

class ManagerUpgrade : public engine::Behaviour {
 public:
  using ObjRef = engine::Ref<engine::GameObject>;
  using TextRef = engine::Ref<engine::Text>;
  using ButtonRef = engine::Ref<engine::Button>;

  static inline engine::Ref<ManagerUpgrade> Instance;

  DUpgradeHero dUpgradeHero;
  /// The buttons, their lock images and labels (price, next gain, bonus so far, level) per stat.
  ButtonRef btnHpUpgrade, btnAtkUpgrade, btnDefUpgrade, btnSpeedUpgrade;
  ObjRef igHpUpgrade, igAtkUpgrade, igDefUpgrade, igSpeedUpgrade;
  TextRef coinTextHp, valuePlusTextHp, valueCurrentTextHp, levelTextHp;
  TextRef coinTextAtk, valuePlusTextAtk, valueCurrentTextAtk, levelTextAtk;
  TextRef coinTextDef, valuePlusTextDef, valueCurrentTextDef, levelTextDef;
  TextRef coinTextSpeed, valuePlusTextSpeed, valueCurrentTextSpeed, levelTextSpeed;
  /// The hero level label of the tab.
  TextRef Leveltext;
  /// The label GetData returned last.
  TextRef textCurrent;

  /// Buys one level of stat `type` (1 hit points, 2 attack, 3 defence, 4 speed) with isBuy, or only
  /// redraws its row; always ends with the menu's statistics total.
  void SetUpdateHero(int type, bool isBuy);
  /// Shows or hides the four locks by the hero level and the coins.
  void CheckBtnEnb();
  /// Rebinds the buttons, re-evaluates the locks, redraws the four rows and the level label.
  void Set_Reset();
  /// Binds button n to buying stat n (the old handlers go first).
  void SetBtn();
  void SetTextLevel();
  /// The label of stat `index` (1..4), `indexType` 1 price, 2 gain, 3 bonus, 4 level; kept in
  /// textCurrent. An index outside 1..4 returns the label kept last.
  TextRef GetData(int index, int indexType);
  void BtnStart() { CheckBtnEnb(); }

  void OnCreate() override { Instance = this; }
  void OnStart() override { Set_Reset(); }

  ENGINE_METHODS(ManagerUpgrade, engine::Behaviour, ENGINE_METHOD(BtnStart))

 private:
  struct Stat;
  static const std::array<Stat, 4>& Stats();
  /// Whether stat `type` at level k can be bought now (the two lock rules).
  bool Buyable(int type, int k) const;
};

}  // namespace game
