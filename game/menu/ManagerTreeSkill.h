#pragma once
// The skill tree screen. The menu asks it to re-evaluate the node groups a new hero level opens.
#include "engine/core/GameObject.h"

namespace game {

class ManagerTreeSkill : public engine::Behaviour {
 public:
  /// Re-reads the learned levels and the hero level and refreshes the nodes.
  void Default_Start() { ++refreshes; }
  int refreshes = 0;
};

}  // namespace game
