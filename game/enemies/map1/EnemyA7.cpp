#include "game/enemies/map1/EnemyA7.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/battle/ManagerCanvas.h"
#include "game/battle/ManagerMaths.h"
#include "game/battle/ManagerWave.h"
#include "game/enemies/common/HeroLink.h"
#include "game/enemies/common/IdleEnemy.h"
#include "game/enemies/map1/BodyA7.h"
#include "game/menu/ManagerMenu.h"
#include "game/services/MusicManager.h"

namespace game {

namespace {
float XOf(const engine::GameObject* o) { return o ? o->transform().position().x : 0.f; }
}  // namespace

engine::GameObject* ThrowerEntryTarget(float x) {
  Player* hero = HeroLink::Hero();
  if (!hero) return nullptr;
  ManagerMaths* maths = ManagerMaths::Instance.get();
  if (x < hero->transform().position().x) {
    engine::GameObject* far = hero->transAttackLerpFar.get();
    engine::GameObject* bound = maths ? maths->pointBoundary_Lerp_A8.get() : nullptr;
    return far && bound && XOf(far) < XOf(bound) ? hero->transAttackLerp.get() : far;
  }
  engine::GameObject* far = hero->transAttackRightFar.get();
  engine::GameObject* bound = maths ? maths->pointBoundary_Right_A8.get() : nullptr;
  return far && bound && XOf(far) > XOf(bound) ? hero->transAttackRight.get() : far;
}

EnemyA7::EnemyA7() {
  attackStates = {"atk1", "atk2", "atk3", "atk4"};
  countBeforeIsHit = true;
  hitSwitchesObjectsOff = false;
  staggerResumeState = 2;
}

void EnemyA7::OnEnable() {
  EnemyStateMachine::OnEnable();
  // Every life opens like the first: the entry run, and a first range check that never throws.
  isMove_First = true;
  is_Firt_Check = false;
  CheckRotate();
  SetIndex(indexRun);
}

void EnemyA7::SetData(int indexLevel) {
  static const std::vector<DA7::Info> none;
  const auto& rows = ManagerCanvas::Instance ? ManagerCanvas::Instance->dA7.Level : none;
  LoadStats(indexLevel, static_cast<int>(rows.size()), [&](int r) {
    return Stats{rows[r].hp, rows[r].dmgAttack, rows[r].speedMove, rows[r].timeDelayAttack,
                 rows[r].timeDelayHit};
  });
  // The bombs: the row's own damage in campaign, the survival row's attack in survival.
  if (ManagerMenu::typeMode == 0 && indexLevel >= 0 && indexLevel < static_cast<int>(rows.size())) {
    dmgBoom = rows[indexLevel].dmgBoom;
  } else if (ManagerMenu::typeMode == 1 && ManagerWave::Instance && indexLevel >= 0 &&
             indexLevel < static_cast<int>(ManagerWave::Instance->survival_mod.Level.size())) {
    dmgBoom = ManagerWave::Instance->survival_mod.Level[indexLevel].atk;
  }
  CheckRotate();
}

float EnemyA7::HeroDistance() const { return std::fabs(transform().position().x - HeroLink::Position().x); }

void EnemyA7::StepStates() {
  if (isMove_First && !HeroLink::CheckHeroRevival()) {
    if (!isDie) EntryRun();
  } else {
    EnemyStateMachine::StepStates();
  }
  // It keeps facing the hero, except while it checks the range.
  if (indexState != 2 && !isDie) CheckRotate();
}

void EnemyA7::EntryRun() {
  engine::Vec3 me = transform().position();
  trans_Target = ThrowerEntryTarget(me.x);
  if (!trans_Target) return;
  float goal = XOf(trans_Target.get());
  float next = engine::Mathf::MoveTowards(me.x, goal, speed_First * engine::Time::deltaTime());
  transform().SetPosition({next, me.y, me.z});
  if (std::fabs(next - goal) < 0.1f) {
    isMove_First = false;
    indexState = 4;
    isState = false;
  }
}

void EnemyA7::StartState(int state) {
  switch (state) {
    case 1:
      SetAnimIdle();
      if (idleEnemy) {
        idleEnemy->SetTimeCheckUp(timerIdle);
        idleEnemy->SetEnabled(true);
      }
      break;
    case 2:
      if (HeroDistance() > 2.5f && is_Firt_Check) {
        CheckRotate();
        isAttacking = false;
        SetAnimAttack(true);
      } else {
        is_Firt_Check = true;
        CompleteState();
      }
      break;
    case 3:
      CheckRotate();
      StartApproach();
      break;
    case 4:
      CheckRotate();
      isAttacking = false;
      SetAnimAttack(false);
      timerIdle = timeDelayAttack;
      break;
    default:
      break;
  }
}

void EnemyA7::CompleteState() {
  if (BodyEnemy* body = Body()) body->DisObj();
  isState = false;
  indexState = indexState >= 4 ? 1 : indexState + 1;
}

void EnemyA7::SetAnimIdle() {
  if (isDie) return;
  SetIndex(indexIdle);
  isAttacking = false;
}

void EnemyA7::SetAnimAttack(bool nemBom) {
  if (isDie) return;
  if (!nemBom && HeroDistance() < 3) {
    if (isAttacking) return;
    indexRandom = engine::Random::Current().RangeInclusive(1, 3);
    if (MusicManager::Instance) MusicManager::Instance->A7_atk();
    static constexpr int kSwings[3] = {3, 7, -7};
    SetIndex(kSwings[indexRandom - 1]);
    isAttacking = true;
    return;
  }
  if (!isAttacking) {
    SetIndex(6);
    isAttacking = true;
  }
}

void EnemyA7::SetBoom() {
  if (isDie || !ManagerMaths::Instance) return;
  engine::Vec3 hand = pointBoom ? pointBoom->transform().position() : transform().position();
  ManagerMaths::Instance->Set_A7_Boom({hand.x, hand.y}, dmgBoom);
}

void EnemyA7::SetAnimDie(int) {
  static constexpr int kByWeapon[5] = {-11, -13, -15, -14, -12};
  if (SetMarkedDeath(kByWeapon)) return;
  SetIndex(5);
}

void EnemyA7::PlayDieSound() {
  if (MusicManager::Instance) MusicManager::Instance->A7_Die();
}

BodyEnemy* EnemyA7::Body() const { return bodyA7.get(); }

std::vector<TriggerAttackEnemy*> EnemyA7::AttackBoxes() const {
  return {triggerAttackEnemy2.get(), triggerAttackEnemy3.get(), triggerAttackEnemy4.get()};
}

}  // namespace game
