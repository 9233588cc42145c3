/*
 * Plays campaign levels to their end, each in a child process, and sums the results in a table.
 * RunSoak parses the level list, starts the program again with --soak-one for each level and lets
 * Collect turn the child's exit status and output files into an Outcome. RunSoakOne is the child's
 * side: it launches the level by script, plays the fight and prints one tab-separated line. The
 * two sides share that line's column order and the exit codes 0 and 3, so a change to one needs
 * the same change in the other.
 */
#include "app/Soak.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>

#include "app/App.h"
#include "app/Autoplay.h"
#include "app/Driver.h"
#include "app/TestPlayer.h"
#include "content/ExpectedHero.h"
#include "content/scenes/GamePlay.h"
#include "engine/core/World.h"

extern char** environ;

namespace app {

namespace {

constexpr const char* kDifficulties[] = {"easy", "normal", "hard"};
constexpr const char* kTabs[] = {"btnEasy", "btnNormal", "btnHard"};

// The whole text must be the number: "", "12x" and a value too large for int all give nullopt. A
// minus sign is accepted, so callers check the range.
std::optional<int> Number(std::string_view s) {
  int v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return v;
}

std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> parts;
  std::string cur;
  std::istringstream in(s);
  while (std::getline(in, cur, sep)) parts.push_back(cur);
  // getline yields nothing after a final separator, so the empty last part is added here: "a,b,"
  // gives "a", "b" and "". Empty text gives no parts.
  if (!s.empty() && s.back() == sep) parts.emplace_back();
  return parts;
}

// heroLevel already includes the bonus: level 12 with a bonus of 2 reads "hero 10+2".
std::string HeroColumn(const content::ExpectedHero& hero) {
  std::string s = "hero " + std::to_string(hero.heroLevel - hero.bonus);
  if (hero.bonus) s += "+" + std::to_string(hero.bonus);
  return s;
}

content::ExpectedHero HeroFor(const SoakLevel& l) {
  return content::SoakHero(l.difficulty, l.level, content::BattleGameData());
}

}  // namespace

// The difficulty must be 0 to 2, as it indexes kTabs. The result is only text; RunSoakOne runs it
// through RunScript.
std::string SoakLaunchScript(const SoakLevel& l, const content::ExpectedHero& hero) {
  std::ostringstream s;
  s << "clock 2026-12-26 09:00:00\n";
  s << "frames 10\n";  // the first start writes its defaults
  for (const auto& [key, value] : hero.StoredKeys()) s << "set int " << key << " " << value << "\n";
  // Difficulties below the chosen one are fully open, those above stay at 1: easy:7 gives 7, 1, 1;
  // normal:7 gives 60, 7, 1; hard:7 gives 60, 60, 7.
  const int unlocks[3] = {l.difficulty == 0 ? l.level : 60, l.difficulty == 1 ? l.level : l.difficulty > 1 ? 60 : 1,
                          l.difficulty == 2 ? l.level : 1};
  for (int i = 0; i < 3; ++i) s << "set int Unlock" << i + 1 << " " << unlocks[i] << "\n";
  s << "set int Mode " << l.difficulty + 1 << "\n";
  // A player who reached any other level has played the first fight and its tutorial.
  if (l.difficulty != 0 || l.level != 1) s << "set int Tutorial2 1\n";
  s << "save\n";
  // The menu tells of the modes the hero's level has opened; the notices are closed as a person
  // closes them (the later one lies on top).
  s << "frames 3\n";
  // A press that does not fire is a script fault and ends the launch, so these two thresholds must
  // agree with the levels at which the menu shows each notice. A hero of level 9 or more closes
  // both, one of 4 to 8 only the second.
  if (hero.heroLevel >= 9) s << "press btnUnlockPvP\n";
  if (hero.heroLevel >= 4) s << "press btnUnlockSurvival\n";
  s << "autoplay on\n";
  s << "press btnCampain\nframes 3\n";
  s << "press " << kTabs[l.difficulty] << "\nframes 30\n";
  s << "press BtnLevel" << l.level << "\n";
  s << "press btnStart\n";
  return s.str();
}

namespace {

// A file that cannot be opened reads as empty text, which Collect then reports as a crash.
std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string LastLine(const std::string& text) {
  std::string t = text;
  while (!t.empty() && (t.back() == '\n' || t.back() == '\r')) t.pop_back();
  size_t nl = t.rfind('\n');
  return nl == std::string::npos ? t : t.substr(nl + 1);
}

// seconds and hp stay 0 for a crash; PrintTable takes them from wins only.
struct Outcome {
  SoakLevel level;
  std::string line;   ///< the level's line (without the battle lines)
  std::string extra;  ///< the battle lines of a no-end
  std::string result;
  double seconds = 0;
  int hp = 0;
  bool failed = false;  ///< a soft-lock, a run out of frames or a crash
};

// A level counts as played only if the child exited with 0 or 3 and its first line has at least
// nine columns; everything else becomes a crash. A loss is a normal result and does not set
// failed.
Outcome Collect(const SoakLevel& level, int status, const std::string& out, const std::string& err) {
  Outcome o;
  o.level = level;
  std::string first = out.substr(0, out.find('\n'));
  std::vector<std::string> cols = Split(first, '\t');
  bool ended = WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 3);
  if (ended && cols.size() >= 9) {
    o.line = first;
    // The size test keeps substr from starting past the end, which would throw, when the output
    // has no newline.
    o.extra = out.size() > first.size() + 1 ? out.substr(first.size() + 1) : "";
    o.result = cols[2];
    o.seconds = std::atof(cols[3].c_str());
    o.hp = std::atoi(cols[4].c_str());
    o.failed = o.result == "no-end";
    return o;
  }
  std::string why;
  if (WIFSIGNALED(status)) {
    why = std::string("signal ") + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) + ")";
  } else {
    why = "exit " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
  }
  std::string said = LastLine(err);
  if (!said.empty()) why += ": " + said;
  o.result = "crash";
  o.failed = true;
  // Keeps the nine columns of a played level: four dashes stand for seconds, health, stars and
  // kills, and the reason comes last.
  o.line = std::string(kDifficulties[level.difficulty]) + "\t" + std::to_string(level.level) +
           "\tcrash\t-\t-\t-\t-\t" + HeroColumn(HeroFor(level)) + "\t" + why;
  return o;
}

// Sorts its own copy of the values. An even count averages the middle two: 10, 20, 30, 50 gives
// 25.
std::string Median(std::vector<double> v, int decimals) {
  if (v.empty()) return "-";
  std::sort(v.begin(), v.end());
  size_t n = v.size();
  double m = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, m);
  return buf;
}

void PrintTable(const std::vector<Outcome>& outcomes) {
  struct Map {
    int levels = 0, won = 0, lost = 0, noEnd = 0, crashed = 0;
    std::vector<double> seconds, health;
  };
  std::map<int, Map> maps;  // difficulty * 4 + band, in play order
  for (const Outcome& o : outcomes) {
    // Levels 1-15 are band 0 and 46-60 band 3; normal:32 gives 1 * 4 + 31 / 15 = 6, which prints
    // below as "Normal 31-45". More than 60 levels would make a fifth band and run into the next
    // difficulty's keys.
    Map& m = maps[o.level.difficulty * 4 + (o.level.level - 1) / 15];
    ++m.levels;
    if (o.result == "win") {
      ++m.won;
      m.seconds.push_back(o.seconds);
      m.health.push_back(o.hp);
    } else if (o.result == "loss") {
      ++m.lost;
    } else if (o.result == "no-end") {
      ++m.noEnd;
    } else {
      ++m.crashed;
    }
  }
  static const char* kNames[] = {"Easy", "Normal", "Hard"};
  std::cout << "\n| map | levels | won | lost | soft-locked | crashed | median seconds | median health left |\n"
            << "|---|---|---|---|---|---|---|---|\n";
  for (const auto& [key, m] : maps) {
    int band = key % 4;
    std::cout << "| " << kNames[key / 4] << " " << band * 15 + 1 << "-" << band * 15 + 15 << " | " << m.levels
              << " | " << m.won << " | " << m.lost << " | " << m.noEnd << " | " << m.crashed << " | "
              << Median(m.seconds, 1) << " | " << Median(m.health, 0) << (m.health.empty() ? "" : " %") << " |\n";
  }
}

}  // namespace

// ParseSoakLevels reads this form back; that is how RunSoak names the level to its child.
std::string SoakLevelName(const SoakLevel& l) {
  return std::string(kDifficulties[l.difficulty]) + ":" + std::to_string(l.level);
}

// On false, error is set and out may already hold the levels of the items before the bad one.
bool ParseSoakLevels(const std::string& text, std::vector<SoakLevel>& out, std::string& error) {
  out.clear();
  // Drops duplicates and keeps the order of first mention: "easy:3,easy:1-4" gives 3, 1, 2, 4.
  auto add = [&](int d, int level) {
    for (const SoakLevel& l : out)
      if (l.difficulty == d && l.level == level) return;
    out.push_back({d, level});
  };
  if (text == "all") {
    for (int d = 0; d < 3; ++d)
      for (int level = 1; level <= content::Road::kLevelsPerDifficulty; ++level) add(d, level);
    return true;
  }
  if (text.empty()) {
    error = "no levels given";
    return false;
  }
  for (const std::string& item : Split(text, ',')) {
    size_t colon = item.find(':');
    int d = -1;
    for (int i = 0; i < 3; ++i)
      if (colon != std::string::npos && item.compare(0, colon, kDifficulties[i]) == 0) d = i;
    if (d < 0) {
      error = "'" + item + "' is not DIFFICULTY:LEVELS (easy, normal or hard, then N or A-B)";
      return false;
    }
    std::string range = item.substr(colon + 1);
    size_t dash = range.find('-');
    std::optional<int> a = Number(range.substr(0, dash));
    std::optional<int> b = dash == std::string::npos ? a : Number(range.substr(dash + 1));
    // A missing end fails in Number, so "-5", "5-" and "1-2-3" are refused here, as is a reversed
    // "9-3". With A <= B, testing A's lower and B's upper limit bounds both.
    if (!a || !b || *a < 1 || *b > content::Road::kLevelsPerDifficulty || *a > *b) {
      error = "'" + item + "': levels are 1 to 60, as N or A-B with A <= B";
      return false;
    }
    for (int level = *a; level <= *b; ++level) add(d, level);
  }
  return true;
}

// Returns 0 for a win or a loss, 3 for a fight without an end, and 2 when the level could not be
// named, launched or played.
int RunSoakOne(const std::string& name, uint64_t seed, float frameTime) {
  std::vector<SoakLevel> levels;
  std::string error;
  if (!ParseSoakLevels(name, levels, error) || levels.size() != 1) {
    std::fprintf(stderr, "brawler: --soak-one needs one level (easy:N), not '%s'\n", name.c_str());
    return 2;
  }
  const SoakLevel level = levels[0];
  const content::ExpectedHero hero = HeroFor(level);
  engine::World world(seed);
  StartGame(world);
  // The launch commands write here and not to standard output, where Collect expects the result as
  // the first line.
  std::ostringstream launchOutput;
  DriverContext ctx{world, launchOutput, frameTime, [&](int n) {
                      for (int i = 0; i < n; ++i) world.Tick(frameTime);
                    }};
  ctx.seed = seed;
  std::istringstream launch(SoakLaunchScript(level, hero));
  if (RunScript(ctx, launch, "soak launch of " + name) != 0) return 2;
  FightReport r;
  try {
    r = PlayUntilEnd(ctx);
  } catch (const ScriptError& e) {
    std::fprintf(stderr, "%s: %s\n", name.c_str(), e.what());
    return 2;
  }
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.1f", r.seconds);
  // Collect reads result, seconds and health by position, as columns 2, 3 and 4 counted from 0.
  // The battle lines must follow this line, never precede it.
  std::cout << kDifficulties[level.difficulty] << "\t" << level.level << "\t" << r.result << "\t" << seconds
            << "\t" << r.hpPercent << "\t" << r.stars << "\t" << r.kills << "\t" << HeroColumn(hero) << "\t"
            << (r.why.empty() ? "-" : r.why) << "\n";
  if (r.result == "no-end") std::cout << r.battle;
  std::cout.flush();
  QuitGame(world);
  return r.result == "no-end" ? 3 : 0;
}

// Returns 2 for a bad level list, 1 if the temporary folder cannot be made or a level failed, else
// 0. Lost fights do not count as failures.
int RunSoak(const std::string& self, const std::string& text, uint64_t seed) {
  std::vector<SoakLevel> levels;
  std::string error;
  if (!ParseSoakLevels(text, levels, error)) {
    std::fprintf(stderr, "brawler: --soak: %s\n", error.c_str());
    return 2;
  }
  // Stays 1 when BRAWLER_JOBS is unset, not a whole number or below 1.
  int jobs = 1;
  if (const char* env = std::getenv("BRAWLER_JOBS"))
    if (std::optional<int> n = Number(env); n && *n >= 1) jobs = *n;

  std::string pattern = (std::filesystem::temp_directory_path() / "brawler-soak-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    std::fprintf(stderr, "brawler: --soak: cannot make a temporary folder: %s\n", std::strerror(errno));
    return 1;
  }
  // mkdtemp has replaced the XXXXXX in place, so pattern holds the real folder name only from here
  // on.
  const std::filesystem::path root = pattern;

  struct Run {
    pid_t pid = 0;
    bool done = false;
    Outcome outcome;
  };
  // runs[i] belongs to levels[i], and i also names the child's folder.
  std::vector<Run> runs(levels.size());
  std::map<pid_t, size_t> running;
  size_t next = 0, printed = 0;
  bool anyFailed = false;
  auto dirOf = [&](size_t i) { return root / std::to_string(i); };

  auto start = [&](size_t i) {
    // Each child gets its own data folder, so levels running side by side do not share a store.
    std::filesystem::create_directories(dirOf(i) / "data");
    std::string out = (dirOf(i) / "out.txt").string(), err = (dirOf(i) / "err.txt").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // argv points into these strings, so they must live until posix_spawn returns.
    std::string name = SoakLevelName(levels[i]), seedText = std::to_string(seed),
                data = (dirOf(i) / "data").string();
    std::vector<char*> argv = {const_cast<char*>(self.c_str()),  const_cast<char*>("--headless"),
                               const_cast<char*>("--soak-one"),  name.data(),
                               const_cast<char*>("--seed"),      seedText.data(),
                               const_cast<char*>("--data-dir"),  data.data(),
                               nullptr};
    pid_t pid = 0;
    // posix_spawn returns the error number itself, hence strerror(rc) below and not errno.
    int rc = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
      runs[i].done = true;
      // Builds a status like the one waitpid gives for exit code 127, so Collect takes its crash
      // path. The run is done at once and never enters running.
      runs[i].outcome = Collect(levels[i], W_EXITCODE(127, 0), "", std::string("cannot start: ") + std::strerror(rc));
      return;
    }
    runs[i].pid = pid;
    running[pid] = i;
  };

  // Each round fills the free job slots, waits for one child and prints what is ready. If no child
  // could be started, the wait is skipped and the failed runs are still printed.
  while (printed < levels.size()) {
    while (next < levels.size() && static_cast<int>(running.size()) < jobs) start(next++);
    if (!running.empty()) {
      int status = 0;
      pid_t pid = waitpid(-1, &status, 0);
      if (pid < 0) {
        // A signal interrupted the wait; no child was collected, so try again.
        if (errno == EINTR) continue;
        break;
      }
      auto it = running.find(pid);
      if (it == running.end()) continue;
      size_t i = it->second;
      running.erase(it);
      // Both files must be read before the folder is removed below.
      runs[i].outcome = Collect(levels[i], status, ReadFile(dirOf(i) / "out.txt"), ReadFile(dirOf(i) / "err.txt"));
      runs[i].done = true;
      std::error_code ignored;
      std::filesystem::remove_all(dirOf(i), ignored);
    }
    // Prints in list order whatever the order of finishing: if the second level ends first, its
    // line waits until the first is done.
    for (; printed < runs.size() && runs[printed].done; ++printed) {
      const Outcome& o = runs[printed].outcome;
      std::cout << o.line << "\n" << o.extra;
      std::cout.flush();
      anyFailed |= o.failed;
    }
  }
  std::vector<Outcome> outcomes;
  for (const Run& r : runs) outcomes.push_back(r.outcome);
  PrintTable(outcomes);
  std::error_code ignored;
  // Also takes away level folders whose own removal failed; an error here does not change the exit
  // code.
  std::filesystem::remove_all(root, ignored);
  return anyFailed ? 1 : 0;
}

}  // namespace app
