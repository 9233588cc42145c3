// The animator: evaluation after the per-frame handlers, clip events once per crossing, any-state
// transitions without re-entry, triggers, disable and restart, real-time update, controller swap.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

const char* kFighter = R"({
  "name": "Fighter",
  "parameters": [
    {"name": "Index", "type": "int"},
    {"name": "MySpeed", "type": "float", "default": 1},
    {"name": "Jump", "type": "trigger"},
    {"name": "Cancel", "type": "trigger"}
  ],
  "clips": [
    {"name": "idle", "length": 1, "loop": true},
    {"name": "attack", "length": 0.5,
     "events": [{"time": 0.5, "method": "End"}, {"time": 0.31, "method": "Hit"}]},
    {"name": "spin", "length": 0.1, "loop": true, "events": [{"time": 0.05, "method": "Spin"}]},
    {"name": "beat", "length": 1, "loop": true, "events": [{"time": 0.5, "method": "Spin"}]},
    {"name": "jump", "length": 0.4,
     "events": [{"time": 0, "method": "Shake", "int": 2}, {"time": 0.1, "method": "Say", "string": "up"},
                {"time": 0.2, "method": "Amount", "float": 0.25}, {"time": 0.3, "method": "Flag", "bool": true}]}
  ],
  "entry": "idle",
  "states": [
    {"name": "idle", "clip": "idle"},
    {"name": "attack", "clip": "attack", "speedParameter": "MySpeed"},
    {"name": "spin", "clip": "spin"},
    {"name": "beat", "clip": "beat"},
    {"name": "jump", "clip": "jump"}
  ],
  "transitions": [
    {"from": "*", "to": "attack", "conditions": ["Index == 3"]},
    {"from": "*", "to": "spin", "conditions": [{"parameter": "Index", "mode": "Equals", "value": 5}]},
    {"from": "attack", "to": "idle", "exitTime": 1},
    {"from": "attack", "to": "idle", "conditions": ["Cancel"]},
    {"from": "idle", "to": "jump", "conditions": ["Jump"]},
    {"from": "jump", "to": "idle", "exitTime": 1}
  ]
})";

// Receives the clip events and records them with the frame they arrived in.
class Relay : public Behaviour {
 public:
  std::vector<std::string> calls;
  std::vector<uint64_t> frames;
  void Hit() { Note("Hit"); }
  void End() { Note("End"); }
  void Spin() { Note("Spin"); }
  void Shake(int n) { Note("Shake " + std::to_string(n)); }
  void Say(std::string s) { Note("Say " + s); }
  void Amount(float f) { Note("Amount " + std::to_string(f).substr(0, 4)); }
  void Flag(bool b) { Note(b ? "Flag true" : "Flag false"); }
  int Count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
  }
  ENGINE_METHODS(Relay, Behaviour, ENGINE_METHOD(Hit), ENGINE_METHOD(End), ENGINE_METHOD(Spin),
                 ENGINE_METHOD(Shake), ENGINE_METHOD(Say), ENGINE_METHOD(Amount), ENGINE_METHOD(Flag))

 private:
  void Note(std::string c) {
    calls.push_back(std::move(c));
    frames.push_back(Time::frameCount());
  }
};

// A second receiver that lists only one of the methods (the hero's Player beside its relay).
class Listener : public Behaviour {
 public:
  int hits = 0;
  void Hit() { ++hits; }
  ENGINE_METHODS(Listener, Behaviour, ENGINE_METHOD(Hit))
};

// Sets a parameter in its per-frame handler and reads the state back in its late handler.
class Driver : public Behaviour {
 public:
  Animator* anim = nullptr;
  int setIndex = -1;
  std::string seenInUpdate, seenInLate;
  void OnUpdate() override {
    seenInUpdate = anim->GetCurrentStateName();
    if (setIndex >= 0) anim->SetInteger("Index", std::exchange(setIndex, -1));
  }
  void OnLateUpdate() override { seenInLate = anim->GetCurrentStateName(); }
};

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    controller = ParseAnimatorController(kFighter, "fighter.json");
    obj = world.CreateObject("body");
    anim = obj->AddComponent<Animator>(controller);
    relay = obj->AddComponent<Relay>();
  }
  void Run(int frames, float dt = 1.f / 60) {
    for (int i = 0; i < frames; ++i) world.Tick(dt);
  }
  World world;
  std::shared_ptr<const AnimatorController> controller;
  GameObject* obj = nullptr;
  Animator* anim = nullptr;
  Relay* relay = nullptr;
};

TEST_F(AnimatorTest, EventFiresOnceInTheFrameThatCrossesItAtAnyFrameRate) {
  struct Case {
    int fps;
    uint64_t hitFrame;  // the first frame whose end reaches 0.31 s
  };
  for (Case c : {Case{20, 7}, Case{60, 19}, Case{144, 45}, Case{4, 2}, Case{3, 1}}) {
    SCOPED_TRACE(c.fps);
    World w;
    GameObject* o = w.CreateObject("body");
    Animator* a = o->AddComponent<Animator>(controller);
    Relay* r = o->AddComponent<Relay>();
    a->Play("attack");
    for (int i = 0; i < 2 * c.fps; ++i) w.Tick(1.f / c.fps);
    EXPECT_EQ(r->Count("Hit"), 1);
    EXPECT_EQ(r->Count("End"), 1);  // at the clip's very end, before the exit-time transition
    ASSERT_FALSE(r->frames.empty());
    EXPECT_EQ(r->frames[0], c.hitFrame);
    EXPECT_EQ(a->GetCurrentStateName(), "idle");
    // The frame time left after the exit-time transition was played in idle: 2 s - 0.5 s.
    EXPECT_NEAR(a->normalizedTime(), 1.5f, 1e-4f);
  }
}

TEST_F(AnimatorTest, LoopingClipFiresItsEventOnEveryLoopEvenWhenAFrameSpansSeveralLoops) {
  struct Case {
    const char* state;
    float dt;
    int frames;
    int expected;
  };
  // spin is 0.1 s long with its event at 0.05: 2 s hold 20 loops. beat is 1 s long with its event at
  // 0.5, which quarter-second frames end on exactly.
  for (Case c : {Case{"spin", 1.f / 60, 120, 20}, Case{"spin", 1.f / 3, 6, 20},
                 Case{"spin", 1.f / 144, 288, 20}, Case{"beat", 0.25f, 8, 2}}) {
    SCOPED_TRACE(testing::Message() << c.state << " " << c.dt);
    World w;
    GameObject* o = w.CreateObject("body");
    Animator* a = o->AddComponent<Animator>(controller);
    Relay* r = o->AddComponent<Relay>();
    a->Play(c.state);
    for (int i = 0; i < c.frames; ++i) w.Tick(c.dt);
    EXPECT_EQ(r->Count("Spin"), c.expected);
  }
}

TEST_F(AnimatorTest, AnyStateTransitionDoesNotReenterWhileIndexStays) {
  auto* driver = obj->AddComponent<Driver>();
  driver->anim = anim;
  driver->setIndex = 3;
  Run(1);
  // Set in the per-frame handler, taken at the same frame's evaluation, seen by the late handler.
  EXPECT_EQ(driver->seenInUpdate, "idle");
  EXPECT_EQ(driver->seenInLate, "attack");
  Run(89);  // 1.5 s: the attack ends by exit time and idle holds while Index stays 3
  EXPECT_EQ(relay->Count("Hit"), 1);
  EXPECT_EQ(anim->GetCurrentStateName(), "idle");
  EXPECT_EQ(anim->GetInteger("Index"), 3);

  // Index leaving 3 and coming back plays the attack again.
  driver->setIndex = 1;
  Run(1);
  driver->setIndex = 3;
  Run(60);
  EXPECT_EQ(relay->Count("Hit"), 2);

  // Switching from one any-state target to another and back re-enters.
  anim->SetInteger("Index", 5);
  Run(1);
  EXPECT_EQ(anim->GetCurrentStateName(), "spin");
  anim->SetInteger("Index", 3);
  Run(1);
  EXPECT_EQ(anim->GetCurrentStateName(), "attack");

  // Reaching the target another way while the condition holds counts as taken, too.
  anim->SetInteger("Index", 1);
  anim->Play("idle");
  Run(1);
  anim->SetInteger("Index", 3);
  anim->Play("attack");
  Run(45);
  EXPECT_EQ(anim->GetCurrentStateName(), "idle");
}

TEST_F(AnimatorTest, AnyStateTriggerTransitionIntoItsOwnTarget) {
  for (bool toSelf : {true, false}) {
    SCOPED_TRACE(toSelf);
    std::string json = R"({
      "name": "Hurt",
      "parameters": [{"name": "Hurt", "type": "trigger"}],
      "clips": [{"name": "idle", "length": 1, "loop": true}, {"name": "hurt", "length": 1}],
      "states": [{"name": "idle", "clip": "idle"}, {"name": "hurt", "clip": "hurt"}],
      "transitions": [{"from": "*", "to": "hurt", "conditions": ["Hurt"], "canTransitionToSelf": SELF}]
    })";
    json.replace(json.find("SELF"), 4, toSelf ? "true" : "false");
    anim->SetController(ParseAnimatorController(json));
    anim->SetTrigger("Hurt");
    Run(30);
    EXPECT_EQ(anim->GetCurrentStateName(), "hurt");
    EXPECT_NEAR(anim->normalizedTime(), 0.5f, 0.02f);
    anim->SetTrigger("Hurt");
    Run(1);
    if (toSelf) {
      EXPECT_NEAR(anim->normalizedTime(), 1.f / 60, 1e-4f);  // restarted, trigger taken
      EXPECT_FALSE(anim->GetBool("Hurt"));
    } else {
      EXPECT_NEAR(anim->normalizedTime(), 31.f / 60, 1e-4f);  // goes on; the trigger waits
      EXPECT_TRUE(anim->GetBool("Hurt"));
      anim->Play("idle");
      Run(1);
      EXPECT_EQ(anim->GetCurrentStateName(), "hurt");  // taken once the machine has left it
      EXPECT_FALSE(anim->GetBool("Hurt"));
      anim->SetTrigger("Hurt");  // a trigger transition never stays locked out
      anim->Play("idle");
      Run(1);
      EXPECT_EQ(anim->GetCurrentStateName(), "hurt");
    }
  }
}

TEST_F(AnimatorTest, TriggerIsConsumedOnceAndWaitsUntilATransitionTakesIt) {
  anim->SetTrigger("Jump");
  Run(1);
  EXPECT_EQ(anim->GetCurrentStateName(), "jump");
  EXPECT_FALSE(anim->GetBool("Jump"));
  Run(60);  // the jump ends and idle does not jump again
  EXPECT_EQ(anim->GetCurrentStateName(), "idle");
  // The start event, each argument kind, exactly once.
  EXPECT_EQ(relay->calls, (std::vector<std::string>{"Shake 2", "Say up", "Amount 0.25", "Flag true"}));

  // Set while no transition of the current state names it: it stays set until one does.
  anim->Play("attack");
  anim->SetTrigger("Jump");
  Run(20);
  EXPECT_TRUE(anim->GetBool("Jump"));
  Run(12);  // the attack ends at 0.5 s; the next evaluation takes idle -> jump
  EXPECT_EQ(anim->GetCurrentStateName(), "jump");
  EXPECT_FALSE(anim->GetBool("Jump"));

  Run(60);
  anim->SetTrigger("Jump");
  anim->ResetTrigger("Jump");
  Run(1);
  EXPECT_EQ(anim->GetCurrentStateName(), "idle");
}

TEST_F(AnimatorTest, PlaybackCutByATransitionFiresNothingFurther) {
  anim->Play("attack");
  Run(10);
  anim->SetTrigger("Cancel");
  Run(60);
  EXPECT_EQ(relay->Count("Hit"), 0);
  EXPECT_EQ(relay->Count("End"), 0);
  EXPECT_EQ(anim->GetCurrentStateName(), "idle");
}

TEST_F(AnimatorTest, DisabledAnimatorIsFrozenAndRestartsAtEntry) {
  struct Case {
    const char* how;
    bool hideObject;
  };
  for (Case c : {Case{"component disabled", false}, Case{"object hidden", true}}) {
    SCOPED_TRACE(c.how);
    relay->calls.clear();
    anim->Play("attack");
    Run(10);
    float frozenAt = anim->normalizedTime();
    if (c.hideObject)
      obj->SetActive(false);
    else
      anim->SetEnabled(false);
    Run(120);
    EXPECT_TRUE(relay->calls.empty());
    EXPECT_EQ(anim->GetCurrentStateName(), "attack");
    EXPECT_FLOAT_EQ(anim->normalizedTime(), frozenAt);
    if (c.hideObject)
      obj->SetActive(true);
    else
      anim->SetEnabled(true);
    EXPECT_EQ(anim->GetCurrentStateName(), "idle");
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 0);
    Run(60);
    EXPECT_TRUE(relay->calls.empty());
  }
}

TEST_F(AnimatorTest, RealTimeAnimatorRunsAndFiresAtTimeScaleZero) {
  GameObject* other = world.CreateObject("scaled");
  Animator* scaled = other->AddComponent<Animator>(controller);
  Relay* scaledRelay = other->AddComponent<Relay>();
  anim->updateMode = AnimatorUpdateMode::UnscaledTime;
  anim->speed = 0.25f;
  anim->Play("attack");
  scaled->Play("attack");
  Time::SetTimeScale(0);
  Run(60);
  EXPECT_EQ(relay->Count("Hit"), 0);  // 1 s of real time x 0.25 = 0.25 s of clip
  Run(60);
  ASSERT_EQ(relay->Count("Hit"), 1);  // 0.5 s of clip
  EXPECT_EQ(relay->frames[0], 75u);   // 0.31 / (0.25 / 60) = 74.4
  EXPECT_TRUE(scaledRelay->calls.empty());
  EXPECT_FLOAT_EQ(scaled->normalizedTime(), 0);
  // A frozen machine takes no transition either, until game time runs again.
  scaled->Play("idle");
  scaled->SetInteger("Index", 3);
  Run(5);
  EXPECT_EQ(scaled->GetCurrentStateName(), "idle");
  Time::SetTimeScale(1);
  Run(1);
  EXPECT_EQ(scaled->GetCurrentStateName(), "attack");
}

TEST_F(AnimatorTest, SpeedsMultiplyTheClipTime) {
  struct Case {
    float animatorSpeed;
    float mySpeed;
    uint64_t hitFrame;  // first frame reaching 0.31 s of clip at 60 frames a second
  };
  for (Case c : {Case{1, 1, 19}, Case{1, 2, 10}, Case{0.5f, 1, 38}, Case{2, 0.5f, 19}}) {
    SCOPED_TRACE(testing::Message() << c.animatorSpeed << " x " << c.mySpeed);
    World w;
    GameObject* o = w.CreateObject("body");
    Animator* a = o->AddComponent<Animator>(controller);
    Relay* r = o->AddComponent<Relay>();
    a->speed = c.animatorSpeed;
    a->SetFloat("MySpeed", c.mySpeed);
    a->Play("attack");
    for (int i = 0; i < 240; ++i) w.Tick(1.f / 60);
    ASSERT_EQ(r->Count("Hit"), 1);
    EXPECT_EQ(r->frames[0], c.hitFrame);
  }
  anim->speed = 0;
  anim->Play("attack");
  Run(120);
  EXPECT_TRUE(relay->calls.empty());
}

TEST_F(AnimatorTest, EventsReachEveryComponentThatListsTheMethod) {
  auto* listener = obj->AddComponent<Listener>();
  listener->SetEnabled(false);  // disabled components still receive animation events
  anim->Play("attack");
  Run(60);
  EXPECT_EQ(relay->Count("Hit"), 1);
  EXPECT_EQ(listener->hits, 1);
}

TEST_F(AnimatorTest, PlaySwitchesAtOnce) {
  anim->Play("attack");
  EXPECT_EQ(anim->GetCurrentStateName(), "attack");
  EXPECT_TRUE(anim->IsInState("attack"));
  Run(10);
  anim->Play("attack");  // already playing: goes on
  EXPECT_NEAR(anim->normalizedTime(), 10.f / 60 / 0.5f, 1e-4f);
  anim->Play("attack", 0);  // an explicit time restarts it
  EXPECT_FLOAT_EQ(anim->normalizedTime(), 0);
  EXPECT_THROW(anim->Play("atack"), std::logic_error);
}

TEST_F(AnimatorTest, ControllerSwapReplacesStatesClipsAndParameters) {
  anim->SetInteger("Index", 3);
  Run(1);
  auto other = ParseAnimatorController(R"({
    "name": "Sword",
    "parameters": [{"name": "Index", "type": "int", "default": 7}],
    "clips": [{"name": "stand", "length": 0.75, "loop": true}, {"name": "slash", "length": 0.4}],
    "entry": "stand",
    "states": [{"name": "stand", "clip": "stand"}, {"name": "slash", "clip": "slash"}]
  })");
  anim->SetController(other);
  EXPECT_EQ(anim->GetCurrentStateName(), "stand");
  EXPECT_EQ(anim->GetInteger("Index"), 7);
  EXPECT_THROW(anim->GetFloat("MySpeed"), std::logic_error);
  ASSERT_EQ(anim->animationClips().size(), 2u);
  EXPECT_EQ(anim->animationClips()[1].name, "slash");
  EXPECT_FLOAT_EQ(anim->animationClips()[1].length, 0.4f);
}

TEST_F(AnimatorTest, WrongParameterNamesAndTypesAreErrors) {
  EXPECT_THROW(anim->SetInteger("index", 1), std::logic_error);
  EXPECT_THROW(anim->SetFloat("Index", 1), std::logic_error);
  EXPECT_THROW(anim->SetBool("Jump", true), std::logic_error);
  EXPECT_THROW(anim->SetTrigger("Index"), std::logic_error);
  EXPECT_NO_THROW(anim->GetBool("Jump"));  // reads whether a trigger is set
}

TEST_F(AnimatorTest, EventWithoutReceiverIsAnErrorNamingControllerClipAndMethod) {
  World w;
  GameObject* o = w.CreateObject("mute");
  o->AddComponent<Animator>(controller);
  o->AddComponent<Listener>();  // lists Hit, but not End
  try {
    w.Tick(1.f / 60);
    FAIL() << "no error";
  } catch (const std::logic_error& e) {
    std::string m = e.what();
    EXPECT_NE(m.find("Fighter"), std::string::npos) << m;
    EXPECT_NE(m.find("attack"), std::string::npos) << m;
    EXPECT_NE(m.find("End"), std::string::npos) << m;
    EXPECT_NE(m.find("mute"), std::string::npos) << m;
  }
}

}  // namespace
