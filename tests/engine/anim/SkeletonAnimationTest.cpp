// Skeleton tracks: finished one-shots keep their name, empty animations mix a track out, tracks
// survive a hide, flip and bones, time scale, notices, skins.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// At rest the hand is at (1, 1) from the object: body adds y 1 and hand adds x 1. Keys are offsets
// from the rest pose, so "hit" lifts the hand to 1.5 and "die" takes the body from 1 down to 0.
// "idle" has no bone keys and shows the rest pose.
const char* kSkeleton = R"({
  "name": "Walker",
  "bones": [
    {"name": "root"},
    {"name": "body", "parent": "root", "y": 1},
    {"name": "hand", "parent": "body", "x": 1}
  ],
  "skins": ["default", "kiem1"],
  "animations": [
    {"name": "idle", "duration": 1},
    {"name": "attack", "duration": 0.61, "events": [{"time": 0.31, "name": "shoot", "int": 3}]},
    {"name": "hit", "duration": 0.4, "bones": {"hand": [{"time": 0, "y": 0.5}]}},
    {"name": "die", "duration": 0.8, "bones": {"body": [{"time": 0, "y": 0}, {"time": 0.8, "y": -1}]}},
    {"name": "run", "duration": 0.5, "events": [{"time": 0, "name": "step"}]}
  ]
})";

class SkeletonTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so tracks and listeners do not carry over. The
  // object stands at x 10, which puts the resting hand at world (11, 1) and lets a flip show as a
  // move to 9.
  void SetUp() override {
    data = ParseSkeletonData(kSkeleton, "walker.json");
    obj = world.CreateObject("walker");
    obj->transform().SetPosition({10, 0, 0});
    sk = obj->AddComponent<SkeletonAnimation>(data);
  }
  void Run(int frames, float dt = 1.f / 60) {
    for (int i = 0; i < frames; ++i) world.Tick(dt);
  }
  // FindBone returns null for an unknown name, and the result is dereferenced unchecked; this
  // relies on the fixture having a "hand".
  Vec3 Hand() { return sk->BoneWorldPosition(*sk->FindBone("hand")); }
  World world;
  // The parsed data is const and shared, so tests that build their own World reuse it for further
  // components.
  std::shared_ptr<const SkeletonData> data;
  GameObject* obj = nullptr;
  SkeletonAnimation* sk = nullptr;
};

TEST_F(SkeletonTest, FinishedOneShotKeepsItsNameAndHoldsItsLastPose) {
  int completes = 0, ends = 0;
  sk->Complete.Add([&](TrackEntry&) { ++completes; });
  sk->End.Add([&](TrackEntry&) { ++ends; });
  TrackEntry* e = sk->SetAnimation(0, "die", false);
  // Two seconds run well past the 0.8 s clip. The time stops at 0.8, Complete comes once, and End
  // does not come because nothing has replaced the entry.
  Run(120);
  ASSERT_EQ(sk->GetCurrent(0), e);
  EXPECT_EQ(e->animationName(), "die");
  EXPECT_TRUE(e->isComplete());
  EXPECT_FLOAT_EQ(e->animationTime(), 0.8f);
  EXPECT_NEAR(sk->BoneWorldPosition(*sk->FindBone("body")).y, 0, 1e-5f);  // rest 1, keyed -1 at the end
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(ends, 0);
}

TEST_F(SkeletonTest, EmptyAnimationWithAMixEndsTrackOnesPoseAfterTheMix) {
  std::vector<std::string> ended;
  sk->End.Add([&](TrackEntry& e) { ended.push_back(e.animationName()); });
  sk->SetAnimation(0, "idle", true);
  sk->SetAnimation(1, "hit", true);
  Run(1);
  EXPECT_NEAR(Hand().y, 1.5f, 1e-5f);
  // The empty animation has no pose of its own; over 0.5 s it takes the weight away from "hit".
  // After 15 frames, 0.25 s, half of the 0.5 offset is left: 1 + 0.25.
  TrackEntry* empty = sk->SetEmptyAnimation(1, 0.5f);
  EXPECT_EQ(empty->animationName(), "<empty>");
  Run(15);
  EXPECT_NEAR(Hand().y, 1.25f, 0.01f);  // half way through the mix
  ASSERT_NE(sk->GetCurrent(1), nullptr);
  // 31 frames are about 0.517 s, just past the mix. The track is then cleared by itself, ending
  // first the mixed-out entry and then the empty one, while track 0 plays on.
  Run(16);
  EXPECT_EQ(sk->GetCurrent(1), nullptr);
  EXPECT_NEAR(Hand().y, 1.f, 1e-5f);
  EXPECT_EQ(ended, (std::vector<std::string>{"hit", "<empty>"}));
  ASSERT_NE(sk->GetCurrent(0), nullptr);
  EXPECT_EQ(sk->GetCurrent(0)->animationName(), "idle");
}

TEST_F(SkeletonTest, QueuedEmptyAnimationFadesAFlinchOutByTheEndOfItsClip) {
  // The map-3 hit flinch: the hit pose on track 1 over idle, an empty animation queued with a mix.
  sk->SetAnimation(0, "idle", true);
  TrackEntry* hit = sk->SetAnimation(1, "hit", true);
  hit->attachmentThreshold = 0.8f;
  hit->mixDuration = 0;
  // A delay of 0 asks for a start computed from the entry before it, so that the mix finishes
  // together with that entry's clip.
  TrackEntry* fade = sk->AddEmptyAnimation(1, 0.2f, 0);
  fade->attachmentThreshold = 1;
  EXPECT_NEAR(fade->delay, 0.2f, 1e-6f);  // hit's 0.4 s less the mix
  // At 0.1 s the fade has not begun, and with no mix-in the hit pose has its full weight.
  Run(6);
  EXPECT_NEAR(Hand().y, 1.5f, 1e-5f);
  Run(12);  // 0.3 s: half way through the fade
  EXPECT_NEAR(Hand().y, 1.25f, 0.01f);
  Run(7);  // 0.42 s: over
  EXPECT_EQ(sk->GetCurrent(1), nullptr);
  EXPECT_NEAR(Hand().y, 1.f, 1e-5f);
}

TEST_F(SkeletonTest, TracksSurviveAHideAndAdvanceOnlyOnGameTime) {
  int shots = 0;
  sk->Event.Add([&](TrackEntry&, const SkeletonEvent& ev) { shots += ev.name == "shoot" ? 1 : 0; });
  sk->SetAnimation(0, "attack", false);
  Run(12);
  // Hiding stops the track without resetting it: 60 hidden frames leave it at 0.2 s. An Animator,
  // in contrast, restarts at its entry state when shown again.
  obj->SetActive(false);
  Run(60);
  obj->SetActive(true);
  ASSERT_NE(sk->GetCurrent(0), nullptr);
  EXPECT_EQ(sk->GetCurrent(0)->animationName(), "attack");
  EXPECT_NEAR(sk->GetCurrent(0)->trackTime(), 0.2f, 1e-4f);
  Time::SetTimeScale(0);
  Run(60);
  EXPECT_NEAR(sk->GetCurrent(0)->trackTime(), 0.2f, 1e-4f);
  EXPECT_EQ(shots, 0);
  // The scale is set through a static call, not on this world, so it is put back to 1 before going
  // on. Twelve more frames reach 0.4 s and cross the shoot event at 0.31.
  Time::SetTimeScale(1);
  Run(12);
  EXPECT_EQ(shots, 1);
  obj->SetActive(false);
  // Tracks can be cleared while the object is hidden, and showing it does not bring them back.
  sk->ClearTracks();
  obj->SetActive(true);
  EXPECT_EQ(sk->GetCurrent(0), nullptr);
}

TEST_F(SkeletonTest, FlipMirrorsBoneWorldXAndTheLocalHookCanPlaceABone) {
  EXPECT_NEAR(Hand().x, 11, 1e-5f);
  sk->SetFlipX(true);
  EXPECT_TRUE(sk->flipX());
  EXPECT_FLOAT_EQ(sk->ScaleX(), -1);
  EXPECT_NEAR(Hand().x, 9, 1e-5f);
  EXPECT_NEAR(Hand().y, 1, 1e-5f);
  // Flip and the sign of the x scale are one state, so a positive scale also clears the flip.
  sk->SetScaleX(1);
  EXPECT_FALSE(sk->flipX());

  // A bone follows an anchor from the local-update hook, flipped or not.
  const Vec3 anchor{12.5f, 3, 0};
  // The hook runs within each update, after the animation has posed the bones. WorldToSkeleton
  // takes out the object's position and flip: the anchor's x of 12.5 becomes 2.5, or -2.5 when
  // flipped, so the hand lands on the same world point both ways.
  sk->UpdateLocal.Add([&](SkeletonAnimation& s) {
    Bone* hand = s.FindBone("hand");
    s.SetBoneSkeletonPosition(*hand, s.WorldToSkeleton(anchor));
  });
  sk->SetAnimation(0, "hit", true);  // the animation sets the hand first; the hook overrides it
  for (bool flip : {false, true}) {
    SCOPED_TRACE(flip);
    sk->SetFlipX(flip);
    Run(1);
    EXPECT_NEAR(Hand().x, anchor.x, 1e-5f);
    EXPECT_NEAR(Hand().y, anchor.y, 1e-5f);
    // Placing the hand must not move its parent.
    EXPECT_NEAR(sk->BoneWorldPosition(*sk->FindBone("body")).x, 10, 1e-5f);
  }
  EXPECT_EQ(sk->FindBone("tail"), nullptr);
}

TEST_F(SkeletonTest, LocalHookOfADestroyedOwnerIsDropped) {
  auto* follower = obj->AddComponent<Behaviour>();
  int calls = 0;
  // The second argument ties the listener to a component; once that is destroyed, the listener is
  // no longer called.
  sk->UpdateLocal.Add([&](SkeletonAnimation&) { ++calls; }, follower);
  Run(2);
  EXPECT_EQ(calls, 2);
  world.Destroy(follower);  // goes at the end of the next frame, after the animation pass
  // Only the first of these three frames still calls the hook, which gives 2 + 1 calls.
  Run(3);
  EXPECT_EQ(calls, 3);
}

TEST_F(SkeletonTest, AnimationCompletesInItsDurationOverTheEntrysTimeScale) {
  struct Case {
    float timeScale;
    uint64_t shootFrame;     // 0.31 / timeScale at 60 frames a second
    uint64_t completeFrame;  // 0.61 / timeScale
  };
  // Each frame number is the time rounded up to a whole frame. At scale 1.75, 0.31 / 1.75 x 60 =
  // 10.6 gives frame 11, and 0.61 / 1.75 x 60 = 20.9 gives frame 21.
  for (Case c : {Case{1, 19, 37}, Case{2, 10, 19}, Case{0.5f, 38, 74}, Case{1.75f, 11, 21}}) {
    SCOPED_TRACE(c.timeScale);
    // The expected frames are counted from the start of a world, so each case needs a new one.
    World w;
    SkeletonAnimation* s = w.CreateObject("e")->AddComponent<SkeletonAnimation>(data);
    uint64_t shot = 0, done = 0;
    TrackEntry* e = s->SetAnimation(0, "attack", false);
    // The scale and the listeners are set on the returned entry before the first Tick, so they
    // apply to the whole playback.
    e->timeScale = c.timeScale;
    e->Event.Add([&](TrackEntry&, const SkeletonEvent&) { shot = Time::frameCount(); });
    e->Complete.Add([&](TrackEntry&) { done = Time::frameCount(); });
    for (int i = 0; i < 120; ++i) w.Tick(1.f / 60);
    EXPECT_EQ(shot, c.shootFrame);
    EXPECT_EQ(done, c.completeFrame);
    EXPECT_FLOAT_EQ(e->duration(), 0.61f);  // the animation's own length
  }
}

TEST_F(SkeletonTest, LoopingEntryFiresItsEventAndCompletionOncePerLoopAtAnyFrameRate) {
  for (int fps : {3, 60, 144}) {
    SCOPED_TRACE(fps);
    World w;
    SkeletonAnimation* s = w.CreateObject("e")->AddComponent<SkeletonAnimation>(data);
    int shots = 0, completes = 0, value = 0;
    s->Event.Add([&](TrackEntry&, const SkeletonEvent& ev) {
      ++shots;
      value = ev.intValue;
    });
    s->Complete.Add([&](TrackEntry&) { ++completes; });
    s->SetAnimation(0, "attack", true);
    for (int i = 0; i < 3 * fps; ++i) w.Tick(1.f / fps);
    // The events fall at 0.31, 0.92, 1.53, 2.14 and 2.75 s; the completions at 0.61, 1.22, 1.83
    // and 2.44, with the next at 3.05 outside the run.
    EXPECT_EQ(shots, 5);      // 0.31 + k 0.61 within 3 s
    EXPECT_EQ(completes, 4);  // k 0.61 within 3 s
    EXPECT_EQ(value, 3);
  }
}

TEST_F(SkeletonTest, EventAtTheStartOfALoopFiresOnceWhenFramesEndOnIt) {
  int steps = 0;
  sk->Event.Add([&](TrackEntry&, const SkeletonEvent&) { ++steps; });
  sk->SetAnimation(0, "run", true);
  // 0.25 and 0.5 are exact in binary, so the frames end precisely on the loop boundaries. Counting
  // a boundary for both the frame that ends on it and the one that starts there would give more
  // than five.
  Run(8, 0.25f);  // loops start at 0, 0.5, 1, 1.5 and 2, each on a frame's end
  EXPECT_EQ(steps, 5);
}

TEST_F(SkeletonTest, NoticesArriveInOrderEntryListenersFirst) {
  std::vector<std::string> log;
  sk->Start.Add([&](TrackEntry& e) { log.push_back("start " + e.animationName()); });
  sk->End.Add([&](TrackEntry& e) { log.push_back("end " + e.animationName()); });
  sk->Complete.Add([&](TrackEntry& e) { log.push_back("complete " + e.animationName()); });
  sk->Event.Add([&](TrackEntry&, const SkeletonEvent& ev) { log.push_back("event " + ev.name); });
  sk->SetAnimation(0, "run", true);  // replaced before it was ever shown: ends at once
  TrackEntry* attack = sk->SetAnimation(0, "attack", false);
  attack->Complete.Add([&](TrackEntry& e) { log.push_back("entry complete " + e.animationName()); });
  // Queued with delay 0 and no mix, idle waits for the full 0.61 s of the attack.
  TrackEntry* idle = sk->AddAnimation(0, "idle", true, 0);
  EXPECT_NEAR(idle->delay, 0.61f, 1e-6f);  // right after the attack
  // Idle starts at 0.61 s, so it completes at 1.61 and 2.61; a third completion at 3.61 would lie
  // past the end.
  Run(210);                                // 3.5 s
  sk->SetAnimation(0, "run", true);
  Run(1);
  sk->ClearTracks();
  // The first "run" never reaches a frame, so its step event at 0 is missing and it ends before
  // the attack starts. An entry that was shown ends after its successor has started: "start idle"
  // precedes "end attack", and "end idle" even follows the new run's first event.
  EXPECT_EQ(log, (std::vector<std::string>{"start run", "end run", "start attack", "event shoot",
                                           "entry complete attack", "complete attack", "start idle",
                                           "end attack", "complete idle", "complete idle", "start run",
                                           "event step", "end idle", "end run"}));
  EXPECT_EQ(sk->GetCurrent(0), nullptr);
}

TEST_F(SkeletonTest, ListenerMaySetTheNextAnimationFromACompletion) {
  // The listener replaces the entry whose notice is still being delivered, so the update has to
  // cope with the track changing under it.
  sk->Complete.Add([&](TrackEntry& e) {
    if (e.animationName() == "attack") sk->SetAnimation(0, "idle", true);
  });
  sk->SetAnimation(0, "attack", false);
  // 40 frames are 0.67 s, just past the attack's 0.61.
  Run(40);
  ASSERT_NE(sk->GetCurrent(0), nullptr);
  EXPECT_EQ(sk->GetCurrent(0)->animationName(), "idle");
}

TEST_F(SkeletonTest, UnknownSkinAnimationOrTrackIsAnError) {
  EXPECT_EQ(sk->skinName(), "default");
  sk->SetSkin("kiem1");
  EXPECT_EQ(sk->skinName(), "kiem1");
  try {
    sk->SetSkin("kiem3");
    FAIL() << "no error";
  } catch (const std::logic_error& e) {
    std::string m = e.what();
    EXPECT_NE(m.find("kiem3"), std::string::npos) << m;
    EXPECT_NE(m.find("Walker"), std::string::npos) << m;
  }
  // The failed call must leave the earlier skin in place.
  EXPECT_EQ(sk->skinName(), "kiem1");
  EXPECT_THROW(sk->SetAnimation(0, "fly", true), std::logic_error);
  // Track numbers start at 0; a negative one throws even with a known animation name.
  EXPECT_THROW(sk->SetAnimation(-1, "idle", true), std::logic_error);
}

}  // namespace
