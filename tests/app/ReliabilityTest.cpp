// Bad files and bad input never abort the game: the executable run as a user runs it, on damaged
// stores and settings, bad command lines and bad driver numbers, a store that cannot be written;
// and a win whose payout is on disk the moment it is decided.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "GameRun.h"
#include "engine/storage/Prefs.h"
#include "game/battle/ManagerCanvas.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

struct Outcome {
  int rc = -1;
  std::string out, err;
};

// A fresh folder for one run of the executable.
class Launch {
 public:
  Launch() {
    std::string pattern = (fs::temp_directory_path() / "brawler-reliability-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
    data = root_ / "data";
    fs::create_directories(data);
  }
  ~Launch() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  // Runs the game with `args` (each quoted for the shell); a script text, when given, is written to
  // a file and passed with --script.
  Outcome Run(const std::vector<std::string>& args, const std::string& script = "") {
    std::string cmd = "'" + std::string(BRAWLER_BINARY_DIR) + "/brawler'";
    for (const std::string& a : args) cmd += " '" + a + "'";
    if (!script.empty()) {
      WriteAll(root_ / "script.txt", script);
      cmd += " --script '" + (root_ / "script.txt").string() + "'";
    }
    cmd += " >'" + (root_ / "out").string() + "' 2>'" + (root_ / "err").string() + "' </dev/null";
    int status = std::system(cmd.c_str());
    Outcome o;
    o.rc = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    o.out = ReadAll(root_ / "out");
    o.err = ReadAll(root_ / "err");
    return o;
  }
  // A headless run on the data folder.
  Outcome Headless(const std::string& script) { return Run({"--headless", "--data-dir", data.string()}, script); }

  fs::path data;

 private:
  fs::path root_;
};

TEST(CommandLine, EveryNumberAndPathIsChecked) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {{"--seed", "12abc"}, "--seed takes a number"},
      {{"--seed", "-1"}, "--seed takes a number"},
      {{"--seed", ""}, "--seed takes a number"},
      {{"--frame-time", "0.5xyz"}, "--frame-time takes a number"},
      {{"--frame-time", "nan"}, "--frame-time takes a number"},
      {{"--frame-time", "inf"}, "--frame-time takes a number"},
      {{"--frame-time", "0"}, "--frame-time takes a number"},
      {{"--window", "800x600x"}, "--window height takes a number"},
      {{"--window", "99999999999x600"}, "--window width takes a number"},
      {{"--data-dir", ""}, "--data-dir needs a folder name"},
      {{"--script", "/"}, "is not a readable file"},
      {{"--script", "/nonexistent/script.txt"}, "is not a readable file"},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const auto& a : c.args) shown += a + " ";
    SCOPED_TRACE(shown);
    Launch launch;
    std::vector<std::string> args = {"--headless"};
    if (c.args[0] != "--data-dir") args.insert(args.end(), {"--data-dir", launch.data.string()});
    args.insert(args.end(), c.args.begin(), c.args.end());
    if (c.args[0] != "--script") args.insert(args.end(), {"--script", "-"});
    Outcome o = launch.Run(args);
    EXPECT_EQ(o.rc, 2) << o.err;
    EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
  }
}

TEST(DriverNumbers, ABadNumberStopsTheScriptNamingItsLine) {
  const char* lines[] = {"timescale inf", "timescale nan", "timescale -1", "timescale 1e30",
                         "seconds nan",   "seconds inf",   "seconds 1e30", "seconds -1",
                         "frames 1.5",    "set float Exp nan", "set int Coin -1", "set int LevelHero 100"};
  for (const char* line : lines) {
    SCOPED_TRACE(line);
    Launch launch;
    Outcome o = launch.Headless(std::string("frames 2\n") + line + "\necho not reached\n");
    EXPECT_EQ(o.rc, 2) << o.err;
    EXPECT_NE(o.err.find(":2: "), std::string::npos) << o.err;
    EXPECT_EQ(o.out.find("not reached"), std::string::npos);
  }
  // A time scale in its range runs a fight as before.
  Launch launch;
  Outcome o = launch.Headless("frames 10\npress btnCampain\nframes 3\npress BtnLevel1\npress btnStart\n"
                              "frames 30\ntimescale 100\nframes 60\ntimescale 0\nframes 5\necho ran\n");
  EXPECT_EQ(o.rc, 0) << o.err;
  EXPECT_NE(o.out.find("ran"), std::string::npos);
}

// Each damaged file of the data folder: the game starts, says what it did, and plays on.
TEST(DamagedFiles, NoStoreOrSettingsFileAbortsTheStart) {
  struct Case {
    const char* file;
    std::string content;
    const char* message;
    const char* dumped;  // a line of `dump prefs` after the start
    bool moved_aside;
  };
  const Case cases[] = {
      {"prefs.json", "3E333", "is damaged", "Coin\tint\t1000", true},
      {"prefs.json", R"({"Coin": {"t": "int", "v": 50}, "Exp": {"t": "int", "v": 1e400}})", "number overflow",
       "Coin\tint\t1000", true},
      {"prefs.json", R"({"Coin": {"t": "string", "v": "lots"}, "DoLa": {"t": "int", "v": 5}, "username": {"t": "string", "v": "A"}})",
       "\"Coin\" is stored as string", "DoLa\tint\t5", false},
      {"prefs.json", R"({"Coin": {"t": "int", "v": -1}, "Stamina": {"t": "int", "v": -100}, "username": {"t": "string", "v": "A"}})",
       "\"Stamina\" is below 0", "Stamina\tint\t100", false},
      {"prefs.json", R"({"Exp": {"t": "float", "v": "nan"}, "username": {"t": "string", "v": "A"}})",
       "\"Exp\" is not a finite number", "Exp\tfloat\t0", false},
      {"settings.json", "3E333", "is damaged", "Coin\tint\t1000", false},
      {"settings.json", R"({"services": {"latencyFrames": 1, "latencyJitterFrames": 2147483647}})",
       "\"services.latencyJitterFrames\"", "Coin\tint\t1000", false},
      {"settings.json", R"({"services": {"latencyFrames": 2147483647, "latencyJitterFrames": -5}})",
       "\"services.latencyFrames\"", "Coin\tint\t1000", false},
      {"window.json", R"({"width": 1e30, "height": 1e400})", "", "Coin\tint\t1000", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    Launch launch;
    WriteAll(launch.data / c.file, c.content);
    // The menu's start reads the stored keys, and its service calls answer through the latency.
    Outcome o = launch.Headless("frames 30\ndump prefs\n");
    EXPECT_EQ(o.rc, 0) << o.err;
    EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
    EXPECT_NE(o.out.find(c.dumped), std::string::npos) << o.out.substr(0, 400);
    EXPECT_EQ(fs::exists(launch.data / "prefs.json.damaged-1"), c.moved_aside);
    if (c.moved_aside) EXPECT_EQ(ReadAll(launch.data / "prefs.json.damaged-1"), c.content);
  }
}

TEST(DamagedFiles, ADamagedStoreStartsFromItsPreviousGeneration) {
  Launch launch;
  ASSERT_EQ(launch.Headless("frames 5\nset int Coin 4321\nsave\nset int Coin 5555\nsave\n").rc, 0);
  WriteAll(launch.data / "prefs.json", "{\"Coin\": {\"t\": \"int\", \"v\": 55");  // torn by the disk
  Outcome o = launch.Headless("frames 5\ndump prefs\n");
  EXPECT_EQ(o.rc, 0) << o.err;
  EXPECT_NE(o.err.find("previous generation"), std::string::npos) << o.err;
  EXPECT_NE(o.out.find("Coin\tint\t"), std::string::npos);
  // The last good generation before the damage: at most the last save is lost.
  EXPECT_TRUE(o.out.find("Coin\tint\t5555") != std::string::npos ||
              o.out.find("Coin\tint\t4321") != std::string::npos)
      << o.out.substr(0, 400);
  EXPECT_NE(o.out.find("username\tstring\tQuillbrook"), std::string::npos);
}

TEST(StoreWrites, AStoreThatCannotBeWrittenIsNeverSilent) {
  Launch launch;
  // Something the store's temporary file cannot replace: every write fails.
  WriteAll(launch.data / "prefs.json.tmp" / "in-the-way", "x");
  Outcome saved = launch.Headless("frames 5\nset int Coin 7\nsave\necho not reached\n");
  EXPECT_EQ(saved.rc, 2);
  EXPECT_NE(saved.err.find("could not be saved"), std::string::npos) << saved.err;

  Outcome quit = launch.Headless("frames 5\nset int Coin 7\nframes 5\n");
  EXPECT_EQ(quit.rc, 1) << quit.err;
  EXPECT_NE(quit.err.find("was not saved"), std::string::npos) << quit.err;
  EXPECT_NE(quit.err.find("the progress of this session could not be saved"), std::string::npos) << quit.err;
  EXPECT_FALSE(fs::exists(launch.data / "prefs.json"));
}

// The whole payout of a won level is on disk in the frame the win is decided, before the reveal:
// a quit or a crash during the reveal loses nothing, and the restart shows it once.
TEST(WinPayout, IsOnDiskTheMomentTheWinIsDecided) {
  apptest::GameRun run(1);
  run.Script("clock 2026-12-26 09:00:00\nframes 10\n");
  run.Launch(0, 1);
  const std::string path = engine::Prefs::Global().path();
  bool won = false;
  for (int frame = 0; frame < 60 * 300 && !won; ++frame) {
    run.Script("frames 1");
    won = game::ManagerCanvas::Instance && game::ManagerCanvas::Instance->isWin;
  }
  ASSERT_TRUE(won);
  ASSERT_FALSE(game::ManagerCanvas::Instance->oneExp);  // the reveal has not started
  engine::Prefs disk(path, &engine::PrefRegistry::Global());
  EXPECT_EQ(disk.GetInt("Star11"), 1);
  EXPECT_EQ(disk.GetInt("Unlock1"), 2);
  EXPECT_EQ(disk.GetFloat("Exp"), 71.f);
  EXPECT_GT(disk.GetInt("DoLa"), 100);
  const int coins = disk.GetInt("Coin");
  EXPECT_GT(coins, 1000);

  // The reveal pays nothing more, whatever it shows.
  run.Script("seconds 8");
  ASSERT_TRUE(game::ManagerCanvas::Instance->oneExp);
  EXPECT_EQ(engine::Prefs::Global().GetInt("Coin"), coins);
  EXPECT_EQ(engine::Prefs::Global().GetFloat("Exp"), 71.f);
}

}  // namespace
