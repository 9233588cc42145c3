#pragma once
// The enemy's health and hurt box as the hero strikes them. Stand-ins until the enemy framework lands
// in game/enemies/common/; then each part of this header forwards to the real class. The stand-in
// health records every hit, applies the finisher kill rule and the reflected damage, and takes the
// hero's damage otherwise, so that the hero's hit boxes and finisher can be tested on their own.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/battle/standins/ManagerStateEnemy.h"

#if __has_include("game/enemies/common/HeathEnemy.h")
#include "game/enemies/common/HeathEnemy.h"
#else
namespace game {

class HeathEnemy : public engine::Behaviour {
 public:
  /// One call of SetHeathEnemy, as it arrived.
  struct Hit {
    int type = 0;
    bool isPhanHoi = false;
    float dmgPhanHoi = 0;
    int indexSkill = 0;
    bool isKetLieu = false;
  };
  engine::Ref<ManagerStateEnemy> managerStateEnemy;
  /// The enemy's root: the key of the hero's per-swing hit list.
  engine::Ref<engine::GameObject> parrentEnemy;
  engine::Ref<engine::GameObject> pointEffect;
  float heathCurent = 50;
  bool isOne = false;
  /// Stand-in only: every hit is turned away (as a block would), after being recorded.
  bool blockAll = false;
  /// Stand-in only: the body animator that Dis_Anim slows for the finisher.
  engine::Ref<engine::Animator> bodyAnim;
  /// Stand-in only: every hit in arrival order.
  std::vector<Hit> hits;

  /// One hit of the hero: blow type, reflection and its damage, skill slot, finisher strike.
  void SetHeathEnemy(int type, bool isPhanHoi, float dmgPhanHoi, int indexSkill, bool isKetLieu);
  /// Raised by the enemy's finisher death clip: its body animates in real time at 0.3 and joins the
  /// hero's list of slowed bodies.
  void Dis_Anim();

  ENGINE_METHODS(HeathEnemy, Behaviour, ENGINE_METHOD(Dis_Anim))
};

}  // namespace game
#endif

#if __has_include("game/enemies/common/ReciveAttack.h")
#include "game/enemies/common/ReciveAttack.h"
#else
namespace game {
/// The hurt box of an enemy: the hero's hit boxes and finisher view find the enemy's health here.
class ReciveAttack : public engine::Behaviour {
 public:
  engine::Ref<HeathEnemy> heathEnemy;
};
}  // namespace game
#endif
