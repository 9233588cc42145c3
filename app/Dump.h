#pragma once
// Text dumps of the running game for the driver, tests and replays.
#include <cstdint>
#include <string>

namespace engine {
class World;
}

namespace app {
/// The object tree: one line per object, indented by depth, with its shown flag and components.
std::string DumpTree(engine::World& world);
/// The fight in a few lines (the `dump battle` command): the battle, the hero, every pooled object
/// out of the pool; outside the battle scene only the scene line.
std::string DumpBattle(engine::World& world);
/// A hash of the object tree (names, shown flags, positions) and the store, for replay checks.
std::string StateHash(engine::World& world);
}  // namespace app
