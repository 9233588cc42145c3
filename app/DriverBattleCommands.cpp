// Driver commands for watching and staging a fight from a script:
//   dump battle    one line for the battle (scene, wave state, kills, result), one for the hero
//                  (position, facing, health) and one per object out of the pool (tag, position, health)
// Outside the battle scene it prints only the scene line.
//   send TYPE [LEVEL]  one more enemy of type TYPE (1..10) of the level's map, sent from the pool as
//                  the wave director sends it (at enemy level LEVEL, default 1, the row it picks) and
//                  counted among the level's enemies: for pictures and checks of a given enemy
#include <algorithm>
#include <stdexcept>
#include <cstdio>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/Dump.h"
#include "engine/core/World.h"
#include "game/battle/GameController.h"
#include "game/battle/ManagerCanvas.h"
#include "game/battle/ManagerWave.h"
#include "game/battle/ObjectPooler.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/hero/HeathPlayer.h"
#include "game/hero/Player.h"
#include "game/hero/Player_PVP.h"

namespace app {

namespace {

std::string Format(const char* fmt, float a, float b) {
  char buf[64];
  std::snprintf(buf, sizeof buf, fmt, a, b);
  return buf;
}

/// Health as the bars show it: a blow may take it below zero, the bar stops at empty.
std::string Health(float current, float full) { return Format("%.0f/%.0f", std::max(0.f, current), full); }

}  // namespace

std::string DumpBattle(engine::World& world) {
  std::ostringstream out;
  out << "battle\tscene=" << world.activeScene();
  game::ManagerWave* wave = game::ManagerWave::Instance.get();
  game::ManagerCanvas* canvas = game::ManagerCanvas::Instance.get();
  if (world.activeScene() != "GamePlay" || !wave || !canvas) {
    out << "\n";
    return out.str();
  }
  out << "\twave=" << wave->wave << "\tenemies=" << wave->amount_Enemy << "\tsent=" << wave->spawnedCount()
      << "\tkills=" << canvas->count_Die_Enemy << "\twin=" << (canvas->isWin ? 1 : 0)
      << "\tlose=" << (canvas->isLose ? 1 : 0) << "\tvictory=" << (wave->victoryDeclared() ? 1 : 0) << "\n";
  if (game::Player* hero = game::Player::Instance.get()) {
    engine::Vec3 p = hero->transform().position();
    out << "hero\t" << Format("@(%.2f,%.2f)", p.x, p.y) << "\t" << (hero->FacesRight() ? "right" : "left");
    if (game::HeathPlayer* h = hero->heathPlayer.get())
      out << "\thp=" << Health(h->heath, h->heathDefault);
    out << "\tdie=" << (hero->isDie ? 1 : 0) << "\n";
  }
  if (game::Player_PVP* opponent = game::Player_PVP::Instance.get()) {
    engine::Vec3 p = opponent->transform().position();
    game::GameController* gc = game::GameController::Instance.get();
    out << "opponent	" << Format("@(%.2f,%.2f)", p.x, p.y) << "	family=" << opponent->typeEnemy_AI;
    if (gc) out << "	hp=" << Health(gc->currentHealth_PvP, gc->maxHealth_PvP);
    out << "	die=" << (opponent->dead() ? 1 : 0) << "	pvpResult=" << (canvas->pvpSettled ? 1 : 0) << "\n";
  }
  if (game::ObjectPooler* pool = game::ObjectPooler::sharedInstance.get()) {
    for (auto& ref : pool->pooledObjects) {
      if (!ref || !ref->activeInHierarchy()) continue;
      engine::Vec3 p = ref->transform().position();
      out << "pooled\t" << ref->tag << "\t" << Format("@(%.2f,%.2f)", p.x, p.y);
      if (auto* h = ref->GetComponentInChildren<game::HeathEnemy>())
        out << "\thp=" << Health(h->heathCurent, h->heathDefault);
      out << "\n";
    }
  }
  return out.str();
}

namespace {

const bool registered = [] {
  RegisterCommand("dump battle", [](DriverContext& c, const std::vector<std::string>&) { c.out << DumpBattle(c.world); });
  RegisterCommand("send", [](DriverContext& c, const std::vector<std::string>& a) {
    if (a.empty() || a.size() > 2) throw ScriptError("usage: send TYPE [LEVEL]");
    game::ManagerWave* wave = game::ManagerWave::Instance.get();
    if (c.world.activeScene() != "GamePlay" || !wave) throw ScriptError("send needs the battle scene");
    int type = 0, level = 1;
    try {
      type = std::stoi(a[0]);
      level = a.size() > 1 ? std::stoi(a[1]) : 1;
    } catch (const std::exception&) {
      throw ScriptError("send: TYPE and LEVEL are whole numbers");
    }
    if (type < 1 || type > 10 || level < 1) throw ScriptError("send: TYPE is 1..10 and LEVEL at least 1");
    if (!wave->SpawnEnemy(type, wave->spawn.get(), level, level))
      throw ScriptError("send: the pool gave no enemy of type " + a[0]);
    wave->amount_Enemy += 1;
  });
  return true;
}();

}  // namespace

}  // namespace app
