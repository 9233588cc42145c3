#pragma once
// Writes the game's store once at the end of every frame in which something saved it, so a save
// after each of hundreds of writes costs one file write.
#include "engine/core/World.h"
#include "engine/storage/Prefs.h"

namespace engine {

struct StoreFlush : System {
  explicit StoreFlush(World&) {}
  void FrameEnd() override { Prefs::Global().FlushIfDirty(); }
  int Order() const override { return 1000; }
};

}  // namespace engine
