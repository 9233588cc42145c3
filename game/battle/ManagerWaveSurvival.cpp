// The wave director's survival run: the cycle that sends one enemy of the survival table at a time
// in waves of 15, the heal after each wave, the pause and the map change after every 20th wave, the
// alive counter that ends the run at 45, the milestones and the best wave, and the stage banner.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/storage/Prefs.h"
#include "game/battle/EnemyTypes.h"
#include "game/battle/GameController.h"
#include "game/battle/MainCamera.h"
#include "game/battle/ManagerCanvas.h"
#include "game/battle/ManagerWave.h"
#include "game/battle/ObjectPooler.h"
#include "game/battle/results/RevivalPanel.h"
#include "game/enemies/common/DieEnemy.h"
#include "game/enemies/common/ManagerStateEnemy.h"
#include "game/hero/HeathPlayer.h"
#include "game/hero/Player.h"
#include "game/menu/ManagerMenu.h"
#include "game/services/MusicManager.h"

namespace game {

namespace {

constexpr int kWaveSends = 15;       ///< sends of one survival wave
constexpr int kMapChangeWaves = 20;  ///< every 20th wave ends with a map change
constexpr float kAliveMax = 45;      ///< the alive count that ends the run
constexpr float kCounterSpeed = 5;   ///< the counter's speed toward the true count, per second
constexpr int kRowWalk = 3;          ///< a wave walks the rows base .. base + 3

/// Plays a state of a HUD animator when it has one of that name.
void PlayState(const engine::Ref<engine::Animator>& anim, std::string_view state) {
  if (anim && anim->controller() && anim->controller()->FindState(state) >= 0) anim->Play(state);
}

bool In(std::string_view code, std::initializer_list<std::string_view> codes) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

void PlaceAt(engine::GameObject& obj, float x, float y) { obj.transform().SetPosition({x, y, 0}); }

/// The length of the curtain's clip `index`, or 0 when it has none.
float ClipLength(const engine::Ref<engine::Animator>& anim, size_t index) {
  if (!anim) return 0;
  const auto& clips = anim->animationClips();
  return index < clips.size() ? clips[index].length : 0;
}

}  // namespace

std::string_view ManagerWave::SurvivalTag(std::string_view code) {
  static const std::array<std::string_view, 30> kCodes = {
      "A1", "A2", "A3", "A4", "A5",  "A6", "A7", "A8", "A9", "A10", "C1", "C2", "C3", "C4", "C5",
      "C6", "C7", "C8", "C9", "C10", "E1", "E2", "E3", "E4", "E5",  "E6", "E7", "E8", "E9", "E10"};
  for (size_t i = 0; i < kCodes.size(); ++i)
    if (kCodes[i] == code) return TagFor(static_cast<int>(i / 10) + 1, static_cast<int>(i % 10) + 1);
  return {};
}

// ---------------- the cycle ----------------

engine::Sequence ManagerWave::SurvivalCycle() {
  // 2. Nothing is sent once the run is over or while the hero lies dead.
  ManagerCanvas* canvas = ManagerCanvas::Instance.get();
  Player* hero = Player::Instance.get();
  const float alive = slSurvival ? slSurvival->value() : 0;
  if ((canvas && IsShown(canvas->objWin)) || alive >= kAliveMax || (hero && hero->isDie)) co_return;

  // 3-4. One send, unless the 20th wave waits for its map change.
  bool sent = false;
  if (!inssEneSurvival && !(animNextMap && animNextMap->enabled())) {
    const auto& rows = survival_mod.Level;
    std::string_view code;
    if (indexEneSurvival >= 0 && indexEneSurvival < static_cast<int>(rows.size()))
      code = rows[indexEneSurvival].nameEne;
    // Only an enemy actually sent is counted: a phantom would never die and would end the run.
    if (Survival_Enemy(code, spawn.get(), indexEneSurvival)) {
      sent = true;
      controlAmountEne -= 1;
      processSliderSurvival += 1;
      currentEnemy += 1;
      if (wave_Survival % kMapChangeWaves == 0 && currentEnemy % kWaveSends == 0) inssEneSurvival = true;
    }
    NextSurvivalRow();
    co_await engine::WaitSeconds{0.2f};
  }

  // 5. The end of a wave, after its 15th send (or, on a 20th wave, once its enemies are all gone).
  if (currentEnemy > 0 && currentEnemy % kWaveSends == 0 && (sent || inssEneSurvival)) {
    if (wave_Survival % kMapChangeWaves == 0) {
      if (CheckEneDieAll()) co_await MapChange();
    } else {
      co_await HealSurvival();
      NextSurvivalWave();
    }
  }

  // 6.
  SurvivalMilestones();
}

void ManagerWave::NextSurvivalRow() {
  if (indexEneSurvival < milesInssEndless + kRowWalk)
    indexEneSurvival += 1;
  else
    indexEneSurvival = milesInssEndless;
}

void ManagerWave::NextSurvivalWave() {
  milesInssEndless += 1;
  if (milesInssEndless >= 295) milesInssEndless = engine::Random::Current().Range(50, 250);
  indexEneSurvival = milesInssEndless;
  wave_Survival += 1;
}

engine::Sequence ManagerWave::HealSurvival() {
  Player* hero = Player::Instance.get();
  if (hero && hero->spHealing) {
    hero->spHealing->gameObject().SetActive(true);
    engine::TrackEntry* heal = hero->spHealing->SetAnimation(0, "skill", false);
    co_await engine::WaitSeconds{heal ? heal->duration() / 2 : 0.f};
  }
  if ((hero = Player::Instance.get()) && hero->heathPlayer) hero->heathPlayer->SetHealthSurvival();
}

// ---------------- the map change ----------------

engine::Sequence ManagerWave::MapChange() {
  GameController* hud = GameController::Instance.get();
  // 1. The hero stops and takes its victory pose.
  if (hud) PlayState(hud->controlUI, "OffUI");
  if (Player* hero = Player::Instance.get()) {
    hero->SetIdle();
    hero->minCoin += 3;
    hero->maxCoin += 3;
    SetShown(hero->arrow, false);
    if (hero->animPlayer) hero->animPlayer->SetInteger("WinAnim", 1);
    if (hero->rb) hero->rb->SetVelocity({0, 0});
  }
  co_await engine::WaitSeconds{3};
  // 2. The curtain falls.
  if (Player* hero = Player::Instance.get(); hero && hero->mesh) hero->mesh->SetEnabled(false);
  if (animNextMap) {
    animNextMap->SetEnabled(true);
    PlayState(animNextMap, "OnNextMap");
  }
  co_await engine::WaitSeconds{ClipLength(animNextMap, 1)};
  // 3. Another of the three survival backgrounds.
  int r = engine::Random::Current().Range(0, 2);
  ObjRef* maps[] = {&bg_survival_map1, &bg_survival_map2, &bg_survival_map3};
  // From map 1: r 1 -> map 2, r 0 -> map 3; from map 2: map 1 or 3; from map 3: map 2 or 1.
  const int next[3][2] = {{2, 1}, {2, 0}, {0, 1}};
  for (int m = 0; m < 3; ++m) {
    if (!IsShown(*maps[m])) continue;
    SetShown(*maps[m], false);
    SetShown(*maps[next[m][r]], true);
    break;
  }
  PlayState(animNextMap, "OffNextMap");
  co_await engine::WaitSeconds{ClipLength(animNextMap, 0)};
  // 4-5. The hero makes its entrance again.
  if (Player* hero = Player::Instance.get(); hero && hero->animPlayer) {
    hero->animPlayer->SetInteger("WinAnim", 0);
    hero->animPlayer->SetBool("Appear", false);
  }
  co_await engine::WaitSeconds{1};
  if (Player* hero = Player::Instance.get(); hero && hero->mesh) hero->mesh->SetEnabled(true);
  co_await engine::WaitSeconds{2};
  // 6-7. The controls come back, the curtain goes, the hero is healed and the next wave begins.
  if ((hud = GameController::Instance.get())) PlayState(hud->controlUI, "OnUI");
  if (Player* hero = Player::Instance.get()) SetShown(hero->arrow, true);
  if (animNextMap) animNextMap->SetEnabled(false);
  co_await HealSurvival();
  NextSurvivalWave();
  inssEneSurvival = false;
}

// ---------------- one send ----------------

bool ManagerWave::Survival_Enemy(std::string_view name, engine::GameObject* trans, int /*index*/) {
  const int row = indexEneSurvival;
  if (row < 0 || row >= static_cast<int>(survival_mod.Level.size())) {
    engine::Log::Error("ManagerWave: the survival table has no row " + std::to_string(row));
    return false;
  }
  std::string_view tag = SurvivalTag(name);
  if (tag.empty()) {
    engine::Log::Error("ManagerWave: survival row " + std::to_string(row) + " has no enemy code (\"" +
                       std::string(name) + "\")");
    return false;
  }
  auto& rnd = engine::Random::Current();
  int side = 0;
  if (In(name, {"E4", "E6"}))
    side = rnd.Range(0, 3);
  else if (!In(name, {"C7", "E5"}))
    side = rnd.Range(0, 2);
  engine::GameObject* obj =
      ObjectPooler::sharedInstance ? ObjectPooler::sharedInstance->GetPooledObject(tag, trans) : nullptr;
  if (!obj) {
    engine::Log::Error("ManagerWave: the pool has no \"" + std::string(tag) + "\" to send");
    return false;
  }
  objInstance = obj;
  // The companion's death counts in survival.
  if (name == "E2")
    if (auto* die = obj->GetComponentInChildren<DieEnemy>(true)) die->checkSlowDie = false;
  if (!SendSetData(tag, *obj, row)) {
    engine::Log::Error("ManagerWave: the pooled \"" + std::string(tag) + "\" lacks its enemy component");
    return false;
  }
  // Survival enemies are never finisher targets.
  if (auto* state = obj->GetComponentInChildren<ManagerStateEnemy>(true)) state->isKetLieu = false;

  const engine::Vec3 right = PositionOf(pointInssEneSurvival_Right),
                     left = PositionOf(pointInssEneSurvival_Left);
  const engine::Vec3& sidePoint = side == 1 ? right : left;
  auto strip = [&] {
    float camX = MainCameraX();
    PlaceAt(*obj, rnd.Range(camX - 6, camX + 6), right.y);
  };
  if (name == "C7") {
    PlaceAt(*obj, right.x, right.y);
    obj->SetActive(true);
  } else if (name == "E5") {
    strip();
    obj->SetActive(true);
  } else if (In(name, {"E4", "E6"})) {
    auto place = [&](auto* e) {
      if (side == 1 || side == 2) {
        const engine::Vec3& p = side == 1 ? left : right;
        PlaceAt(*obj, p.x, p.y);
        obj->SetActive(true);
        if (!e) return;
        e->EnemyAppear();
        e->typeAppear = 1;
        if (e->allAnim) e->allAnim->SetFlipX(side == 1);
      } else {
        strip();
        obj->SetActive(true);
        if (!e) return;
        if (name == "E6" && e->allAnim) {
          float heroX = Player::Instance ? Player::Instance->transform().position().x : 0.f;
          e->allAnim->SetFlipX(obj->transform().position().x < heroX);
        }
        e->AppearUp();
        e->typeAppear = 0;
      }
    };
    if (name == "E4")
      place(obj->GetComponent<Enemy_e4>());
    else
      place(obj->GetComponent<Enemy_e6>());
  } else if (name.front() == 'E') {
    PlaceAt(*obj, sidePoint.x, sidePoint.y);
    if (name == "E2")
      if (auto* e2 = obj->GetComponent<Enemy_e2>()) e2->typeAppear = 1;
    obj->SetActive(true);
  } else {
    // Maps 1 and 2 (but C7): either side, on the left point's ground line.
    PlaceAt(*obj, sidePoint.x, left.y);
    obj->SetActive(true);
  }
  return true;
}

// ---------------- milestones and the best wave ----------------

void ManagerWave::SurvivalMilestones() {
  engine::Prefs& prefs = engine::Prefs::Global();
  ManagerCanvas* canvas = ManagerCanvas::Instance.get();
  if (canvas) {
    const auto& rows = canvas->miles_survival.Level;
    const size_t keys = std::min(rows.size(), ManagerMenu::MILESSURVIVAL.size());
    for (size_t k = 0; k < keys; ++k) {
      if (numberStage <= rows[k].crrwave) continue;
      const std::string& key = ManagerMenu::MILESSURVIVAL[k];
      if (prefs.GetInt(key) > 0) continue;  // passed already, or its reward claimed
      prefs.SetInt(key, 1);
      prefs.Save();
    }
  }
  // The best run is counted in waves, as the results count it.
  if (prefs.GetInt("beststagesurvival") < wave_Survival) {
    prefs.SetInt("beststagesurvival", wave_Survival);
    prefs.Save();
  }
}

// ---------------- the alive counter ----------------

void ManagerWave::SurvivalCounter() {
  if (!slSurvival || survivalEnded_) return;
  const float max = slSurvival->maxValue();
  float value = slSurvival->value();
  if (value < max) {
    const float target = static_cast<float>(processSliderSurvival);
    const float step = kCounterSpeed * engine::Time::deltaTime();
    if (value < target)
      value = std::min(value + step, target);
    else if (value > target)
      value = std::max(value - step, target);
    slSurvival->SetValue(value);
    SetLabel(txtNumberEne, std::to_string(engine::Mathf::RoundToInt(slSurvival->value())) + " enemies");
  }
  if (slSurvival->value() < max) return;
  // At the maximum the counter stands still. The run ends now, or, while the hero lies dead, once
  // the revive offer has revived the hero (it ends the run itself when it runs out).
  ManagerCanvas* canvas = ManagerCanvas::Instance.get();
  if (canvas && (canvas->isWin || canvas->isLose)) {
    survivalEnded_ = true;
    return;
  }
  Player* hero = Player::Instance.get();
  if (hero && hero->isDie) return;
  survivalEnded_ = true;
  if (GameController* hud = GameController::Instance.get()) PlayState(hud->controlUI, "OffUI");
  if (hero) hero->gameObject().layer = engine::Physics::NameToLayer("Default");
  if (canvas && canvas->revivalPanel)
    canvas->revivalPanel->Set_Lose_Panel();
  else if (canvas)
    canvas->WinPanel();
}

// ---------------- the stage banner ----------------

void ManagerWave::ShowStageSurvival() {
  SetLabel(txtStage, "STAGE " + std::to_string(numberStage));
  if (animShowStage) {
    animShowStage->gameObject().SetActive(true);
    PlayState(animShowStage, "ShowStageAnim");
  }
  if (MusicManager::Instance) MusicManager::Instance->Show_ThongBao();
}

}  // namespace game
