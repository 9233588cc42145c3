#pragma once
// A homing rocket on a rigid body: it launches straight along its nose at 15 units a second for
// 0.2 s, then turns towards the hero's bullet target at its cruise speed until 1 s after it was
// shown, and flies straight along its nose after that.
#include "engine/core/GameObject.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

class MoveRocket : public engine::Behaviour {
 public:
  /// Where it homes: the hero's bullet target point, taken at the first start.
  engine::Ref<engine::GameObject> target;
  /// The current speed (units per second); the template's value is the cruise speed.
  float speed = 5;
  float speedDefaut = 0;
  /// Degrees per second of turn per unit of the cross product.
  float rotateSpeed = 200;
  engine::Ref<engine::Rigidbody2D> rb;
  /// A marker ahead of the rocket's nose: the straight flight aims at it.
  engine::Ref<engine::GameObject> targeLocal;
  float timeCount = 0;
  float timeDelay = 0.2f;
  bool isDelaySpeed = false;
  float timeCount_End = 0;
  float timeDelay_End = 1;
  bool isDelaySpeed_End = false;

  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnFixedUpdate() override;
};

}  // namespace game
