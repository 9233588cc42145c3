#pragma once
// Playing a battle to its end with the test player, and the driver commands for it:
//   autoplay on|off               the test player plays (off: it lets go of everything)
//   autoplay revive yes|no        it takes the revive offer or declines it (default no)
//   autoplay until end [SECONDS]  runs frames until a result panel shows, then prints
//       autoplay  result=win|loss|no-end  seconds=S  hp=P  stars=N  kills=N  revives=N  frames=N  [why=...]
//     and, on no-end, the `dump battle` lines. It ends without a result (no-end) when the kill count
//     has not changed for kStallFrames frames (a soft-lock), after kMaxFrames frames, or after
//     SECONDS of game time when given. The frame limits count frames run, not game time, so a fight
//     frozen at time scale 0 ends too.
#include <optional>
#include <string>

#include "app/Driver.h"

namespace app {

/// Frames without a change of the kill count after which a fight counts as soft-locked (120 s).
constexpr int kStallFrames = 7200;
/// Frames after which a fight that has not ended counts as endless (15 minutes).
constexpr int kMaxFrames = 54000;

struct FightReport {
  std::string result;  ///< "win", "loss" or "no-end"
  std::string why;     ///< for no-end: "soft-lock", "frame-limit" or "time-limit"
  double seconds = 0;  ///< game seconds of the battle
  int hpPercent = 0;   ///< the hero's health left, in percent of its full health
  int stars = 0;       ///< stars shown on the win panel
  int kills = 0;
  int revives = 0;
  int frames = 0;      ///< frames this call ran
  std::string battle;  ///< the `dump battle` lines at the end
};

/// Runs frames with the test player on until the battle's result panel shows or a limit is reached.
/// Throws ScriptError when the test player is off or one of its presses does not fire.
FightReport PlayUntilEnd(DriverContext& ctx, std::optional<double> maxSeconds = std::nullopt,
                         int stallFrames = kStallFrames, int maxFrames = kMaxFrames);

/// The test player of a driver context, made (off, declining revives) on first use.
TestPlayer& TestPlayerOf(DriverContext& ctx);

}  // namespace app
