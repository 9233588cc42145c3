#pragma once
// A conveyor: its entries move toward the first entry's starting place and each one that arrives
// jumps back to the last entry's starting place. It moves in game time, so it stops while the game
// is paused.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

class Show_Item : public engine::Behaviour {
 public:
  /// The parent of the moving entries.
  engine::Ref<engine::GameObject> trans;
  std::vector<engine::Ref<engine::GameObject>> list;
  /// Where entries travel to (the first entry's place) and wrap back to (the last entry's place).
  engine::Vec2 point_Start, point_End;
  /// Local units per second.
  float speed = 100;

  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace game
