#pragma once
// The hero as the battle calls it. Stand-in until the hero lands in game/hero/; then this header
// forwards to the real Player. The stand-in walks, answers the battle's calls, and can play by
// itself (AutoPlay) so that a level runs from the first area to the victory headless.
#if __has_include("game/hero/Player.h")
#include "game/hero/Player.h"
#else
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/data/HeroData.h"

namespace game {

class Player : public engine::Behaviour {
 public:
  /// The hero of the running battle; set when the hero object is created.
  static engine::Ref<Player> Instance;

  bool isMove = false;
  float speedMove = 4;
  bool isGrounded = true;
  bool isAttacking = false;
  bool isDownBtn = false;
  bool lockControl = false;
  bool isKetLieu = false;
  bool isSkilling = false;
  bool isDie = false;
  int indexTypeWeapon = 1;
  int typePlayer = 1;
  /// The visible body; horizontal scale 1 faces right, -1 left.
  engine::Transform* transBodyPlayer = nullptr;
  DPlayer dPlayer;
  /// The hero's animation state machine (none on the stand-in).
  engine::Ref<engine::Animator> animPlayer;

  void OnCreate() override;
  void OnUpdate() override;

  void RightControlDown();
  void RightControlUp();
  void LerpControlDown();
  void LerpControlUp();
  void JumpPlayer() {}
  void JumpUp() {}
  void AttackPlayerDown();
  void AttackPlayerUp() { isDownBtn = false; }
  void ChangerWeapon(int type) { indexTypeWeapon = typePlayer = type; }
  void Set_Idle_Win() { isMove = false; }
  void TestCallSkillBtn1() {}
  void TestCallSkillBtn2() {}
  /// Stand-in only: walks on towards the camera's next area and strikes the enemies it meets.
  void AutoPlay() { autoPlay_ = true; }

  ENGINE_METHODS(Player, Behaviour, ENGINE_METHOD(AutoPlay), ENGINE_METHOD(RightControlDown),
                 ENGINE_METHOD(RightControlUp), ENGINE_METHOD(LerpControlDown), ENGINE_METHOD(LerpControlUp),
                 ENGINE_METHOD(AttackPlayerDown), ENGINE_METHOD(AttackPlayerUp))

 private:
  void Face(float dir);
  /// Kills the nearest live stand-in enemy within reach; true when one was struck.
  bool Strike();
  bool autoPlay_ = false;
  float strikeTimer_ = 0;
};

}  // namespace game
#endif
