/*
 * Plays a battle to its end with the test player and reports how it went. PlayUntilEnd runs single
 * frames and, before each, looks for a result panel on the game's canvas and checks its limits;
 * Finish then fills in the report from the canvas, the hero and the battle dump. The test player
 * lives in the driver context, so its on/off and revive settings hold from one script command to
 * the next.
 */
#include "app/Autoplay.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ostream>

#include "app/Dump.h"
#include "app/TestPlayer.h"
#include "engine/core/World.h"
#include "game/battle/GameController.h"
#include "game/battle/ManagerCanvas.h"
#include "game/hero/HeathPlayer.h"
#include "game/hero/Player.h"
#include "game/menu/ManagerMenu.h"

namespace app {

namespace {

bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeInHierarchy(); }

/// The result shown on the screen: "win", "loss" or empty while the fight goes on. A PvP result
/// shows on the win panel either way; its gem line says which (a gain or a loss of the bet).
std::string ShownResult() {
  game::ManagerCanvas* canvas = game::ManagerCanvas::Instance.get();
  if (!canvas) return "";
  // Must come before the plain win test, because a lost duel shows objWin too. A gem line
  // containing ":+50" is a win, one with ":-50" a loss.
  if (Shown(canvas->objWin) && Shown(canvas->infoPvP) && canvas->txtGemPvP)
    return canvas->txtGemPvP->text().find(":+") != std::string::npos ? "win" : "loss";
  if (Shown(canvas->objWin)) return "win";
  if (Shown(canvas->objLosePanel)) return "loss";
  return "";
}

int KillsShown() {
  game::ManagerCanvas* canvas = game::ManagerCanvas::Instance.get();
  return canvas ? canvas->count_Die_Enemy : 0;
}

/// What shows a fight going on: the kills, and in a duel (which has none) the two health bars.
double Progress() {
  // The value is only compared for equality, so a bar going up counts as progress as much as one
  // going down. The weights keep the parts from cancelling out: bars at 0.5 and 0.25 with no kills
  // give 500 + 250000 = 250500.
  double p = KillsShown();
  game::GameController* controller = game::GameController::Instance.get();
  if (controller && game::ManagerMenu::typeMode == 2) {
    if (controller->igHealth_PvP) p += controller->igHealth_PvP->fillAmount() * 1e3;
    if (controller->igHeath) p += controller->igHeath->fillAmount() * 1e6;
  }
  return p;
}

void Finish(FightReport& r, DriverContext& ctx, TestPlayer& player) {
  r.kills = KillsShown();
  r.seconds = player.BattleSeconds();
  r.revives = player.revives();
  if (game::Player* hero = game::Player::Instance.get(); hero && hero->heathPlayer) {
    const game::HeathPlayer& h = *hero->heathPlayer;
    // Health is held between empty and full: 45 of 60 gives 75 percent, -5 of 60 gives 0. A full
    // health of zero gives 0 without a division.
    double share = h.heathDefault > 0 ? std::max(0.f, h.heath) / h.heathDefault : 0;
    r.hpPercent = static_cast<int>(std::lround(std::min(1.0, share) * 100));
  }
  // Stars are counted for a win only; r.result must therefore be set before Finish is called.
  if (game::ManagerCanvas* canvas = game::ManagerCanvas::Instance.get(); canvas && r.result == "win")
    for (const auto* star : {&canvas->objStar1, &canvas->objStar2, &canvas->objStar3})
      if (*star && (*star)->activeSelf()) ++r.stars;
  r.battle = DumpBattle(ctx.world);
}

std::string Seconds(double s) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", s);
  return buf;
}

}  // namespace

TestPlayer& TestPlayerOf(DriverContext& ctx) {
  // The seed is read only here, so changing ctx.seed later does not affect a player already made.
  if (!ctx.testPlayer) ctx.testPlayer = std::make_shared<TestPlayer>(ctx.world, ctx.seed);
  return *ctx.testPlayer;
}

FightReport PlayUntilEnd(DriverContext& ctx, std::optional<double> maxSeconds, int stallFrames, int maxFrames) {
  TestPlayer& player = TestPlayerOf(ctx);
  if (!player.on()) throw ScriptError("autoplay is off (autoplay on first)");
  FightReport r;
  double progress = Progress();
  int still = 0;
  for (;;) {
    // The result is looked at before the limits: a panel already showing returns with 0 frames
    // run, and one that appears on the last allowed frame still counts.
    r.result = ShownResult();
    if (!r.result.empty()) break;
    // When several limits are reached together, the first in this chain gives the reason.
    if (still >= stallFrames) {
      r.why = "soft-lock";
    } else if (r.frames >= maxFrames) {
      r.why = "frame-limit";
    } else if (maxSeconds && player.battle() && player.BattleSeconds() >= *maxSeconds) {
      r.why = "time-limit";
    }
    if (!r.why.empty()) {
      r.result = "no-end";
      break;
    }
    // Goes through Run, not frames, because Run is what lets the test player act.
    ctx.Run(1);
    ++r.frames;
    double now = Progress();
    // One change in Progress starts the stall count again from zero.
    still = now == progress ? still + 1 : 0;
    progress = now;
  }
  Finish(r, ctx, player);
  return r;
}

namespace {

// The variable exists for its initialiser, which adds the command before Main starts reading a
// script.
const bool registered = [] {
  RegisterCommand("autoplay", [](DriverContext& c, const std::vector<std::string>& a) {
    TestPlayer& player = TestPlayerOf(c);
    if (a.size() == 1 && (a[0] == "on" || a[0] == "off")) {
      player.SetOn(a[0] == "on");
      return;
    }
    if (a.size() == 2 && a[0] == "revive" && (a[1] == "yes" || a[1] == "no")) {
      player.SetRevive(a[1] == "yes");
      return;
    }
    if ((a.size() == 2 || a.size() == 3) && a[0] == "until" && a[1] == "end") {
      std::optional<double> limit;
      if (a.size() == 3) {
        double s = 0;
        auto [p, ec] = std::from_chars(a[2].data(), a[2].data() + a[2].size(), s);
        // Written as !(s > 0) so that a NaN is refused along with zero and negative numbers.
        if (ec != std::errc() || p != a[2].data() + a[2].size() || !(s > 0))
          throw ScriptError("autoplay until end: SECONDS must be a positive number, not '" + a[2] + "'");
        limit = s;
      }
      FightReport r = PlayUntilEnd(c, limit);
      c.out << "autoplay\tresult=" << r.result << "\tseconds=" << Seconds(r.seconds) << "\thp=" << r.hpPercent
            << "\tstars=" << r.stars << "\tkills=" << r.kills << "\trevives=" << r.revives
            << "\tframes=" << r.frames;
      if (!r.why.empty()) c.out << "\twhy=" << r.why;
      c.out << "\n";
      if (r.result == "no-end") c.out << r.battle;
      return;
    }
    throw ScriptError("usage: autoplay on|off | autoplay revive yes|no | autoplay until end [SECONDS]");
  });
  return true;
}();

}  // namespace

}  // namespace app
