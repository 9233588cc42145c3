#pragma once
// The templates of the map-2 enemies' shots for the battle's rings: the straight shots of the drop-in
// fighter and of the shuttle runner, the tail bullets (a volley's and a dropped one) and their burst.
namespace engine {
class World;
}  // namespace engine

namespace content {

/// Registers "Ring/C1_Shot", "Ring/C5_Shot", "Ring/C4_Bullet_Tail", "Ring/C5_Bullet_Tail" and
/// "Ring/EX_Bullet_Tail".
void RegisterMap2ShotTemplates(engine::World& world);

}  // namespace content
