#pragma once
// EnemyC5, the map-2 shuttle runner (pool tag "EnemyC5", table DC5): it never walks up to the hero
// but shuttles across the screen between the battle's turn points (ManagerMaths: the outer
// `trans_C5_Lerp` / `trans_C5_Right` and the inner `trans_C5_Lerp_In` / `trans_C5_Right_In`),
// moved by its rigid body's velocity at `speedStep1`, in a cycle of three steps that never waits:
//  1. the charge across the screen, with the charge box `obj_Hulk` (tag "HulkC5") on: the hero who
//     touches it is knocked over and switches it off (SetDisHulk), so each charge knocks over once;
//  2. the return to the inner point on the far side, a stop ("Index" 4), the straight shot 0.5 s
//     later (Delay_Shot, "Index" 5: the shot clip's Set_Bullet fires it) and 1 s after the stop the
//     run out (Delay_End_Step2) past the outer point on the near side;
//  3. the crossing back, during which the crossing clip drops tail bullets (Set_Bullet_Tail, only
//     while the runner is strictly between the arena bounds); at its end the direction turns, so
//     the next charge goes the other way.
// A runner that starts left of the hero charges right first. Of the dispatcher's calls it answers
// only HitAttack (the hit sound and the flinch, at most once per 0.2 s; never a stagger or a push)
// and Die (no finisher pose).
//
// "Index": 0 reset, 1 charge, 3 run, 4 stop, 5 shot (also the resting value at every step end),
// 6 crossing, 7 death. Per life: the reset when the object goes back to the pool (the cycle at the
// charge, the steps, the hit window, the flinch and the charge box), the direction at each showing.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/common/EnemyScript.h"

namespace game {

class DieEnemy;
class HeathEnemy;

class EnemyC5 : public EnemyScript {
 public:
  /// 1 charge, 2 return and shot, 3 crossing.
  int indexState = 1;
  bool isState = false;
  engine::Ref<HeathEnemy> heathEnemy;
  int indexLevel = 0;
  /// The coming charge runs right.
  bool isLerp = false;
  bool checkRevival = false;
  engine::Ref<engine::Rigidbody2D> rb;
  float speedStep1 = 9;
  bool isMoveStep1 = false, isMoveStep2 = false, isMoveStep2_End = false, isMoveStep3 = false;
  engine::Ref<engine::GameObject> obj_Hulk;
  engine::Ref<engine::GameObject> bodyRotate;
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::GameObject> N2, Normal_N2, Attack_N2, N1, Normal_N1, Attack_N1;
  bool isDie = false;
  engine::Ref<engine::GameObject> obj_Shadow;
  engine::Ref<engine::GameObject> pointKnife;
  float speed_Bullet = 10;
  engine::Ref<engine::GameObject> point_Bullet_Tail;
  float dmg_Bullet_Tail = 10;

  // The flinch: two body markers swing out (farther while charging) and back.
  engine::Ref<engine::GameObject> point1Spone, point2Spone, targetSpone, point1Spone2, point2Spone2, targetSpone2;
  engine::Ref<engine::GameObject> point2Spone_Atk, point2Spone2_Atk;
  bool isMoveSpone = false;
  bool isDir1 = false;
  float speedMoveSpone = 2;

  // The hit window: further reactions wait 0.2 s.
  bool isHit = false;
  float timeCount_Hit = 0;
  float timeDelay_Hit = 0.2f;
  bool isTimeHit = false;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  void SetData(int indexLevel) override;
  void HitAttack(int type) override;
  using EnemyScript::Die;
  void Die(int type) override;
  /// Switches the charge box off.
  void SetDisHulk();
  void Delay_Shot();
  void Delay_End_Step2();
  /// The straight shot, the way the body faces.
  void Set_Bullet();
  /// One tail bullet from `point_Bullet_Tail`, while on screen.
  void Set_Bullet_Tail();
  void Default_Attack();
  void DataReset();

  ENGINE_METHODS(EnemyC5, EnemyScript, ENGINE_METHOD(SetDisHulk), ENGINE_METHOD(Delay_Shot),
                 ENGINE_METHOD(Delay_End_Step2))

 private:
  void SetIndex(int value);
  void SetVelocity(float vx);
  void FaceHero();
  void EnterStep();
  void EndStep(bool& flag);
  void MoveSpone();
  void PlaceAnchors(bool attack);
  float X() const { return transform().position().x; }
};

}  // namespace game
