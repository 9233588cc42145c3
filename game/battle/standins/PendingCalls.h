#pragma once
// Stand-ins for the battle's calls into operations that are not built yet (the PvP loss, the bonus
// video's lock, the survival stage banner): each logs that it stands in and does nothing else.
#include "engine/core/Log.h"

namespace game {

class ManagerCanvas;
class ManagerWave;

/// The PvP loss of the battle canvas.
inline void LosePvP_StandIn(ManagerCanvas&) { engine::Log::Warning("stand-in: the PvP loss is not built yet"); }
/// The battle canvas's lock of the double-reward video button.
inline void Check_X2_Coin_StandIn(ManagerCanvas&) {
  engine::Log::Warning("stand-in: the double-reward video lock is not built yet");
}
/// The wave director's survival stage banner.
inline void ShowStageSurvival_StandIn(ManagerWave&) {
  engine::Log::Warning("stand-in: the survival stage banner is not built yet");
}

}  // namespace game
