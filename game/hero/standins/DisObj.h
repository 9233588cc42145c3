#pragma once
// The self-hiding effect object: hidden again a set time after each showing. Stand-in until the
// battle's timed utility components land in game/battle/; then this header forwards to DisObj there.
#if __has_include("game/battle/DisObj.h")
#include "game/battle/DisObj.h"
#else
#include "engine/core/GameObject.h"

namespace game {

class DisObj : public engine::Behaviour {
 public:
  /// Seconds of game time the object stays shown.
  float time = 0.5f;
  bool isSkill = false;
  void OnEnable() override {
    CancelInvoke("DelayDis");
    Invoke("DelayDis", time);
  }
  void DelayDis() { gameObject().SetActive(false); }
  ENGINE_METHODS(DisObj, Behaviour, ENGINE_METHOD(DelayDis))
};

}  // namespace game
#endif
