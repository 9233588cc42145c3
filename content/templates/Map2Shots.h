#pragma once
// The templates of the map-2 enemies' shots for the battle's rings: the drop-in fighter's straight
// shot.
namespace engine {
class World;
}  // namespace engine

namespace content {

/// Registers "Ring/C1_Shot".
void RegisterMap2ShotTemplates(engine::World& world);

}  // namespace content
