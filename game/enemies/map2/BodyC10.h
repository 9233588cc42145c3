#pragma once
// The body relay of EnemyC10: its clips switch the hit-box objects obj1..obj8 (obj7 holds the six
// boxes of the ground smash), play its step sound and end their state.
#include "game/enemies/common/BodyEnemy.h"

namespace game {

class EnemyC10;

class BodyC10 : public BodyEnemy {
 public:
  engine::Ref<EnemyC10> enemyC10;
  engine::Ref<engine::GameObject> obj5, obj6, obj7, obj8;

  void CompleteState() override;
  void DisObj() override;
  void Enb5() { Show(obj5, true); }
  void Enb6() { Show(obj6, true); }
  void Enb7() { Show(obj7, true); }
  void Enb8() { Show(obj8, true); }
  void Dis5() { Show(obj5, false); }
  void Dis6() { Show(obj6, false); }
  void Dis7() { Show(obj7, false); }
  void Dis8() { Show(obj8, false); }
  void Walk();

  ENGINE_METHODS(BodyC10, BodyEnemy, ENGINE_METHOD(Enb5), ENGINE_METHOD(Enb6), ENGINE_METHOD(Enb7),
                 ENGINE_METHOD(Enb8), ENGINE_METHOD(Dis5), ENGINE_METHOD(Dis6), ENGINE_METHOD(Dis7),
                 ENGINE_METHOD(Dis8), ENGINE_METHOD(Walk))

 private:
  static void Show(const engine::Ref<engine::GameObject>& obj, bool shown) {
    if (obj) obj->SetActive(shown);
  }
};

}  // namespace game
