#pragma once
// EnemyC7, the twin of the flying shooter EnemyC4 (pool tag "EnemyC7", table DC7; EnemyC4.h): its
// own flight sound `bay_Sound` and sounds, its reset when it is shown, and an attack that ends at
// each CompleteState event of its shooting clip.
#include "game/enemies/map2/EnemyC4.h"

namespace game {

class EnemyC7 : public EnemyC4 {
 public:
  engine::Ref<engine::AudioSource>& bay_Sound = idle_Sound;

  void OnEnable() override;

 protected:
  void LoadTable(int indexLevel) override;
  void PlayAttackSound() override;
  void PlayDieSound() override;
};

}  // namespace game
