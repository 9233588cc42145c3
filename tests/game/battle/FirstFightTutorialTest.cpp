// The first-fight tutorial in the battle scene of a save that has not done it: the pad pointer, the
// attack step frozen with the pad off until its continue button, the skill step frozen until a skill
// starts (which records the tutorial), a skill before the skill step, and the other modes.
#include "BattleFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/UI.h"
#include "game/battle/Tutorial_GamePlay.h"
#include "game/hero/JoyMove.h"

using namespace battletest;

namespace {

class FirstFightTutorialTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    engine::Prefs::Global().SetInt("Tutorial2", 0);
    data.DLevel_Easy.assign(5, MakeLevel({{{{1, 1}}}, {{{1, 1}}}}, 1));
  }
  void TearDown() override {
    engine::Time::ReleaseAll();
    engine::Time::SetTimeScale(1);
    game::ManagerMenu::typeMode = 0;
  }
  game::Tutorial_GamePlay& tutorial() { return *canvas().tutorial_GamePlay; }
  void Press(const std::string& name) {
    engine::PressResult r = engine::UI::Press(world, name);
    ASSERT_TRUE(r.fired) << name << ": " << r.message;
  }
  bool Raised(const game::ObjRef& o) { return o->parent() == tutorial().trans_Layer_Tutorial.get(); }
  /// Walks the hero into the first area, until the attack step freezes the fight.
  void ToTheAttackStep() {
    ASSERT_TRUE(RunUntil([&] { LeadCamera(); return engine::Time::timeScale() == 0; }, 20));
  }
  bool RunUntil(const std::function<bool()>& done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame) && !done(); ++i) world.Tick(kFrame);
    return done();
  }
};

TEST_F(FirstFightTutorialTest, TheAttackStepHoldsTheFightAndThePadUntilContinue) {
  Start(1, 1);
  ASSERT_TRUE(tutorial().enabled());
  // The controls wait for their steps; the pad is pointed at once the hero has entered.
  EXPECT_FALSE(tutorial().obj_Attack->activeSelf());
  EXPECT_FALSE(tutorial().obj_Skill1->activeSelf());
  ASSERT_TRUE(RunUntil([&] { return tutorial().step1_Point->activeSelf(); }, 5));
  EXPECT_TRUE(Raised(tutorial().step1_JoyStick));

  ToTheAttackStep();
  EXPECT_TRUE(tutorial().obj_Attack->activeSelf());
  EXPECT_TRUE(Raised(tutorial().step2_Btn_Attack));
  EXPECT_TRUE(tutorial().obj_blur->activeInHierarchy());
  EXPECT_FALSE(tutorial().joyMove->enabled());
  const double frozenAt = engine::Time::time();
  const engine::Vec3 heroAt = hero().transform().position();
  // The pad takes no touch: a press on it does not even end its own step.
  engine::UI::PressDown(world, "JoyMove");
  Run(0.2f);
  engine::UI::Release(world, "JoyMove");
  EXPECT_TRUE(tutorial().step1_Point->activeSelf());
  // Time stands still, and a slow-motion end setting the scale does not thaw it.
  engine::Time::SetTimeScale(1);
  Run(2);
  EXPECT_EQ(engine::Time::time(), frozenAt);
  EXPECT_EQ(hero().transform().position(), heroAt);

  Press("btn_Step2");
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
  EXPECT_TRUE(tutorial().joyMove->enabled());
  EXPECT_FALSE(tutorial().obj_blur->activeSelf());
  EXPECT_FALSE(Raised(tutorial().step2_Btn_Attack));
  EXPECT_EQ(tutorial().step2_Btn_Attack->parent(), canvas().obj_ControlDown_Canvas.get()) << "back home";
  EXPECT_EQ(engine::Prefs::Global().GetInt("Tutorial2"), 0);
}

TEST_F(FirstFightTutorialTest, TheSkillStepWaitsForASkillWhichRecordsTheTutorial) {
  Start(1, 1);
  ToTheAttackStep();
  Press("btn_Step2");
  // The camera's call comes 2 s after it reached the area: the fight freezes again.
  ASSERT_TRUE(RunUntil([&] { return engine::Time::timeScale() == 0; }, 5));
  EXPECT_TRUE(tutorial().obj_Skill1->activeSelf() && tutorial().obj_Jump->activeSelf());
  EXPECT_TRUE(Raised(tutorial().step3_Btn_Attack));
  EXPECT_TRUE(tutorial().step3_PointMove->activeSelf());
  Run(1);
  EXPECT_EQ(engine::Time::timeScale(), 0.f);
  Press("btnSkill1");
  EXPECT_EQ(engine::Prefs::Global().GetInt("Tutorial2"), 1);
  EXPECT_FALSE(Raised(tutorial().step3_Btn_Attack));
  EXPECT_FALSE(tutorial().step3_PointMove->activeSelf());
  EXPECT_FALSE(engine::Time::IsHeld(game::Tutorial_GamePlay::kHold));
  EXPECT_TRUE(game::Player::Instance->isSkilling) << "the skill runs (in its own slow motion)";
  EXPECT_TRUE(tutorial().enabled()) << "enabled for the rest of the fight";
}

TEST_F(FirstFightTutorialTest, ASkillBeforeTheSkillStepEndsTheTutorialThatStepStillFreezes) {
  Start(1, 1);
  ToTheAttackStep();
  Press("btn_Step2");
  tutorial().End_Show_Step3();  // the hero starts a skill early (the keypad)
  EXPECT_EQ(engine::Prefs::Global().GetInt("Tutorial2"), 1);
  ASSERT_TRUE(RunUntil([&] { return engine::Time::timeScale() == 0; }, 5));
  Run(1);
  EXPECT_EQ(engine::Time::timeScale(), 0.f) << "until the next skill start";
  Press("btnSkill1");
  Run(3);
  EXPECT_FALSE(engine::Time::IsHeld(game::Tutorial_GamePlay::kHold));
}

TEST_F(FirstFightTutorialTest, AFightOfAnotherModeKeepsItsControls) {
  game::ManagerMenu::typeMode = 2;
  Start(1, 1);
  Run(1);
  ASSERT_TRUE(tutorial().enabled());
  for (const game::ObjRef* b : {&tutorial().obj_Attack, &tutorial().obj_Skill1, &tutorial().obj_Jump})
    EXPECT_TRUE((*b)->activeSelf());
}

TEST_F(FirstFightTutorialTest, ADoneTutorialNeverRuns) {
  engine::Prefs::Global().SetInt("Tutorial2", 1);
  Start(1, 1);
  EXPECT_FALSE(tutorial().enabled());
  EXPECT_TRUE(tutorial().obj_Attack->activeSelf());
}

}  // namespace
