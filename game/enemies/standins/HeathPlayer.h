#pragma once
// The hero's damage intake as the enemies call it. Stand-in until the hero lands in game/hero/;
// then this header forwards to the real HeathPlayer.
#if __has_include("game/hero/HeathPlayer.h")
#include "game/hero/HeathPlayer.h"
#else
#include <vector>

#include "engine/core/GameObject.h"

namespace game {

class HeathEnemy;

/// Takes every hit off its health and keeps a list of the hits (stand-in only).
class HeathPlayer : public engine::Behaviour {
 public:
  struct Hit {
    float dmg = 0;
    engine::Ref<HeathEnemy> heathEnemy;
    bool isPhanHoi = false;
    bool isTuXa = false;
  };
  float heath = 1000;
  std::vector<Hit> hits;

  /// One hit of `dmg` by `heathEnemy` (or none); `isPhanHoi` lets the hero's reflection answer it,
  /// `isTuXa` marks a ranged hit.
  void SetHeath(float dmg, HeathEnemy* heathEnemy, bool isPhanHoi, bool isTuXa);
};

}  // namespace game
#endif
