// Driver command for watching a fight from a script:
//   dump battle    one line for the battle (scene, wave state, kills, result), one for the hero
//                  (position, facing, health) and one per object out of the pool (tag, position, health)
// Outside the battle scene it prints only the scene line.
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "app/Driver.h"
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

const bool registered = [] {
  RegisterCommand("dump battle", [](DriverContext& c, const std::vector<std::string>&) {
    c.out << "battle\tscene=" << c.world.activeScene();
    game::ManagerWave* wave = game::ManagerWave::Instance.get();
    game::ManagerCanvas* canvas = game::ManagerCanvas::Instance.get();
    if (c.world.activeScene() != "GamePlay" || !wave || !canvas) {
      c.out << "\n";
      return;
    }
    c.out << "\twave=" << wave->wave << "\tenemies=" << wave->amount_Enemy << "\tsent=" << wave->spawnedCount()
          << "\tkills=" << canvas->count_Die_Enemy << "\twin=" << (canvas->isWin ? 1 : 0)
          << "\tlose=" << (canvas->isLose ? 1 : 0) << "\tvictory=" << (wave->victoryDeclared() ? 1 : 0) << "\n";
    if (game::Player* hero = game::Player::Instance.get()) {
      engine::Vec3 p = hero->transform().position();
      c.out << "hero\t" << Format("@(%.2f,%.2f)", p.x, p.y) << "\t" << (hero->FacesRight() ? "right" : "left");
      if (game::HeathPlayer* h = hero->heathPlayer.get())
        c.out << "\thp=" << Format("%.0f/%.0f", h->heath, h->heathDefault);
      c.out << "\tdie=" << (hero->isDie ? 1 : 0) << "\n";
    }
    if (game::ObjectPooler* pool = game::ObjectPooler::sharedInstance.get()) {
      for (auto& ref : pool->pooledObjects) {
        if (!ref || !ref->activeInHierarchy()) continue;
        engine::Vec3 p = ref->transform().position();
        c.out << "pooled\t" << ref->tag << "\t" << Format("@(%.2f,%.2f)", p.x, p.y);
        if (auto* h = ref->GetComponentInChildren<game::HeathEnemy>())
          c.out << "\thp=" << Format("%.0f/%.0f", h->heathCurent, h->heathDefault);
        c.out << "\n";
      }
    }
  });
  return true;
}();

}  // namespace

}  // namespace app
