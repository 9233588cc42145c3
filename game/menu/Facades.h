#pragma once
// Calls into the persistent facades from the menu: each does nothing while its facade is absent (a
// scene started without it), as the facades' callers expect.
#include <utility>

#include "game/services/MusicManager.h"
#include "game/services/TrackingManager.h"

namespace game {

/// Plays a sound operation of the audio facade.
template <class... P, class... A>
void Sound(void (MusicManager::*op)(P...), A&&... args) {
  if (MusicManager* m = MusicManager::Instance.get()) (m->*op)(std::forward<A>(args)...);
}

/// Sends an event through the analytics facade.
template <class... P, class... A>
void Track(void (TrackingManager::*op)(P...), A&&... args) {
  if (TrackingManager* t = TrackingManager::instance.get()) (t->*op)(std::forward<A>(args)...);
}

}  // namespace game
