#pragma once
// The hero as the battle calls it. Stand-in until the hero lands in game/hero/; then this header
// forwards to the real Player. Defined in this header only, so that objects built before the real
// hero arrived never clash with it at link time. The stand-in walks, answers the battle's calls, and
// can play by itself (AutoPlay) so that a level runs from the first area to the victory headless.
#if __has_include("game/hero/Player.h")
#include "game/hero/Player.h"
#else
#include <cmath>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/battle/CameraController.h"
#include "game/battle/ManagerWave.h"
#include "game/battle/standins/StandInEnemy.h"
#if __has_include("game/enemies/common/HeathEnemy.h")
#include "game/enemies/common/HeathEnemy.h"
#define GAME_BATTLE_REAL_ENEMY_HEALTH 1
#endif
#include "game/data/HeroData.h"

namespace game {

class Player : public engine::Behaviour {
 public:
  /// The hero of the running battle; set when the hero object is created.
  static inline engine::Ref<Player> Instance;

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
  /// Strikes the nearest live enemy within reach (a stand-in dies at once, a real enemy takes an
  /// ordinary blow); true when one was struck.
  bool Strike();
  static constexpr float kReach = 2.5f;
  static constexpr float kStrikeInterval = 0.4f;
  bool autoPlay_ = false;
  float strikeTimer_ = 0;
};


inline void Player::OnCreate() {
  Instance = this;
  if (!transBodyPlayer) transBodyPlayer = &transform();
}

inline void Player::Face(float dir) {
  if (!transBodyPlayer) return;
  engine::Vec3 s = transBodyPlayer->localScale();
  transBodyPlayer->SetLocalScale({dir < 0 ? -1.f : 1.f, s.y, s.z});
}

inline void Player::RightControlDown() {
  if (lockControl) return;
  Face(1);
  isMove = true;
}
inline void Player::RightControlUp() { isMove = false; }
inline void Player::LerpControlDown() {
  if (lockControl) return;
  Face(-1);
  isMove = true;
}
inline void Player::LerpControlUp() { isMove = false; }

inline void Player::AttackPlayerDown() {
  isDownBtn = true;
  if (!lockControl) Strike();
}

inline bool Player::Strike() {
  ManagerWave* wave = ManagerWave::Instance.get();
  if (!wave || !wave->spawn) return false;
  engine::GameObject* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  float x = transform().position().x;
  for (auto& child : wave->spawn->children()) {
    if (!child->activeInHierarchy()) continue;
    bool alive = false;
    if (auto* standIn = child->GetComponent<StandInEnemy>()) alive = !standIn->isDead;
#ifdef GAME_BATTLE_REAL_ENEMY_HEALTH
    if (auto* health = child->GetComponent<HeathEnemy>()) alive = !health->isOne;
#endif
    if (!alive) continue;
    float d = std::fabs(child->transform().position().x - x);
    if (d <= kReach && d < bestDistance) {
      best = child.get();
      bestDistance = d;
    }
  }
  if (!best) return false;
  if (auto* standIn = best->GetComponent<StandInEnemy>()) standIn->Kill();
#ifdef GAME_BATTLE_REAL_ENEMY_HEALTH
  // A real enemy takes an ordinary blow through its damage intake.
  if (auto* health = best->GetComponent<HeathEnemy>()) health->SetHeathEnemy(1, false, 0, 0, false);
#endif
  return true;
}

inline void Player::OnUpdate() {
  float dt = engine::Time::deltaTime();
  if (autoPlay_ && !lockControl) {
    // Walk on while the camera travels or no enemy is near; strike what comes into reach.
    strikeTimer_ -= dt;
    bool struck = false;
    if (strikeTimer_ <= 0) {
      struck = Strike();
      if (struck) strikeTimer_ = kStrikeInterval;
    }
    CameraController* cam = CameraController::Instance.get();
    bool travelling = cam && cam->enabled();
    if (!struck && travelling) {
      Face(1);
      isMove = true;
    } else {
      isMove = false;
    }
  }
  if (isMove && !lockControl) {
    float dir = transBodyPlayer && transBodyPlayer->localScale().x < 0 ? -1.f : 1.f;
    engine::Vec3 p = transform().position();
    transform().SetPosition({p.x + dir * speedMove * dt, p.y, p.z});
  }
}

}  // namespace game
#endif
