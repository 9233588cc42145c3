/*
 * Works out the unlock values after a win and stores them. NextUnlocks works on a copy and touches
 * no storage; ApplyUnlockChain reads the keys, calls it and writes back by comparing before with
 * after.
 */
#include "game/battle/results/UnlockChain.h"

#include "engine/storage/Prefs.h"

namespace game {

namespace {

/// Winning on Easy while Normal stands at 15 opens Normal's 16th level.
void CrossToNormal(Unlocks& u) {
  if (u.u2 == 15) u.u2 = 16;
}
/// The same from Normal to Hard.
void CrossToHard(Unlocks& u) {
  if (u.u3 == 15) u.u3 = 16;
}

}  // namespace

Unlocks NextUnlocks(Unlocks u, int mode, int level) {
  const int L = level;
  switch (mode) {
    case 1:
      // With Easy complete, a win on any Easy level still runs the crossing, so Normal waiting at
      // 15 moves to 16.
      if (u.u1 >= 60) {
        u.u1 = 60;
        CrossToNormal(u);
      } else if (L == u.u1) {
        u.u1 += 1;
        // Winning level 59 with u1 at 59 gives 60, and the same win can open Normal's 16.
        if (u.u1 == 60) CrossToNormal(u);
      }
      break;
    case 2:
      if (u.u2 >= 60) {
        u.u2 = 60;
        CrossToHard(u);
      } else if (L != 15) {
        if (L == u.u2) {
          u.u2 += 1;
          CrossToHard(u);
        }
      } else if (u.u1 == 60) {
        if (L == u.u2) u.u2 = 16;
        CrossToHard(u);
      }
      break;
    case 3:
      if (u.u3 >= 60) {
        u.u3 = 60;
      } else if (L != 15) {
        if (L == u.u3) u.u3 += 1;
      } else if (L == u.u3 && u.u2 == 45) {
        u.u3 = 16;
      }
      break;
    default:
      break;
  }
  return u;
}

void ApplyUnlockChain(engine::Prefs& prefs, int mode, int level) {
  Unlocks before{prefs.GetInt("Unlock1"), prefs.GetInt("Unlock2"), prefs.GetInt("Unlock3")};
  Unlocks after = NextUnlocks(before, mode, level);
  // The arrays run in parallel, so index 1 is Normal in each of them.
  const char* keys[] = {"Unlock1", "Unlock2", "Unlock3"};
  const int was[] = {before.u1, before.u2, before.u3};
  const int now[] = {after.u1, after.u2, after.u3};
  // The ">= 60" cases rewrite 60 even when it stood there already.
  const bool rewrite[] = {mode == 1 && before.u1 >= 60, mode == 2 && before.u2 >= 60,
                          mode == 3 && before.u3 >= 60};
  for (int i = 0; i < 3; ++i) {
    if (now[i] == was[i] && !rewrite[i]) continue;
    prefs.SetInt(keys[i], now[i]);
    prefs.Save();
  }
}

}  // namespace game
