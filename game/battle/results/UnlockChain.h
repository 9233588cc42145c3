#pragma once
// The campaign unlock chain: "Unlock1", "Unlock2" and "Unlock3" hold the highest playable level of
// Easy, Normal and Hard (1..60). A win of the highest playable level opens the next one; Normal's
// level 16 needs Easy complete, Hard's level 16 needs Normal past 15.
namespace engine {
class Prefs;
}

namespace game {

struct Unlocks {
  int u1 = 1;
  int u2 = 1;
  int u3 = 1;
  bool operator==(const Unlocks&) const = default;
};

/// The unlock values after a win of level number `level` on difficulty `mode` ("Mode" 1..3; any
/// other mode changes nothing).
Unlocks NextUnlocks(Unlocks u, int mode, int level);

/// Applies the chain to the stored keys: reads the three keys, writes (and saves) the ones that
/// change or that the chain rewrites.
void ApplyUnlockChain(engine::Prefs& prefs, int mode, int level);

}  // namespace game
