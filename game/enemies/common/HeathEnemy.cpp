/*
 * Turns a hero's blow into lost health, a reaction or a death, and resets the enemy when it is
 * disabled. A blow passes the immunity guards, then a possible vanish or block, then one of four
 * damage cases; the bars are refreshed before the remaining health picks HitAttack or Kill. The
 * hero's figures are read once and kept, while health and the death, vanish and finisher flags
 * belong to one life. The hero, canvas, maths and wave objects are optional, so their effects are
 * skipped when absent.
 */
#include "game/enemies/common/HeathEnemy.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"
#include "game/battle/ManagerCanvas.h"
#include "game/battle/ManagerMaths.h"
#include "game/battle/ManagerWave.h"
#include "game/battle/results/HeathCanvas.h"
#include "game/enemies/common/DieEnemy.h"
#include "game/enemies/common/HeroLink.h"
#include "game/enemies/common/HurtFlashEffect.h"
#include "game/enemies/common/ManagerStateEnemy.h"
#include "game/battle/EnemyTypes.h"
#include "game/services/MusicManager.h"

namespace game {

void HeathEnemy::OnCreate() {
  if (!managerStateEnemy) managerStateEnemy = GetComponent<ManagerStateEnemy>();
  if (!parrentEnemy) parrentEnemy = &gameObject();
}

void HeathEnemy::OnDisable() {
  // Back in the pool: the next life starts whole.
  isOne = false;
  isLock_BienMat = false;
  heathCurent = valueMax = heathDefault;
  if (igHeath) igHeath->SetFillAmount(1);
  // A finisher death and a vanish belong to the life that had them.
  isKetLieu_ThucTe = false;
  isE4XuatHien = false;
  // A cooldown still pending from this life would otherwise fire in the next one and end a new
  // vanish lock early.
  CancelInvoke("Delay_BienMat");
}

void HeathEnemy::SetHeathDesign(float heath) { heathCurent = heathDefault = valueMax = heath; }

void HeathEnemy::SetFill() {
  // A zero maximum shows an empty bar instead of dividing by zero.
  if (igHeath) igHeath->SetFillAmount(valueMax != 0 ? heathCurent / valueMax : 0.f);
}

void HeathEnemy::Set_FillAmount(float plusHp) {
  heathCurent += plusHp;
  SetFill();
  if (heathCanvas) heathCanvas->SetHeath();
}

engine::Vec2 HeathEnemy::Point(const engine::Ref<engine::GameObject>& point) const {
  return point ? point->transform().position() : transform().position();
}

// OnDisable leaves isOneGetHeath set, so a pooled enemy keeps these figures in later lives.
void HeathEnemy::SampleHero() {
  if (isOneGetHeath) return;
  isOneGetHeath = true;
  damePlayer = HeroLink::DefaultDame();
  // Scaled to steps of the 100-point gauge: a crit figure of 2 adds 20 per hit, so the fifth hit
  // crits.
  percentCrit = HeroLink::DefaultCrit() * 10;
  if (ManagerCanvas* canvas = ManagerCanvas::Instance.get()) {
    percent_Skill1 = canvas->percent_Skill1;
    percent_Skill2 = canvas->percent_Skill2;
  }
  int row = engine::Prefs::Global().GetInt("LevelHero");
  const DPlayer* levels = HeroLink::Levels();
  if (levels && row >= 0 && row < static_cast<int>(levels->LevelPlayer.size())) {
    deafultDmgPlayer = levels->LevelPlayer[row].dame;
  } else {
    engine::Log::Error("HeathEnemy: the hero has no level row " + std::to_string(row) +
                       " (\"LevelHero\"); skill hits get no level share");
  }
}

void HeathEnemy::SetHeathEnemy(int type, bool isPhanHoi, float dmgPhanHoi, int indexSkill, bool isKetLieu) {
  // A blow that arrives once the enemy is back in its pool (a finisher's delayed kill of a target
  // that died meanwhile) would mark its next life dead before it starts: it is ignored.
  if (!gameObject().activeInHierarchy()) return;
  if (isBoosMap1) return;
  SampleHero();
  if (isOne || isE4XuatHien) return;

  // The blow that triggers the vanish does no damage. Two flags then run separately: isE4XuatHien
  // blocks hits until IsE4XuatHien is called, while isLock_BienMat prevents another vanish for 20
  // seconds.
  if (typeEnemy == 4 && !isLock_BienMat && enemyA4 && !enemyA4->isAttacking) {
    isLock_BienMat = true;
    Invoke("Delay_BienMat", 20);
    enemyA4->SetAnim_BienMat();
    isE4XuatHien = true;
    return;
  }

  if (doDon) {
    // A blocked blow, about 40 in 100, returns before the crit gauge grows and before any damage.
    if (engine::Random::Current().Range(0, 100) < 40) {
      actionDoDon = true;
      if (managerStateEnemy) managerStateEnemy->DoDon();
      return;
    }
    actionDoDon = false;
  }

  // Finisher and reflected blows fill the gauge too but never spend it, so a full gauge waits for
  // the next ordinary or skill hit.
  percentCritCurrent += percentCrit;

  ManagerMaths* maths = ManagerMaths::Instance.get();
  ManagerCanvas* canvas = ManagerCanvas::Instance.get();
  float skillShare = indexSkill == 1   ? deafultDmgPlayer * percent_Skill1
                     : indexSkill == 2 ? deafultDmgPlayer * percent_Skill2
                                       : 0.f;
  // Tested first, so a finisher kills whatever health is left. The flag is set before Kill, so it
  // already stands when Die runs.
  if (indexSkill == 0 && managerStateEnemy && managerStateEnemy->isKetLieu && HeroLink::IsKetLieu()) {
    isKetLieu_ThucTe = true;
    heathCurent = 0;
    if (MusicManager::Instance) MusicManager::Instance->Ketlieu();
  } else if (isPhanHoi) {
    heathCurent -= dmgPhanHoi;
  } else if (percentCritCurrent >= 100) {
    // The crit multiplies only the base damage: with base 100, level damage 80 and a skill share
    // of 0.5, it deals 140 + 40 = 180, against 140 without a crit.
    amountDmg = damePlayer * 1.4f + skillShare;
    if (maths) maths->SetCoinFly_C(Point(pointCoin), static_cast<int>(amountDmg));
    percentCritCurrent = 0;
    heathCurent -= amountDmg;
    if (canvas) canvas->crit3Enemy += 1;
  } else {
    amountDmg = damePlayer + skillShare;
    if (maths) maths->SetCoinFly_H(Point(pointCoin), static_cast<int>(amountDmg));
    heathCurent -= amountDmg;
  }

  if (hurtFlashEffect) hurtFlashEffect->Flash();
  SetFill();
  const bool vanished = typeEnemy == 4 && enemyA4 && enemyA4->isBienMat;
  if (heathCanvas && !vanished) heathCanvas->SetHeath();
  if (canvas) canvas->SetCombo();

  if (heathCurent > 0) {
    if (maths) maths->Set_ExBlood(Point(pointEffect));
    // Type 1 means one more plain hit would kill: with hero damage 100, 80 health left sends 1 and
    // 150 sends 0.
    if (managerStateEnemy) managerStateEnemy->HitAttack(heathCurent <= damePlayer ? 1 : 0);
    return;
  }
  Kill(type);
}

void HeathEnemy::Kill(int type) {
  // Set before anything else, so a further blow landing during the death steps cannot pay the
  // rewards twice.
  isOne = true;
  auto& store = engine::Prefs::Global();
  store.SetInt("M_SL4", store.GetInt("M_SL4") + 1);
  store.Save();
  ManagerWave* wave = ManagerWave::Instance.get();
  if (wave && wave->enabled() && wave->Check_Enemy_Win() && managerStateEnemy)
    managerStateEnemy->Set_Move_Hit();
  if (heathCanvas) heathCanvas->SetDisHeath();
  if (managerStateEnemy) managerStateEnemy->Die(type);
  ManagerCanvas* canvas = ManagerCanvas::Instance.get();
  if (canvas && store.GetInt("LevelVuKhiHero") >= 2) canvas->level2_10Enemy += 1;
  engine::Vec2 coin = Point(pointCoin);
  ManagerMaths* maths = ManagerMaths::Instance.get();
  if (maths) maths->SetCoinFly(coin);
  if (wave && wave->Check_Coin() && maths) maths->Spawn_Coin(coin);
  if (canvas) canvas->Spawn_Stone(coin);
}

void HeathEnemy::Dis_Anim() {
  DieEnemy* die = GetComponent<DieEnemy>();
  engine::GameObject* body = die ? die->objBody.get() : nullptr;
  if (!body) return;
  if (auto* anim = body->GetComponent<engine::Animator>()) {
    // Unscaled time keeps the body's animation independent of the game's time scale, so only the
    // speed below slows it.
    anim->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    anim->speed = 0.3f;
  }
  HeroLink::AddSlowedBody(*body);
}

}  // namespace game
