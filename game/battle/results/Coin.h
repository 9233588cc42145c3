#pragma once
// A dropped coin: thrown up in one of eight directions when shown, stopped dead where it touches the
// ground, and hidden once its time is up (in the air too). Hidden, it can be reused by its owner.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

class Coin : public engine::Behaviour {
 public:
  engine::Ref<engine::Rigidbody2D> rb;
  engine::Vec2 dir1{0.8f, 6}, dir2{1, 6.3f}, dir3{1.1f, 4.7f}, dir4{1.2f, 5.2f};
  engine::Vec2 dir5{-0.7f, 6.5f}, dir6{-0.9f, 5}, dir7{-1.1f, 5.5f}, dir8{-0.6f, 5.7f};
  int index = 0;    ///< the last launch picked, 1..8
  float timer = 3;  ///< seconds until the coin disappears
  float timeCount = 0;

  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;

  /// The launch velocity `dir<i>` (i = 1..8).
  engine::Vec2 Direction(int i) const;
};

}  // namespace game
