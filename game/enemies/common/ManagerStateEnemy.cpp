/*
 * Routes each operation through one table, Receives, which decides by map group and type whether
 * the enemy's script hears of it. Target turns that answer into the script or nullptr, and the
 * public operations call the script only when they get one. Some also pick the overload or
 * argument that suits the type. DoDon is the exception and skips the table.
 */
#include "game/enemies/common/ManagerStateEnemy.h"

#include <initializer_list>

#include "game/enemies/common/HeroLink.h"

namespace game {

namespace {

bool In(int type, std::initializer_list<int> types) {
  for (int t : types)
    if (t == type) return true;
  return false;
}

}  // namespace

bool ManagerStateEnemy::Receives(int indexMap, int typeEnemy, Op op) {
  switch (indexMap) {
    case 1:  // map 1: EnemyA1..A8, MiniBoss1, BossMap1
      if (typeEnemy < 1 || typeEnemy > 10) return false;
      switch (op) {
        case Op::SetAnimRun_Map2:
          return false;
        case Op::SetAnimHit:
          // Type 9 skips the hit animation but still receives HitAttack through the default case.
          return typeEnemy != 9;
        default:
          return true;
      }
    case 2:  // map 2: EnemyC1..C10; the shuttle runner C5 only takes hits and its death
      if (typeEnemy < 1 || typeEnemy > 10) return false;
      switch (op) {
        case Op::HitAttack:
        case Op::Die:
          return true;
        case Op::SetAnimRun:
          // Only the bosses run through this operation; the other map-2 types are animated by
          // SetAnimRun_Map2.
          return In(typeEnemy, {9, 10});
        case Op::SetAnimHit:
        case Op::MoveHit:
          return In(typeEnemy, {1, 2, 3, 6, 8, 9, 10});
        default:
          // Covers completing, idle, SetAnimRun_Map2 and attack, so type 5 ignores all four.
          return typeEnemy != 5;
      }
    case 3:  // map 3 drives itself and only dies through here
      return typeEnemy >= 1 && typeEnemy <= 11 && op == Op::Die;
    default:
      return false;
  }
}

void ManagerStateEnemy::OnCreate() {
  if (!enemy) enemy = GetComponent<EnemyScript>();
}

EnemyScript* ManagerStateEnemy::Target(Op op) const {
  // nullptr means either a refused operation or an absent script, so callers need a single check.
  return Receives(indexMap, typeEnemy, op) ? enemy.get() : nullptr;
}

void ManagerStateEnemy::CompleteState() {
  if (HeroLink::IsDie()) {
    // Still goes through the table: a type that does not receive SetAnimIdle does nothing here,
    // and its state is not completed.
    SetAnimIdle();
    return;
  }
  if (EnemyScript* e = Target(Op::CompleteState)) e->CompleteState();
}

void ManagerStateEnemy::SetAnimIdle() {
  if (EnemyScript* e = Target(Op::SetAnimIdle)) e->SetAnimIdle();
}

void ManagerStateEnemy::SetAnimRun(engine::Vec2) {
  EnemyScript* e = Target(Op::SetAnimRun);
  if (!e) return;
  if (indexMap == 2) {
    e->SetAnimRun(2);  // the map-2 bosses walk
  } else {
    e->SetAnimRun();
  }
}

void ManagerStateEnemy::SetAnimRun_Map2(int type) {
  if (EnemyScript* e = Target(Op::SetAnimRun_Map2)) e->SetAnimRun(type);
}

void ManagerStateEnemy::SetAnimAttack() {
  EnemyScript* e = Target(Op::SetAnimAttack);
  if (!e) return;
  if (indexMap == 1 && In(typeEnemy, {7, 8})) {
    e->SetAnimAttack(false);
  } else {
    e->SetAnimAttack();
  }
}

void ManagerStateEnemy::SetAnimHit() {
  if (EnemyScript* e = Target(Op::SetAnimHit)) e->SetAnimHit();
}

void ManagerStateEnemy::Set_Move_Hit() {
  if (EnemyScript* e = Target(Op::MoveHit)) e->SetMoveHit(0.6f);
}

void ManagerStateEnemy::HitAttack(int type) {
  if (EnemyScript* e = Target(Op::HitAttack)) e->HitAttack(type);
}

void ManagerStateEnemy::Die(int type) {
  EnemyScript* e = Target(Op::Die);
  if (!e) return;
  // The blow's type is passed on only for these: map 2 type 4 gets Die(type), while map 1 type 4
  // and all of map 3 get Die().
  bool withType = indexMap == 2 || (indexMap == 1 && In(typeEnemy, {1, 3, 8, 9, 10}));
  if (withType) {
    e->Die(type);
  } else {
    e->Die();
  }
}

void ManagerStateEnemy::DoDon() {
  // Only the blocker's script answers; every other enemy ignores it.
  if (enemy) enemy->Dodon();
}

}  // namespace game
