#pragma once
// The death of a pooled enemy, on the root of every enemy: once the enemy's own Die has started its
// death animation, SetDieEnemy runs the kill's bookkeeping for the game mode (the level's last kill
// with its slow finish, survival coins, kills and stages), lets the animation play for 1 s, freezes
// and blinks the body, and gives the object back to the pool by parking and hiding it.
#include "engine/core/GameObject.h"
#include "engine/core/Sequence.h"

namespace game {

class DieEnemy : public engine::Behaviour {
 public:
  /// The enemy's animated body.
  engine::Ref<engine::GameObject> objBody;
  /// This appearance is a summoned minion: its death does not count towards the level's enemies.
  /// Holds for one appearance; cleared when the object goes back to the pool.
  bool checkSlowDie = false;
  /// The survival coin draw of this death, 0..99.
  int ranInssCoin = 0;

  void OnEnable() override;
  /// Starts the death sequence; called once per life by the enemy's Die.
  void SetDieEnemy();
  engine::Sequence Die();

  ENGINE_METHODS(DieEnemy, Behaviour, ENGINE_METHOD(SetDieEnemy), ENGINE_METHOD(Die))

 private:
  void Blink(bool shown);
};

}  // namespace game
