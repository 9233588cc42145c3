/*
 * Slides the children of trans along the line between two points that OnStart reads from the first
 * and last child, so the order of the children decides the direction. OnUpdate then moves each
 * entry by itself.
 */
#include "game/equipment/Show_Item.h"

#include <cmath>

#include "engine/core/Time.h"

namespace game {

void Show_Item::OnStart() {
  list.clear();
  if (!trans) return;
  for (auto& child : trans->children()) list.push_back(child.get());
  // front() and back() need at least one entry.
  if (list.empty()) return;
  const engine::Vec3 first = list.front()->transform().localPosition();
  const engine::Vec3 last = list.back()->transform().localPosition();
  point_Start = {first.x, first.y};
  point_End = {last.x, last.y};
}

void Show_Item::OnUpdate() {
  const float step = speed * engine::Time::deltaTime();
  for (auto& ref : list) {
    engine::GameObject* entry = ref.get();
    if (!entry) continue;
    const engine::Vec3 at = entry->transform().localPosition();
    const engine::Vec2 moved = engine::Vec2::MoveTowards({at.x, at.y}, point_Start, step);
    entry->transform().SetLocalPosition({moved.x, moved.y, 0});
    // Arrival is judged on x alone, within 0.01 units; MoveTowards stops at the target, so a large
    // step cannot overshoot this test.
    if (std::fabs(moved.x - point_Start.x) <= 0.01f)
      entry->transform().SetLocalPosition({point_End.x, point_End.y, 0});
  }
}

}  // namespace game
