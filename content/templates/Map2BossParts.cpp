/*
 * Gives a map-2 boss its jump physics and larger figure; the scaling needs the shared enemy parts
 * already built.
 */
#include "content/templates/Map2BossParts.h"

#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/map2/Map2Boss.h"
#include "game/enemies/map2/MoveBoomC9.h"

namespace content {

void AddJumpBody(engine::GameObject& root, game::Map2Boss& boss) {
  auto* rb = root.AddComponent<engine::Rigidbody2D>(engine::RigidbodyType2D::Kinematic);
  rb->SetGravityScale(2);
  rb->SetFreezeRotation(true);
  auto* boom = root.AddComponent<game::MoveBoomC9>();
  boom->rb = rb;
  boom->SetEnabled(false);
  boss.rb = rb;
  boss.moveBoomC9 = boom;
}

void Enlarge(engine::GameObject& root, engine::GameObject& body, float scale) {
  body.transform().SetLocalScale({scale, scale, 1});
  // The common look is 2 units tall, centred at height 1; at scale 1.5 it is 3 tall, centred at
  // 1.5, so the feet stay at 0.
  body.transform().SetLocalPosition({0, scale, 0});
  // Only direct children of the root are searched; the hurt box's object sits at height 0, so it
  // needs no shift.
  for (auto& child : root.children())
    if (child->name == "BoxReciveAttack") child->transform().SetLocalScale({scale, scale, 1});
}

}  // namespace content
