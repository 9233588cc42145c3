#pragma once
// Stand-in for the social network facade, as the rating popup calls it, until the social services
// are built: opening the store page only logs.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

class FBManagerEvent : public engine::Behaviour {
 public:
  static inline engine::Ref<FBManagerEvent> Instance;
  void OnCreate() override { Instance = this; }
  /// Opens the game's store page.
  void Rate() { engine::Log::Warning("stand-in: the store page is not built yet"); }
};

}  // namespace game
