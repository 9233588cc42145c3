/*
 * Moves the hero and strikes for it while the real class is absent. The direction handlers set
 * only the facing and isMove, which OnUpdate turns into movement; with autoplay on, OnUpdate first
 * decides isMove itself. The attack button and autoplay share Strike, which seeks its target among
 * the children of the wave's spawn object.
 */
#include "game/battle/standins/Player.h"

#if !__has_include("game/hero/Player.h")
#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/battle/CameraController.h"
#include "game/battle/ManagerWave.h"
#include "game/battle/standins/StandInEnemy.h"

namespace game {

engine::Ref<Player> Player::Instance;

namespace {
constexpr float kReach = 1.6f;
constexpr float kStrikeInterval = 0.4f;
}  // namespace

void Player::OnCreate() {
  Instance = this;
  if (!transBodyPlayer) transBodyPlayer = &transform();
}

void Player::Face(float dir) {
  if (!transBodyPlayer) return;
  engine::Vec3 s = transBodyPlayer->localScale();
  // Any other horizontal scale is replaced by 1 or -1; a dir of 0 faces right.
  transBodyPlayer->SetLocalScale({dir < 0 ? -1.f : 1.f, s.y, s.z});
}

void Player::RightControlDown() {
  if (lockControl) return;
  Face(1);
  isMove = true;
}
// Not held back by lockControl, so a button released during a lock does not leave the hero walking
// when it ends.
void Player::RightControlUp() { isMove = false; }
void Player::LerpControlDown() {
  if (lockControl) return;
  Face(-1);
  isMove = true;
}
void Player::LerpControlUp() { isMove = false; }

void Player::AttackPlayerDown() {
  isDownBtn = true;
  if (!lockControl) Strike();
}

bool Player::Strike() {
  ManagerWave* wave = ManagerWave::Instance.get();
  if (!wave || !wave->spawn) return false;
  StandInEnemy* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  float x = transform().position().x;
  for (auto& child : wave->spawn->children()) {
    if (!child->activeInHierarchy()) continue;
    auto* enemy = child->GetComponent<StandInEnemy>();
    if (!enemy || enemy->isDead) continue;
    float d = std::fabs(child->transform().position().x - x);
    // The strict comparison keeps the earlier child when two are equally near.
    if (d <= kReach && d < bestDistance) {
      best = enemy;
      bestDistance = d;
    }
  }
  if (!best) return false;
  best->Kill();
  return true;
}

void Player::OnUpdate() {
  float dt = engine::Time::deltaTime();
  if (autoPlay_ && !lockControl) {
    // Walk on while the camera travels or no enemy is near; strike what comes into reach.
    strikeTimer_ -= dt;
    bool struck = false;
    if (strikeTimer_ <= 0) {
      struck = Strike();
      // Only a hit starts the wait; after a miss the next frame tries again.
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
    // Direction is read from the body's scale: facing left at speed 4, a frame of 0.5 s moves x by
    // -2.
    float dir = transBodyPlayer && transBodyPlayer->localScale().x < 0 ? -1.f : 1.f;
    engine::Vec3 p = transform().position();
    transform().SetPosition({p.x + dir * speedMove * dt, p.y, p.z});
  }
}

}  // namespace game
#endif
