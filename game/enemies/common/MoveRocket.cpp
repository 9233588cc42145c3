/*
 * Flies the rocket in three phases chosen by two clocks that start together when it is enabled.
 * OnUpdate advances the clocks and sets the speed, while OnFixedUpdate turns the phase into
 * velocity and spin on the body. With the default delays, homing lasts from 0.2 s to 1 s.
 */
#include "game/enemies/common/MoveRocket.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/common/HeroLink.h"

namespace game {

namespace {
constexpr float kLaunchSpeed = 15;
}

void MoveRocket::OnStart() {
  if (Player* hero = HeroLink::Hero()) target = hero->point_Bullet_Target;
  if (!rb) rb = GetComponent<engine::Rigidbody2D>();
  // The cruise speed must be saved before the launch speed overwrites it.
  speedDefaut = speed;
  speed = kLaunchSpeed;
}

void MoveRocket::OnEnable() {
  timeCount = timeCount_End = 0;
  isDelaySpeed = isDelaySpeed_End = false;
}

// OnStart does not run again on reuse, so the launch speed is restored here for the next showing.
void MoveRocket::OnDisable() { speed = kLaunchSpeed; }

void MoveRocket::OnUpdate() {
  float dt = engine::Time::deltaTime();
  if (!isDelaySpeed) {
    timeCount += dt;
    if (timeCount > timeDelay) {
      timeCount = 0;
      isDelaySpeed = true;
      speed = speedDefaut;
    }
  }
  if (!isDelaySpeed_End) {
    timeCount_End += dt;
    if (timeCount_End > timeDelay_End) {
      timeCount_End = 0;
      isDelaySpeed_End = true;
      // Without this the last homing turn rate would carry on into the straight flight.
      if (rb) rb->SetAngularVelocity(0);
    }
  }
}

void MoveRocket::OnFixedUpdate() {
  if (!rb) return;
  engine::Vec2 pos = rb->position();
  float angle = rb->rotation() * engine::Mathf::Deg2Rad;
  engine::Vec2 up{-std::sin(angle), std::cos(angle)};
  if (isDelaySpeed && !isDelaySpeed_End && target) {
    // Homing: turn the nose towards the target, fly along it.
    engine::Vec2 to = engine::Vec2(target->transform().position()) - pos;
    engine::Vec2 dir = to.Normalized();
    // With the nose at (0, 1) and the target to the right, dir (1, 0), this is 1, giving a
    // clockwise spin of -rotateSpeed.
    float crossZ = dir.x * up.y - dir.y * up.x;
    rb->SetAngularVelocity(-crossZ * rotateSpeed);
    rb->SetVelocity(up * speed);
  } else if (targeLocal) {
    // Straight along the nose.
    rb->SetVelocity((engine::Vec2(targeLocal->transform().position()) - pos) * speed);
  }
}

}  // namespace game
