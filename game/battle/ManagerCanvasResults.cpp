// The battle canvas's results: the win state, the coin values and stone drops of the kills, the
// double-reward offer and the PvP countdown. For now only what the rest of the battle relies on: the
// win state is entered once (the hero stops and the result screen shows), and every kill is counted
// (the bonus-coin kills are matched against that count).
#include "game/battle/ManagerCanvas.h"

namespace game {

void ManagerCanvas::WinPanel() {
  if (isLose || isWin) return;
  isWin = true;
  Lock_Player();
  SetShown(objWin, true);
}

void ManagerCanvas::Set_Value_Coin(int amountEnemy) {}

void ManagerCanvas::Spawn_Stone(engine::Vec2 point) { ++count_Die_Enemy; }

void ManagerCanvas::Set_Btn_X2_Coin() {}

engine::Sequence ManagerCanvas::TimeCoolPvP() { co_return; }

}  // namespace game
