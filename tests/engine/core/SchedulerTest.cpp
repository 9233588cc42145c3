// The frame order, fixed steps, time scale holds, delayed calls and timed sequences.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.f / 60;

// Logs the engine-side phases between the component handlers. log is used without a null check, so
// it must be set before the first Tick.
struct PhaseSystem : System {
  explicit PhaseSystem(World&) {}
  std::vector<std::string>* log = nullptr;
  void Input() override { log->push_back("input"); }
  void PhysicsStep(float) override { log->push_back("physics"); }
  void Animate() override { log->push_back("animate"); }
  void FrameEnd() override { log->push_back("frameEnd"); }
  void Render() override { log->push_back("render"); }
};

class Phases : public Behaviour {
 public:
  std::vector<std::string>* log = nullptr;
  bool destroyNext = false;
  void OnStart() override { log->push_back("start"); }
  void OnFixedUpdate() override { log->push_back("fixed"); }
  void OnUpdate() override {
    log->push_back("update");
    // The delayed call and the sequence are set up once, in the first update, so the second frame
    // shows what remains of them.
    if (!invoked_) {
      // A delay of 0 still goes through the queue: the call comes after the update pass of the
      // same frame, not inside Invoke.
      Invoke("Called", 0);
      StartSequence(Seq());
      invoked_ = true;
    }
  }
  void OnLateUpdate() override {
    log->push_back("late");
    if (destroyNext) world().Destroy(world().FindAny("victim"));
  }
  void Called() { log->push_back("invoke"); }
  Sequence Seq() {
    // Resumes in the frame that started it, after the destructions; the WaitFrame below then moves
    // the rest to the next frame, between update and animate.
    co_await WaitEndOfFrame{};
    log->push_back("endOfFrame");
    co_await WaitFrame{};
    log->push_back("sequence");
  }
  // Makes Called reachable by its name, which Invoke needs because it is given a string.
  ENGINE_METHODS(Phases, Behaviour, ENGINE_METHOD(Called))

 private:
  bool invoked_ = false;
};

struct Victim : Behaviour {
  std::vector<std::string>* log = nullptr;
  void OnDestroy() override { log->push_back("destroyed"); }
};

TEST(FrameOrder, PhasesRunInTheDocumentedOrder) {
  World world;
  std::vector<std::string> log;
  world.Get<PhaseSystem>().log = &log;
  auto* o = world.CreateObject("o");
  auto* p = o->AddComponent<Phases>();
  p->log = &log;
  p->destroyNext = true;
  world.CreateObject("victim")->AddComponent<Victim>()->log = &log;
  // One fixed step is 0.02 s, so a frame of that length contains a single fixed and physics pair.
  world.Tick(0.02f);
  // The victim is destroyed after the late updates but before the end-of-frame waits resume, so a
  // sequence waiting there no longer finds it.
  EXPECT_EQ(log, (std::vector<std::string>{"input", "start", "fixed", "physics", "update", "invoke", "animate",
                                           "late", "destroyed", "endOfFrame", "frameEnd", "render"}));
  log.clear();
  world.Tick(0.02f);
  // Start, the delayed call and the destruction happen once, so they are gone from the second
  // frame.
  EXPECT_EQ(log, (std::vector<std::string>{"input", "fixed", "physics", "update", "sequence", "animate", "late",
                                           "frameEnd", "render"}));
}

struct Counter : Behaviour {
  int fixed = 0, updates = 0;
  void OnFixedUpdate() override { ++fixed; }
  void OnUpdate() override { ++updates; }
};

TEST(FrameOrder, FixedStepsFollowScaledTime) {
  struct Case {
    float scale;
    int frames;
    int expectedFixed;
  };
  // 60 frames of 1/60 s is one second: 50 steps of 0.02 s at scale 1, 10 at 0.2, none at 0.
  for (Case c : {Case{1, 60, 50}, Case{0.2f, 60, 10}, Case{0, 60, 0}, Case{0.4f, 60, 20}}) {
    World world;
    Time::SetTimeScale(c.scale);
    auto* counter = world.CreateObject("c")->AddComponent<Counter>();
    for (int i = 0; i < c.frames; ++i) world.Tick(kFrame);
    // One step of tolerance, because adding up 1/60 in floating point can fall just short of or
    // just past the last step.
    EXPECT_NEAR(counter->fixed, c.expectedFixed, 1) << "scale " << c.scale;
    EXPECT_EQ(counter->updates, c.frames) << "per-frame calls run at every scale";
  }
}

TEST(FrameOrder, LongFrameIsCappedAndStepsAreBounded) {
  World world;
  auto* counter = world.CreateObject("c")->AddComponent<Counter>();
  // A third of a second has room for 16 steps of 0.02 s, where the full 5 s would need 250.
  world.Tick(5.f);  // capped to a third of a second
  EXPECT_LE(counter->fixed, world.time().maxFixedStepsPerFrame);
  EXPECT_NEAR(Time::unscaledDeltaTime(), 1.f / 3, 1e-6);
}

TEST(TimeScale, HoldsKeepZeroUntilReleasedWhileBaseWritesPassThrough) {
  World world;
  EXPECT_EQ(Time::timeScale(), 1);
  Time::Hold("pause");
  Time::SetTimeScale(0.2f);  // a slow-motion write during the pause
  EXPECT_EQ(Time::timeScale(), 0);
  Time::SetTimeScale(1);  // a slow-motion restore must not unfreeze the pause
  EXPECT_EQ(Time::timeScale(), 0);
  // Holds are counted by name, so with two of them releasing "pause" still leaves time frozen by
  // "revive".
  Time::Hold("revive");
  Time::Release("pause");
  EXPECT_EQ(Time::timeScale(), 0);
  Time::Release("revive");
  // What comes back is the last base write made during the pause, 1, and not the 0.2 before it.
  EXPECT_EQ(Time::timeScale(), 1);
  Time::SetTimeScale(0);  // the finisher's 0 is a base write
  EXPECT_EQ(Time::timeScale(), 0);
  // Releasing an unknown name must not disturb the base value, which stays 0 until someone writes
  // it again.
  Time::Release("not-held");  // harmless
  EXPECT_EQ(Time::timeScale(), 0);
}

// ---------------- delayed calls ----------------

class Caller : public Behaviour {
 public:
  std::vector<std::string> calls;
  // A notes the frame it ran in so that tests can check the timing; B notes just that it ran.
  void A() { calls.push_back("A@" + std::to_string(Time::frameCount())); }
  void B() { calls.push_back("B"); }
  ENGINE_METHODS(Caller, Behaviour, ENGINE_METHOD(A), ENGINE_METHOD(B))
};

class DelayedCalls : public ::testing::Test {
 protected:
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Tick(kFrame);
  }
  // The members below are built from this one, so it has to come first.
  World world;
  GameObject* obj = world.CreateObject("o");
  Caller* c = obj->AddComponent<Caller>();
};

TEST_F(DelayedCalls, FireOnTheFirstFrameTheirDelayHasPassed) {
  c->Invoke("A", 0.5f);
  EXPECT_TRUE(c->IsInvoking("A"));
  // 0.5 s is 30 frames of 1/60 s, so after 29 the call is still waiting.
  Frames(29);
  EXPECT_TRUE(c->calls.empty());
  Frames(1);
  EXPECT_EQ(c->calls, (std::vector<std::string>{"A@30"}));
  EXPECT_FALSE(c->IsInvoking("A"));
}

TEST_F(DelayedCalls, HeldAtTimeScaleZero) {
  c->Invoke("A", 0.1f);
  Time::SetTimeScale(0);
  Frames(100);
  EXPECT_TRUE(c->calls.empty());
  Time::SetTimeScale(1);
  // The delay counts scaled time: the 100 frozen frames added nothing, and 0.1 s still needs six
  // frames. The seventh is slack for rounding.
  Frames(7);
  EXPECT_EQ(c->calls.size(), 1u);
}

TEST_F(DelayedCalls, SurviveDisableAndHideButNotDestroy) {
  c->Invoke("A", 0.1f);
  c->SetEnabled(false);
  obj->SetActive(false);
  Frames(10);
  EXPECT_EQ(c->calls.size(), 1u);
  // Queuing also works while the component is disabled and its object hidden.
  c->Invoke("A", 0.1f);
  Ref<Caller> ref = c;
  world.Destroy(obj);
  // Runs past the due time, so a call left in the queue would have reached a destroyed owner.
  Frames(10);
  EXPECT_FALSE(ref);
}

TEST_F(DelayedCalls, SeveralOfOneNameAllFireInDueOrderAndCancelByName) {
  c->Invoke("A", 0.2f);
  c->Invoke("A", 0.1f);
  c->Invoke("B", 0.15f);
  Frames(13);
  // The order is that of the due times, not of the Invoke calls: 0.1 s falls on frame 6, 0.15 s on
  // frame 9 and 0.2 s on frame 12.
  EXPECT_EQ(c->calls, (std::vector<std::string>{"A@6", "B", "A@12"}));
  c->calls.clear();
  c->Invoke("A", 0.1f);
  c->Invoke("B", 0.1f);
  c->CancelInvoke("A");
  Frames(10);
  EXPECT_EQ(c->calls, (std::vector<std::string>{"B"}));
}

TEST_F(DelayedCalls, RepeatingUntilCancelled) {
  c->InvokeRepeating("B", 0.1f, 0.1f);
  // The fifth call is due at frame 30 and a sixth at frame 36, so 31 frames leave room for
  // rounding without admitting another.
  Frames(31);  // 0.1, 0.2, 0.3, 0.4, 0.5
  EXPECT_EQ(c->calls.size(), 5u);
  // Without a name this cancels everything queued for the component, the repeating call included.
  c->CancelInvoke();
  Frames(30);
  EXPECT_EQ(c->calls.size(), 5u);
}

TEST_F(DelayedCalls, UnknownNameIsAnError) {
  // The name is checked when the call is queued, so a typing mistake shows at once and not a
  // second later.
  EXPECT_THROW(c->Invoke("Nope", 1), std::logic_error);
  EXPECT_THROW(c->CallMethod("Nope"), std::logic_error);
  EXPECT_THROW(obj->SendMessage("Nope"), std::logic_error);
  // The last argument says whether a receiver is required; with false a missing method is ignored.
  EXPECT_NO_THROW(obj->SendMessage("Nope", {}, false));
}

TEST_F(DelayedCalls, PersistentOwnerKeepsCallsAcrossSceneLoad) {
  world.RegisterScene("Next", [](World& w) { w.CreateObject("other"); });
  world.DontDestroyOnLoad(obj);
  c->Invoke("A", 0.1f);
  world.LoadScene("Next");
  // The scene changes at the end of the first of these frames, and the call falls due around the
  // sixth, in the new scene.
  Frames(10);
  EXPECT_EQ(c->calls.size(), 1u);
}

// ---------------- timed sequences ----------------

class Seqs : public Behaviour {
 public:
  std::vector<std::string> log;
  bool flag = false;
  // The frame number in each entry lets the tests check when a step ran as well as the order.
  void Mark(const std::string& s) { log.push_back(s + "@" + std::to_string(Time::frameCount())); }
  Sequence Seconds(float s) {
    Mark("begin");
    co_await WaitSeconds{s};
    Mark("after");
    co_await WaitSeconds{s};
    Mark("again");
  }
  Sequence Real(float s) {
    co_await WaitRealtime{s};
    Mark("real");
  }
  Sequence Zero() {
    co_await WaitSeconds{0};
    Mark("zero");
  }
  Sequence Until() {
    // The condition is looked at again as frames pass, so the sequence goes on after flag is set
    // from outside.
    co_await WaitUntil{[this] { return flag; }};
    Mark("until");
  }
  Sequence HideSelfThenContinue() {
    Mark("hide");
    gameObject().SetActive(false);
    Mark("same-step");  // the step that hid the object runs to its end
    co_await WaitFrame{};
    Mark("never");
  }
  Sequence Outer() {
    Mark("outer");
    // Awaiting a Sequence runs it as part of this one; Outer goes on after both waits in Seconds
    // are over.
    co_await Seconds(0.1f);
    Mark("outer-done");
  }
  // Does not end by itself, so the tests can be sure that whatever stopped it came from outside.
  Sequence Loop() {
    for (;;) {
      co_await WaitFrame{};
      Mark("tick");
    }
  }
};

class Sequences : public ::testing::Test {
 protected:
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Tick(kFrame);
  }
  World world;
  GameObject* obj = world.CreateObject("o");
  Seqs* s = obj->AddComponent<Seqs>();
};

TEST_F(Sequences, RunAtOnceToTheFirstWaitAndMeasureWithoutRemainder) {
  s->StartSequence(s->Seconds(0.1f));
  // The body runs up to its first wait inside StartSequence, before any Tick, hence frame 0.
  EXPECT_EQ(s->log, (std::vector<std::string>{"begin@0"}));
  Frames(12);
  // 0.1 s is six frames; the second wait starts when the first ends, so no remainder carries.
  EXPECT_EQ(s->log, (std::vector<std::string>{"begin@0", "after@6", "again@12"}));
}

TEST_F(Sequences, EveryWaitLastsAtLeastOneFrame) {
  s->StartSequence(s->Zero());
  EXPECT_TRUE(s->log.empty());
  Frames(1);
  EXPECT_EQ(s->log, (std::vector<std::string>{"zero@1"}));
  // The condition holds before the sequence starts, yet the wait still gives up one frame.
  s->flag = true;
  s->StartSequence(s->Until());
  EXPECT_EQ(s->log.size(), 1u);
  Frames(1);
  EXPECT_EQ(s->log.back(), "until@2");
}

TEST_F(Sequences, RealTimeWaitsRunAtTimeScaleZeroAndScaledOnesDoNot) {
  Time::SetTimeScale(0);
  s->StartSequence(s->Real(0.5f));
  s->StartSequence(s->Seconds(0.1f));
  Frames(30);
  // Both sequences began, but the scaled one is stuck at its first wait: 30 frames are half a
  // second of real time and no scaled time.
  EXPECT_EQ(s->log, (std::vector<std::string>{"begin@0", "real@30"}));
}

TEST_F(Sequences, HidingEndsThemForGoodAfterTheCurrentStep) {
  s->StartSequence(s->Loop());
  s->StartSequence(s->HideSelfThenContinue());
  // Loop has no entry yet because its first step does nothing but wait.
  EXPECT_EQ(s->log, (std::vector<std::string>{"hide@0", "same-step@0"}));
  obj->SetActive(true);
  Frames(3);
  EXPECT_EQ(s->log.size(), 2u) << "showing again does not resume";
  // Hiding the object removed both sequences, including Loop, which was waiting at that moment.
  EXPECT_EQ(world.runningSequenceCount(), 0u);
  // A sequence cannot start on a hidden object.
  obj->SetActive(false);
  EXPECT_FALSE(s->StartSequence(s->Loop()));
}

TEST_F(Sequences, ContinueWhileOnlyTheComponentIsDisabled) {
  s->StartSequence(s->Loop());
  s->SetEnabled(false);
  Frames(2);
  // Two frames give two ticks: disabling the component leaves its sequences running, unlike hiding
  // the object.
  EXPECT_EQ(s->log.size(), 2u);
}

TEST_F(Sequences, StopOneByHandleOrAll) {
  SequenceHandle a = s->StartSequence(s->Loop());
  s->StartSequence(s->Seconds(0.05f));
  // The handle ends its own sequence alone: no tick is logged, while the other one reaches its
  // mark after 0.05 s, three frames.
  s->StopSequence(a);
  Frames(3);
  EXPECT_EQ(s->log, (std::vector<std::string>{"begin@0", "after@3"}));
  s->StartSequence(s->Loop());
  // Seconds was still waiting for its second mark, due at frame 6, so that one and the new Loop
  // are both dropped.
  s->StopAllSequences();
  Frames(5);
  EXPECT_EQ(s->log.back(), "after@3");
}

TEST_F(Sequences, AwaitingAnotherWaitsForItsEnd) {
  s->StartSequence(s->Outer());
  Frames(14);
  // The inner sequence ends at frame 12 and the outer one picks up a frame later, so nesting costs
  // one extra frame.
  EXPECT_EQ(s->log, (std::vector<std::string>{"outer@0", "begin@0", "after@6", "again@12", "outer-done@13"}));
}

TEST_F(Sequences, StoppingOneStopsTheOneItAwaits) {
  SequenceHandle outer = s->StartSequence(s->Outer());
  Frames(3);
  s->StopSequence(outer);
  // Goes past frame 6, where the inner sequence would have logged "after" had it survived.
  Frames(14);
  EXPECT_EQ(s->log, (std::vector<std::string>{"outer@0", "begin@0"})) << "the awaited one ends with it";
}

TEST_F(Sequences, DestroyedWithTheirObject) {
  s->StartSequence(s->Loop());
  world.Destroy(obj);
  Frames(3);
  EXPECT_EQ(world.runningSequenceCount(), 0u);
}

// ---------------- background scene load ----------------

TEST(SceneLoad, BackgroundLoadHoldsAtNinetyPercentUntilAllowed) {
  World world;
  world.RegisterScene("Menu", [](World& w) { w.CreateObject("menuObj"); });
  world.RegisterScene("GamePlay", [](World& w) { w.CreateObject("battleObj"); });
  world.LoadSceneNow("Menu");
  auto op = world.LoadSceneAsync("GamePlay");
  // Cleared before the first Tick, so the load cannot activate the scene before the test has
  // looked at the held state.
  op->allowSceneActivation = false;
  for (int i = 0; i < 10; ++i) world.Tick(kFrame);
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(world.activeScene(), "Menu");
  op->allowSceneActivation = true;
  // Once allowed, a single frame finishes the load, switches the scene and removes the old
  // objects.
  world.Tick(kFrame);
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(world.activeScene(), "GamePlay");
  EXPECT_NE(world.Find("battleObj"), nullptr);
  EXPECT_EQ(world.Find("menuObj"), nullptr);
  EXPECT_THROW(world.LoadSceneAsync("Nowhere"), std::logic_error);
}

}  // namespace

namespace {
struct Thrower : Behaviour {
  bool armed = true;
  int updates = 0;
  void OnUpdate() override {
    ++updates;
    if (armed) {
      // Disarmed before throwing, so the next frame runs the same handler normally.
      armed = false;
      throw std::runtime_error("boom");
    }
  }
};

TEST(FrameOrder, AFrameThatThrowsLeavesTheWorldUsable) {
  World world;
  auto* t = world.CreateObject("t")->AddComponent<Thrower>();
  EXPECT_THROW(world.Tick(kFrame), std::runtime_error);
  auto* later = world.CreateObject("later");
  // Deferred destruction relies on the end-of-frame work that the exception skipped, so the object
  // disappearing shows that this work runs again.
  world.Destroy(later);
  world.Tick(kFrame);  // the end-of-frame work of a normal frame runs again
  // One update is the frame that threw, the other the normal frame after it.
  EXPECT_EQ(t->updates, 2);
  EXPECT_EQ(world.FindAny("later"), nullptr);
  EXPECT_EQ(&World::Current(), &world);
}
}  // namespace
