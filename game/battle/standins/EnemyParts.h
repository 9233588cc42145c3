#pragma once
// The parts of enemy effects and shots that the battle's effect rings configure and whose enemies do
// not exist yet. Stand-ins until those enemies land in game/enemies/; each part of this header then
// forwards to the real class.
#include "engine/core/GameObject.h"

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
