/*
 * Drives the local backend through logins, display names, statistics and leaderboards, and checks
 * both its answers and what it keeps on disk. Requests are answered through callbacks in later
 * frames, so the fixture's helpers send one request, run three frames and return the outcome, with
 * a refusal left in lastError. Names and statistics belong to the account logged in last, so tests
 * switch players by logging in again. A restart ends the session but keeps the accounts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "ServiceFixture.h"

namespace engine {
namespace {

// Runs backend calls to completion and keeps their answers.
class BackendTest : public ServiceTest {
 protected:
  // Fetched anew on each use, so that no test holds on to a backend from before a Restart().
  Backend& backend() { return services().backend(); }

  void SetUp() override {
    ServiceTest::SetUp();
    // Logins are refused while the title is empty, so it is set before each test. Tests that call
    // Restart() set it again themselves.
    backend().SetTitleId(settings().GetString("backend.titleId"));
  }

  Callback<const BackendError&> OnError() {
    return {listener_, [this](const BackendError& e) { lastError = e; }};
  }

  // Returns an empty optional when the login is refused, with the reason in lastError. The
  // callback writes to a local by reference, so the answer must arrive within the three frames run
  // here, before the function returns. The other helpers rely on the same thing.
  std::optional<LoginResult> Login(const std::string& device) {
    std::optional<LoginResult> result;
    lastError.reset();
    backend().LoginWithDeviceId(device, true, {listener_, [&](const LoginResult& r) { result = r; }},
                                OnError());
    Frames(3);
    return result;
  }
  bool Post(std::vector<StatisticValue> stats) {
    bool ok = false;
    lastError.reset();
    backend().UpdateStatistics(std::move(stats), {listener_, [&] { ok = true; }}, OnError());
    Frames(3);
    return ok;
  }
  bool Name(const std::string& name) {
    bool ok = false;
    lastError.reset();
    backend().UpdateDisplayName(name, {listener_, [&](const std::string&) { ok = true; }}, OnError());
    Frames(3);
    return ok;
  }
  // An empty list can mean a refused request or a slice without rows; lastError tells the two
  // apart, as it is cleared before the request.
  std::vector<LeaderboardEntry> Board(const std::string& stat, int start, int max) {
    std::vector<LeaderboardEntry> out;
    lastError.reset();
    backend().GetLeaderboard(
        stat, start, max, {listener_, [&](const std::vector<LeaderboardEntry>& b) { out = b; }}, OnError());
    Frames(3);
    // The expectations below name the rows by name, place and value; every row names its account.
    for (LeaderboardEntry& e : out) {
      EXPECT_FALSE(e.playerId.empty());
      e.playerId.clear();
    }
    return out;
  }
  /// A player on its own device, with a name and a kill count.
  void Player(const std::string& device, const std::string& name, int kills) {
    // The new login takes over the session, so the name and the count go to this device's account.
    // A failed assertion here leaves only this helper, not the calling test.
    ASSERT_TRUE(Login(device));
    ASSERT_TRUE(Name(name));
    ASSERT_TRUE(Post({{"KillEnemies", kills}}));
  }

  // The refusal of the latest helper call, or empty when there was none.
  std::optional<BackendError> lastError;
};

TEST_F(BackendTest, ALoginCreatesTheAccountOnceAndItSurvivesARestart) {
  auto first = Login("device-a");
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->newlyCreated);
  ASSERT_TRUE(Name("Player7"));
  ASSERT_TRUE(Post({{"KillEnemies", 12}, {"Time", 95}}));
  EXPECT_EQ(backend().calls().back(), "UpdateStatistics KillEnemies=12 Time=95");

  Restart();
  backend().SetTitleId("LOCAL0");
  EXPECT_FALSE(backend().loggedIn());  // the session does not outlive the services
  auto again = Login("device-a");
  ASSERT_TRUE(again);
  EXPECT_FALSE(again->newlyCreated);
  // The same device must lead to the same player id after the restart, which shows that the
  // account was read back and not made again.
  EXPECT_EQ(again->playerId, first->playerId);
  std::vector<StatisticValue> stats;
  backend().GetStatistics({listener_, [&](const std::vector<StatisticValue>& s) { stats = s; }}, OnError());
  Frames(3);
  EXPECT_EQ(stats, (std::vector<StatisticValue>{{"KillEnemies", 12}, {"Time", 95}}));
  EXPECT_EQ(Board("KillEnemies", 0, 20), (std::vector<LeaderboardEntry>{{"Player7", 0, 12}}));

  // Without createAccount a new device is refused.
  std::optional<LoginResult> none;
  backend().LoginWithDeviceId("device-b", false, {listener_, [&](const LoginResult& r) { none = r; }},
                              OnError());
  Frames(3);
  EXPECT_FALSE(none);
  ASSERT_TRUE(lastError);
  EXPECT_NE(lastError->message.find("AccountNotFound"), std::string::npos);
}

TEST_F(BackendTest, BoardsSortByValueThenByWhoGotThereFirstAndSliceByStartAndCount) {
  Player("d1", "Anna", 30);
  Player("d2", "Binh", 50);
  Player("d3", "Chau", 30);  // ties with Anna, later
  Player("d4", "Dung", 10);
  Player("d5", "Emma", 70);
  ASSERT_TRUE(Login("d1"));
  ASSERT_TRUE(Post({{"Time", 5}}));  // another statistic does not move Anna's kill entry

  using E = LeaderboardEntry;
  EXPECT_EQ(
      Board("KillEnemies", 0, 20),
      (std::vector<E>{{"Emma", 0, 70}, {"Binh", 1, 50}, {"Anna", 2, 30}, {"Chau", 3, 30}, {"Dung", 4, 10}}));
  // The slice starts at place 1 and takes two rows. Each row keeps its place on the whole board,
  // so Binh stays 1 and is not renumbered to 0.
  EXPECT_EQ(Board("KillEnemies", 1, 2), (std::vector<E>{{"Binh", 1, 50}, {"Anna", 2, 30}}));
  EXPECT_EQ(Board("KillEnemies", 4, 20), (std::vector<E>{{"Dung", 4, 10}}));
  EXPECT_TRUE(Board("KillEnemies", 5, 20).empty());
  EXPECT_TRUE(Board("Elo", 0, 20).empty());  // nobody has it: no made-up rivals
  EXPECT_EQ(Board("Time", 0, 20), (std::vector<E>{{"Anna", 0, 5}}));

  // A new value replaces the old one; reaching a tie later still ranks behind.
  ASSERT_TRUE(Login("d4"));
  ASSERT_TRUE(Post({{"KillEnemies", 50}}));
  EXPECT_EQ(Board("KillEnemies", 0, 3), (std::vector<E>{{"Emma", 0, 70}, {"Binh", 1, 50}, {"Dung", 2, 50}}));

  // A negative start, a count of 0 and a count of 101 must each be answered with an error.
  for (auto [start, max] : {std::pair{-1, 20}, {0, 0}, {0, 101}}) {
    Board("KillEnemies", start, max);
    EXPECT_TRUE(lastError) << start << " " << max;
  }
}

TEST_F(BackendTest, RefusalsAnswerTheErrorCallback) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    const char* message;
  };
  // Each case breaks one condition of a login that would otherwise succeed and names the code that
  // the error message must begin with.
  const Case cases[] = {
      {"network", [] { Device::Global().SetNetworkReachable(false); }, "ConnectionError"},
      {"failure switch", [this] { settings().Set("backend.fail", true); }, "ServiceUnavailable"},
      {"no title", [this] { backend().SetTitleId(""); }, "InvalidTitleId"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    // Everything is put back in order before arrange() breaks one thing; otherwise the unreachable
    // network of the first case would carry over into the next ones.
    backend().SetTitleId("LOCAL0");
    Device::Global().SetNetworkReachable(true);
    settings().Set("backend.fail", false);
    c.arrange();
    EXPECT_FALSE(Login("device"));
    ASSERT_TRUE(lastError);
    // Searching backwards from position 0 can match only at the very start, so the code must come
    // first while the text after it is free.
    EXPECT_EQ(lastError->message.rfind(c.message, 0), 0u) << lastError->message;
  }

  Restart();
  backend().SetTitleId("LOCAL0");
  Device::Global().SetNetworkReachable(true);
  settings().Set("backend.fail", false);
  EXPECT_FALSE(Post({{"KillEnemies", 1}}));
  EXPECT_EQ(lastError->message.rfind("NotAuthenticated", 0), 0u);
  ASSERT_TRUE(Login("device"));
  // Refused in turn: an empty name, one of 2 characters, one of 26, and one with a control
  // character.
  for (const char* bad : {"", "Al", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "tab\there"}) {
    EXPECT_FALSE(Name(bad)) << bad;
    ASSERT_TRUE(lastError);
    EXPECT_EQ(lastError->details.size(), 1u);
    EXPECT_NE(lastError->Report().find("DisplayName"), std::string::npos);
  }
  EXPECT_TRUE(Name("Nguyễn Văn An"));  // 13 characters, more bytes
  // An empty list of statistics is refused even though the player is logged in.
  EXPECT_FALSE(Post({}));
}

TEST_F(BackendTest, ADamagedStateFileIsMovedAsideAndTheBoardsStartEmpty) {
  {
    // The inner block closes the stream, so the cut-off JSON is on disk before Restart() makes the
    // services read it.
    std::ofstream out(tmp_ / "backend.json");
    out << "{\"players\": [ {";
  }
  Restart();
  backend().SetTitleId("LOCAL0");
  EXPECT_TRUE(std::filesystem::exists(tmp_ / "backend.json.damaged-1"));
  Player("d1", "Anna", 3);
  EXPECT_EQ(Board("KillEnemies", 0, 20).size(), 1u);
  // The damaged file must be kept unchanged under its new name, even after new accounts have been
  // saved.
  std::ifstream kept(tmp_ / "backend.json.damaged-1");
  std::string text((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "{\"players\": [ {");
}

TEST_F(BackendTest, AnAnswerAfterTheSceneEndedIsDropped) {
  GameObject* board = world_->CreateObject("LoginMobilePlayfab");
  Listener* owner = board->AddComponent<Listener>();
  bool heard = false;
  backend().LoginWithDeviceId("device", true, {owner, [&](const LoginResult&) { heard = true; }},
                              {owner, [&](const BackendError&) { heard = true; }});
  // The request is already under way when its listener goes, so neither the success nor the error
  // callback may run.
  world_->Destroy(board);
  Frames(3);
  EXPECT_FALSE(heard);
  EXPECT_TRUE(backend().loggedIn());  // the service did its part
}

}  // namespace
}  // namespace engine
