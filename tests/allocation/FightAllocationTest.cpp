// Heap allocations of the frames of a fight, counted by this program's own operator new: a steady
// fight (six enemies and the hero trading blows, nobody dying) allocates nothing, and a kill frame
// little.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "bench/support/CountingNew.h"
#include "bench/support/Fight.h"

namespace {

/// Ten seconds of fighting with a kill every 40 frames, so that every pool and list has grown, then
/// frames until the last marked enemy is dead and its death has played out.
void WarmUp(fight::Fight& f) {
  for (int i = 0; i < 600; ++i) {
    if (i % 40 == 0 && f.KillDone()) f.MarkKill();
    f.Frame();
  }
  for (int i = 0; i < 600 && !f.KillDone(); ++i) f.Frame();
  for (int i = 0; i < 120; ++i) f.Frame();
}

TEST(FightAllocations, SixEnemiesFightingForTenSecondsAllocateNothing) {
  fight::Fight f;
  ASSERT_EQ(f.error(), "");
  WarmUp(f);
  int kills = f.Kills();
  int64_t total = 0;
  int firstAllocating = -1, enemyBlows = 0, heroBlows = 0, fewestAlive = 100;
  for (int frame = 0; frame < 600; ++frame) {
    f.Steer();
    float enemies = f.EnemyHealth(), hero = f.HeroHealth();
    int64_t n = 0;
    {
      alloccount::AllocationCount count;
      f.Tick();
      n = count.count();
    }
    enemyBlows += f.EnemyHealth() < enemies;
    heroBlows += f.HeroHealth() < hero;
    fewestAlive = std::min(fewestAlive, f.Alive());
    f.KeepAlive();
    if (n > 0 && firstAllocating < 0) firstAllocating = frame;
    total += n;
  }
  EXPECT_EQ(total, 0) << "the first frame that allocated: " << firstAllocating;
  // The frames measured were a fight: both sides landed blows, six were alive, nobody died.
  EXPECT_GT(enemyBlows, 20);
  EXPECT_GT(heroBlows, 20);
  EXPECT_GE(fewestAlive, 6);
  EXPECT_EQ(f.Kills(), kills);
}

// A kill frame, on the other hand, allocates a little: the death, the coin and stone drops and the
// kill counters it saves. A frame that also writes the store's file (the writing belongs to the
// store, and leaves the frame with its writer) is counted without what that write allocates.
constexpr int64_t kKillFrameBound = 16;

/// What writing the store's file allocates now (the store holds what the frame just saved).
int64_t StoreWriteAllocations() {
  alloccount::AllocationCount count;
  engine::Prefs::Global().SaveNow();
  return count.count();
}

TEST(FightAllocations, AKillFrameAllocatesLittle) {
  fight::Fight f;
  ASSERT_EQ(f.error(), "");
  WarmUp(f);
  engine::Prefs& store = engine::Prefs::Global();
  int measured = 0;
  int64_t worst = 0;
  for (int attempt = 0; attempt < 8; ++attempt) {
    ASSERT_TRUE(f.MarkKill());
    int kills = f.Kills();
    for (int i = 0; i < 600 && f.Kills() == kills; ++i) {
      f.Steer();
      int writes = store.write_count();
      int64_t n = 0;
      {
        alloccount::AllocationCount count;
        f.Tick();
        n = count.count();
      }
      if (f.Kills() != kills) {
        ++measured;
        if (store.write_count() != writes) n -= StoreWriteAllocations();
        worst = std::max(worst, n);
      }
      f.KeepAlive();
    }
    for (int i = 0; i < 60; ++i) f.Frame();
  }
  EXPECT_EQ(measured, 8);
  EXPECT_LE(worst, kKillFrameBound);
}

}  // namespace
