#pragma once
// Connects the install-attribution service with the configured API key at its first start and each
// time the application returns from a pause.
#include "engine/core/GameObject.h"

namespace game {

class TenjinExampleSript : public engine::Behaviour {
 public:
  void OnStart() override { TenjinConnect(); }
  void OnApplicationPause(bool paused) override {
    if (!paused) TenjinConnect();
  }

 private:
  void TenjinConnect();
};

}  // namespace game
