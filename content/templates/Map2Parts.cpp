/*
 * Runs the shared enemy build first, then extends its result with the map-2 mover and anchor
 * points, wiring them to both the returned parts and the enemy script.
 */
#include "content/templates/Map2Parts.h"

#include "game/enemies/common/ManagerStateEnemy.h"
#include "game/enemies/common/MoveTargetPlayer_Map2.h"
#include "game/enemies/map2/EnemyMap2.h"

namespace content {

Map2Parts BuildMap2Parts(engine::GameObject& root, game::EnemyMap2& enemy, const std::string& tag, int typeEnemy,
                         const std::string& controller, engine::RenderColor color) {
  Map2Parts parts;
  // Assigns only the base slice of the struct; `mover2` stays null until the component is added
  // below.
  static_cast<EnemyParts&>(parts) = BuildEnemyParts(root, enemy, tag, typeEnemy, controller, color, false);
  parts.state->indexMap = 2;
  parts.mover2 = root.AddComponent<game::MoveTargetPlayer_Map2>();
  parts.mover2->managerStateEnemy = parts.state;
  parts.mover2->SetEnabled(false);
  enemy.moveTargetPlayer_Map2 = parts.mover2;
  // The anchor pair sits a little lower and leans forward while running.
  enemy.N2 = Child(*parts.body, "N2", {0, 0.4f, 0});
  enemy.N1 = Child(*parts.body, "N1", {0, -0.4f, 0});
  // These hang on `bodyRotate`, not `body`, so heights differ, yet 1.4 - 0.6 keeps the 0.8 gap of
  // N2 and N1.
  enemy.Walk_N2 = Child(*parts.bodyRotate, "Walk_N2", {0, 1.4f, 0});
  enemy.Walk_N1 = Child(*parts.bodyRotate, "Walk_N1", {0, 0.6f, 0});
  enemy.Run_N2 = Child(*parts.bodyRotate, "Run_N2", {0.15f, 1.3f, 0});
  enemy.Run_N1 = Child(*parts.bodyRotate, "Run_N1", {-0.1f, 0.55f, 0});
  return parts;
}

}  // namespace content
