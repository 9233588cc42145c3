// The survival board against the backend stand-in: the upload of a new best (stored first, kills
// then time) and its refusals, the retry of a failed upload at the next login, the boards filling
// the player's line and the rank panel, answers dropped after the scene ended, and the live rank
// widget's one-at-a-time rank-ups.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Time.h"
#include "engine/device/Settings.h"
#include "engine/sdk/Services.h"
#include "game/battle/ManagerCanvas.h"
#include "game/battle/ManagerWave.h"
#include "game/menu/ManagerMenu.h"
#include "game/services/LoginMobilePlayfab.h"
#include "tests/game/menu/MenuTestSupport.h"

namespace {

using engine::GameObject;
using game::LoginMobilePlayfab;

class SurvivalBoardTest : public ::testing::Test {
 protected:
  SurvivalBoardTest() {
    engine::Settings::Global() = engine::Settings();
    engine::Settings::Global().Set("services.latencyFrames", 1);
    engine::Settings::Global().Set("services.latencyJitterFrames", 0);
    world = std::make_unique<engine::World>();
    GameObject* battle = world->CreateObject("Battle");
    canvas = battle->AddComponent<game::ManagerCanvas>();
    canvas->SetEnabled(false);
    wave = battle->AddComponent<game::ManagerWave>();
    wave->SetEnabled(false);
    world->RegisterTemplate("Row", [](GameObject& root) {
      auto* row = root.AddComponent<game::LeaderboarListing>();
      for (auto* t : {&row->txtRank, &row->txtName, &row->txtKillEne, &row->txtTime})
        *t = root.world().CreateObject("t", &root)->AddComponent<engine::Text>();
    });
    prefs().SetString("Name", "Tester");
  }
  ~SurvivalBoardTest() override { engine::Settings::Global() = engine::Settings(); }

  /// The battle scene's board as the scene builds it: the player's line and the rank panel.
  LoginMobilePlayfab& MakeBoard() {
    GameObject* o = world->CreateObject("LoginMobilePlayfab");
    auto* b = o->AddComponent<LoginMobilePlayfab>();
    for (auto* t : {&b->txtRankPlayer, &b->txtNamePlayer, &b->txtKillEnemies, &b->txtTimePlaying})
      *t = world->CreateObject("line", o)->AddComponent<engine::Text>("old");
    b->rowTemplate = "Row";
    b->listingContainer = world->CreateObject("listingContainer", o);
    board = b;
    Frames(4);  // the login and the display name
    return *b;
  }
  /// Another player on the board, logged in from its own device before the game's; a negative time
  /// leaves it off the time board.
  void Rival(const std::string& device, const std::string& name, int kills, int seconds) {
    engine::Backend& b = backend();
    if (b.titleId().empty()) b.SetTitleId("LOCAL0");
    b.LoginWithDeviceId(device, true, {}, {});
    Frames(2);
    b.UpdateDisplayName(name, {}, {});
    std::vector<engine::StatisticValue> stats{{"KillEnemies", kills}};
    if (seconds >= 0) stats.push_back({"Time", seconds});
    b.UpdateStatistics(stats, {}, {});
    Frames(2);
  }
  void Run(int kills, float seconds) {
    wave->numberKillEnemy = kills;
    canvas->sec = seconds;
    board->SetStatistics();
    Frames(8);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world->Tick(kFrame);
  }
  engine::Backend& backend() { return world->Get<engine::Services>().backend(); }
  engine::Prefs& prefs() { return engine::Prefs::Global(); }
  /// The backend requests of one kind, in order.
  std::vector<std::string> Calls(const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& c : backend().calls())
      if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
  }
  std::string Line(const engine::Ref<engine::Text>& t) { return t->text(); }

  static constexpr float kFrame = 1.f / 60;
  menutest::Environment env;
  std::unique_ptr<engine::World> world;
  game::ManagerCanvas* canvas = nullptr;
  game::ManagerWave* wave = nullptr;
  LoginMobilePlayfab* board = nullptr;
};

TEST_F(SurvivalBoardTest, ANewBestIsStoredThenSentKillsFirstAndTheBoardsFillThePlayersLine) {
  Rival("d1", "Anna", 30, 200);
  Rival("d2", "Binh", 20, 150);
  MakeBoard();
  EXPECT_EQ(Calls("UpdateDisplayName").back(), "UpdateDisplayName Tester");
  wave->numberKillEnemy = 12;
  canvas->sec = 95.4f;
  board->SetStatistics();
  // Kept before anything is sent.
  EXPECT_EQ(prefs().GetInt("bestkill"), 12);
  EXPECT_EQ(prefs().GetInt("besttime"), 95);
  EXPECT_EQ(prefs().GetInt(LoginMobilePlayfab::kPendingUpload), 1);
  Frames(8);
  EXPECT_EQ(Calls("UpdateStatistics").size(), 3u);
  EXPECT_EQ(Calls("UpdateStatistics").back(), "UpdateStatistics KillEnemies=12 Time=95");
  EXPECT_EQ(prefs().GetInt(LoginMobilePlayfab::kPendingUpload), 0);
  EXPECT_EQ(Calls("GetLeaderboard").size(), 2u);
  // Third of three, with the stored figures.
  EXPECT_EQ(Line(board->txtRankPlayer), "3");
  EXPECT_EQ(Line(board->txtNamePlayer), "Tester");
  EXPECT_EQ(Line(board->txtKillEnemies), "12");
  EXPECT_EQ(Line(board->txtTimePlaying), "95");
  EXPECT_EQ(board->_name, (std::vector<std::string>{"Anna", "Binh", "Tester"}));
}

TEST_F(SurvivalBoardTest, TheBoardOutlivesARestart) {
  MakeBoard();
  Run(12, 95);
  // A new run of the game: new services read the backend's kept state back.
  board = nullptr;
  world = std::make_unique<engine::World>();
  GameObject* battle = world->CreateObject("Battle");
  canvas = battle->AddComponent<game::ManagerCanvas>();
  canvas->SetEnabled(false);
  wave = battle->AddComponent<game::ManagerWave>();
  wave->SetEnabled(false);
  world->RegisterTemplate("Row", [](GameObject&) {});
  MakeBoard();
  Run(3, 20);  // no new best: the boards are read
  EXPECT_EQ(board->_name, std::vector<std::string>{"Tester"});
  EXPECT_EQ(Line(board->txtRankPlayer), "1");
  EXPECT_EQ(Line(board->txtKillEnemies), "12");
  EXPECT_EQ(Line(board->txtTimePlaying), "95");
}

TEST_F(SurvivalBoardTest, NoUploadWithoutANewBest) {
  const struct {
    int best, kills;
  } cases[] = {{12, 10}, {12, 12}, {0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kills);
    prefs().SetInt("bestkill", c.best);
    MakeBoard();
    const size_t reads = Calls("GetLeaderboard").size();
    Run(c.kills, 60);
    EXPECT_TRUE(Calls("UpdateStatistics").empty());
    EXPECT_EQ(prefs().GetInt("bestkill"), c.best);
    EXPECT_EQ(Calls("GetLeaderboard").size(), reads + 2) << "both boards are read";
    world->Destroy(&board->gameObject());
  }
}

TEST_F(SurvivalBoardTest, AFailedUploadKeepsTheBestAndGoesUpAfterTheNextLogin) {
  MakeBoard();
  engine::Settings::Global().Set("backend.fail", true);
  Run(12, 95);
  EXPECT_TRUE(Calls("GetLeaderboard").empty()) << "no board after a failed upload";
  EXPECT_EQ(prefs().GetInt("bestkill"), 12);
  EXPECT_EQ(prefs().GetInt(LoginMobilePlayfab::kPendingUpload), 1);
  // The next battle scene: its login succeeds and the kept best goes up.
  engine::Settings::Global().Set("backend.fail", false);
  world->Destroy(&board->gameObject());
  MakeBoard();
  Frames(4);
  EXPECT_EQ(Calls("UpdateStatistics").back(), "UpdateStatistics KillEnemies=12 Time=95");
  EXPECT_EQ(prefs().GetInt(LoginMobilePlayfab::kPendingUpload), 0);
  std::vector<engine::LeaderboardEntry> kills;
  backend().GetLeaderboard("KillEnemies", 0, 20,
                           engine::Callback<const std::vector<engine::LeaderboardEntry>&>::Always(
                               [&](const std::vector<engine::LeaderboardEntry>& b) { kills = b; }),
                           {});
  Frames(2);
  ASSERT_EQ(kills.size(), 1u);
  EXPECT_EQ(kills[0].value, 12);
}

TEST_F(SurvivalBoardTest, AnAnswerAfterTheSceneEndedIsDropped) {
  MakeBoard();
  wave->numberKillEnemy = 12;
  canvas->sec = 95;
  board->SetStatistics();
  const int dropped = world->Get<engine::Services>().dropped();
  world->DestroyImmediate(&board->gameObject());
  Frames(8);
  EXPECT_GT(world->Get<engine::Services>().dropped(), dropped);
  EXPECT_TRUE(Calls("GetStatistics").empty()) << "nothing after the upload's answer";
  EXPECT_EQ(prefs().GetInt("bestkill"), 12);
}

TEST_F(SurvivalBoardTest, ThePlayersLineWhenAbsentOrWithAnEmptyBoard) {
  // An empty board keeps the line's texts.
  MakeBoard();
  prefs().SetInt("bestkill", 50);
  Run(10, 60);
  EXPECT_EQ(Line(board->txtRankPlayer), "old");
  EXPECT_EQ(Line(board->txtKillEnemies), "old");
  world->Destroy(&board->gameObject());
  // Off a board of others: a rank from 30 to 999, the run's own figures.
  Rival("d1", "Anna", 30, 200);
  MakeBoard();
  world->random().Script({0.0});
  Run(10, 61.6f);
  EXPECT_EQ(Line(board->txtRankPlayer), "30");
  EXPECT_EQ(Line(board->txtNamePlayer), "Tester");
  EXPECT_EQ(Line(board->txtKillEnemies), "10");
  EXPECT_EQ(Line(board->txtTimePlaying), "62");
}

TEST_F(SurvivalBoardTest, TheRankPanelNumbersItsRowsFromOneAndLooksTimesUpByName) {
  Rival("d1", "Anna", 30, 200);
  Rival("d2", "Binh", 20, -1);
  Rival("d3", "Chau", 25, -1);
  MakeBoard();
  // Binh and Chau have no time: no other row's time slides onto theirs.
  prefs().SetInt("bestkill", 99);
  Run(5, 10);
  for (int open = 0; open < 2; ++open) {
    board->ShowLeaderboard();
    const auto& rows = board->listingContainer->children();
    ASSERT_EQ(rows.size(), 3u);
    const char* names[] = {"Anna", "Chau", "Binh"};
    const char* times[] = {"200", "-", "-"};
    for (int i = 0; i < 3; ++i) {
      auto* row = rows[i]->GetComponent<game::LeaderboarListing>();
      EXPECT_EQ(row->txtRank->text(), std::to_string(i + 1));
      EXPECT_EQ(row->txtName->text(), names[i]);
      EXPECT_EQ(row->txtTime->text(), times[i]) << names[i];
    }
    board->CloseLeaderboardPanel();
    Frames(1);
    EXPECT_TRUE(board->listingContainer->children().empty());
  }
}

TEST_F(SurvivalBoardTest, DeathsDuringARankUpStartNoOtherAndTheStatesCycle) {
  LoginMobilePlayfab& b = MakeBoard();
  b.listName = {"Rex"};
  b.rankAnim = b.gameObject().AddComponent<engine::Animator>(engine::ParseAnimatorController(
      R"({"name": "Rank", "clips": [{"name": "r", "length": 0.5}], "states": [{"name": "RankUp", "clip": "r"},
          {"name": "RankUp2", "clip": "r"}, {"name": "RankUp3", "clip": "r"}, {"name": "RankUp4", "clip": "r"}]})"));
  b.rankAnim->SetEnabled(false);
  wave->numberKillEnemy = 3;
  std::vector<std::string> played;
  for (int run = 0; run < 5; ++run) {
    for (int death = 0; death < 3; ++death) {  // three deaths within a second
      b.RandomRank();
      Frames(15);
    }
    Frames(20);  // the first death's second has passed
    // One sequence: it plays its state, and the others found it running.
    ASSERT_TRUE(b.checkDone);
    played.push_back(b.rankAnim->GetCurrentStateName());
    EXPECT_EQ(b.numberAnim, (run + 1) % 4);
    Frames(4 * 60);
    EXPECT_FALSE(b.checkDone);
  }
  EXPECT_EQ(played, (std::vector<std::string>{"RankUp", "RankUp2", "RankUp3", "RankUp4", "RankUp"}));
}

}  // namespace
