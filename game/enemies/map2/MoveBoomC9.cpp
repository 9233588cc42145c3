#include "game/enemies/map2/MoveBoomC9.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/battle/SetTrajectory.h"

namespace game {

void MoveBoomC9::OnCreate() {
  if (!rb) rb = GetComponent<engine::Rigidbody2D>();
}

void MoveBoomC9::OnEnable() {
  launched = false;
  if (!rb) return;
  rb->SetBodyType(engine::RigidbodyType2D::Dynamic);
  rb->SetVelocity({0, 0});
  launched = SetTrajectory(*rb, pointTaget, 20, arch);
  if (!launched) return;
  // The physics step integrates velocity before position, which keeps a thrown body g * dt * t / 2
  // below the exact arc at time t (it would land short); starting it g * dt / 2 faster upwards
  // cancels that, so the flight passes through its target.
  float g = -engine::Physics::kGravity * rb->gravityScale();
  engine::Vec2 v = rb->velocity();
  rb->SetVelocity({v.x, v.y + g * engine::Time::fixedDeltaTime() / 2});
}

}  // namespace game
