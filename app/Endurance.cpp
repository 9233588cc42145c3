#include "app/Endurance.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Autoplay.h"
#include "app/Driver.h"
#include "app/Soak.h"
#include "app/TestPlayer.h"
#include "content/ExpectedHero.h"
#include "content/scenes/GamePlay.h"
#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/sdk/Services.h"
#include "game/battle/ManagerCanvas.h"
#include "game/battle/ObjectPooler.h"
#include "game/menu/ManagerMenu.h"
#include "game/menu/SavedKeys.h"
#include "engine/storage/Prefs.h"

namespace app {

namespace {

// The campaign levels whose enemies are all built (the soak's list), played in turn.
const SoakLevel kLevels[] = {{0, 1}, {1, 1}, {0, 5}, {1, 4}, {2, 3}, {0, 34}, {1, 32}, {2, 33}};

long ResidentKb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * 4;
}

size_t CountObjects(const engine::GameObject& o) {
  size_t n = 1;
  for (const auto& child : o.children()) n += CountObjects(*child);
  return n;
}

bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeInHierarchy(); }

std::string ShownResult() {
  game::ManagerCanvas* canvas = game::ManagerCanvas::Instance.get();
  if (!canvas) return "";
  if (Shown(canvas->objWin)) return "win";
  if (Shown(canvas->objLosePanel)) return "loss";
  return "";
}

struct Run {
  explicit Run(DriverContext& c) : ctx(c) {}
  DriverContext& ctx;
  int battles = 0, wins = 0, losses = 0, noEnds = 0, errors = 0, survival = 0;
  size_t pooled = 0;  ///< the battle pool's size at the end of the last battle
  std::string level;  ///< the campaign level launched last

  // Runs driver commands; a fault is counted and reported, and the run goes on from the menu.
  bool Do(const std::string& commands) {
    std::ostringstream quiet;
    DriverContext local{ctx.world, quiet, ctx.frameTime, ctx.frames};
    local.seed = ctx.seed;
    local.testPlayer = ctx.testPlayer;
    std::istringstream in(commands);
    std::streambuf* err = std::cerr.rdbuf();
    std::ostringstream why;
    std::cerr.rdbuf(why.rdbuf());
    int rc = RunScript(local, in, "endurance battle " + std::to_string(battles + 1));
    std::cerr.rdbuf(err);
    ctx.testPlayer = local.testPlayer;
    if (rc == 0) return true;
    ++errors;
    std::cout << "endurance\terror\t" << why.str();
    return false;
  }

  void Report() {
    engine::World& w = ctx.world;
    size_t objects = 0;
    for (const auto& root : w.roots()) objects += CountObjects(*root);
    size_t components = 0;
    w.ForEachComponent([&](engine::Behaviour&) { ++components; });
    engine::Services* services = w.Find<engine::Services>();
    size_t sounds = 0;
    if (engine::NullAudioBackend* rec = w.Get<engine::Audio>().recording()) sounds = rec->played().size();
    std::cout << "endurance\tbattles=" << battles << "\twins=" << wins << "\tlosses=" << losses
              << "\tsurvival=" << survival << "\tno-ends=" << noEnds << "\terrors=" << errors
              << "\trss_kb=" << ResidentKb() << "\tobjects=" << objects << "\tcomponents=" << components
              << "\tpooled=" << pooled << "\tinvokes=" << w.invokeCount()
              << "\tsequences=" << w.runningSequenceCount()
              << "\tservice_answers=" << (services ? services->pending() : 0)
              << "\tevents=" << (services ? services->analytics().events().size() : 0) << "\tsounds=" << sounds
              << "\n"
              << std::flush;
  }

  // Presses an exit of the result panel, after closing the level-up panel that may lie over it.
  void Exit(const std::string& button) {
    for (int tries = 0; tries < 3; ++tries) {
      game::ManagerCanvas* canvas = game::ManagerCanvas::Instance.get();
      if (!canvas || !Shown(canvas->panel_LevelUp)) break;
      if (!Do("press btn_Exit_LevelUp\nframes 2\n")) return;
    }
    Do("press " + button + "\nseconds 4\n");
  }

  // Plays the battle on the screen to its end with the test player; true when it ended.
  bool Play(const std::string& kind) {
    if (ctx.world.activeScene() != "GamePlay") return false;
    FightReport r;
    try {
      TestPlayerOf(ctx).SetOn(true);
      r = PlayUntilEnd(ctx, game::ManagerMenu::typeMode == 1 ? std::optional<double>(300) : std::nullopt);
      TestPlayerOf(ctx).SetOn(false);
      if (game::ObjectPooler* pool = game::ObjectPooler::sharedInstance.get()) pooled = pool->pooledObjects.size();
    } catch (const ScriptError& e) {
      ++errors;
      std::cout << "endurance\terror\t" << e.what() << "\n";
      return false;
    }
    // A survival run ends on its result panel, or at the run's time limit.
    if (kind == "survival") {
      Count(r.result == "no-end" && r.why != "time-limit" ? "no-end" : "survival");
      if (r.result == "no-end" && r.why != "time-limit")
        std::cout << "endurance\tno-end\tbattle " << battles << "\tsurvival\t" << r.why << "\n" << r.battle;
      return true;
    }
    Count(r.result);
    if (r.result == "no-end")
      std::cout << "endurance\tno-end\tbattle " << battles << "\t" << level << "\t" << r.why << "\n" << r.battle;
    return r.result != "no-end";
  }

  void Count(const std::string& result) {
    ++battles;
    if (result == "win") ++wins;
    else if (result == "loss") ++losses;
    else if (result == "survival") ++survival;
    else ++noEnds;
  }

  // Launches a campaign level straight into the battle scene, as the map's START leaves it.
  void LaunchCampaign(const SoakLevel& l) {
    content::ExpectedHero hero = content::SoakHero(l.difficulty, l.level, content::BattleGameData());
    level = SoakLevelName(l);
    std::ostringstream s;
    for (const auto& [key, value] : hero.StoredKeys()) s << "set int " << key << " " << value << "\n";
    const int unlocks[3] = {l.difficulty == 0 ? l.level : 60, l.difficulty >= 1 ? (l.difficulty == 1 ? l.level : 60) : 1,
                            l.difficulty == 2 ? l.level : 1};
    for (int i = 0; i < 3; ++i) s << "set int Unlock" << i + 1 << " " << unlocks[i] << "\n";
    s << "set int Mode " << l.difficulty + 1 << "\nset int LevelChoose " << l.level << "\n";
    s << "set int Stamina 100\n";
    // The pieces won in earlier battles go again, so the inventory (one menu cell per piece) stays
    // as a new save has it and the figures compare battle with battle.
    engine::Prefs& prefs = engine::Prefs::Global();
    for (int n = 1; n <= 10; ++n)
      for (const char* stem : game::kPieceStems) prefs.SetInt(game::KeyOf(stem, n), 0);
    prefs.SetInt("KiemTrang1", 1);
    game::ManagerMenu::typeMode = 0;
    s << "scene GamePlay\nframes 30\n";
    Do(s.str());
  }
};

}  // namespace

int RunEndurance(int battles, uint64_t seed, float frameTime) {
  engine::World world(seed);
  StartGame(world);
  std::ostringstream unused;
  DriverContext ctx{world, unused, frameTime, [&](int n) {
                      for (int i = 0; i < n; ++i) world.Tick(frameTime);
                    }};
  ctx.seed = seed;
  Run run{ctx};
  run.Do("clock 2026-12-26 09:00:00\nframes 10\n");
  run.Report();
  int next = 0;       // the next level of the list
  bool inBattle = false;
  while (run.battles < battles) {
    const int k = run.battles;
    if (!inBattle) {
      // Back on the menu: now and then a day passes.
      if (k % 10 == 9) run.Do("scene Menu\nframes 5\nclock +86400\nframes 5\n");
      if (k % 20 == 10) {
        game::ManagerMenu::typeMode = 1;
        run.Do("set int unlock_survival 1\nset int LevelHero 6\nscene GamePlay\nframes 30\n");
        if (!run.Play("survival")) run.Do("scene Menu\nframes 5\n");
        run.Do("seconds 8\nscene Menu\nframes 5\n");
        game::ManagerMenu::typeMode = 0;
        if (run.battles % 50 == 0) run.Report();
        continue;
      }
      const SoakLevel level = kLevels[next++ % (sizeof kLevels / sizeof kLevels[0])];
      run.LaunchCampaign(level);
      if (k % 7 == 3) {
        // A loss: the hero stands still until the enemies have beaten it and the revive offer runs
        // out.
        run.Do("key down right\nseconds 2\nkey up right\n");
        for (int s = 0; s < 240 && ShownResult().empty(); ++s) run.Do("seconds 0.5\n");
        std::string result = ShownResult();
        run.Count(result.empty() ? "no-end" : result);
        inBattle = false;
        // Every other loss is retried from the loss panel (the next battle), else home.
        if (result == "loss") {
          bool retry = run.losses % 2 == 1;
          run.Do("seconds 1\n");
          run.Exit(retry ? "obj_Btn_Retry" : "obj_Btn_Home");
          inBattle = retry && world.activeScene() == "GamePlay";
        } else {
          run.Do("scene Menu\nframes 5\n");
        }
        if (run.battles % 50 == 0) run.Report();
        continue;
      }
    }
    inBattle = false;
    if (!run.Play("campaign")) {
      run.Do("scene Menu\nframes 5\n");
    } else if (ShownResult() == "win") {
      // After a win: the map, the next level (the next battle), or home, in turn.
      const char* exits[] = {"btnMenu", "btnNext", "btnHome"};
      const char* exit = exits[run.wins % 3];
      run.Do("seconds 3\n");
      run.Exit(exit);
      inBattle = std::string(exit) == "btnNext" && world.activeScene() == "GamePlay";
    } else {
      run.Do("seconds 1\n");
      run.Exit("obj_Btn_Home");
    }
    if (run.battles % 50 == 0) run.Report();
  }
  if (run.battles % 50 != 0) run.Report();
  std::cout << "endurance\tdone\tbattles=" << run.battles << "\twins=" << run.wins << "\tlosses=" << run.losses
            << "\tsurvival=" << run.survival << "\tno-ends=" << run.noEnds << "\terrors=" << run.errors << "\n";
  bool saved = QuitGame(world);
  return run.noEnds == 0 && run.errors == 0 && saved ? 0 : 1;
}

}  // namespace app
