#pragma once
// Health and damage intake of an enemy, on the root of every enemy of the three maps. Every blow of
// the hero (hit boxes, skills, the finisher, the hero's reflection) arrives through SetHeathEnemy,
// which applies immunities, blocks, crits and skill shares, shows the damage, and tells the enemy
// through the dispatcher to react or to die; a kill also pays its side rewards and counters.
#include "engine/core/GameObject.h"
#include "engine/ui/UIImage.h"

namespace game {

class EnemyA4;
class HeathCanvas;
class HurtFlashEffect;
class ManagerStateEnemy;

class HeathEnemy : public engine::Behaviour {
 public:
  engine::Ref<ManagerStateEnemy> managerStateEnemy;
  /// The fill image of the enemy's health bar.
  engine::Ref<engine::UIImage> igHeath;
  /// The small bar over the enemy, shown for a moment after each hit.
  engine::Ref<HeathCanvas> heathCanvas;
  float heathCurent = 50;
  float heathDefault = 0;
  float valueMax = 0;
  /// The killing blow has been applied; later hits are ignored.
  bool isOne = false;
  /// 4 marks the vanishing fighter EnemyA4.
  int typeEnemy = 0;
  bool isLock_BienMat = false;
  bool isE4XuatHien = false;
  /// The enemy's root: the key of the hero's per-swing list.
  engine::Ref<engine::GameObject> parrentEnemy;
  engine::Ref<EnemyA4> enemyA4;

  // The hero's figures, sampled at the first hit of the object's lifetime.
  float damePlayer = 0;
  float percentCrit = 0;
  float percent_Skill1 = 0;
  float percent_Skill2 = 0;
  float deafultDmgPlayer = 0;
  bool isOneGetHeath = false;

  /// The crit gauge: a hit crits once it reaches 100.
  float percentCritCurrent = 0;
  engine::Ref<HurtFlashEffect> hurtFlashEffect;
  /// The damage of the last hit, the number shown.
  float amountDmg = 0;
  /// The map-1 boss has vanished: every hit is ignored.
  bool isBoosMap1 = false;
  /// This enemy may block hits (the map-2 blocker).
  bool doDon = false;
  bool actionDoDon = false;
  /// A finisher has killed this object in its current life.
  bool isKetLieu_ThucTe = false;
  /// Where the blood effect shows, and where the numbers, coins and stones appear.
  engine::Ref<engine::GameObject> pointEffect, pointCoin;

  void OnCreate() override;
  void OnDisable() override;

  /// One blow of the hero: `type` the blow type (1, 2, 3) for the death, `isPhanHoi` a reflection of
  /// `dmgPhanHoi`, `indexSkill` 0 plain or 1, 2 the hero's skills; `isKetLieu` is not read.
  void SetHeathEnemy(int type, bool isPhanHoi, float dmgPhanHoi, int indexSkill, bool isKetLieu);
  /// Full health for the next life.
  void SetHeathDesign(float heath);
  /// Heals `plusHp` (no upper limit).
  void Set_FillAmount(float plusHp);
  /// EnemyA4 has reappeared.
  void IsE4XuatHien() { isE4XuatHien = false; }
  /// The end of EnemyA4's vanish cooldown.
  void Delay_BienMat() { isLock_BienMat = false; }
  /// Raised by the finisher's death clips: the enemy's body plays on in real time at 0.3 speed and is
  /// handed to the hero's finisher, which restores it.
  void Dis_Anim();

  ENGINE_METHODS(HeathEnemy, Behaviour, ENGINE_METHOD(Delay_BienMat), ENGINE_METHOD(IsE4XuatHien),
                 ENGINE_METHOD(Dis_Anim))

 private:
  void SampleHero();
  void Kill(int type);
  void SetFill();
  engine::Vec2 Point(const engine::Ref<engine::GameObject>& point) const;
};

}  // namespace game
