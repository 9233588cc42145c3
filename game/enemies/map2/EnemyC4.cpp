/*
 * Runs a flying enemy whose damage comes from its bullets: the cycle's approach calls are
 * redirected to MoveC4, and Set_Bullet fires the volleys. SetData loads the row, starts the flight
 * sound and fills the angle list; ApplyStats hands the row's speed to the mover and keeps its
 * damage for the bullets.
 */
#include "game/enemies/map2/EnemyC4.h"

#include "engine/core/Random.h"
#include "game/battle/ManagerCanvas.h"
#include "game/battle/ManagerMaths.h"
#include "game/enemies/map2/BodyC4.h"
#include "game/enemies/map2/MoveC4.h"
#include "game/menu/SavedKeys.h"
#include "game/services/MusicManager.h"

namespace game {

EnemyC4::EnemyC4() {
  indexReset = 0;
  indexIdle = 3;
  indexRun = 2;
  // Walk and run share one clip; SetAnimRun ignores its type for the same reason.
  indexWalk = 2;
  revivalPausesAll = false;
}

void EnemyC4::LoadTable(int indexLevel) {
  static const std::vector<DC4::Info> none;
  LoadStatsFrom(ManagerCanvas::Instance ? ManagerCanvas::Instance->dC4.Level : none, indexLevel);
}

void EnemyC4::SetData(int indexLevel) {
  LoadTable(indexLevel);
  if (engine::AudioSource* sound = FlightSound()) {
    // The volume is set before Play, so the loop does not start at an earlier life's level.
    sound->SetVolume(PlayerPrefs().GetInt("Sfx") == 1 ? 1.f : 0.f);
    sound->Play();
  }
  Set_List_Angel();
}

void EnemyC4::ApplyStats(const Stats& timing, float hp, float dmgDesign) {
  EnemyMap2::ApplyStats(timing, hp, dmgDesign);
  if (moveC4) moveC4->speed = timing.speedMove;
  dmg = dmgDesign;
}

void EnemyC4::Set_List_Angel() {
  // Emptied first, so a repeated SetData leaves thirteen entries, not twenty-six.
  list_angel.clear();
  for (int k = 0; k <= 12; ++k) list_angel.push_back(-15.f * k);
}

void EnemyC4::DataReset() {
  if (moveC4) {
    moveC4->isMove = true;
    // The flight of a new life goes to a point chosen for it, not to the last life's.
    moveC4->oneFirst = true;
    moveC4->SetEnabled(true);
  }
  // The shots counted towards the attack's end belong to the life that fired them.
  if (bodyC4) bodyC4->countAttack = 0;
  EnemyMap2::DataReset();
}

void EnemyC4::StartApproach() {
  if (!moveC4) return;
  moveC4->SetEnabled(true);
  moveC4->SetMove();
}

void EnemyC4::StopApproach() {
  if (moveC4) moveC4->SetEnabled(false);
}

void EnemyC4::SetAnimRun(int type) {
  if (!isDie) SetIndex(indexRun);
}

void EnemyC4::PlayAttackSound() {
  if (MusicManager::Instance) MusicManager::Instance->C4_atk();
}

void EnemyC4::SetAnimAttack() {
  if (isDie || isAttacking) return;
  PlayAttackSound();
  SetIndex(1);
  isAttacking = true;
}

void EnemyC4::HitAttack(int type) { SetMoveHit(); }

void EnemyC4::SetAnimDie(int type) { SetIndex(4); }

void EnemyC4::PlayDieSound() {
  if (MusicManager::Instance) MusicManager::Instance->C4_die();
}

void EnemyC4::Set_Bullet() {
  if (list_angel.size() < 3) Set_List_Angel();
  auto& rnd = engine::Random::Current();
  float drawn[3];
  for (float& angle : drawn) {
    // Each drawn angle leaves the list before the next draw, so the three entries differ: position
    // 2 of a fresh list gives -30, and position 2 again gives -45.
    int at = rnd.RangeInclusive(0, static_cast<int>(list_angel.size()) - 1);
    angle = list_angel[at];
    list_angel.erase(list_angel.begin() + at);
  }
  // A scale of 1 counts as facing right; at -1 the angle -30 goes out as 30. A missing body fires
  // unmirrored.
  float sign = bodyRotate && bodyRotate->transform().localScale().x != 1 ? -1.f : 1.f;
  if (ManagerMaths* maths = ManagerMaths::Instance.get(); maths && trans1)
    maths->Set_C4_Bullet_Tail(trans1->transform(), sign * drawn[0], sign * drawn[1], sign * drawn[2], dmg);
  // Outside the test above, so the angles return even when nothing was fired.
  for (float angle : drawn) list_angel.push_back(angle);
}

BodyEnemy* EnemyC4::Body() const { return bodyC4.get(); }

}  // namespace game
