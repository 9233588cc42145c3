// The boss and mini-boss dialogues on the battle canvas: the typewriter by character in real time
// while the fight stands frozen, the skip button (complete, then advance), the end that records the
// key and restores the time scale, the language of the lines, and a dialogue hidden before its end.
#include "BattleFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UI.h"
#include "engine/ui/Utf8.h"
#include "game/menu/Tutorial_MiniBoss.h"

using namespace battletest;

namespace {

class BossDialogueTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    data.DLevel_Easy.assign(5, MakeLevel({{{{1, 1}}}}, 1));
    data.dTutorial_Dialogue[0] = {{"Ngươi đi xa quá rồi", "Xích!", "Tránh xa"},
                                  {"You came far", "Chain!", "Stay clear"}};
    data.dTutorial_Dialogue[1] = {{"Một"}, {"One"}};  // a boss of one line
  }
  void TearDown() override { engine::Localization::UseSystemLanguage(); }
  game::Tutorial_MiniBoss& Dialogue(int k) {
    const game::ObjRef* panels[] = {&canvas().panel_Tutorial_MiniBoss, &canvas().panel_Tutorial_Boss1};
    return *(*panels[k - 1])->GetComponent<game::Tutorial_MiniBoss>();
  }
  std::string Shown(int k) { return Dialogue(k).box_Text->text(); }
  void Skip() {
    auto r = engine::UI::Press(world, "btn_Skip");
    ASSERT_TRUE(r.fired) << r.message;
  }
  /// What the enemy does when it enters the arena.
  void Open(int k) {
    engine::Time::SetTimeScale(0);
    canvas().Open_Tutorial(k);
  }
};

TEST_F(BossDialogueTest, TypesInRealTimeWhileFrozenAndEndsWithTheKeyAndTimeScaleOne) {
  engine::Localization::SetLanguage("vi");
  Start(1, 1);
  Open(1);
  game::Tutorial_MiniBoss& d = Dialogue(1);
  const double gameTime = engine::Time::time();
  const engine::Vec3 heroAt = hero().transform().position();
  const std::string line0 = "Ngươi đi xa quá rồi";

  // The line grows character by character (never a cut multi-byte character) in real time.
  Run(0.15f);
  std::string partial = Shown(1);
  size_t typed = engine::Utf8::Length(partial);
  EXPECT_GT(typed, 2u);
  EXPECT_LT(typed, engine::Utf8::Length(line0));
  EXPECT_EQ(std::string(engine::Utf8::Prefix(line0, typed)), partial);
  EXPECT_FALSE(d.isEnoughText);

  // Something else setting the scale (a skill's slow motion ending) does not thaw the fight.
  engine::Time::SetTimeScale(1);
  Run(0.1f);
  EXPECT_EQ(engine::Time::timeScale(), 0.f);
  EXPECT_EQ(engine::Time::time(), gameTime);
  EXPECT_EQ(hero().transform().position(), heroAt);

  // A press while typing completes the line; the next press advances.
  Skip();
  EXPECT_EQ(Shown(1), line0);
  EXPECT_TRUE(d.isEnoughText);
  Run(0.2f);
  EXPECT_EQ(Shown(1), line0) << "the stopped typewriter writes no more";
  Skip();
  EXPECT_EQ(d.index_Step, 1);
  EXPECT_EQ(Shown(1), "");

  // A line left to type out completes by itself; one press then advances.
  Run(0.5f);
  EXPECT_EQ(Shown(1), "Xích!");
  EXPECT_TRUE(d.lock_Skip);
  Skip();
  Skip();
  EXPECT_EQ(Shown(1), "Tránh xa");
  EXPECT_EQ(engine::Prefs::Global().GetInt("Tutorial_MiniBoss"), 0) << "not seen until it ends";
  EXPECT_TRUE(d.Showing());
  EXPECT_EQ(engine::Time::timeScale(), 0.f);

  Skip();
  EXPECT_FALSE(d.Showing());
  EXPECT_FALSE(canvas().pannel_Tutorial_Panel->activeSelf());
  EXPECT_EQ(engine::Prefs::Global().GetInt("Tutorial_MiniBoss"), 1);
  EXPECT_TRUE(engine::Prefs::Global().dirty());
  EXPECT_FALSE(engine::Time::IsHeld(game::Tutorial_MiniBoss::kHold));
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
  Run(0.1f);
  EXPECT_GT(engine::Time::time(), gameTime);
  EXPECT_EQ(engine::Prefs::Global().GetInt("Tutorial_Boss1"), 0) << "only its own key";
}

TEST_F(BossDialogueTest, TheLinesFollowTheLanguageAndTheRecordsLength) {
  struct Case {
    const char* language;
    const char* line;
  };
  for (Case c : {Case{"vi", "Một"}, Case{"en", "One"}}) {
    SCOPED_TRACE(c.language);
    engine::Localization::SetLanguage(c.language);
    Start(1, 1);
    Open(2);
    Skip();
    EXPECT_EQ(Shown(2), c.line);
    Skip();  // one line only: this press ends it
    EXPECT_FALSE(Dialogue(2).Showing());
    EXPECT_EQ(engine::Prefs::Global().GetInt("Tutorial_Boss1"), 1);
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    engine::Prefs::Global().SetInt("Tutorial_Boss1", 0);
  }
}

TEST_F(BossDialogueTest, ADialogueHiddenBeforeItsEndReleasesTheFightAndStartsOverWhenShownAgain) {
  engine::Localization::SetLanguage("en");
  Start(1, 1);
  Open(1);
  Run(0.1f);
  Skip();
  Skip();
  EXPECT_EQ(Dialogue(1).index_Step, 1);
  canvas().pannel_Tutorial_Panel->SetActive(false);
  EXPECT_FALSE(engine::Time::IsHeld(game::Tutorial_MiniBoss::kHold));
  EXPECT_EQ(engine::Prefs::Global().GetInt("Tutorial_MiniBoss"), 0);

  canvas().Open_Tutorial(1);
  EXPECT_EQ(Dialogue(1).index_Step, 0);
  EXPECT_FALSE(Dialogue(1).lock_Skip);
  EXPECT_TRUE(engine::Time::IsHeld(game::Tutorial_MiniBoss::kHold));
  Run(1.f);
  EXPECT_EQ(Shown(1), "You came far");
}

}  // namespace
