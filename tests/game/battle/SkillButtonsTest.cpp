// The two skill buttons of the battle scene, for every weapon family: a press starts the equipped
// family's skill, the button's cooldown counts down on it, and the second button is locked below
// hero level 10.
#include <string>

#include "engine/ui/UI.h"
#include "game/battle/GameController.h"
#include "game/hero/TimeLockSkill.h"
#include "tests/game/battle/BattleFixture.h"

namespace battletest {
namespace {

// Only the `TEST_P` body may call `GetParam()`. The two `TEST_F` bodies share the fixture and name
// their family themselves.
class SkillButtonsTest : public BattleTest, public ::testing::WithParamInterface<int> {
 protected:
  // Holds and the time scale are static state, so a pause left behind by one test would freeze the
  // next.
  void TearDown() override {
    engine::Time::ReleaseAll();
    engine::Time::SetTimeScale(1);
  }
  /// The battle with the hero of family `family` (1 punch .. 5 hammer) equipped, past its entrance.
  void StartWith(int family, int levelHero) {
    auto& prefs = engine::Prefs::Global();
    // The preference counts families from zero: family 4 is stored as 3, and the hero must report
    // 4 again as `indexTypeWeapon`.
    prefs.SetInt("TypeVuKhiHero", family - 1);
    prefs.SetInt("TypeSmallVuKhiHero", 1);
    prefs.SetInt("LevelVuKhiHero", 1);
    prefs.SetInt("LevelHero", levelHero);
    data = content::BattleGameData();
    data.DLevel_Easy = {MakeLevel({{{{1, 3}}}}, 2)};
    Start(1, 1);
    Run(3);
  }
  game::GameController& hud() { return *game::GameController::Instance; }
  game::Player& player() { return *game::Player::Instance; }
};

TEST_P(SkillButtonsTest, EachButtonStartsTheEquippedFamilysSkill) {
  const int family = GetParam();
  // A stored hero level of 9 opens the second button and 8 keeps it locked, so the stored value
  // runs one behind the level 10 of the rule.
  StartWith(family, 9);
  ASSERT_EQ(player().indexTypeWeapon, family);
  for (int slot : {1, 2}) {
    SCOPED_TRACE(slot);
    const char* button = slot == 1 ? "btnSkill1" : "btnSkill2";
    game::ObjRef& cooldown = slot == 1 ? hud().objLockTime1 : hud().objLockTime2;
    ASSERT_TRUE(engine::UI::Press(world, button).fired);
    EXPECT_TRUE(player().isSkilling);
    ASSERT_TRUE(cooldown->activeSelf());
    EXPECT_EQ(cooldown->GetComponent<game::TimeLockSkill>()->textTime->text(), "5");
    // Eight seconds outlast the 5 on the label, so the first skill and its cooldown are over
    // before slot 2 is pressed.
    Run(8);
    EXPECT_FALSE(player().isSkilling);
    EXPECT_FALSE(cooldown->activeSelf());
  }
}

INSTANTIATE_TEST_SUITE_P(Families, SkillButtonsTest, ::testing::Values(1, 2, 3, 4, 5));

TEST_F(SkillButtonsTest, TheSecondButtonIsLockedBelowLevelTen) {
  StartWith(4, 8);
  EXPECT_TRUE(hud().objLock_Skill_2->activeSelf());
  EXPECT_EQ(engine::UI::Press(world, "btnSkill2").failure, engine::PressFailure::Covered);
  // This call goes past the covered button, so the refusal has to come from the hero and not from
  // the UI.
  player().TestCallSkillBtn2();  // keypad 2
  EXPECT_FALSE(player().isSkilling) << "the hero refuses it";
  ASSERT_TRUE(engine::UI::Press(world, "btnSkill1").fired);
  EXPECT_TRUE(player().isSkilling);
}

TEST_F(SkillButtonsTest, APauseDuringACooldownNeitherRestartsNorShortensIt) {
  StartWith(1, 9);
  ASSERT_TRUE(engine::UI::Press(world, "btnSkill1").fired);
  Run(2);
  auto* timer = hud().objLockTime1->GetComponent<game::TimeLockSkill>();
  const float left = timer->valueMinus;
  canvas().Btn_Pause();
  Run(3);
  canvas().Btn_Continue();
  // One frame of the resumed timer may run off here, which the 0.05 tolerance below allows for.
  world.Tick(kFrame);
  EXPECT_NEAR(timer->valueMinus, left, 0.05f) << "frozen while paused, and not started anew";
  // Stops 0.2 s short of the expiry; the 0.4 s after it ends 0.2 s past it. A cooldown that had
  // restarted or been shortened would fail one of the two checks.
  Run(left - 0.2f);
  EXPECT_TRUE(hud().objLockTime1->activeSelf());
  Run(0.4f);
  EXPECT_FALSE(hud().objLockTime1->activeSelf());
}

}  // namespace
}  // namespace battletest
