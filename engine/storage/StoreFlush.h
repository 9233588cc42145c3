#pragma once
// The game store's frame hooks: at the end of every frame in which something saved it, the store is
// snapshot once (its writer thread writes it), and a scene load writes it at once and waits.
#include "engine/core/World.h"
#include "engine/storage/Prefs.h"

namespace engine {

struct StoreFlush : System {
  explicit StoreFlush(World&) {}
  void FrameEnd() override { Prefs::Global().FlushIfDirty(); }
  void SceneLoaded(const std::string&) override { Prefs::Global().SaveNow(); }
  int Order() const override { return 1000; }
};

}  // namespace engine
