#include "game/enemies/map2/EnemyC6.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/battle/BattleRefs.h"
#include "game/battle/ManagerCanvas.h"
#include "game/enemies/common/IdleEnemy.h"
#include "game/enemies/map2/BodyC6.h"
#include "game/services/MusicManager.h"

namespace game {

namespace {
MusicManager* Music() { return MusicManager::Instance.get(); }

BodyC6_2* LeapRelay(engine::GameObject& copy) {
  if (auto* relay = copy.GetComponent<BodyC6_2>()) return relay;
  for (auto& child : copy.children())
    if (auto* relay = LeapRelay(*child)) return relay;
  return nullptr;
}
}  // namespace

EnemyC6::EnemyC6() {
  attackStates = {"atk1", "atk2", "atk3"};
  indexReset = 0;
  indexIdle = 6;
  indexRun = 5;
  indexWalk = -5;
  indexHit = 7;
  indexHitTong = 8;
  staggerStopsIdle = false;
}

void EnemyC6::OnEnable() {
  EnemyMap2::OnEnable();
  // Every life appears as the first: the gate holds the cycle until Delay_X or the clip's event.
  isXuatHien = true;
  is_Run = false;
  SetIndex(11);
  SetShown(obj_Box_LockPlayer, true);
  CancelInvoke("Delay_X");
  Invoke("Delay_X", 0.1f);
}

void EnemyC6::OnDisable() {
  EndLeap();
  EnemyMap2::OnDisable();
}

void EnemyC6::DataReset() {
  EnemyMap2::DataReset();
  // A timer or an approach left running by the last life does not end a state of the next one.
  if (idleEnemy) idleEnemy->SetEnabled(false);
  StopApproach();
}

void EnemyC6::SetData(int indexLevel) {
  static const std::vector<DC6::Info> none;
  LoadStatsFrom(ManagerCanvas::Instance ? ManagerCanvas::Instance->dC6.Level : none, indexLevel);
}

void EnemyC6::End_XuatHien() {
  isXuatHien = false;
  if (Music()) Music()->C6_XuatHien();
  SetShown(obj_Box_LockPlayer, true);
}

void EnemyC6::SetAnimRun(int type) {
  if (isDie) return;
  is_Run = type == 1;
  EnemyMap2::SetAnimRun(type);
}

engine::GameObject* EnemyC6::LeapBody() const {
  const auto& children = gameObject().children();
  if (children.empty() || children[0]->children().empty()) return nullptr;
  return children[0]->children()[0].get();
}

void EnemyC6::SetAnimAttack() {
  if (isDie || isAttacking) return;
  if (is_Run) {
    // The leap: the body hides while a copy of the jump object plays it.
    is_Run = false;
    if (Music()) Music()->C6_atk1();
    if (engine::GameObject* body = LeapBody()) body->SetActive(false);
    if (trans_Jump && world().HasTemplate(obj_Anim_Jump)) {
      engine::GameObject* copy = world().Instantiate(obj_Anim_Jump, trans_Jump.get());
      copy->transform().SetLocalPosition({0, 0, 0});
      if (BodyC6_2* relay = LeapRelay(*copy)) relay->enemyC6 = this;
      copy->SetActive(true);
    } else {
      engine::Log::Error("EnemyC6: no jump object \"" + obj_Anim_Jump + "\" to leap with");
    }
  } else {
    indexRandom = engine::Random::Current().RangeInclusive(1, 3);
    if (Music()) {
      if (indexRandom == 1) Music()->C6_atk1();
      else if (indexRandom == 2) Music()->C6_atk2();
      else Music()->C6_atk3();
    }
    SetIndex(indexRandom);
  }
  isAttacking = true;
}

void EnemyC6::Xuat_Hien_Atk_Jump() {
  // Only the end of a leap under way (a copy still under trans_Jump) moves the enemy.
  if (!trans_Jump || trans_Jump->children().empty()) return;
  indexState = 1;
  isState = false;
  if (point_Atk_Jump) {
    engine::Vec3 at = point_Atk_Jump->transform().position();
    engine::Vec3 p = transform().position();
    transform().SetPosition({at.x, p.y, p.z});
  }
  EndLeap();
}

void EnemyC6::EndLeap() {
  if (trans_Jump) {
    for (auto& child : trans_Jump->children()) {
      child->SetActive(false);
      world().Destroy(child.get());
    }
  }
  SetShown(box_Atk4, false);
  if (engine::GameObject* body = LeapBody()) body->SetActive(true);
}

void EnemyC6::Die(int type) {
  // A death during the leap leaves no copy behind, and the body shows for the death.
  if (!isDie) EndLeap();
  EnemyMap2::Die(type);
}

void EnemyC6::SetAnimDie(int) {
  static constexpr int kByWeapon[5] = {-12, -14, -13, -11, -15};
  if (SetMarkedDeath(kByWeapon)) return;
  SetIndex(engine::Random::Current().RangeInclusive(1, 2) == 1 ? 9 : 10);
}

BodyEnemy* EnemyC6::Body() const { return bodyC6.get(); }

std::vector<TriggerAttackEnemy*> EnemyC6::AttackBoxes() const {
  return {triggerAttackEnemy1.get(), triggerAttackEnemy2.get(), triggerAttackEnemy3.get(), triggerAttackEnemy4.get(),
          triggerAttackEnemy5.get()};
}

void EnemyC6::PlayDieSound() {
  if (Music()) Music()->C6_Die();
}

}  // namespace game
