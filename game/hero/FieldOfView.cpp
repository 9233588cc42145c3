/*
 * Scans a circle for colliders and reduces them to a list of distinct enemy roots, going from
 * collider to hurt box to health component to state. The list is rebuilt from empty on each scan,
 * so an enemy that left or lost its isKetLieu mark drops out.
 */
#include "game/hero/FieldOfView.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Physics.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/enemies/common/ManagerStateEnemy.h"
#include "game/enemies/common/ReciveAttack.h"

namespace game {

void FieldOfView::FindVisibalTarget() {
  visibelTarget.clear();
  static const int enemyLayer = engine::Physics::NameToLayer("Enemy");
  engine::Vec3 p = transform().position();
  engine::Physics::OverlapCircleAll({p.x, p.y}, viewRadius, targetMask, inReach_);
  for (engine::Collider* c : inReach_) {
    if (c->gameObject().layer != enemyLayer) continue;
    auto* hurtBox = c->gameObject().GetComponent<ReciveAttack>();
    if (!hurtBox || !hurtBox->heathEnemy) continue;
    engine::GameObject& enemy = hurtBox->heathEnemy->gameObject();
    auto* state = enemy.GetComponent<ManagerStateEnemy>();
    if (!state || !state->isKetLieu) continue;
    // An enemy with several hurt boxes in reach turns up once per collider but is listed once.
    if (std::none_of(visibelTarget.begin(), visibelTarget.end(),
                     [&](const auto& e) { return e.get() == &enemy; }))
      visibelTarget.push_back(&enemy);
  }
}

// Angle 0 gives (0, 0, 1) and 90 gives (1, 0, 0): degrees run from the z axis towards x.
engine::Vec3 FieldOfView::DirFromAngel(float angelInDegree, bool angdelInGlobal) const {
  float a = angelInDegree + (angdelInGlobal ? 0.f : transform().rotation());
  float r = a * engine::Mathf::Deg2Rad;
  return {std::sin(r), 0, std::cos(r)};
}

}  // namespace game
