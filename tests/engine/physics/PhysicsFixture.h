#pragma once
// A world stepped one physics step per frame, and a component that records the contacts it hears.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"

namespace physics_test {

using namespace engine;

/// Records "<id> <kind> <other object>" for every contact handler call.
class Recorder : public Behaviour {
 public:
  Recorder(std::vector<std::string>* log, std::string id) : log_(log), id_(std::move(id)) {}
  void OnTriggerEnter(Collider& other) override { Note("enter", other, onEnter); }
  void OnTriggerStay(Collider& other) override { Note("stay", other, nullptr); }
  void OnTriggerExit(Collider& other) override { Note("exit", other, nullptr); }
  void OnCollisionEnter(const Collision& c) override {
    last = c;
    Note("hit", *c.collider, nullptr);
  }
  std::function<void(Collider&)> onEnter;
  Collision last;

 private:
  void Note(const char* kind, Collider& other, const std::function<void(Collider&)>& then) {
    log_->push_back(id_ + " " + kind + " " + other.gameObject().name);
    if (then) then(other);
  }
  std::vector<std::string>* log_;
  std::string id_;
};

class PhysicsTest : public ::testing::Test {
 protected:
  static constexpr float kStep = 0.02f;

  GameObject* Make(const std::string& name, Vec2 at, GameObject* parent = nullptr) {
    GameObject* o = world.CreateObject(name, parent);
    o->transform().SetPosition(at);
    return o;
  }
  /// An object with a box collider and, unless `kind` is null, a rigid body without gravity.
  GameObject* Box(const std::string& name, Vec2 at, bool trigger, const RigidbodyType2D* kind = nullptr,
                  Vec2 size = {1, 1}) {
    GameObject* o = Make(name, at);
    if (kind) o->AddComponent<Rigidbody2D>(*kind)->SetGravityScale(0);
    o->AddComponent<BoxCollider2D>(size, Vec2{}, trigger);
    return o;
  }
  Recorder* Listen(GameObject* o, const std::string& id) { return o->AddComponent<Recorder>(&log, id); }
  /// Frames of one physics step each.
  void Steps(int n = 1) {
    for (int i = 0; i < n; ++i) world.Tick(kStep);
  }
  std::vector<std::string> Take() { return std::exchange(log, {}); }
  int Count(const std::string& entry) const {
    int n = 0;
    for (auto& e : log) n += e == entry;
    return n;
  }

  std::vector<std::string> log;  // outlives the world: its teardown still reports exits
  World world;
};

}  // namespace physics_test
