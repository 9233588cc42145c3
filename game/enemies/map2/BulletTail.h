#pragma once
// The flight of a tail bullet, on the bullet's root: it flies along its own rotation (0 degrees is
// to the right, turning counter-clockwise) at `speed` units per second; nothing moves while the
// game is frozen. Its hit box (Trigger_Bullet_C5, on its
// second child) ends it.
#include "engine/core/GameObject.h"

namespace game {

class BulletTail : public engine::Behaviour {
 public:
  float speed = 7;
  void OnUpdate() override;
};

}  // namespace game
