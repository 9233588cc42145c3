#pragma once
// The parts of enemy effects and shots that the battle's effect rings configure. Stand-ins until the
// enemies land in game/enemies/; each part of this header then forwards to the real class.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

#if __has_include("game/enemies/common/TriggerAttackEnemy.h")
#include "game/enemies/common/TriggerAttackEnemy.h"
#else
namespace game {
/// An enemy attack box: the damage it deals to the hero on contact.
class TriggerAttackEnemy : public engine::Behaviour {
 public:
  float dmg = 0;
};
}  // namespace game
#endif

#if __has_include("game/enemies/common/MoveForward.h")
#include "game/enemies/common/MoveForward.h"
#else
namespace game {
/// A straight shot: flies along its direction at its speed once started.
class MoveForward : public engine::Behaviour {
 public:
  engine::Vec3 dir;
  float force = 0;
  float dmgGun = 0;
  bool isMove = false;
  void SetMove(engine::Vec3 direction, float speed, float xscale, float damage) {
    transform().SetLocalScale({xscale > 0 ? 1.f : -1.f, 1, 1});
    dir = direction.Normalized();
    force = speed;
    dmgGun = damage;
    isMove = true;
  }
};
}  // namespace game
#endif

#if __has_include("game/enemies/map1/Boom.h")
#include "game/enemies/map1/Boom.h"
#else
namespace game {
/// The map-1 bomb: its burst's damage.
class Boom : public engine::Behaviour {
 public:
  float dmg = 0;
};
}  // namespace game
#endif

#if __has_include("game/enemies/map2/Trigger_Bullet_C5.h")
#include "game/enemies/map2/Trigger_Bullet_C5.h"
#else
namespace game {
/// The hit box of a map-2 tail shot: the damage it deals to the hero.
class Trigger_Bullet_C5 : public engine::Behaviour {
 public:
  float dmg = 0;
};
}  // namespace game
#endif
