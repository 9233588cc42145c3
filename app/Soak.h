#pragma once
// The soak: every listed campaign level played to its end by the test player, each as a fresh
// launch in a process of its own with a fresh data folder.
//
//   brawler --headless --soak LEVELS [--seed N]
//
// LEVELS is `all` (the 180 levels) or a comma list of DIFFICULTY:N or DIFFICULTY:A-B, DIFFICULTY one
// of easy, normal, hard (`easy:1-3,normal:16,hard:46-60`). Each level starts from a fresh store set
// to the hero the campaign expects there (content/ExpectedHero.h, with its bonus on a level meant to
// be hard) and the unlock keys that open it, is launched from the campaign map through the UI and
// fought by the test player. One line per level, tab-separated:
//
//   DIFFICULTY  LEVEL  RESULT  SECONDS  HEALTH%  STARS  KILLS  HERO  NOTE
//
// RESULT is win, loss, no-end or crash; HERO is "hero L" or "hero L+3" with the bonus; NOTE is "-",
// the reason of a no-end (soft-lock, frame-limit) or what failed. The `dump battle` lines follow a
// no-end. Then a table per map. Exit code 0 when no level soft-locked, ran out of frames or crashed
// (losses included), 1 when one did, 2 on a bad argument. BRAWLER_JOBS levels run at once (default 1).
#include <cstdint>
#include <string>
#include <vector>

namespace content {
struct ExpectedHero;
}

namespace app {

struct SoakLevel {
  int difficulty = 0;  ///< 0 easy, 1 normal, 2 hard
  int level = 1;
};

/// Parses LEVELS; false with a message on a bad list.
bool ParseSoakLevels(const std::string& text, std::vector<SoakLevel>& out, std::string& error);
/// "easy:1" and back.
std::string SoakLevelName(const SoakLevel& l);

/// The driver script that launches a level as the soak does, from a first start of the game: the
/// store set to `hero` and the unlock keys of the level, the mode notices closed, the test player
/// switched on, then the campaign button, the difficulty tab, the level and its start button.
std::string SoakLaunchScript(const SoakLevel& level, const content::ExpectedHero& hero);

/// The parent: runs `self` once per level (`--soak-one`) and prints the lines and the table.
int RunSoak(const std::string& self, const std::string& levels, uint64_t seed);

/// The child: the store and data folder are set up; plays one level in this process and prints its
/// line. Returns 0 when the fight ended, 3 on a no-end, 2 when the launch failed.
int RunSoakOne(const std::string& level, uint64_t seed, float frameTime);

}  // namespace app
