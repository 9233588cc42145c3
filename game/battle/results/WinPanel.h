#pragma once
// On the win panel: each time the panel is shown it refreshes the lock of the bonus-video button.
#include "engine/core/GameObject.h"

namespace game {

class WinPanel : public engine::Behaviour {
 public:
  void OnEnable() override;
};

}  // namespace game
