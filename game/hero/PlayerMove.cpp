// The hero's movement: the per-frame and per-physics-step work, the left and right controls, the
// jump and its phases, the poses and the entrance.

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "game/battle/CameraController.h"
#include "game/battle/GameController.h"
#include "game/hero/Player.h"
#include "game/hero/SetKeyPlayer.h"
#include "game/menu/ManagerMenu.h"
#include "game/services/MusicManager.h"

namespace game {

namespace {
constexpr float kSurvivalBound = 15;
constexpr float kWallHalfWidth = 0.5f;  // the campaign's edge walls
constexpr float kBodyHalfWidth = 0.4f;  // the hero's capsule
}  // namespace

// ---------------- animator parameters and body ----------------

void Player::SetAnimBool(const char* name, bool v) {
  if (animPlayer) animPlayer->SetBool(name, v);
}
void Player::SetAnimInt(const char* name, int v) {
  if (animPlayer) animPlayer->SetInteger(name, v);
}
void Player::SetAnimFloat(const char* name, float v) {
  if (animPlayer) animPlayer->SetFloat(name, v);
}
void Player::SetAnimTrigger(const char* name) {
  if (animPlayer) animPlayer->SetTrigger(name);
}
void Player::ResetAnimTrigger(const char* name) {
  if (animPlayer) animPlayer->ResetTrigger(name);
}
void Player::SetIdleTrigger(int family) {
  static const char* const kIdle[] = {"Idle1", "Idle2", "Idle3", "Idle4", "Idle5"};
  if (family >= 1 && family <= 5) SetAnimTrigger(kIdle[family - 1]);
}

void Player::SetVelocity(engine::Vec2 v) {
  if (rb) rb->SetVelocity(v);
}
engine::Vec2 Player::Velocity() const { return rb ? rb->velocity() : engine::Vec2{}; }

bool Player::InLandingPose() const {
  if (!animPlayer) return false;
  const std::string& state = animPlayer->GetCurrentStateName();
  return state == "jump_atk_TayKhongTiepDat" || state == "jump_atk_KiemXoayTiepDat";
}

bool Player::FacesRight() const { return !transBodyPlayer || transBodyPlayer->localScale().x == 1; }

// ---------------- every frame ----------------

void Player::OnUpdate() {
  const float dt = engine::Time::deltaTime();
  // 1. The release timer.
  if (istimerUp) {
    timerUpCount += dt;
    if (timerUpCount > timerUpDelay) {
      timerUpCount = 0;
      istimerUp = false;
      SetDisMove();
    }
  }
  // 2. The combo window: a chain not continued within it resets.
  if (istimerAttackUp) {
    timerAttackUpCount += dt;
    if (timerAttackUpCount > timerAttackUpDelay) {
      isAttacking = false;
      timerAttackUpCount = 0;
      istimerAttackUp = false;
      indexAttack = -1;
      speedMove = speedDefault;
      SetAnimInt("IndexAttack", -1);
      DisBox_When_End_Skill();
    }
  }
  // The finisher's frozen phase always ends: one count per frame (real frames, at time scale 0 too),
  // whether or not the clip raises the count or its end event.
  if (is_Count_End) Count_End_KetLieu();
  // 3. The survival arena.
  if (ManagerMenu::typeMode == 1) {
    engine::Vec3 p = transform().position();
    if (p.x > kSurvivalBound || p.x < -kSurvivalBound)
      transform().SetPosition({engine::Mathf::Clamp(p.x, -kSurvivalBound, kSurvivalBound), p.y, p.z});
  }
  // The campaign's edge walls keep the hero in the view; a wall carried onto the hero by the camera,
  // or an enemy's body squeezing it against one, could leave it on the far side, where it could never
  // walk back to the fight. Such a hero is put back inside.
  if (ManagerMenu::typeMode == 0) KeepInsideWalls();
  // 4. The arrow keys.
  using engine::Input;
  using engine::KeyCode;
  if (Input::GetKey(KeyCode::LeftArrow)) LerpControlDown();
  if (Input::GetKeyUp(KeyCode::LeftArrow)) LerpControlUp();
  if (Input::GetKey(KeyCode::RightArrow)) RightControlDown();
  if (Input::GetKeyUp(KeyCode::RightArrow)) RightControlUp();
  // 5-6. Held attack and jump.
  if (isDownBtn && !isAttacking) AttackPlayerDown();
  if (isDownJump) JumpPlayer();
}

void Player::KeepInsideWalls() {
  CameraController* camera = CameraController::Instance.get();
  if (!camera) return;
  engine::Vec3 p = transform().position();
  float x = p.x;
  if (engine::GameObject* right = camera->lockRight.get(); right && right->activeInHierarchy())
    x = std::min(x, right->transform().position().x - kWallHalfWidth - kBodyHalfWidth);
  if (engine::GameObject* left = camera->lockLeft.get(); left && left->activeInHierarchy())
    x = std::max(x, left->transform().position().x + kWallHalfWidth + kBodyHalfWidth);
  if (x != p.x) transform().SetPosition({x, p.y, p.z});
}

// ---------------- every physics step ----------------

void Player::OnFixedUpdate() {
  // 1-2. The ground tests and the height above the ground marker.
  if (grounder) {
    engine::Vec3 g = grounder->transform().position();
    isGrounded = engine::Physics::OverlapCircle({g.x, g.y}, radius, ground) != nullptr;
    float groundY = 0;
    if (GameController* gc = GameController::Instance.get(); gc && gc->box_Ground)
      groundY = gc->box_Ground->transform().position().y;
    distanceJumpAt = std::fabs(g.y - groundY);
  }
  if (grounderLock) {
    engine::Vec3 g = grounderLock->transform().position();
    isGroundedLock = engine::Physics::OverlapCircle({g.x, g.y}, radiusLock, groundLock) != nullptr;
  }
  // 3. The landing hold of a jump attack. It ends with its landing pose: a fall or a skill that cuts
  // the pose short never reaches the clip's own end, and the hero could never attack on the ground
  // again.
  if (InLandingPose()) {
    if (!checkJumpAtk2) {
      checkJumpAtk2 = true;
      SetVelocity({0, 0});
    }
  } else if (checkJumpAtk2 && animPlayer && !animPlayer->GetCurrentStateName().empty()) {
    checkJumpAtk2 = false;
  }
  // 4. The horizontal drive.
  if (!isHulk) {
    if (lockControl) return;
    int winAnim = animPlayer ? animPlayer->GetInteger("WinAnim") : 0;
    if (isMove && !checkJumpAtk2 && winAnim <= 0 && (isGrounded || !isGroundedLock))
      SetVelocity({speedPlayer, Velocity().y});
  }
  // 5. The animator's view of it.
  absXVel = std::fabs(Velocity().x);
  SetAnimFloat("Speed", isMove ? absXVel : 0.f);
  SetAnimBool("Ground", isGrounded);
  // 6. No direction held: no horizontal motion.
  if (!isBtnLerpRight) SetVelocity({0, Velocity().y});
}

// ---------------- left and right ----------------

namespace {
void Face(engine::Transform* body, float x) {
  if (body) body->SetLocalScale({x, 1, body->localScale().z});
}
}  // namespace

void Player::LerpControlDown() {
  if (lockControl || InLandingPose()) return;
  istimerUp = false;
  isBtnLerpRight = true;
  if (!isAttacking && isGrounded && !isDownBtn) speedMove = speedDefault;
  speedPlayer = -speedMove;
  isMove = true;
  Face(transBodyPlayer, -1);
}

void Player::RightControlDown() {
  if (lockControl || InLandingPose()) return;
  istimerUp = false;
  isBtnLerpRight = true;
  if (!isAttacking && isGrounded && !isDownBtn) speedMove = speedDefault;
  speedPlayer = speedMove;
  isMove = true;
  Face(transBodyPlayer, 1);
}

void Player::LerpControlUp() {
  if (lockControl || InLandingPose()) return;
  isBtnLerpRight = false;
  timerUpCount = 0;
  istimerUp = true;
}

void Player::RightControlUp() { LerpControlUp(); }

void Player::SetDisMove() {
  isMove = false;
  SetVelocity({0, Velocity().y});
}

void Player::SetTimeCheckUp() {
  timerUpCount = 0;
  istimerUp = true;
}

// ---------------- the jump ----------------

void Player::JumpPlayer() {
  isDownJump = true;
  if (lockControl) return;
  SetKeyPlayer::indexJump = 0;
  SetAnimBool("AtkJump2", false);
  if (isAttacking || !isGrounded || isJump02 || checkJumpAtk2) return;
  DisBox_When_End_Skill();
  if (MusicManager::Instance) MusicManager::Instance->Hero_jump1();
  ResetAnimTrigger("Jump02");
  SetAnimBool("JumpAttack", false);
  SetAnimBool("JumpAttackAir", false);
  EndJumpAttack();
  indexAttack = -1;
  SetAnimInt("IndexAttack", 0);
  SetVelocity({Velocity().x, jumpVelocity});
  if (cir2D) cir2D->SetEnabled(false);
  Invoke("Delay_Cir2D", 0.3f);
  Invoke("DelayJump02", 0.3f);
  isJump02 = true;
  Invoke("Delay_Sound_Land", 0.6f);
}

void Player::JumpUp() {
  timerUpCount = 0;
  istimerUp = true;
  isDownJump = false;
}

void Player::Delay_Cir2D() {
  if (cir2D) cir2D->SetEnabled(true);
}

void Player::DelayJump02() {
  // The first phase always ends, so a jump skipped by a lock (a skill started right after a hop)
  // never leaves the hero unable to jump again; the second phase itself stays gated.
  isJump02 = false;
  if (isDie || lockControl || isHulk) return;
  SetAnimBool("JumpAttack", true);
  SetAnimTrigger("Jump02");
}

void Player::Delay_Sound_Land() {
  if (MusicManager::Instance) MusicManager::Instance->Hero_land1();
}

// ---------------- poses ----------------

int Player::CheckDirBody() {
  indexDir = transBodyPlayer && transBodyPlayer->localScale().x == -1 ? -1 : 1;
  return indexDir;
}

void Player::SetIdle() { SetIdleTrigger(typePlayer); }

void Player::Set_Idle_Win() {
  SetAnimFloat("Speed", 0);
  SetAnimBool("LockControl", true);
  SetIdle();
}

void Player::Lock_Rigibody(int type) {
  if (rb) rb->SetBodyType(type == 1 ? engine::RigidbodyType2D::Kinematic : engine::RigidbodyType2D::Dynamic);
}

engine::Sequence Player::DellayInit() {
  co_await engine::WaitUntil{[this] { return animPlayer && animPlayer->IsInState("xuathien_taykhong"); }};
  if (mesh) mesh->SetEnabled(true);
  co_await engine::WaitSeconds{0.8f};
  if (GameController* gc = GameController::Instance.get(); gc && gc->controlUI)
    gc->controlUI->SetEnabled(true);
  co_await engine::WaitSeconds{1.6f};
  if (arrow) arrow->SetActive(true);
  if (checkJumpAtk2) checkJumpAtk2 = false;
}

}  // namespace game
