/*
 * Turns the rotation into a direction by cosine and sine, so 90 degrees gives about (0, 1).
 */
#include "game/enemies/map2/BulletTail.h"

#include <cmath>

#include "engine/core/Time.h"

namespace game {

void BulletTail::OnUpdate() {
  float r = transform().rotation() * 3.14159265f / 180;
  float d = speed * engine::Time::deltaTime();
  transform().Translate({std::cos(r) * d, std::sin(r) * d, 0});
}

}  // namespace game
