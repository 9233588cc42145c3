/*
 * Turns clip events into actions on the current opponent or the battle canvas. Two bodies are
 * written out; the rest are generated from the header's event lists, so one list entry yields the
 * declaration, registration and body together.
 */
#include "game/hero/SetKeyHeroPVP.h"

#include "game/battle/ManagerCanvas.h"
#include "game/hero/Player_PVP.h"

namespace game {

void SetKeyHeroPVP::AllHero_SetAppear() {
  Player_PVP* p = Player_PVP::Instance.get();
  if (!p) return;
  if (p->allAnim) p->allAnim->SetTrigger("Idle");
  if (p->arrow) p->arrow->SetActive(true);
}

void SetKeyHeroPVP::AllHeroDie() {
  if (ManagerCanvas::Instance) ManagerCanvas::Instance->WinPvP();
}

// An unset field makes the event a no-op. For example, `Hero1_DisBoxAt1` becomes
// `p->boxAtk1_hr1->SetActive(false)`.
#define GAME_PVP_SHOW(name, field, shown)                          \
  void SetKeyHeroPVP::name() {                                     \
    if (Player_PVP* p = Player_PVP::Instance.get(); p && p->field) \
      p->field->SetActive(shown);                                  \
  }
GAME_PVP_SHOW_EVENTS(GAME_PVP_SHOW)
#undef GAME_PVP_SHOW

#define GAME_PVP_CALL(name, op) \
  void SetKeyHeroPVP::name() {  \
    if (Player_PVP* p = Player_PVP::Instance.get()) p->op(); \
  }
GAME_PVP_CALL_EVENTS(GAME_PVP_CALL)
#undef GAME_PVP_CALL

}  // namespace game
