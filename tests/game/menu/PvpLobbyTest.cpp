// The PvP lobby and its Elo board in the real menu scene, pressed through the UI routing: the bet, the
// gem test, the search and its cancel, the tickets and the ticket video, the opponent card's draws,
// the reopening after a result, and the board on the backend stand-in (its own row by account, the
// win rates kept for the run, late answers dropped).
#include <gtest/gtest.h>

#include "MenuTestSupport.h"
#include "content/Content.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/sdk/Backend.h"
#include "engine/ui/UI.h"
#include "game/menu/LoadRankPvP.h"
#include "game/menu/PvpPanel.h"
#include "game/services/AdmobScript.h"
#include "game/services/MusicManager.h"

using engine::Prefs;
using game::LoadRankPvP;
using game::ManagerMenu;
using game::PvpPanel;

namespace {

// Drives the PvP lobby through button presses and fixed 1/60 s frames, then reads the result from
// saved prefs, static match data and the widgets on screen. LoadMenu comes first and OpenLobby
// second; prefs that the menu's creation would fill or reset are written between the two. The
// searches, logins and board answers only advance while Run ticks the world, so the expectations
// depend on how many frames have passed. Because the bet, mode and opponent data are statics that
// outlive a world, they are reset around each test.
class PvpLobbyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    content::RegisterAll(world);
    // These statics survive from one test's world to the next. A leftover statePvP of 1 would open
    // the lobby on the first menu load, and a leftover begin would look like a board that had
    // arrived.
    LoadRankPvP::statePvP = 0;
    LoadRankPvP::begin = 0;
    LoadRankPvP::elo_Ene = 0;
  }
  void TearDown() override {
    // A script that a failed test left behind would otherwise feed its fixed draws to whatever
    // asks for random numbers next.
    engine::Random::Current().ClearScript();
    ManagerMenu::typeMode = 0;
    ManagerMenu::betGem = 0;
    LoadRankPvP::statePvP = 0;
  }
  void LoadMenu() {
    world.LoadSceneNow("Menu");
    world.Tick(kFrame);
    // Written after the load, once the menu's creation step has filled in its own defaults.
    prefs().SetInt("unlock_pvp", 1);
    prefs().SetInt("unlock_survival", 1);  // no unlock notice over the buttons
  }
  void Run(float seconds) {
    // Adding 0.5 rounds to the nearest whole frame, so a float quotient just under an integer
    // loses none: 4.7 s is 282 frames, 0.2 s is 12.
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) world.Tick(kFrame);
  }
  void Press(const std::string& name) {
    engine::PressResult r = engine::UI::Press(world, name);
    // A failed ASSERT leaves only this helper, so the calling test runs on after a press that did
    // not fire. No frame is ticked here; callers that need one add it.
    ASSERT_TRUE(r.fired) << name << ": " << r.message;
  }
  void OpenLobby() {
    Press("btnPvP");
    world.Tick(kFrame);
  }
  Prefs& prefs() { return Prefs::Global(); }
  PvpPanel& lobby() { return *PvpPanel::Instance; }
  LoadRankPvP& board() { return *LoadRankPvP::Instance; }
  bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeInHierarchy(); }
  std::string SearchLabel() {
    return lobby().searchBtn->gameObject().children()[0]->GetComponent<engine::Text>()->text();
  }
  engine::Backend& backend() { return world.Get<engine::Services>().backend(); }

  static constexpr float kFrame = 1.f / 60;
  // Declared before the world, so it is built first and destroyed last, and the environment
  // outlasts everything the world tears down.
  menutest::Environment env;
  engine::World world;
};

TEST_F(PvpLobbyTest, OpeningSetsTheBetAndItsLabelTo15) {
  LoadMenu();
  OpenLobby();
  Press("btnChoiceGem");
  Press("btnBet50");
  EXPECT_EQ(ManagerMenu::betGem, 50);
  EXPECT_EQ(lobby().txtBetgem->text(), "50");
  Press("btnPvPClose");
  OpenLobby();
  EXPECT_EQ(ManagerMenu::betGem, 15);
  EXPECT_EQ(lobby().txtBetgem->text(), "15") << "the label says the bet";
  EXPECT_EQ(lobby().txttotalTurn->text(), "3 tickets");
  EXPECT_EQ(lobby().level_Player->text(), "Lv " + std::to_string(prefs().GetInt("LevelHero") + 1));
  EXPECT_EQ(board().txtElo_Player->text(), "Elo: 1");
}

TEST_F(PvpLobbyTest, ABetAboveTheGemsOpensTheShopAndStartsNoSearch) {
  LoadMenu();
  // One gem short of the bet of 50, the closest amount that must still be refused.
  prefs().SetInt("DoLa", 49);
  OpenLobby();
  Press("btnChoiceGem");
  Press("btnBet50");
  Press("searchBtn");
  EXPECT_TRUE(Shown(lobby().objGotoShop));
  EXPECT_FALSE(Shown(lobby().maskSearching));
  EXPECT_EQ(lobby().numberClickSearch, 0);
  Press("btnGotoShop");
  EXPECT_TRUE(Shown(ManagerMenu::Instance->shopPanel));
  EXPECT_FALSE(Shown(ManagerMenu::Instance->pvpPanel));
}

TEST_F(PvpLobbyTest, ACancelBeforeTheMatchSpendsNothingWhateverTheGems) {
  LoadMenu();
  prefs().SetInt("turnpvp", 0);  // no ticket video left today
  OpenLobby();
  Press("searchBtn");
  EXPECT_EQ(SearchLabel(), "Searching");
  EXPECT_FALSE(lobby().btnExit->interactable());
  EXPECT_TRUE(game::MusicManager::Instance->sound->isPlaying());
  Run(2);
  prefs().SetInt("DoLa", 0);  // the gems fell below the bet meanwhile: the press still cancels
  Press("searchBtn");
  EXPECT_FALSE(Shown(lobby().objGotoShop));
  EXPECT_FALSE(game::MusicManager::Instance->sound->isPlaying());
  EXPECT_EQ(SearchLabel(), "Search");
  EXPECT_TRUE(lobby().btnChoiceGem->interactable());
  EXPECT_TRUE(lobby().btnExit->interactable());
  EXPECT_TRUE(Shown(lobby().maskAds)) << "the ticket video stays covered";
  // Now eight seconds past the first press. An uncancelled search would have spent its ticket
  // before 4.9 s and set the duel mode before 6.8 s, so unchanged values show the cancel really
  // stopped it.
  Run(6);
  EXPECT_EQ(prefs().GetInt("totalturnpvp"), 3);
  EXPECT_EQ(ManagerMenu::typeMode, 0);
}

TEST_F(PvpLobbyTest, WithNoTicketsOnlyATicketVideoOpensTheLobby) {
  LoadMenu();
  // Set after the menu load, which gives a fresh save three tickets, and before the lobby opens
  // and reads the count.
  prefs().SetInt("totalturnpvp", 0);
  OpenLobby();
  for (auto* b : {&lobby().searchBtn, &lobby().btnChoiceGem, &lobby().btndef, &lobby().btnHp, &lobby().btnAtk})
    EXPECT_FALSE((*b)->interactable());
  // The ticket video is reward kind 14 of the ads facade.
  game::AdmobScript& ads = *game::AdmobScript::Instance;
  // The flag index is the reward kind minus one, so kind 14 sits at 13. RewardResuld4 then pays
  // whatever is flagged.
  ads.rewardFlags[13] = true;
  ads.RewardResuld4();
  EXPECT_EQ(lobby().txttotalTurn->text(), "1 tickets");
  EXPECT_EQ(prefs().GetInt("turnpvp"), 2);
  for (auto* b : {&lobby().searchBtn, &lobby().btnChoiceGem, &lobby().btndef, &lobby().btnHp, &lobby().btnAtk})
    EXPECT_TRUE((*b)->interactable());
  // With the day's videos spent a video pays nothing.
  prefs().SetInt("turnpvp", 0);
  // Called directly, past the covered button, to show that the method itself checks the day's
  // remaining videos: tickets stay at 1 and videos at 0 instead of going to -1.
  lobby().Rewardupturn();
  EXPECT_EQ(prefs().GetInt("totalturnpvp"), 1);
  EXPECT_EQ(prefs().GetInt("turnpvp"), 0);
  EXPECT_TRUE(Shown(lobby().maskAds));
}

TEST_F(PvpLobbyTest, AMatchSpendsATicketDrawsTheCardAndLoadsTheDuel) {
  LoadMenu();
  OpenLobby();
  Press("searchBtn");
  // The two runs bracket the match: after 282 frames the ticket is still there, 12 frames later it
  // is spent.
  Run(4.7f);
  EXPECT_EQ(prefs().GetInt("totalturnpvp"), 3);
  Run(0.2f);
  EXPECT_EQ(prefs().GetInt("totalturnpvp"), 2);
  EXPECT_EQ(lobby().txttotalTurn->text(), "2 tickets");
  EXPECT_EQ(SearchLabel(), "Matching");
  EXPECT_FALSE(lobby().searchBtn->interactable());
  EXPECT_FALSE(ManagerMenu::nameEnemyAI.empty()) << "a guest name from \"name_player\"";
  EXPECT_EQ(lobby().name_Enemy->text(), ManagerMenu::nameEnemyAI);
  EXPECT_EQ(board().txtElo_Ene->text(), "Elo: " + std::to_string(LoadRankPvP::elo_Ene));
  EXPECT_LT(ManagerMenu::avatar_PvP, static_cast<int>(ManagerMenu::Instance->list_Avatar.size()));
  Run(1.7f);
  EXPECT_EQ(ManagerMenu::typeMode, 0);
  // Stops on the first frame in which the mode turns 2, at most 0.2 s later, because the checks
  // below need the menu still loaded.
  for (int i = 0; i < 12 && ManagerMenu::typeMode != 2; ++i) world.Tick(kFrame);
  EXPECT_EQ(ManagerMenu::typeMode, 2);
  ASSERT_TRUE(ManagerMenu::Instance);
  EXPECT_TRUE(Shown(ManagerMenu::Instance->objLoadScence)) << "the loading object loads the duel";
}

// One match with scripted draws near both ends of the unit range, so each pair of rows shows the
// lowest and highest result. A rating of 16 gives 17 to 30, while 17 gives 7 to 31. Hero level 50
// meets 49 or 50, but level 90 meets 90 or 91.
struct DrawCase {
  int elo, levelHero;
  double rating, level;  ///< the unit draws
  int opponentElo, opponentLevel;
};

TEST_F(PvpLobbyTest, TheOpponentsRatingAndLevelDraws) {
  const DrawCase cases[] = {
      {16, 2, 0, 0, 17, 2},       {16, 2, 0.999, 0.999, 30, 3},   {17, 50, 0, 0, 7, 49},
      {17, 50, 0.999, 0.999, 31, 50}, {17, 89, 0, 0, 7, 88},      {17, 89, 0, 0.999, 7, 89},
      {17, 90, 0, 0, 7, 90},      {17, 90, 0, 0.999, 7, 91},
  };
  for (const DrawCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.elo) + " " + std::to_string(c.levelHero));
    LoadMenu();
    prefs().SetInt("elo", c.elo);
    prefs().SetInt("LevelHero", c.levelHero);
    // Each pass spends a ticket when its match is found, so the count is put back before the next
    // search.
    prefs().SetInt("totalturnpvp", 3);
    world.Tick(kFrame);
    OpenLobby();
    Press("searchBtn");
    // Stops 285 frames in, just before the match. Scripting any earlier would let other draws use
    // up the values meant for the card.
    Run(4.75f);
    // The rating, then the avatar, the name and the level.
    engine::Random::Current().Script({c.rating, 0.5, 0.5, c.level});
    Run(0.1f);
    EXPECT_EQ(LoadRankPvP::elo_Ene, c.opponentElo);
    EXPECT_EQ(ManagerMenu::level_PvP, c.opponentLevel);
    EXPECT_EQ(lobby().level_Enemy->text(), "Lv " + std::to_string(c.opponentLevel));
    // The next pass reloads the menu, which must not run on what is left of this script.
    engine::Random::Current().ClearScript();
  }
}

// The flag is consumed by the load that acts on it: the first load opens the lobby and sets it to
// 0, so the second finds nothing to reopen.
TEST_F(PvpLobbyTest, LeavingAResultReopensTheLobbyOnce) {
  LoadRankPvP::statePvP = 1;
  LoadMenu();
  EXPECT_TRUE(Shown(ManagerMenu::Instance->pvpPanel));
  EXPECT_EQ(LoadRankPvP::statePvP, 0);
  LoadMenu();
  EXPECT_FALSE(Shown(ManagerMenu::Instance->pvpPanel));
}

TEST_F(PvpLobbyTest, ALateBackendAnswerAfterTheSceneChangedTouchesNothing) {
  world.LoadSceneNow("Menu");
  world.Tick(kFrame);  // the login is on its way
  world.LoadSceneNow("PlatformDemo");
  Run(1);
  EXPECT_FALSE(LoadRankPvP::Instance);
  EXPECT_EQ(LoadRankPvP::begin, 0) << "no board was shown";
}

TEST_F(PvpLobbyTest, TheOwnRowIsTheAccountsNotANamesakesAndWinRatesStay) {
  // Another device with the same display name and a lower rating.
  auto quiet = engine::Callback<const engine::BackendError&>::Always([](const engine::BackendError&) {});
  backend().SetTitleId("LOCAL0");
  backend().LoginWithDeviceId("another-device", true, engine::Callback<const engine::LoginResult&>::Always([](auto&) {}), quiet);
  // The name and rating below belong to the logged-in account, so the login has to be answered
  // first.
  Run(0.2f);
  backend().UpdateDisplayName("Rival", engine::Callback<const std::string&>::Always([](auto&) {}), quiet);
  backend().UpdateStatistics({{"Elo", 5}}, engine::Callback<>::Always([] {}), quiet);
  Run(0.2f);
  LoadMenu();  // the login answers a few frames later: the name and the rating are read then
  prefs().SetString("Name", "Rival");
  prefs().SetInt("elo", 14);
  // Has a third decimal so that the row shows the rounding to two places: 87.526 becomes 87.53%.
  prefs().SetFloat("winrating", 87.526f);
  Run(1);
  ASSERT_EQ(LoadRankPvP::begin, 1) << "the board arrived";
  EXPECT_EQ(board().txtRankPlayer_PvP->text(), "1");
  EXPECT_EQ(board().txtElo->text(), "14");
  EXPECT_EQ(board().lstElo[0]->text(), "14");
  EXPECT_EQ(board().lstElo[1]->text(), "5");
  EXPECT_EQ(board().lstWinrate[0]->text(), "87.53%");
  // A drawn value, so it is kept for comparison with the second board instead of being checked
  // against a number.
  std::string other = board().lstWinrate[1]->text();
  EXPECT_NE(other, "87.53%") << "the namesake's row shows a drawn win rate";
  EXPECT_TRUE(board().layerGroup->children()[1]->activeSelf());
  EXPECT_FALSE(board().layerGroup->children()[2]->activeSelf());
  // A second board in the run shows the same drawn rates.
  board().SetStatistics();
  Run(1);
  EXPECT_EQ(board().lstWinrate[1]->text(), other);
}

TEST_F(PvpLobbyTest, ABoostVideoPaysTheBoostAndLocksItsButton) {
  LoadMenu();
  OpenLobby();
  game::AdmobScript& ads = *game::AdmobScript::Instance;
  ads.rewardFlags[10] = true;  // kind 11: the health boost
  ads.RewardResuld4();
  EXPECT_EQ(ManagerMenu::itemHp, 1);
  EXPECT_FALSE(lobby().btnHp->interactable());
  EXPECT_TRUE(lobby().btndef->interactable());
  // TearDown does not clear this static, so the boost would otherwise carry over into later tests.
  ManagerMenu::itemHp = 0;
}

}  // namespace
