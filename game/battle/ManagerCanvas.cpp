/*
 * Sets up a battle and then serves its canvas: coins, experience, level-ups, combos, pause, weapon
 * buttons and the hand-over to the camera. OnCreate clears old time freezes, then OnStart runs
 * InitData, which spawns the fighters for the mode and loads the skill-tree bonuses that later
 * coin and experience gains use. Progress lives in the stored preferences, so methods such as
 * Set_Exp and Caculator_Exp work together through keys rather than arguments. Scene references may
 * be empty, and the helpers skip those that are.
 */
#include "game/battle/ManagerCanvas.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/storage/Prefs.h"
#include "game/battle/BarWave.h"
#include "game/battle/CameraController.h"
#include "game/battle/CameraShake.h"
#include "game/battle/results/TimeX2.h"
#include "game/battle/standins/Tutorial_GamePlay.h"
#include "game/enemies/common/MoveShadow.h"
#include "game/hero/Player.h"
#include "game/menu/ManagerMenu.h"
#include "game/services/AdmobScript.h"
#include "game/services/MusicManager.h"
#include "game/services/TrackingManager.h"

namespace game {

engine::Ref<ManagerCanvas> ManagerCanvas::Instance;

namespace {
engine::Prefs& Store() { return engine::Prefs::Global(); }

/// Level k (1-based) of skill-tree node n (0-based) as a fraction, or 0 when the node has no such level.
float TreeFraction(const Info_Tree_Skill& tree, int node, int level) {
  // Level 0 means the node was not bought and gives no bonus without an error. Stored values are
  // percentages: a level whose value is 20 returns 0.2.
  if (level <= 0) return 0;
  if (node < 0 || node >= static_cast<int>(tree.Tree.size()) ||
      level > static_cast<int>(tree.Tree[node].valueLevel.size())) {
    engine::Log::Error("skill tree: node " + std::to_string(node + 1) + " has no level " + std::to_string(level));
    return 0;
  }
  return tree.Tree[node].valueLevel[level - 1].value / 100;
}

// A missing template is logged and gives nullptr, so callers must test the result before using it.
// A null `at` leaves the placing to the template.
engine::GameObject* Spawn(engine::World& world, const char* name, const engine::Vec3* at) {
  if (!world.HasTemplate(name)) {
    engine::Log::Error(std::string("the battle needs the template \"") + name + "\"");
    return nullptr;
  }
  return at ? world.Instantiate(name, *at) : world.Instantiate(name);
}
}  // namespace

void ManagerCanvas::OnCreate() {
  Instance = this;
  // A new battle starts unfrozen: a hold left open by the last scene (a loss after the revive offer
  // leaves the game frozen) must not carry over.
  engine::Time::ReleaseAll();
  engine::Time::SetTimeScale(1);
  Store().SetInt("Tutorial_Boss2", 0);
  Store().Save();
}

void ManagerCanvas::OnStart() {
  engine::Time::SetTargetFrameRate(60);
  InitData();
}

void ManagerCanvas::InitData() {
  auto& prefs = Store();
  // 1-2. The fighters.
  if (ManagerMenu::typeMode != 2) {
    player = Spawn(world(), "Prefab/Player", nullptr);
  } else {
    auto& rnd = engine::Random::Current();
    for (int i = 0; i < 3; ++i)
      if (rnd.Range(0, 3) == i) SetShown(itemEne_AI[i], true);
    SetLabel(txtNamePl, prefs.GetString("Name"));
    if (txtNamePl) txtNamePl->gameObject().SetActive(true);
    SetLabel(txtNameEne_AI, ManagerMenu::nameEnemyAI);
    if (barWave) barWave->gameObject().SetActive(false);
    SetShown(btnPause, false);
    SetShown(infoEne_PvP, true);
    // At x -6 and 6, each on the ground line its template stands on.
    auto place = [](const ObjRef& obj, float x) {
      if (!obj) return;
      engine::Vec3 p = obj->transform().position();
      obj->transform().SetPosition({x, p.y, 0});
      obj->transform().SetRotation(0);
    };
    player = Spawn(world(), "Prefab/Player", nullptr);
    place(player, -6);
    player_pvp = Spawn(world(), "Prefab/Player2", nullptr);
    place(player_pvp, 6);
    StartSequence(TimeCoolPvP());
  }
  // `player` is the hero in every mode, so in PvP the shadow follows the hero and not player_pvp.
  if (player && MoveShadow::Instance) MoveShadow::Instance->transTarget = player;

  // 3. Banner.
  if (AdmobScript::Instance) AdmobScript::Instance->HideBanner();

  // 4. The play mission: the first slot of the difficulty's kind, when it names this level. Only a
  // campaign fight plays a campaign level.
  int d = prefs.GetInt("Mode");
  int level = prefs.GetInt("LevelChoose") - 1;
  if (ManagerMenu::typeMode == 0 && d >= 1 && d <= 3) {
    // With "Mode" 2 and "LevelChoose" 5, kind is 1 and level is 4. If ML3 is the first slot
    // holding 1, only M3 is compared, and a 4 there raises M_SL1 by one; later slots of the same
    // kind are not looked at.
    int kind = d - 1;
    for (int i = 0; i < 8; ++i) {
      if (prefs.GetInt("ML" + std::to_string(i)) != kind) continue;
      if (prefs.GetInt("M" + std::to_string(i)) == level) {
        std::string key = "M_SL" + std::to_string(kind);
        prefs.SetInt(key, prefs.GetInt(key) + 1);
        prefs.Save();
      }
      break;
    }
  }

  // 5. Scratch key name.
  str = "ML7";
  for (int i = 0; i < 8; ++i)
    if (prefs.GetInt("ML" + std::to_string(i)) == 0) {
      str = "M" + std::to_string(i);
      break;
    }

  // 6. Music.
  if (MusicManager::Instance) {
    MusicManager::Instance->Bg_Map1(1);
    MusicManager::Instance->Bg_Menu(0);
  }

  // 7. Skill-tree fractions.
  if (int k = prefs.GetInt("Tree2"); k > 0) percent_Exp = TreeFraction(info_Tree_Skill, 1, k);
  if (int k = prefs.GetInt("Tree3"); k > 0) percent_Gold = TreeFraction(info_Tree_Skill, 2, k);
  if (int k = prefs.GetInt("Tree1"); k > 0) percent_Skill1 = TreeFraction(info_Tree_Skill, 0, k);
  // The fourth and fifth nodes are alternatives: "Nhanh1" decides which of them feeds
  // percent_Skill2, and a level stored for the other branch has no effect.
  int branch = prefs.GetInt("Nhanh1");
  if (int k = prefs.GetInt("Tree4"); branch == 1 && k > 0) {
    percent_Skill2 = TreeFraction(info_Tree_Skill, 3, k);
  } else if (int k5 = prefs.GetInt("Tree5"); branch == 2 && k5 > 0) {
    percent_Skill2 = TreeFraction(info_Tree_Skill, 4, k5);
  }

  // 8-13.
  Set_Text_Coin(0, 0, false);
  // This only starts a sequence, so the level and the experience bar may be filled in after
  // InitData has returned.
  DellayCacuExp();
  Check_X2_Coin_Exp();
  Set_Btn_X2_Coin();
  // Enabling the component matters beyond this panel: CameraController::Delay_Tutorial3 shows step
  // 3 only while it is enabled.
  if (!dControlData.ignoreTutorial && prefs.GetInt("Tutorial2") == 0) {
    SetShown(panel_Tutorial, true);
    if (tutorial_GamePlay) tutorial_GamePlay->SetEnabled(true);
  }
  Set_Btn_LevelUp();
}

// Type 1 earns, type 2 spends a positive amount and type 0 only refreshes the label; other types
// return before the label is touched. M_SL5 adds up what was earned, bonus included, and M_SL6
// what was spent.
void ManagerCanvas::Set_Text_Coin(int type, int amount, bool report) {
  auto& prefs = Store();
  if (type == 1) {
    int a = amount;
    if (prefs.GetInt("X2Coin") > 0) a *= 2;
    // The bonus is taken from the doubled amount and loses its fraction: 25 coins under X2Coin
    // with percent_Gold 0.15 become 50, the bonus 7.5 is cut to 7, and 57 are credited.
    int bonus = engine::Mathf::TruncToInt(static_cast<float>(a) * percent_Gold);
    TrackingManager::CalculateCoin(a + bonus, report);
    prefs.Save();
    prefs.SetInt("M_SL5", prefs.GetInt("M_SL5") + a + bonus);
    prefs.Save();
  } else if (type == 2) {
    TrackingManager::CalculateCoin(-amount, report);
    prefs.Save();
    prefs.SetInt("M_SL6", prefs.GetInt("M_SL6") + amount);
    prefs.Save();
  } else if (type != 0) {
    return;
  }
  SetLabel(textCoin, std::to_string(prefs.GetInt("Coin")));
}

// Only the stored total changes here; the level and the bar follow when Caculator_Exp next runs. A
// value of 40 under X2Exp with percent_Exp 0.1 adds 80 + 8 = 88.
void ManagerCanvas::Set_Exp(float value) {
  auto& prefs = Store();
  float v = value;
  if (prefs.GetInt("X2Exp") >= 1) v *= 2;
  prefs.SetFloat("Exp", prefs.GetFloat("Exp") + v + percent_Exp * v);
  prefs.Save();
}

// Turns the stored experience into levels. "LevelHero" counts from 0 and is shown one higher, so
// 99 is the top and reads 100. "Exp" is never reduced on a level-up: each row's exp is a threshold
// for the running total.
void ManagerCanvas::Caculator_Exp() {
  auto& prefs = Store();
  auto showTop = [&] {
    SetLabel(textLevel_Hero, "100");
    if (amount_Exp) amount_Exp->SetFillAmount(1);
  };
  int a = prefs.GetInt("LevelHero");
  // Tested before the hero is needed, so the top level is shown even while no hero exists.
  if (a >= 99) {
    showTop();
    return;
  }
  if (!Player::Instance) return;
  const std::vector<DPlayer::Info>& rows = Player::Instance->dPlayer.LevelPlayer;
  auto has = [&](int k) { return k >= 0 && k < static_cast<int>(rows.size()); };
  if (!has(a)) {
    engine::Log::Error("hero levels: no row for \"LevelHero\" " + std::to_string(a));
    return;
  }
  float exp = prefs.GetFloat("Exp");
  // One call can climb several levels. With thresholds 0, 100 and 250 for rows 0 to 2, a total of
  // 260 takes LevelHero from 0 to 2. The row test keeps the climb inside the table.
  while (prefs.GetInt("LevelHero") < 99 && has(prefs.GetInt("LevelHero") + 1) &&
         exp >= rows[prefs.GetInt("LevelHero") + 1].exp) {
    prefs.SetInt("LevelHero", prefs.GetInt("LevelHero") + 1);
    prefs.Save();
  }
  int b = prefs.GetInt("LevelHero");
  if (b != a) {
    // b is greater than a here, and a passed the row test, so b - 1 is at least 0 and both rows
    // exist.
    const DPlayer::Info& cur = rows[b - 1];
    const DPlayer::Info& next = rows[b];
    SetLabel(text_LevelUp_Hp_Current, engine::FormatGeneral(cur.hp));
    SetLabel(text_LevelUp_Dame_Current, engine::FormatGeneral(cur.dame));
    SetLabel(text_LevelUp_Def_Current, engine::FormatGeneral(cur.def));
    SetLabel(text_LevelUp_Speed_Current, engine::FormatGeneral(cur.speed));
    SetLabel(text_LevelUp_Hp_Next, engine::FormatGeneral(next.hp));
    SetLabel(text_LevelUp_Dame_Next, engine::FormatGeneral(next.dame));
    SetLabel(text_LevelUp_Def_Next, engine::FormatGeneral(next.def));
    SetLabel(text_LevelUp_Speed_Next, engine::FormatGeneral(next.speed));
    SetLabel(text_LevelUp_Current, std::to_string(a + 1));
    SetLabel(text_LevelUp_Next, std::to_string(b + 1));
    prefs.SetInt("M_SL3", prefs.GetInt("M_SL3") + (b - a));
    prefs.Save();
    Show_LevelUp(true);
  }
  // The climb above may have just reached the top, so the test is repeated with the new level.
  if (b >= 99) {
    showTop();
    return;
  }
  SetLabel(textLevel_Hero, std::to_string(b + 1));
  if (amount_Exp) {
    // Equal thresholds would divide by zero: the bar then shows full.
    float span = has(b + 1) ? rows[b + 1].exp - rows[b].exp : 0;
    // The bar shows the share of the current level only: with a total of 260 between thresholds
    // 250 and 450 it is 10 / 200 = 0.05. Without a next row the span is 0 and the bar is full.
    amount_Exp->SetFillAmount(span > 0 ? (exp - rows[b].exp) / span : 1.f);
  }
}

void ManagerCanvas::DellayCacuExp() { StartSequence(DellayCacuExpRun()); }

// The thresholds come from the hero's own table, so the sequence waits frame by frame until a hero
// exists, then calculates once.
engine::Sequence ManagerCanvas::DellayCacuExpRun() {
  while (!Player::Instance) co_await engine::WaitFrame{};
  Caculator_Exp();
}

void ManagerCanvas::Show_LevelUp(bool enb) {
  if (enb) {
    SetShown(panel_LevelUp, true);
    SetShown(charResult, false);
    if (TrackingManager::instance) TrackingManager::instance->PostEvent_LevelHero(Store().GetInt("LevelHero") + 1);
  } else {
    SetShown(panel_LevelUp, false);
    // Closing the panel brings back the result character hidden on opening, unless the leaderboard
    // is on screen.
    if (!IsShown(leaderBoardRank)) SetShown(charResult, true);
  }
}

void ManagerCanvas::Set_Btn_LevelUp() {
  if (btn_Exit_LevelUp) btn_Exit_LevelUp->onClick.AddListener(*this, [this] { Show_LevelUp(false); });
}

// Each key holds seconds left, and its widget gets them before being shown. Set_Text_Coin and
// Set_Exp read the same coin and experience keys, doubling while the value is above zero.
void ManagerCanvas::Check_X2_Coin_Exp() {
  auto& prefs = Store();
  auto start = [&](const engine::Ref<TimeX2>& widget, const char* key, int type) {
    int seconds = prefs.GetInt(key);
    if (seconds <= 0 || !widget) return;
    widget->Set_Begine(seconds, type);
    widget->gameObject().SetActive(true);
  };
  start(timeX2_Coin, "X2Coin", 1);
  start(timeX2_Exp, "X2Exp", 2);
  start(timeX2_Mang_VoCung, "Mang_VoCung", 3);
}

// Each call restarts the waiting time that OnUpdate counts. countCombo keeps the best run: five
// hits, a lapse and three more leave indexCombo at 3 and countCombo at 5.
void ManagerCanvas::SetCombo() {
  isCombo = true;
  timeCountCombo = 0;
  ++indexCombo;
  countCombo = std::max(countCombo, indexCombo);
  SetLabel(textCombo, std::to_string(indexCombo));
  if (objCombo && !objCombo->activeInHierarchy()) objCombo->SetActive(true);
}

void ManagerCanvas::OnUpdate() {
  if (isCombo) {
    timeCountCombo += engine::Time::deltaTime();
    // Only the counters are reset when the combo lapses; the label keeps its last number until the
    // next SetCombo.
    if (timeCountCombo > timeDelayCombo) {
      timeCountCombo = 0;
      indexCombo = 0;
      isCombo = false;
    }
  }
  SurvivalResultCountdown();
}

void ManagerCanvas::Btn_Pause() {
  if (AdmobScript::Instance) AdmobScript::Instance->ShowBanner();
  if (MusicManager::Instance) MusicManager::Instance->Click();
  SetShown(obj_ControlDown_Canvas, false);
  SetShown(objPause, true);
  // A hold, not a write of 0: a slow motion ending during the pause must not unfreeze it.
  if (!engine::Time::IsHeld(kPauseHold)) engine::Time::Hold(kPauseHold);
}

void ManagerCanvas::Btn_Continue() {
  if (AdmobScript::Instance) AdmobScript::Instance->HideBanner();
  if (MusicManager::Instance) MusicManager::Instance->Click();
  // Continue ends the pause only; another freeze (a tutorial step, the revive offer) stays.
  engine::Time::Release(kPauseHold);
  SetShown(obj_ControlDown_Canvas, true);
  // The resume event depends on the pause panel still being shown, so this test must come before
  // the panel is hidden.
  if (IsShown(objPause) && TrackingManager::instance)
    TrackingManager::instance->EVENT_WIN_LOSE_REVIVE_PAUSE_POPUP("click_resume", "", "", "");
  SetShown(objPause, false);
}

void ManagerCanvas::Open_Tutorial(int type) {
  SetShown(pannel_Tutorial_Panel, true);
  // The order of this array is the meaning of `type`: 1 is the first mini boss, 2 the first boss,
  // up to 6. Other values open only the surrounding panel.
  const ObjRef* panels[] = {&panel_Tutorial_MiniBoss, &panel_Tutorial_Boss1, &panel_Tutorial_MiniBoss2,
                            &panel_Tutorial_Boss2,    &panel_Tutorial_MiniBoss3, &panel_Tutorial_Boss3};
  if (type >= 1 && type <= 6) SetShown(*panels[type - 1], true);
}

// In the air or during an attack nothing changes, which keeps the button face and the hero's
// weapon in step. The face to show is found by address, so `face` must be one of the five members
// listed below, not a copy.
void ManagerCanvas::ChangeWeapon(const ObjRef& face, int family) {
  Player* hero = Player::Instance.get();
  if (!hero || !hero->isGrounded || hero->isAttacking) return;
  for (const ObjRef* f : {&objPuch, &objSword, &objChuy, &objGay, &objHammer}) SetShown(*f, f == &face);
  hero->ChangerWeapon(family);
}

// Each handler belongs to the face now showing and moves one weapon on: families 2, 3, 4, 5 and
// then back to 1.
void ManagerCanvas::ChangerWeaponsPuch() { ChangeWeapon(objSword, 2); }
void ManagerCanvas::ChangerWeaponsSword() { ChangeWeapon(objChuy, 3); }
void ManagerCanvas::ChangerWeaponsChuy() { ChangeWeapon(objGay, 4); }
void ManagerCanvas::ChangerWeaponsGay() { ChangeWeapon(objHammer, 5); }
void ManagerCanvas::ChangerWeaponsHammer() { ChangeWeapon(objPuch, 1); }

void ManagerCanvas::Lock_Player() {
  SetShown(obj_Control_UI, false);
  Player* hero = Player::Instance.get();
  if (!hero) return;
  // Held directions, jump and attack are let go before lockControl is set, and the idle call comes
  // last so that it follows those releases.
  hero->RightControlUp();
  hero->LerpControlUp();
  hero->JumpUp();
  hero->AttackPlayerUp();
  hero->lockControl = true;
  hero->Set_Idle_Win();
}

void ManagerCanvas::FollowPlayer() { Invoke("DelayFollow", 0.5f); }

void ManagerCanvas::DelayFollow() {
  // The camera disabled itself on its last arrival, so it must be enabled again for the new travel
  // to run. SetSmonthBegine reads the wave number now, after the half-second delay, not when
  // FollowPlayer was called.
  if (cameraController) cameraController->SetEnabled(true);
  SetShown(objGo, true);
  if (cameraController) cameraController->SetSmonthBegine();
}

void ManagerCanvas::Camera_Shake() {
  // Strength 15 is 0.15 units, rising for half a second and fading for two. Without a shaker on
  // the main camera nothing happens.
  if (CameraShake* shake = CameraShake::OnMainCamera()) shake->ShakeOnce(15, 5, 0.5f, 2);
}

void ManagerCanvas::DellayHack() { WinPanel(); }

void ManagerCanvas::QuickSort(std::vector<int>& list) { std::sort(list.begin(), list.end()); }

}  // namespace game
