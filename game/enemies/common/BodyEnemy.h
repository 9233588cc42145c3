#pragma once
// The animation-event relay on an enemy's animated body: the clips switch the hit boxes and effect
// objects obj1..obj4 on and off and end their state through it. Each enemy's body relay (BodyA1 and
// its kin) derives from it and adds its own events.
#include "engine/core/GameObject.h"

namespace game {

class HeathEnemy;

class BodyEnemy : public engine::Behaviour {
 public:
  /// The objects the clips switch: hit boxes and effects.
  engine::Ref<engine::GameObject> obj1, obj2, obj3, obj4;
  /// The enemy's health, for the finisher clips' Dis_Anim; found on the enemy's root when unset.
  engine::Ref<HeathEnemy> heathEnemy;

  void OnCreate() override;

  void Enb1() { Show(obj1, true); }
  void Enb2() { Show(obj2, true); }
  void Enb3() { Show(obj3, true); }
  void Enb4() { Show(obj4, true); }
  void Dis1() { Show(obj1, false); }
  void Dis2() { Show(obj2, false); }
  void Dis3() { Show(obj3, false); }
  void Dis4() { Show(obj4, false); }
  /// Every switched object off (a relay with more objects switches them off too).
  virtual void DisObj();
  /// The clip's end: the enemy's script completes its state.
  virtual void CompleteState() {}
  void Dis_Anim();

  ENGINE_METHODS(BodyEnemy, Behaviour, ENGINE_METHOD(Enb1), ENGINE_METHOD(Enb2), ENGINE_METHOD(Enb3),
                 ENGINE_METHOD(Enb4), ENGINE_METHOD(Dis1), ENGINE_METHOD(Dis2), ENGINE_METHOD(Dis3),
                 ENGINE_METHOD(Dis4), ENGINE_METHOD(DisObj), ENGINE_METHOD(CompleteState),
                 ENGINE_METHOD(Dis_Anim))

 private:
  static void Show(const engine::Ref<engine::GameObject>& obj, bool shown) {
    if (obj) obj->SetActive(shown);
  }
};

}  // namespace game
