// A PvP duel in the real battle scene: the countdown that holds the opponent, and the one result of
// the fight (the bet and the rating move once, whichever result comes first), the win coming from
// the opponent's death clip.
#include <algorithm>

#include "BattleFixture.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/battle/GameController.h"
#include "game/hero/HeathPlayer.h"
#include "game/hero/Player_PVP.h"
#include "game/menu/LoadRankPvP.h"
#include "game/services/Avatars.h"

using battletest::MakeLevel;

namespace {

class PvpDuelTest : public battletest::BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    auto& prefs = engine::Prefs::Global();
    // These start values carry the expected results: a bet of 30 turns 100 gems into 130 or 70,
    // and a duel at 1000 against 1010 moves the rating by 13, to 1013 or 987. They are set before
    // Start, so that the battle scene is built as a duel.
    prefs.SetInt("DoLa", 100);
    prefs.SetInt("elo", 1000);
    prefs.SetFloat("winrating", 80);
    game::LoadRankPvP::elo_Ene = 1010;
    game::ManagerMenu::betGem = 30;
    game::ManagerMenu::typeMode = 2;
    game::ManagerMenu::avatar_PvP = 3;
    data.DLevel_Easy = {MakeLevel({{{{1, 1}}}}, 1)};
    Start(1, 1);
  }
  void TearDown() override {
    // The mode, the bet, the opponent's rating and the clock are static and outlive the world.
    // Left as they are, they would turn the next battle test into a duel or run it at a wrong time
    // scale.
    game::ManagerMenu::typeMode = 0;
    game::ManagerMenu::betGem = 0;
    game::LoadRankPvP::elo_Ene = 0;
    engine::Time::ReleaseAll();
    engine::Time::SetTimeScale(1);
  }
  game::Player_PVP& opponent() { return *game::Player_PVP::Instance; }
  // An unset reference gives a readable text, so the comparison fails with a message instead of a
  // crash.
  std::string Text(const game::TextRef& t) { return t ? t->text() : "<none>"; }
  int Gems() { return engine::Prefs::Global().GetInt("DoLa"); }
  int Elo() { return engine::Prefs::Global().GetInt("elo"); }
  /// A blow of the hero reaching the opponent.
  void Blow() {
    // The tagged trigger is handed straight to the opponent, so the blow lands whatever the
    // distance between the fighters.
    engine::GameObject* box = world.CreateObject("Blow");
    box->tag = "BoxPlayerAttack";
    auto* c = box->AddComponent<engine::BoxCollider2D>(engine::Vec2{1, 1}, engine::Vec2{}, true);
    opponent().OnTriggerEnter(*c);
  }
};

TEST_F(PvpDuelTest, TheCountdownHoldsTheOpponentSixAndAHalfSeconds) {
  ASSERT_TRUE(game::Player_PVP::Instance);
  std::vector<std::string> said;
  engine::Text* text = canvas().panelTimeCoolPvP->children()[0]->GetComponent<engine::Text>();
  float x = opponent().transform().position().x;
  // A text is noted only when it differs from the last one, which reduces the frames to one entry
  // per word. The run stops at 6.4 s and the next adds 0.2 s, so the release must fall between 6.4
  // and 6.6.
  Run(6.4f, [&] {
    if (canvas().panelTimeCoolPvP->activeSelf() && (said.empty() || said.back() != text->text()))
      said.push_back(text->text());
  });
  EXPECT_EQ(said, (std::vector<std::string>{"Ready", "3", "2", "1", "Fight"}));
  EXPECT_FALSE(opponent().targetAtk);
  EXPECT_FLOAT_EQ(opponent().transform().position().x, x) << "it neither walks nor attacks";
  Run(0.2f);
  EXPECT_EQ(opponent().targetAtk.get(), &hero());
  EXPECT_FALSE(canvas().panelTimeCoolPvP->activeSelf());
}

TEST_F(PvpDuelTest, TheOpponentsAvatarIsTheOneTheLobbyDrew) {
  const engine::UIImage* avatar = game::GameController::Instance->avatar_PvP.get();
  ASSERT_TRUE(avatar && avatar->sprite());
  EXPECT_EQ(avatar->sprite()->name, game::AvatarPictures()[3]);
}

TEST_F(PvpDuelTest, BothResultsInOneFightSettleOnlyTheFirst) {
  // Both results arrive back to back. If the second also settled, the gems would be back at 100.
  canvas().WinPvP();
  canvas().LosePvP();
  EXPECT_EQ(Gems(), 130);
  EXPECT_EQ(Elo(), 1013);
  EXPECT_EQ(Text(canvas().txtGemPvP), "<color=green>:+30 </color>");
  EXPECT_EQ(Text(canvas().txtEloPvP), ":1013");
  // The win rating does not move evenly: 80 rises by 1.03 here but falls by 0.97 on a loss. This
  // matches twice the distance from the usual Elo expectation, about 0.486 for 1000 against 1010:
  // 2 x 0.514 and 2 x 0.486.
  EXPECT_EQ(Text(canvas().txtWinratingPvP), ":81.03%");
  EXPECT_EQ(canvas().landmark, 25);
  EXPECT_TRUE(canvas().objWin->activeSelf());
  EXPECT_TRUE(canvas().infoPvP->activeSelf());
  EXPECT_TRUE(canvas().titlePanelResult->activeSelf());
  EXPECT_EQ(canvas().btnNext->children()[0]->GetComponent<engine::Text>()->text(), "TRY AGAIN");
  EXPECT_FALSE(canvas().btnHome->activeSelf());
}

TEST_F(PvpDuelTest, ALossChargesTheBetOnceAndHidesTheTitle) {
  // The reverse order of the test above, so neither result has priority by its kind; the first one
  // counts.
  canvas().LosePvP();
  canvas().WinPvP();
  EXPECT_EQ(Gems(), 70);
  EXPECT_EQ(Elo(), 987);
  EXPECT_EQ(Text(canvas().txtGemPvP), "<color=red>:-30 </color>");
  EXPECT_EQ(Text(canvas().txtWinratingPvP), ":79.03%");
  EXPECT_FALSE(canvas().titlePanelResult->activeSelf());
}

TEST_F(PvpDuelTest, TheOpponentsDeathClipWinsAndTheHerosLaterFallChangesNothing) {
  // Seven seconds get past the 6.5 second countdown, so the duel is under way when the blow lands.
  Run(7);
  // Large enough for a single blow to kill.
  game::Player::Instance->defaultDame = 1e6f;
  Blow();
  ASSERT_TRUE(opponent().dead());
  EXPECT_FALSE(canvas().pvpSettled) << "the win comes from the death clip";
  // The hero takes nothing more: the fallen opponent's result stands.
  game::Player::Instance->heathPlayer->SetHeath(1e9f, nullptr, false, false);
  EXPECT_FALSE(game::Player::Instance->isDie);
  // Gives the death clip time to reach the point where it reports the win.
  Run(6);
  EXPECT_TRUE(canvas().pvpSettled);
  EXPECT_EQ(Gems(), 130);
  EXPECT_EQ(Elo(), 1013);
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(PvpDuelTest, TheHerosFallLosesOnceAndTheOpponentIdles) {
  Run(7);
  // The same call that the test above expects to be ignored; here the opponent still stands, so it
  // kills.
  game::Player::Instance->heathPlayer->SetHeath(1e9f, nullptr, false, false);
  ASSERT_TRUE(game::Player::Instance->isDie);
  EXPECT_TRUE(opponent().allAnim->GetBool("LockControl"));
  Run(6);
  EXPECT_TRUE(canvas().pvpSettled);
  EXPECT_EQ(Gems(), 70);
  EXPECT_EQ(Elo(), 987);
  // The hero's lingering blows no longer count.
  float fill = game::GameController::Instance->igHealth_PvP->fillAmount();
  Blow();
  EXPECT_EQ(game::GameController::Instance->igHealth_PvP->fillAmount(), fill);
}

TEST_F(PvpDuelTest, TryAgainIsARematchThatSpendsNoStaminaAndMovesNoLevel) {
  auto& prefs = engine::Prefs::Global();
  // Distinct values for the things a normal next level could change: stamina must stay at 50, and
  // the chosen level must stay at 1 although Unlock1 is 5.
  prefs.SetInt("Stamina", 50);
  prefs.SetInt("Unlock1", 5);
  canvas().WinPvP();
  canvas().NextLevel();
  // The tick lets the scene change asked for by NextLevel take place before the scene is checked.
  world.Tick(battletest::kFrame);
  EXPECT_EQ(prefs.GetInt("Stamina"), 50);
  EXPECT_EQ(prefs.GetInt("LevelChoose"), 1);
  EXPECT_EQ(world.activeScene(), "GamePlay");
  EXPECT_EQ(game::ManagerMenu::typeMode, 2);
}

}  // namespace
