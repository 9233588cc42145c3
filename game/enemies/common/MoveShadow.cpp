/*
 * Copies the target's x each frame and sizes the shadow by the height gap between them.
 */
#include "game/enemies/common/MoveShadow.h"

#include <cmath>

#include "engine/core/Math.h"

namespace game {

void MoveShadow::OnUpdate() {
  if (!transTarget) return;
  engine::Vec3 target = transTarget->transform().position();
  engine::Vec3 me = transform().position();
  transform().SetPosition({target.x, me.y, me.z});
  t = std::fabs(target.y - me.y) * 0.125f;
  // A gap of 4 units gives t 0.5 and a scale of 0.55.
  value_Scale = engine::Mathf::Lerp(1, 0.1f, t);
  transform().SetLocalScale({value_Scale, value_Scale, transform().localScale().z});
}

}  // namespace game
