/*
 * Each showing of the coin is a fresh throw: enabling it restarts the timer and launches the body,
 * ground contact stops it, and the timer hides it.
 */
#include "game/battle/results/Coin.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

namespace game {

void Coin::OnCreate() {
  if (!rb) rb = GetComponent<engine::Rigidbody2D>();
}

engine::Vec2 Coin::Direction(int i) const {
  const engine::Vec2* dirs[] = {&dir1, &dir2, &dir3, &dir4, &dir5, &dir6, &dir7, &dir8};
  return i >= 1 && i <= 8 ? *dirs[i - 1] : engine::Vec2{};
}

void Coin::OnEnable() {
  timeCount = 0;
  // The upper bound is exclusive, giving 1..8 to match Direction.
  index = engine::Random::Current().Range(1, 9);
  if (!rb) return;
  // A reused coin may still be asleep and kinematic from its last landing; both are undone before
  // the launch velocity is set.
  rb->WakeUp();
  rb->SetBodyType(engine::RigidbodyType2D::Dynamic);
  rb->SetVelocity(Direction(index));
}

void Coin::OnUpdate() {
  timeCount += engine::Time::deltaTime();
  if (timeCount > timer) {
    timeCount = 0;
    gameObject().SetActive(false);
  }
}

void Coin::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Ground") || !rb) return;
  rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
  rb->Sleep();
  rb->SetVelocity({0, 0});
}

}  // namespace game
