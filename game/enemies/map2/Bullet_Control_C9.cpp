#include "game/enemies/map2/Bullet_Control_C9.h"

#include "engine/core/Time.h"
#include "game/battle/ManagerMaths.h"
#include "game/enemies/map2/EnemyC9.h"

namespace game {

void Bullet_Control_C9::OnEnable() {
  // The first bullet leaves on the first frame.
  timeDelayCurrent = 0;
  timeCount = 0;
}

void Bullet_Control_C9::OnUpdate() {
  timeCount += engine::Time::deltaTime();
  if (timeDelayCurrent < timeCount) {
    timeDelayCurrent = timeDelay;
    timeCount = 0;
    Spawn_Bullet();
  }
}

void Bullet_Control_C9::Spawn_Bullet() {
  if (!gameObject().activeInHierarchy() || !pointBullet || !ManagerMaths::Instance) return;
  // The gun's own mini-boss: its facing and its damage, whichever mini-boss was made last.
  EnemyC9* owner = enemyC9 ? enemyC9.get() : EnemyC9::Instance.get();
  if (!owner) return;
  const auto& children = owner->gameObject().children();  // its first child is the mirrored body
  if (children.empty()) return;
  ManagerMaths::Instance->Set_C9_Bullet(children[0]->transform(), pointBullet->transform(), owner->dmg_Bullet);
}

}  // namespace game
