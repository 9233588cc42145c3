// The battle canvas's results: the win state and its payout, the loss panel, the reveal of the
// reward rows, the rating popup and the exits of the battle scene.
#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/battle/GameController.h"
#include "game/battle/ManagerCanvas.h"
#include "game/battle/ManagerWave.h"
#include "game/battle/results/ClockTimeGamePlay.h"
#include "game/battle/results/ResultRules.h"
#include "game/battle/results/UnlockChain.h"
#include "game/enemies/standins/LoginMobilePlayfab.h"
#include "game/hero/Player.h"
#include "game/menu/LoadRankPvP.h"
#include "game/menu/ManagerMenu.h"
#include "game/menu/SavedKeys.h"
#include "game/services/AdmobScript.h"
#include "game/services/MusicManager.h"
#include "game/services/TrackingManager.h"
#include "game/services/standins/FBManagerEvent.h"

namespace game {

namespace {

engine::Prefs& Store() { return PlayerPrefs(); }

/// Plays a state of a HUD animator when it has one of that name.
void PlayState(const engine::Ref<engine::Animator>& anim, std::string_view state) {
  if (anim && anim->controller() && anim->controller()->FindState(state) >= 0) anim->Play(state);
}

/// A reward text sits two levels below its row.
engine::GameObject* RowOf(const TextRef& text) {
  if (!text) return nullptr;
  engine::GameObject* parent = text->gameObject().parent();
  return parent ? parent->parent() : nullptr;
}
/// A zero row is hidden through its text's parent; the row itself stays in its holding place.
void HideRowText(const TextRef& text) {
  if (text && text->gameObject().parent()) text->gameObject().parent()->SetActive(false);
}
void AddRow(std::vector<ObjRef>& list, const TextRef& text) {
  if (engine::GameObject* row = RowOf(text)) list.push_back(row);
}

int SecGame() {
  return ClockTimeGamePlay::clockTimeGamePlay ? ClockTimeGamePlay::clockTimeGamePlay->SecGame() : 0;
}
int IndexLevel() { return ManagerWave::Instance ? ManagerWave::Instance->indexLevel : 0; }

/// The two sub-objects of the win panel's child 1 (hidden by the survival result).
void HideWinDetails(const ObjRef& objWin) {
  if (!objWin || objWin->children().size() < 2) return;
  for (auto& sub : objWin->children()[1]->children()) sub->SetActive(false);
}

void Popup(const std::string& pause, const std::string& revive, const std::string& lose,
           const std::string& win) {
  if (TrackingManager::instance)
    TrackingManager::instance->EVENT_WIN_LOSE_REVIVE_PAUSE_POPUP(pause, revive, lose, win);
}

}  // namespace

// ---------------- the win state ----------------

void ManagerCanvas::WinPanel() {
  if (isLose) return;
  // A campaign hero who fell before the last enemy did (a bomb still in the air, a blast) has lost:
  // its offer and loss run on; a win here would wait for a victory pose that never comes.
  if (ManagerMenu::typeMode == 0 && Player::Instance && Player::Instance->isDie) return;
  if (GameController* gc = GameController::Instance.get()) {
    PlayState(gc->rankIngameSurvival, "RankOff");
    PlayState(gc->controlUI, "OffUI");
  }
  Player* hero = Player::Instance.get();
  if (ManagerMenu::typeMode == 0 && hero) {
    SetShown(hero->arrow, false);
    if (hero->animPlayer) hero->animPlayer->SetInteger("WinAnim", 1);
    if (hero->rb) hero->rb->SetVelocity({0, 0});
  }
  if (isWin) return;
  isWin = true;
  if (ManagerMenu::typeMode == 0) {
    Get_Data_CheckStar();
    // The win is decided: the whole payout is committed now, the reveal only shows it.
    PayWin();
    engine::Prefs& prefs = Store();
    const int level = IndexLevel();
    const char* rate = prefs.GetInt("Rate5") == 0 && level == 4    ? "Rate5"
                       : prefs.GetInt("Rate10") == 0 && level == 9 ? "Rate10"
                                                                   : nullptr;
    if (rate) {
      Invoke("PopUp_Rate", 2);
      prefs.SetInt(rate, 1);
      prefs.Save();
    } else {
      StartSequence(DellayAnimWin());
    }
  } else if (ManagerMenu::typeMode == 1) {
    // The survival result runs the game again, also when it ends the revive offer.
    engine::Time::Release(kReviveHold);
    engine::Time::SetTimeScale(1);
    PayWin();
    StartSequence(DellayAnimWin());
  }
}

engine::Sequence ManagerCanvas::DellayAnimWin() {
  if (ManagerMenu::typeMode == 0) {
    co_await engine::WaitUntil{[] {
      Player* hero = Player::Instance.get();
      // Without the hero's animator there is no pose to wait for.
      return !hero || !hero->animPlayer || hero->animPlayer->GetInteger("WinAnim") == 2;
    }};
    Delay_Ads_WinPanel();
  }
  co_await engine::WaitSeconds{1};
  DelayWin();
}

void ManagerCanvas::Delay_Ads_WinPanel() {
  if (AdmobScript::Instance) AdmobScript::Instance->ShowInter();
}

void ManagerCanvas::PopUp_Rate() { RateGame(1); }

void ManagerCanvas::RateGame(int type) { SetShown(obj_RatingGame, type == 1); }

void ManagerCanvas::Exit_Rate() {
  RateGame(0);
  Invoke("DelayWin", 0.5f);
}

void ManagerCanvas::Ok_RateGame() {
  RateGame(0);
  if (FBManagerEvent::Instance) FBManagerEvent::Instance->Rate();
  Invoke("DelayWin", 0.5f);
}

// ---------------- the payout ----------------

void ManagerCanvas::PayWin() {
  if (paid_) return;
  paid_ = true;
  engine::Prefs& prefs = Store();
  const bool campaign = ManagerMenu::typeMode == 0;
  if (prefs.GetInt("namehero") == 0) prefs.SetInt("namehero", 1);
  if (ManagerMenu::typeMode == 1) PaySurvival();
  Set_Exp(static_cast<float>(amountExp));

  Player* hero = Player::Instance.get();
  paidDropCoins_ = hero ? hero->amount_Drop_InGame : 0;
  if (amountStamina != 0) prefs.SetInt("Stamina", prefs.GetInt("Stamina") + amountStamina);
  paidTotalCoins_ = paidDropCoins_ + amountCoin;

  // The bonus-video offers, kept for the video's payment.
  engine::Random& random = engine::Random::Current();
  offerX2Survival = SurvivalBonusOffer(paidTotalCoins_, random);
  offerX2Campain = CampaignBonusOffer(amountDola, random);

  TrackingManager::CalculateGem(amountDola);
  Set_Text_Coin(1, paidTotalCoins_, true);
  if (campaign) {
    ApplyUnlockChain(prefs, prefs.GetInt("Mode"), IndexLevel() + 1);
    PayGifts();
  }
  prefs.Save();
}

void ManagerCanvas::DelayWin() {
  engine::Prefs& prefs = Store();
  const bool campaign = ManagerMenu::typeMode == 0;
  Lock_Player();
  PayWin();  // already committed when the win was decided; a call from elsewhere pays here
  list_Item_Win.clear();
  sec = static_cast<float>(SecGame());
  // Everything from here on is shown once per battle.
  if (oneExp) return;
  oneExp = true;
  if (ManagerMenu::typeMode == 1) SurvivalSummary();

  Player* hero = Player::Instance.get();
  const int dropCoins = hero ? hero->amount_Drop_InGame : 0;
  const int luc = hero ? hero->amount_Drop_Luc_TamGiac : 0;
  const int lam = hero ? hero->amount_Drop_Lam_TamGiac : 0;

  // Stamina.
  if (amountStamina != 0) {
    AddRow(list_Item_Win, stamina_Text);
  } else {
    HideRowText(stamina_Text);
  }
  SetLabel(stamina_Text, std::to_string(amountStamina));

  // Coins: the ones picked up and the star rewards. Coins picked up after the payout (still
  // flying when the win was decided) are credited now.
  const int late = dropCoins - paidDropCoins_;
  const int total = paidTotalCoins_ + std::max(late, 0);
  if (total != 0) {
    AddRow(list_Item_Win, coin_Text);
  } else {
    HideRowText(coin_Text);
    HideRowText(coin_Text_Lose);
  }
  SetLabel(coin_Text, std::to_string(total));
  SetLabel(coin_Text_Lose, std::to_string(dropCoins));
  coinWon = total;

  SetLabel(txtX2CoinSurvival, std::to_string(offerX2Survival));
  if (btnX2Surival) btnX2Surival->SetInteractable(total > 0);
  const std::string offer = "+" + std::to_string(offerX2Campain);
  SetLabel(text_Amount_X2_Coin_Video, offer);
  SetLabel(text_Amount_X2_Coin_Video_Lock, offer);

  // Gems: a zero row hides the row object itself.
  if (amountDola != 0) {
    AddRow(list_Item_Win, dola_Text);
  } else if (engine::GameObject* row = RowOf(dola_Text)) {
    row->SetActive(false);
  }
  SetLabel(dola_Text, std::to_string(amountDola));

  // Stones: credited when they were picked up.
  for (auto [count, win, lose] : {std::tuple{luc, &luc_TamGiac_Text, &luc_TamGiac_Text_Lose},
                                  std::tuple{lam, &lam_TamGiac_Text, &lam_TamGiac_Text_Lose}}) {
    if (count != 0) {
      AddRow(list_Item_Win, *win);
    } else {
      HideRowText(*win);
      HideRowText(*lose);
    }
    SetLabel(*win, std::to_string(count));
    SetLabel(*lose, std::to_string(count));
  }

  if (campaign) {
    const int level = IndexLevel();
    if (level >= 0 && level < static_cast<int>(dInfoComplete.Level.size())) {
      const auto& texts = dInfoComplete.Level[level];
      SetLabel(text_Star1, texts.c1);
      SetLabel(text_Star2, texts.c2);
      SetLabel(text_Star3, texts.c3);
    }
  }

  if (amountExp != 0) {
    AddRow(list_Item_Win, exp_Text);
  } else {
    HideRowText(exp_Text);
  }
  SetLabel(exp_Text, std::to_string(amountExp));

  if (late > 0) {
    Set_Text_Coin(1, late, true);
    prefs.Save();
  } else {
    Set_Text_Coin(0, 0, false);
  }
  if (ClockTimeGamePlay::clockTimeGamePlay) ClockTimeGamePlay::clockTimeGamePlay->isPause = true;
  if (MusicManager::Instance) {
    MusicManager::Instance->Bg_Map1(0);
    MusicManager::Instance->Victory();
  }
  if (campaign) {
    if (TrackingManager::instance)
      TrackingManager::instance->EVENT_LEVELS_CAMPAGIN(ManagerMenu::typeMode, IndexLevel() + 1, false, false,
                                                       true, false);
    Set_Gift_Item();
  }
  SetShown(objWin, true);
  Show_Item_Win(true);
}

void ManagerCanvas::PaySurvival() {
  engine::Prefs& prefs = Store();
  ManagerWave* wave = ManagerWave::Instance.get();
  const int kills = wave ? wave->numberKillEnemy : 0;
  const int waves = wave ? wave->wave_Survival : 0;
  if (kills >= 1 && LoginMobilePlayfab::Instance) LoginMobilePlayfab::Instance->SetStatistics();
  AddSurvivalWaveRewards(reward_survival, waves, amountCoin, amountDola);
  StoreSurvivalBests(prefs, amountCoin, amountDola, SecGame(), waves);
}

void ManagerCanvas::SurvivalSummary() {
  engine::Prefs& prefs = Store();
  ManagerWave* wave = ManagerWave::Instance.get();
  const int kills = wave ? wave->numberKillEnemy : 0;
  const int stage = wave ? wave->numberStage : 0;
  const int waves = wave ? wave->wave_Survival : 0;
  HideWinDetails(objWin);
  for (const TextRef* t : {&text_Star1, &text_Star2, &text_Star3})
    if (*t) (*t)->gameObject().SetActive(false);
  SetShown(btnHome, false);
  SetShown(btnNext, false);
  SetShown(btnX2Campain, false);
  SetLabel(txtStageSr, std::to_string(stage));
  SetLabel(txtKillEneSr, std::to_string(kills));
  SetLabel(txtTimeSr, std::to_string(static_cast<int>(sec)));
  SetShown(inforSurvival, true);
  if (TrackingManager::instance)
    TrackingManager::instance->EVENT_LEVELS_SURVIVAL(0, 0, std::max(stage, 1), 0);
  SetLabel(text_Star1, "<color=red>BEST WAVE</color> : " + std::to_string(prefs.GetInt("beststagesurvival")));
  SetLabel(text_Star2, "WAVE : " + std::to_string(waves));
  SetLabel(text_Star3, "TIME : " + std::to_string(SecGame()) + " seconds");
}

// ---------------- the loss panel ----------------

void ManagerCanvas::Set_Lose_Panel() {
  // One loss per battle, and none after a win.
  if (isWin || isLose) return;
  isLose = true;
  list_Item_Win.clear();
  engine::Prefs& prefs = Store();
  Player* hero = Player::Instance.get();
  const std::pair<int, const TextRef*> rows[] = {
      {hero ? hero->amount_Drop_InGame : 0, &coin_Text_Lose},
      {hero ? hero->amount_Drop_Luc_TamGiac : 0, &luc_TamGiac_Text_Lose},
      {hero ? hero->amount_Drop_Lam_TamGiac : 0, &lam_TamGiac_Text_Lose}};
  for (auto [count, text] : rows) {
    if (count != 0) {
      AddRow(list_Item_Win, *text);
    } else {
      HideRowText(*text);
    }
    SetLabel(*text, std::to_string(count));
  }
  if (!dControlData.ignoreTutorial && prefs.GetInt("Tutorial3") == 0) {
    engine::Transform* layer = trans_N_Tutorial ? &trans_N_Tutorial->transform() : nullptr;
    if (layer) {
      if (obj_Btn_Retry) obj_Btn_Retry->transform().SetParent(layer);
      if (obj_Btn_Home) obj_Btn_Home->transform().SetParent(layer);
    }
    SetShown(obj_T_PointMove, true);
    prefs.SetInt("Tutorial3", 5);
    prefs.Save();
  }
  Show_Item_Win(false);
  SetShown(objLosePanel, true);
  if (TrackingManager::instance)
    TrackingManager::instance->EVENT_LEVELS_CAMPAGIN(ManagerMenu::typeMode, IndexLevel() + 1, false, true,
                                                     false, false);
}

// ---------------- the reveal ----------------

void ManagerCanvas::Show_Item_Win(bool win) { StartSequence(Show_Item_WinRun()); }

engine::Sequence ManagerCanvas::Show_Item_WinRun() {
  const ObjRef& shown = isWin ? trans_Show : trans_Show_Lose;
  if (shown && contain_List) {
    auto& children = shown->children();
    for (size_t i = children.size(); i-- > 0;) children[i]->transform().SetParent(&contain_List->transform());
  }
  if (shown)
    for (auto& row : list_Item_Win)
      if (row) row->transform().SetParent(&shown->transform());
  SetShown(trans_Show, true);
  SetShown(trans_Show_Lose, true);
  co_await engine::WaitRealtime{1};
  DellayCacuExp();
}

void ManagerCanvas::BtnRankPanel() {
  if (LoginMobilePlayfab::Instance) LoginMobilePlayfab::Instance->ShowLeaderboard();
  HideWinDetails(objWin);
  SetShown(inforSurvival, false);
  SetShown(trans_Show, false);
  SetShown(charResult, false);
  SetShown(leaderBoardRank, true);
}

// ---------------- the exits ----------------

bool ManagerCanvas::Leave(const ExitPlan& plan) {
  // The panel's exits act once: every press after the first (in the same frame, or before the next
  // scene has loaded) does nothing.
  if (leaving_) return false;
  leaving_ = true;
  engine::Prefs& prefs = Store();
  if (MusicManager::Instance) MusicManager::Instance->Click();
  if (plan.spendStamina) {
    prefs.SetInt("Stamina", prefs.GetInt("Stamina") - 5);
    prefs.Save();
  }
  if (plan.nextLevel) {
    prefs.SetInt("LevelChoose", prefs.GetInt("LevelChoose") + 1);
    prefs.Save();
  }
  if (plan.saveDir) {
    prefs.SetInt("SaveDir", *plan.saveDir);
    prefs.Save();
  }
  if (plan.pvpPanel) LoadRankPvP::statePvP = 1;
  // A freeze of this scene (the pause, the revive offer) must not outlive it: the clock stays as it
  // stands until the next scene sets it, as that scene expects.
  if (engine::Time::timeScale() == 0) {
    engine::Time::SetTimeScale(0);
    engine::Time::ReleaseAll();
  }
  world().LoadScene(plan.scene);
  return true;
}

namespace {
ExitPlan Plan(Exit exit) {
  engine::Prefs& prefs = PlayerPrefs();
  int mode = prefs.GetInt("Mode");
  int unlocked = mode >= 1 && mode <= 3 ? prefs.GetInt("Unlock" + std::to_string(mode)) : 0;
  return PlanExit(exit, ManagerMenu::typeMode, prefs.GetInt("Stamina"), prefs.GetInt("LevelChoose"),
                  unlocked);
}
}  // namespace

void ManagerCanvas::BtnRetry() {
  if (!Leave(Plan(Exit::BtnRetry))) return;
  if (IsShown(objPause)) {
    Popup("click_replay", "", "", "");
  } else if (IsShown(objLosePanel)) {
    Popup("", "", "click_play_again", "");
  }
}

void ManagerCanvas::NextLevel() {
  if (leaving_) return;
  SetShown(obj_Lock_Panel, true);
  // A duel's result names this button "TRY AGAIN": a rematch, which neither spends stamina nor moves
  // the campaign's level on.
  if (ManagerMenu::typeMode == 2) {
    Leave(Plan(Exit::BtnRetry));
    return;
  }
  Leave(Plan(Exit::NextLevel));
}

void ManagerCanvas::Btn_Menu() {
  if (!Leave(Plan(Exit::Btn_Menu))) return;
  Popup("", "", "", "click_next_level");
}

void ManagerCanvas::Btn_Start() {
  if (!Leave(Plan(Exit::Btn_Start))) return;
  if (IsShown(objPause)) {
    Popup("click_home", "", "", "");
  } else if (IsShown(objLosePanel)) {
    Popup("", "", "click_home", "");
  } else if (IsShown(objWin)) {
    Popup("", "", "", "click_home");
  }
}

void ManagerCanvas::Btn_ReLoad() { Leave(Plan(Exit::Btn_ReLoad)); }

void ManagerCanvas::Btn_Upgrade() {
  if (!Leave(Plan(Exit::Btn_Upgrade))) return;
  if (IsShown(objLosePanel)) Popup("", "", "click_upgrade", "");
}

engine::Sequence ManagerCanvas::Delay_Ads() {
  co_await engine::WaitRealtime{0.1f};
  Store().SetInt("SaveDir", 1);
  Store().Save();
  world().LoadScene("FadeMenu");
}

}  // namespace game
