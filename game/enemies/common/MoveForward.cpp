/*
 * Stores a launch, then moves the shot by it every frame.
 */
#include "game/enemies/common/MoveForward.h"

#include "engine/core/Time.h"

namespace game {

void MoveForward::SetMove(engine::Vec3 direction, float speed, float xscale, float damage) {
  transform().SetLocalScale({xscale > 0 ? 1.f : -1.f, 1, 1});
  isMove = true;
  // Normalised so that force alone sets the pace, whatever the length of the direction passed in.
  dir = direction.Normalized();
  force = speed;
  dmgGun = damage;
}

void MoveForward::OnUpdate() {
  if (!isMove) return;
  transform().Translate(dir * (engine::Time::deltaTime() * force));
}

}  // namespace game
