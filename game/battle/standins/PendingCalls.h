#pragma once
// Stand-ins for the battle's calls into operations that are not built yet (the PvP loss): each logs
// that it stands in and does nothing else.
#include "engine/core/Log.h"

namespace game {

class ManagerCanvas;

/// The PvP loss of the battle canvas.
inline void LosePvP_StandIn(ManagerCanvas&) { engine::Log::Warning("stand-in: the PvP loss is not built yet"); }

}  // namespace game
