// The battle canvas's PvP duel: the countdown that holds the opponent, and the one result of the
// fight (the hero's fall or the opponent's death, whichever comes first), which charges or pays the
// gem bet and moves the Elo rating and the win rating once.
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/storage/Prefs.h"
#include "game/battle/ManagerCanvas.h"
#include "game/battle/results/EloRating.h"
#include "game/hero/Player.h"
#include "game/hero/Player_PVP.h"
#include "game/menu/LoadRankPvP.h"
#include "game/menu/ManagerMenu.h"
#include "game/services/AdmobScript.h"
#include "game/services/MusicManager.h"
#include "game/services/TrackingManager.h"

namespace game {

namespace {

engine::Text* TextOfChild(const ObjRef& obj, int index) {
  if (!obj || static_cast<int>(obj->children().size()) <= index) return nullptr;
  return obj->children()[index]->GetComponent<engine::Text>();
}

}  // namespace

engine::Sequence ManagerCanvas::TimeCoolPvP() {
  engine::Text* text = TextOfChild(panelTimeCoolPvP, 0);
  auto say = [text](const char* s) {
    if (text) text->SetText(s);
  };
  co_await engine::WaitSeconds{2.5f};
  say("Ready");
  SetShown(panelTimeCoolPvP, true);
  co_await engine::WaitSeconds{0.5f};
  if (MusicManager::Instance) MusicManager::Instance->SoundCoolDownPvP();
  say("3");
  co_await engine::WaitSeconds{1};
  say("2");
  co_await engine::WaitSeconds{1};
  say("1");
  co_await engine::WaitSeconds{1};
  say("Fight");
  co_await engine::WaitSeconds{0.5f};
  SetShown(panelTimeCoolPvP, false);
  if (Player_PVP::Instance && player) Player_PVP::Instance->targetAtk = player;
}

void ManagerCanvas::SettlePvP(bool win) {
  // One result per fight: whichever comes first settles the bet and the rating.
  if (pvpSettled) return;
  pvpSettled = true;
  TrackingManager* tracking = TrackingManager::instance.get();
  if (tracking) tracking->PostEvent_String(win ? "PvP_Win" : "PvP_Lose");
  if (MusicManager::Instance) {
    if (win) MusicManager::Instance->SoundWinPvP();
    else MusicManager::Instance->SoundLosePvP();
  }
  const int bet = ManagerMenu::betGem;
  TrackingManager::CalculateGem(win ? bet : -bet);

  engine::Prefs& prefs = engine::Prefs::Global();
  EloOutcome o = RateFight(prefs.GetInt("elo"), LoadRankPvP::elo_Ene, prefs.GetFloat("winrating"), win);
  landmark = o.k;
  prefs.SetInt("elo", o.elo);
  prefs.SetFloat("winrating", o.winrating);
  prefs.Save();

  if (!win) SetShown(titlePanelResult, false);
  SetLabel(text_Star1, "Gem");
  SetLabel(text_Star2, "Elo");
  SetLabel(text_Star3, "WINRATING");
  SetLabel(txtGemPvP, std::string(win ? "<color=green>:+" : "<color=red>:-") + std::to_string(bet) + " </color>");
  SetLabel(txtEloPvP, ":" + std::to_string(o.elo));
  SetLabel(txtWinratingPvP, ":" + engine::FormatGeneral(engine::Mathf::RoundHalfEven(o.winrating, 2)) + "%");
  for (const TextRef* t : {&txtGemPvP, &txtEloPvP, &txtWinratingPvP})
    if (*t) (*t)->gameObject().SetActive(true);
  if (objWin && objWin->children().size() >= 2) {
    engine::GameObject* second = objWin->children()[1].get();
    if (second->children().size() >= 2) second->children()[1]->SetActive(false);
  }
  SetShown(btnX2Campain, false);
  SetShown(btnHome, false);
  SetShown(infoPvP, true);
  if (win)
    if (engine::Text* next = TextOfChild(btnNext, 0)) next->SetText("TRY AGAIN");
  SetShown(objWin, true);
  // The double-reward button is hidden in a duel: so is the lock over it that the panel's opening set.
  SetShown(lockX2Coin, false);
  if (win && AdmobScript::Instance) AdmobScript::Instance->ShowInter();
}

void ManagerCanvas::LosePvP() { SettlePvP(false); }

void ManagerCanvas::WinPvP() { SettlePvP(true); }

}  // namespace game
