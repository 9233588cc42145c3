// The hero's controller and clips against the code that waits for them: every state the code names
// exists, every state the code waits out has the clip event that ends it, and the finisher's events
// come within the window the code leaves them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "tests/game/hero/HeroFixture.h"

namespace {

// The index is the family number, 1 to 5, and the empty entry 0 lets that number be used without
// subtracting. Family 2 with step 3 builds the state name "atk_kiem_3".
const char* const kFamily[] = {"", "taykhong", "kiem", "chuy", "gay", "hammer"};

// Works on the clip data; of these tests only the receiver check spawns a hero, because receivers
// are found on a live object.
class ClipsTest : public herotest::HeroTest {
 protected:
  // Loads the hero's animation content before each lookup, so a test needs neither a spawned hero
  // nor an earlier test. The reference outlives the local handle, so something besides that handle
  // has to keep the controller alive.
  const engine::AnimatorController& controller() {
    content::LoadHeroAnimation();
    auto c = engine::FindAnimatorController("Hero");
    EXPECT_TRUE(c);
    return *c;
  }
  // Goes from state name to state index to that state's clip index. An unknown name gives a
  // negative index: the expectation fails, and state 0 is used instead so the subscript stays in
  // range. Later failures under the same state name may then concern the wrong clip.
  const engine::AnimationClip& ClipOf(const std::string& state) {
    const engine::AnimatorController& c = controller();
    int s = c.FindState(state);
    EXPECT_GE(s, 0) << state;
    return c.clips[c.states[s < 0 ? 0 : s].clip];
  }
  /// The times of the clip's events of that method, in order.
  static std::vector<float> Times(const engine::AnimationClip& clip, const std::string& method) {
    // Names must match whole, so asking for "SetEnbBoxAtk" does not find "SetEnbBoxAtk1". The
    // times keep the order of the clip's event list, and the result is empty when no event has
    // that name.
    std::vector<float> out;
    for (const auto& e : clip.events)
      if (e.method == method) out.push_back(e.time);
    return out;
  }
};

TEST_F(ClipsTest, EveryEventOfEveryClipFindsItsReceiverOnTheHero) {
  Spawn(0, false);
  EXPECT_NO_THROW(hero->animPlayer->CheckEvents());
}

TEST_F(ClipsTest, StatesTheCodeNamesExist) {
  const engine::AnimatorController& c = controller();
  // The percentages are part of the state names, so a lookup has to give them character for
  // character.
  for (const char* state : {"xuathien_taykhong", "jump_atk_TayKhongTiepDat", "jump_atk_KiemXoayTiepDat",
                            "jump_atk_TayKhongXoay(135%)", "jump_atk_KiemXoay(120%)"})
    EXPECT_GE(c.FindState(state), 0) << state;
  EXPECT_EQ(c.states[c.entry].name, "xuathien_taykhong") << "the entrance waits for it at the start";
}

TEST_F(ClipsTest, EverySwingSwitchesItsBoxesOnThenOffAndEndsOnce) {
  // Event name stems, indexed by family number like kFamily; the box number is appended. Family 2
  // with box 3 gives "EnbSword3" and "DisSword3".
  const char* const on[] = {"", "SetEnbBoxAtk", "EnbSword", "EnbChuy", "EnbGay", "EnbHammer"};
  const char* const off[] = {"", "SetDisBoxAtk", "DisSword", "DisChuy", "DisGay", "DisHammer"};
  for (int f = 1; f <= 5; ++f) {
    for (int k = 1; k <= game::Player::ComboLength(f); ++k) {
      std::string state = "atk_" + std::string(kFamily[f]) + "_" + std::to_string(k);
      SCOPED_TRACE(state);
      const engine::AnimationClip& clip = ClipOf(state);
      // Fatal, because the next line reads element 0. One event too many is as wrong as none: the
      // swing would end twice.
      ASSERT_EQ(Times(clip, "EndAttack").size(), 1u);
      float end = Times(clip, "EndAttack")[0];
      EXPECT_GE(end, 0.25f) << "a swing lasts a quarter second or more";
      EXPECT_LE(end, 0.65f);
      int boxes = 0;
      // Starts at the swing's end, so a swing that switches no box on also fails the check for an
      // early first hit.
      float firstOn = end;
      // A box number a swing does not use gives two empty lists, which pass and add nothing to the
      // count.
      for (int b = 1; b <= 7; ++b) {
        auto ons = Times(clip, on[f] + std::to_string(b));
        auto offs = Times(clip, off[f] + std::to_string(b));
        // Equal sizes keep offs[i] in range below, where the first "on" is paired with the first
        // "off", the second with the second.
        ASSERT_EQ(ons.size(), offs.size()) << "box " << b;
        for (size_t i = 0; i < ons.size(); ++i) {
          EXPECT_LT(ons[i], offs[i]) << "box " << b;
          EXPECT_LE(offs[i], end) << "box " << b << " is off when the swing ends";
          firstOn = std::min(firstOn, ons[i]);
        }
        boxes += static_cast<int>(ons.size());
      }
      EXPECT_GE(boxes, 1);
      // A swing that ends at 0.5 s must have its first box on before 0.16 s; the 0.01 is slack.
      EXPECT_LT(firstOn, 0.3f * end + 0.01f) << "the first hit comes early in the swing";
    }
  }
}

TEST_F(ClipsTest, FinisherEventsComeRightAfterTheLeadInAtTheFinisherStep) {
  const engine::AnimatorController& c = controller();
  for (int f = 1; f <= 5; ++f) {
    for (int k = 1; k <= game::Player::ComboLength(f); ++k) {
      std::string state = "atk_" + std::string(kFamily[f]) + "_" + std::to_string(k);
      SCOPED_TRACE(state);
      const engine::AnimationClip& clip = ClipOf(state);
      const engine::AnimatorState& s = c.states[c.FindState(state)];
      // Each family has one finisher step. The other steps must carry no Set_Finish, since that
      // event is what freezes the world.
      if (k != game::Player::FinisherStep(f)) {
        EXPECT_TRUE(Times(clip, "Set_Finish").empty());
        EXPECT_EQ(s.speedParameter, c.FindParameter("MySpeed")) << "ordinary swings follow the attack speed";
        continue;
      }
      // The lead-in is game time from the press; the clip starts with the press and plays at speed 1,
      // and the freeze must come before the chain window (0.1 s) that the kill opens runs out.
      EXPECT_EQ(s.speedParameter, -1);
      EXPECT_EQ(s.speed, 1);
      ASSERT_EQ(Times(clip, "Set_Finish").size(), 1u);
      float finish = Times(clip, "Set_Finish")[0];
      float lead = game::Player::FinisherLeadIn(f);
      // The event may come at the lead-in or less than 0.05 s after it: for a lead-in of 0.3 s,
      // from 0.3 s up to just under 0.35 s. That leaves half of the 0.1 s window unused.
      EXPECT_GE(finish, lead);
      EXPECT_LT(finish, lead + 0.05f);
      EXPECT_GE(Times(clip, "EndAttack")[0], finish) << "the swing's own end may not open the window first";
      ASSERT_EQ(Times(clip, "Delay_Normal_Finish").size(), 1u);
      float end = Times(clip, "Delay_Normal_Finish")[0];
      EXPECT_GT(end, finish);
      // While frozen the clip plays at 0.3 of its speed in real time, so 0.3 s of clip lasts 1 s.
      // The two limits below therefore allow between 0.15 s and 0.48 s of clip from the freeze to
      // its end.
      float frozen = (end - finish) / 0.3f;
      EXPECT_GT(frozen, 0.5f) << "seconds of real time the world stands still";
      EXPECT_LT(frozen, 1.6f) << "ends before the per-frame guarantee at 60 frames a second";
    }
  }
}

TEST_F(ClipsTest, StatesTheCodeWaitsOutHaveTheirEndingEvents) {
  struct Ending {
    const char* state;
    std::vector<const char*> methods;  ///< in this order
    bool lastAtEnd;                    ///< the last one at the very end of the clip
  };
  // Each method listed must occur exactly once in its clip. The two rows marked false have their
  // event part way through, so its time is not compared with the clip's length.
  const Ending endings[] = {
      {"xuathien_taykhong", {"SetAppear"}, true},
      {"win", {"SetInvisible"}, true},
      {"nga", {"DisAnimHulk", "DisHulk"}, true},
      {"hoisinh", {"DisAnimHulk", "DisHulk"}, true},
      {"jump_atk_TayKhongXoay(135%)", {"EnbFlyPunch"}, false},
      {"jump_atk_KiemXoay(120%)", {"EnbFlyKiem"}, false},
      {"jump_atk_TayKhongTiepDat", {"DisFlyPunch", "SetEndJumpKeyAttack", "SetKeyMove"}, true},
      {"jump_atk_KiemXoayTiepDat", {"DisFlyKiem", "SetEndJumpKeyAttack", "SetKeyMove"}, true},
      {"jump_atk_Chuy", {"EnbFlyChuy", "DisFlyChuy", "SetEndJumpKeyAttack"}, true},
      {"jump_atk_Gay", {"EnbFlyGay", "DisFlyGay", "SetEndJumpKeyAttack"}, true},
      {"jump_atk_Hammer", {"EnbFlyHammer", "DisFlyHammer", "SetEndJumpKeyAttack"}, true},
  };
  for (const Ending& e : endings) {
    SCOPED_TRACE(e.state);
    const engine::AnimationClip& clip = ClipOf(e.state);
    // Below any event time, so a first event at 0 s passes. Two events at the same time pass too,
    // because the order check accepts equality.
    float last = -1;
    for (const char* m : e.methods) {
      auto t = Times(clip, m);
      ASSERT_EQ(t.size(), 1u) << m;
      EXPECT_GE(t[0], last) << m;
      last = t[0];
    }
    if (e.lastAtEnd) EXPECT_FLOAT_EQ(last, clip.length);
  }
}

}  // namespace
