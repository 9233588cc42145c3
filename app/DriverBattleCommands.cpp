// Driver command for watching a fight from a script:
//   dump battle    one line for the battle (scene, wave state, kills, result), one for the hero
//                  (position, facing, health) and one per object out of the pool (tag, position, health)
// Outside the battle scene it prints only the scene line.
#include <cstdio>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/Dump.h"
#include "engine/core/World.h"
#include "game/battle/ManagerCanvas.h"
#include "game/battle/ManagerWave.h"
#include "game/battle/ObjectPooler.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/hero/HeathPlayer.h"
#include "game/hero/Player.h"

namespace app {

namespace {

std::string Format(const char* fmt, float a, float b) {
  char buf[64];
  std::snprintf(buf, sizeof buf, fmt, a, b);
  return buf;
}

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
      out << "\thp=" << Format("%.0f/%.0f", h->heath, h->heathDefault);
    out << "\tdie=" << (hero->isDie ? 1 : 0) << "\n";
  }
  if (game::ObjectPooler* pool = game::ObjectPooler::sharedInstance.get()) {
    for (auto& ref : pool->pooledObjects) {
      if (!ref || !ref->activeInHierarchy()) continue;
      engine::Vec3 p = ref->transform().position();
      out << "pooled\t" << ref->tag << "\t" << Format("@(%.2f,%.2f)", p.x, p.y);
      if (auto* h = ref->GetComponentInChildren<game::HeathEnemy>())
        out << "\thp=" << Format("%.0f/%.0f", h->heathCurent, h->heathDefault);
      out << "\n";
    }
  }
  return out.str();
}

namespace {

const bool registered = [] {
  RegisterCommand("dump battle", [](DriverContext& c, const std::vector<std::string>&) { c.out << DumpBattle(c.world); });
  return true;
}();

}  // namespace

}  // namespace app
