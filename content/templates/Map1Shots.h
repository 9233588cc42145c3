#pragma once
// The templates of the map-1 enemies' shots and explosions that the battle's effect rings copy:
// "Ring/A5_Shot" (the gunner's shot), "Ring/Ex_Bullet_A5" (its burst) and "Ring/EX_Boom_A6" (the
// bomber's explosion).
namespace engine {
class World;
}

namespace content {

void RegisterMap1ShotTemplates(engine::World& world);

}  // namespace content
