#include "game/battle/results/WinPanel.h"

#include "game/battle/ManagerCanvas.h"
#include "game/battle/standins/PendingCalls.h"

namespace game {

void WinPanel::OnEnable() {
  if (ManagerCanvas::Instance) Check_X2_Coin_StandIn(*ManagerCanvas::Instance);
}

}  // namespace game
