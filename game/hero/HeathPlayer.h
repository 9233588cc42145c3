#pragma once
// The hero's health: the one damage operation every enemy hit box, shot, hazard and the PvP opponent
// call (SetHeath), the accessories' effects on incoming damage (absorb, ranged reduction, reflect),
// the damage number and hurt flash, regeneration, the survival heal and the hand-over to the death.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace game {

class HeathEnemy;
class HurtFlashEffect;
class MinusHeathPlayer;

class HeathPlayer : public engine::Behaviour {
 public:
  float heath = 0;         ///< current health (not clamped at 0)
  float valueMax = 0;      ///< the health bar's full value
  float heathDefault = 0;  ///< full health
  float defPlayer = 0;     ///< defence subtracted from each hit outside PvP
  float hapThu_Nhan_Player = 0;
  float hoiPhuc_Default = 0;  ///< share of full health healed per regeneration tick
  float phanHoi_VongCo_Player = 0;
  float giamSatThuong = 0;
  bool isOne = false;  ///< fallen and not revived yet: hits are ignored
  engine::Ref<HurtFlashEffect> hurtFlashEffect;
  engine::Ref<MinusHeathPlayer> minusHeathPlayer;
  float valueMinus = 0;  ///< the last hit's amount after defence (or after the PvP division)
  engine::Vec2 posText;  ///< where the last damage number was placed
  std::string textHit;   ///< the last damage number's text
  bool isFlash = true;
  float timeCountHoiPhuc = 0, timeCountDelayHoiPhuc = 2;
  bool isHoiPhuc = false;

  /// One hit of `dmg`. `heathEnemy` is the attacker (or null), `isPhanHoi` lets the necklace reflect
  /// it, `isTuXa` marks a ranged hit (the belt reduces those).
  void SetHeath(float dmg, HeathEnemy* heathEnemy, bool isPhanHoi, bool isTuXa);
  /// Full health `heathDesign` and the accessory values, at the hero's first start.
  void SetHeathStart(float heathDesign);
  void SetHeathRevival();
  /// Heals a tenth of full health, up to full.
  void SetHealthSurvival();
  void SetHeathDesign(float value);
  /// Starts the damage over time.
  void SetMinus();
  void InssTextHit(float damage);
  void DelayFlash() { isFlash = true; }
  void OnUpdate() override;

  ENGINE_METHODS(HeathPlayer, Behaviour, ENGINE_METHOD(DelayFlash), ENGINE_METHOD(SetMinus),
                 ENGINE_METHOD(SetHealthSurvival))

 private:
  void UpdateBar();
};

}  // namespace game
