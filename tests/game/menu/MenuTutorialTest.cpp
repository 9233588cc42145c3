// The menu's two tutorials on a save that has them pending, pressed through the UI: the menu
// tutorial's ten lines (the campaign button's step, the last line recording the tutorial, the start
// button closing it), the upgrade-screen tutorial's button steps and its end, the typewriter in game
// time, and the language of the lines.
#include <gtest/gtest.h>

#include "MenuTestSupport.h"
#include "content/Content.h"
#include "engine/core/Time.h"
#include "engine/ui/UI.h"
#include "engine/ui/Utf8.h"
#include "game/menu/ManagerTreeSkill.h"
#include "game/menu/Tutorial.h"
#include "game/menu/Tutorial3.h"

using game::ManagerMenu;

namespace {

class MenuTutorialTest : public ::testing::Test {
 protected:
  void SetUp() override { content::RegisterAll(world); }
  void TearDown() override {
    engine::Time::ReleaseAll();
    engine::Time::SetTimeScale(1);
  }
  /// A first menu start that writes the defaults, then the menu of a save with `key` at `value`.
  void LoadMenuWith(const char* key, int value) {
    world.LoadSceneNow("Menu");
    world.Tick(kFrame);
    prefs().SetInt(key, value);
    world.LoadSceneNow("Menu");
    Frames(2);
  }
  ManagerMenu& menu() { return *ManagerMenu::Instance; }
  engine::Prefs& prefs() { return engine::Prefs::Global(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Tick(kFrame);
  }
  void Press(const std::string& name) {
    engine::PressResult r = engine::UI::Press(world, name);
    ASSERT_TRUE(r.fired) << name << ": " << r.message;
    world.Tick(kFrame);
  }
  std::string Line(int i) { return menu().tutorial->dTutorial.Anh[i]; }
  std::string Box() { return menu().tutorial->box_Text->text(); }
  bool Under(const game::ObjRef& o, const game::ObjRef& parent) { return o->parent() == parent.get(); }

  static constexpr float kFrame = 1.f / 60;
  menutest::Environment env;
  engine::World world;
};

TEST_F(MenuTutorialTest, TheMenuTutorialWalksToTheStartButton) {
  engine::Localization::SetLanguage("en");
  LoadMenuWith("Tutorial1", 0);
  game::Tutorial& t = *menu().tutorial;
  ASSERT_TRUE(t.enabled() && menu().panel_Tutorial->activeSelf());
  // The typewriter counts game time: frozen time stops it.
  Frames(5);
  const std::string typed = Box();
  EXPECT_FALSE(typed.empty());
  engine::Time::Hold("test");
  Frames(30);
  EXPECT_EQ(Box(), typed);
  engine::Time::Release("test");

  // Lines 0 to 4: a press completes a typing line, the next advances.
  for (int step = 0; step < 5; ++step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(t.index_Step, step);
    Press("btn");
    EXPECT_EQ(Box(), Line(step));
    Press("btn");
  }
  // Line 5, skipped: shown whole with the campaign button raised; the skip then does nothing.
  ASSERT_EQ(t.index_Step, 5);
  Press("btn");
  EXPECT_EQ(Box(), Line(5));
  EXPECT_TRUE(Under(t.trans_Btn_Campain, t.trans_Object));
  EXPECT_TRUE(t.obj_PointMove_Campain->activeSelf());
  Press("btn");
  Press("btn");
  EXPECT_EQ(t.index_Step, 5);
  // The campaign button: the map opens (the menu's part) and line 6 begins.
  Press("btnCampain");
  EXPECT_TRUE(menu().menuPanel->activeSelf());
  EXPECT_TRUE(Under(t.trans_Btn_Campain, t.trans_Panel_Start));
  EXPECT_FALSE(t.obj_PointMove_Campain->activeSelf());
  EXPECT_EQ(t.index_Step, 6);
  EXPECT_TRUE(Under(t.trans_Btn_Level1, t.trans_Object_Level));
  // Lines 6 to 8 put what they raised back.
  for (int step = 6; step < 9; ++step) {
    Press("btn");
    Press("btn");
  }
  EXPECT_TRUE(Under(t.trans_Btn_Level1, t.trans_Panel_Menu));
  EXPECT_EQ(t.trans_Btn_Level1->transform().GetSiblingIndex(), 0) << "the first level button again";
  EXPECT_TRUE(Under(t.trans_Btn_Easy, t.trans_Panel_Menu_A));
  EXPECT_TRUE(t.step8_Obj_Blur_N->activeSelf());
  EXPECT_FALSE(t.step8_obj_Blur->activeSelf());
  // The last line records the tutorial as it begins; skipping past it does nothing.
  ASSERT_EQ(t.index_Step, 9);
  EXPECT_EQ(prefs().GetInt("Tutorial1"), 1);
  EXPECT_TRUE(Under(t.step9_trans_Btn_Start, t.trans_Object));
  for (int i = 0; i < 3; ++i) Press("btn");
  EXPECT_EQ(t.index_Step, 10);
  EXPECT_TRUE(menu().panel_Tutorial->activeSelf()) << "the overlay waits for the start button";
  Press("btnStart");
  EXPECT_FALSE(menu().panel_Tutorial->activeSelf());
  engine::Localization::SetLanguage("en");
}

TEST_F(MenuTutorialTest, VietnameseDevicesReadTheVietnameseLines) {
  engine::Localization::SetLanguage("vi");
  LoadMenuWith("Tutorial1", 0);
  const std::string line0 = menu().tutorial->dTutorial.VietNam[0];
  Frames(4);
  // Typed by characters: a prefix of whole code points, never a cut byte sequence.
  const std::string partial = Box();
  const size_t typed = engine::Utf8::Length(partial);
  EXPECT_GT(typed, 0u);
  EXPECT_EQ(std::string(engine::Utf8::Prefix(line0, typed)), partial);
  Press("btn");
  EXPECT_EQ(Box(), line0);
  engine::Localization::SetLanguage("en");
}

TEST_F(MenuTutorialTest, TheUpgradeTutorialWaitsForItsButtonsAndEnds) {
  LoadMenuWith("Tutorial3", 5);
  game::Tutorial3& t = *menu().tutorial3;
  ASSERT_TRUE(menu().upgradePanel->activeSelf());
  ASSERT_TRUE(t.enabled());
  const game::ObjRef buttons[3] = {t.step0_Btn_Upgrade, t.step1_Btn_Skill, t.step2_Btn_Skill};
  const char* names[3] = {"btnHero", "btnSkill", "Node1"};
  for (int step = 0; step < 3; ++step) {
    SCOPED_TRACE(step);
    ASSERT_EQ(t.index_Step, step);
    Press("btn_Skip");  // completes the line and raises the step's button at once
    EXPECT_EQ(t.box_Text->text(), t.dTutorial.Anh[step + game::Tutorial3::kFirstLine]);
    EXPECT_TRUE(Under(buttons[step], t.trans_Object));
    Press("btn_Skip");
    EXPECT_EQ(t.index_Step, step) << "the skip does not pass a button step";
    Press(names[step]);
  }
  // The first skill node is back in its place among the tree's children.
  EXPECT_EQ(menu().managerTreeSkill->trans->children()[1].get(), t.step2_Btn_Skill.get());
  EXPECT_TRUE(menu().skillPanel->activeSelf()) << "the buttons did their own part too";
  for (int step = 3; step < 5; ++step) {
    Press("btn_Skip");
    Press("btn_Skip");
  }
  EXPECT_EQ(prefs().GetInt("Tutorial3"), 6);
  EXPECT_FALSE(menu().panel_Tutorial3->activeSelf());
}

}  // namespace
