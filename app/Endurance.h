#pragma once
// The endurance run: many battles in a row in one process, as a long session plays them, to show
// that memory, objects, pools and queues stay flat.
//
//   brawler --headless --endurance N [--seed N] [--data-dir DIR]
//
// The test player plays N battles: the campaign levels whose enemies are built, in turn, each with
// the hero the campaign expects there; now and then a loss (the hero stands still), a retry from the
// loss panel, a survival run; after a win the map, the next level or home; a day passes every ten
// battles. Every 50 battles (and at the end) one line:
//
//   endurance  battles=N  wins=W  losses=L  survival=S  no-ends=E  errors=F  rss_kb=K  objects=O
//              components=C  pooled=P  invokes=I  sequences=Q  service_answers=A  events=V  sounds=U
//
// (pooled: the battle pool at the end of the last battle; events and sounds: what the headless
// recorders keep).
//
// Exit code 0 when every battle ended and every press fired, 1 otherwise, 2 on a bad argument.
#include <cstdint>

namespace app {

/// Plays `battles` battles in this process (the store and the data folder are set up).
int RunEndurance(int battles, uint64_t seed, float frameTime);

}  // namespace app
