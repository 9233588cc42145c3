#pragma once
// A straight shot (thrown knives, gun shots): once launched it flies along its direction at its
// speed in world space until its hit box or the ring that reuses it switches it off.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace game {

class MoveForward : public engine::Behaviour {
 public:
  /// The damage of the shot's hit.
  float dmgGun = 0;
  bool isMove = false;
  /// Unit direction.
  engine::Vec3 dir;
  /// Units per second.
  float force = 0;

  /// Launches the shot: faces right for `xscale` > 0, else left.
  void SetMove(engine::Vec3 direction, float speed, float xscale, float damage);
  void OnUpdate() override;
};

}  // namespace game
