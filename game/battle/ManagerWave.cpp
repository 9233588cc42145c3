/*
 * Sends a level's enemies in batches and decides when the battle is won. OnStart picks the level
 * record for the stored difficulty, counts its enemies and draws which of them carry coins or
 * finisher marks. A looping sequence then runs a cycle after each random pause. In the campaign, a
 * cycle sends at most one enemy through SpawnEnemy, moves the cursors on with AdvanceRun, and lets
 * CheckWave load the next area once the current one is clear. The cursors nest: wave is the area,
 * totalWave counts its groups down, totalEnemy is the run and totalAmountEne the enemies already
 * sent from it.
 */
#include "game/battle/ManagerWave.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/storage/Prefs.h"
#include "game/battle/BarWave.h"
#include "game/battle/MainCamera.h"
#include "game/battle/ManagerCanvas.h"
#include "game/battle/ManagerMaths.h"
#include "game/battle/ObjectPooler.h"
#include "game/battle/EnemyTypes.h"
#include "game/battle/Tutorial_GamePlay.h"
#include "game/enemies/common/ManagerStateEnemy.h"
#include "game/hero/Player.h"
#include "game/menu/ManagerMenu.h"
#include "game/services/AdmobScript.h"
#include "game/services/MusicManager.h"
#include "game/services/TrackingManager.h"

namespace game {

engine::Ref<ManagerWave> ManagerWave::Instance;

namespace {

engine::Prefs& Store() { return engine::Prefs::Global(); }

// A negative amount counts as zero, which matches SkipEmptyRuns passing over such runs. Otherwise
// the totals would disagree with what is really sent.
int RunAmount(const DLevel::InfoEnemy& run) { return std::max(0, run.amount); }

// Adds up the runs of all groups of one area: groups with runs {3, 2} and {4} give 9.
int ListAmount(const std::vector<DLevel::InfoWave>& list) {
  int sum = 0;
  for (const auto& group : list)
    for (const auto& run : group.AmountEnemy) sum += RunAmount(run);
  return sum;
}

// The pool tags by map (1..4) and type (1..10).
constexpr std::array<std::array<std::string_view, 10>, 4> kTags = {{
    {"EnemyA1", "EnemyA2", "EnemyA3", "EnemyA4", "EnemyA5", "EnemyA6", "EnemyA7", "EnemyA8", "EnemyA9", "EnemyA10"},
    {"EnemyC1", "EnemyC2", "EnemyC3", "EnemyC4", "EnemyC5", "EnemyC6", "EnemyC7", "EnemyC8", "EnemyC9", "EnemyC10"},
    {"EnemyE1", "EnemyE2", "EnemyE3", "EnemyE4", "EnemyE5", "EnemyE6", "EnemyE7", "EnemyE8", "EnemyE9", "EnemyE10"},
    {"EnemyA2", "EnemyC3", "EnemyE4", "EnemyA8", "EnemyC5", "EnemyE6", "EnemyE7", "EnemyE8", "EnemyC10", "EnemyE9"},
}};

bool In(std::string_view tag, std::initializer_list<std::string_view> tags) {
  return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

/// Calls SetData(row) on the component the tag names; false when the object lacks it.
template <class T>
bool SetDataOn(engine::GameObject& obj, int row) {
  T* enemy = obj.GetComponent<T>();
  if (!enemy) return false;
  enemy->SetData(row);
  return true;
}


// Without withZ the object lands at z 0, whatever depth the spawn point has.
void PlaceAt(engine::GameObject& obj, const ObjRef& point, bool withZ) {
  engine::Vec3 p = PositionOf(point);
  obj.transform().SetPosition({p.x, p.y, withZ ? p.z : 0});
}

}  // namespace

// Gives the enemy its data row through the component that belongs to the tag. The result is false
// when neither the table nor the lookup by method name finds a taker, and SpawnEnemy then reports
// the send as failed.
bool ManagerWave::SendSetData(std::string_view tag, engine::GameObject& obj, int row) {
  using Fn = bool (*)(engine::GameObject&, int);
  static const std::pair<std::string_view, Fn> table[] = {
      {"EnemyA1", &SetDataOn<EnemyA1>},   {"EnemyA2", &SetDataOn<EnemyA2>},   {"EnemyA3", &SetDataOn<EnemyA3>},
      {"EnemyA4", &SetDataOn<EnemyA4>},   {"EnemyA5", &SetDataOn<EnemyA5>},   {"EnemyA6", &SetDataOn<EnemyA6>},
      {"EnemyA7", &SetDataOn<EnemyA7>},   {"EnemyA8", &SetDataOn<EnemyA8>},   {"EnemyA9", &SetDataOn<MiniBoss1>},
      {"EnemyA10", &SetDataOn<BossMap1>}, {"EnemyC1", &SetDataOn<EnemyC1>},   {"EnemyC2", &SetDataOn<EnemyC2>},
      {"EnemyC3", &SetDataOn<EnemyC3>},   {"EnemyC4", &SetDataOn<EnemyC4>},   {"EnemyC5", &SetDataOn<EnemyC5>},
      {"EnemyC6", &SetDataOn<EnemyC6>},   {"EnemyC7", &SetDataOn<EnemyC7>},   {"EnemyC8", &SetDataOn<EnemyC8>},
      {"EnemyC9", &SetDataOn<EnemyC9>},   {"EnemyC10", &SetDataOn<EnemyC10>}, {"EnemyE1", &SetDataOn<Enemy_e1>},
      {"EnemyE2", &SetDataOn<Enemy_e2>},  {"EnemyE3", &SetDataOn<Enemy_e3>},  {"EnemyE4", &SetDataOn<Enemy_e4>},
      {"EnemyE5", &SetDataOn<Enemy_e5>},  {"EnemyE6", &SetDataOn<Enemy_e6>},  {"EnemyE7", &SetDataOn<Enemy_e7>},
      {"EnemyE8", &SetDataOn<Enemy_e8>},  {"EnemyE9", &SetDataOn<Enemy_e9>},  {"EnemyE10", &SetDataOn<Enemy_e10>},
  };
  // A matching tag is not enough: if the object lacks the expected component, fn returns false and
  // the search falls through to the lookup by name.
  for (const auto& [name, fn] : table)
    if (name == tag && fn(obj, row)) return true;
  // A template may carry another enemy component that takes its row by name.
  for (auto& c : obj.components())
    if (c->HasMethod("SetData")) {
      // The first component that has the method gets the row; later ones are not called.
      c->CallMethod("SetData", engine::Arg::Int(row));
      return true;
    }
  return false;
}

void ManagerWave::OnCreate() {
  // Set before the mode checks, so the instance is available in modes that change no widgets here.
  Instance = this;
  if (ManagerMenu::typeMode == 0) {
    SetShown(clockCampain, true);
    SetShown(barProcessCampain, true);
    SetShown(slSurvivalObject, false);
  } else if (ManagerMenu::typeMode == 1) {
    SetShown(clockSurvival, true);
    SetShown(barProcessCampain, false);
    SetShown(slSurvivalObject, true);
    if (slSurvival) slSurvival->SetValue(0);
    numberKillEnemy = 0;
    numberStage = 0;
    if (TrackingManager::instance) TrackingManager::instance->EVENT_LEVELS_SURVIVAL(1, 0, 0, 0);
  }
}

// The wave clock stands still before the start and while the hero is dead. The survival counter
// depends on neither flag.
void ManagerWave::OnUpdate() {
  if (is_Start && !isPlayerDie) CheckTimeWave();
  if (ManagerMenu::typeMode == 1) SurvivalCounter();
}

// Returns null for an index outside the list. LevelChoose is 1-based, so a stored 0 becomes index
// -1 and ends up here as no level.
const game::DLevel* ManagerWave::Level() const {
  return indexLevel >= 0 && indexLevel < static_cast<int>(DLevel.size()) ? &DLevel[indexLevel] : nullptr;
}

// Null means there is no level or w is outside 0..3, while an empty list means the level has no
// such area. CheckWave relies on the difference: only the empty list wins the level.
const std::vector<game::DLevel::InfoWave>* ManagerWave::WaveList(int w) const {
  const game::DLevel* level = Level();
  if (!level) return nullptr;
  switch (w) {
    case 0: return &level->wave1;
    case 1: return &level->wave2;
    case 2: return &level->wave3;
    case 3: return &level->wave4;
    default: return nullptr;
  }
}

void ManagerWave::OnStart() {
  auto& prefs = Store();
  // 1. The level list of the difficulty.
  switch (prefs.GetInt("Mode")) {
    // The records are appended to DLevel, and a Mode outside 1..3 adds none.
    case 1: DLevel.insert(DLevel.end(), DLevel_Easy.begin(), DLevel_Easy.end()); break;
    case 2: DLevel.insert(DLevel.end(), DLevel_Normal.begin(), DLevel_Normal.end()); break;
    case 3: DLevel.insert(DLevel.end(), DLevel_Hard.begin(), DLevel_Hard.end()); break;
    default: break;
  }
  // 2. Knock-back timing for the enemies.
  if (ManagerMaths::Instance) {
    ManagerMaths::Instance->timerMoveHit = dManager.timeMoveHit;
    ManagerMaths::Instance->speedMoveHit = dManager.speedMoveHit;
  }
  // 3-4.
  indexLevel = prefs.GetInt("LevelChoose") - 1;
  // The index is 0-based here: LevelChoose 16 gives index 15 and so map 2. From index 45 on, the
  // mixed map 4 is used.
  indexMap = indexLevel <= 14 ? 1 : indexLevel <= 29 ? 2 : indexLevel <= 44 ? 3 : 4;
  const game::DLevel* level = Level();
  if (!level || level->wave1.empty()) {
    engine::Log::Error("ManagerWave: no level record with a first area for \"Mode\" " +
                       std::to_string(prefs.GetInt("Mode")) + ", \"LevelChoose\" " +
                       std::to_string(prefs.GetInt("LevelChoose")));
    // A survival run sends from its own table and goes on without one.
    if (ManagerMenu::typeMode != 1) return;
  } else {
    controlAmountCurrent = level->wave1.front().controlAmount;
    timerDelayTimeWave = level->timerDelayWave;
  }
  // 5-11.
  CheckDesign();
  // Comes after the count and before the draws: a first area without slots is taken out of
  // amount_Enemy here, and the coin and finisher numbers must be drawn below the reduced total.
  CheckWave();
  StartSequence(DellaySetCoin());
  Set_ListCoin(amount_Enemy);
  // The finisher targets are drawn over the order in which the level's enemies are sent.
  Set_List_Finish(amount_Enemy);
  Background();
  if (ManagerMenu::typeMode == 1) {
    if (slSurvival) slSurvival->SetMaxValue(45);
    // The flag keeps a second spawner loop from running beside the first; InssEnemy makes the same
    // test.
    if (!spawnerRunning_) {
      spawnerRunning_ = true;
      StartSequence(CheckInssEnemy());
    }
  }
  if (ManagerMenu::typeMode == 0 && TrackingManager::instance)
    TrackingManager::instance->EVENT_LEVELS_CAMPAGIN(0, indexLevel + 1, true, false, false, false);
}

// Adds to amount_Enemy instead of assigning it, so a second call would count the level twice.
void ManagerWave::CheckDesign() {
  const game::DLevel* level = Level();
  if (!level) return;
  for (const auto* list : {&level->wave1, &level->wave2, &level->wave3, &level->wave4})
    amount_Enemy += ListAmount(*list);
}

// Encodes the last area and its group count in one number, four values per area. With 3 groups in
// the first area, 2 in the second and none after, indexWin becomes 3 and then 2 + 4 = 6, which
// selects bar type 2.
void ManagerWave::CheckIndexWin() {
  const game::DLevel* level = Level();
  if (!level) return;
  int c1 = static_cast<int>(level->wave1.size()), c2 = static_cast<int>(level->wave2.size()),
      c3 = static_cast<int>(level->wave3.size()), c4 = static_cast<int>(level->wave4.size());
  if (c1 <= 4) indexWin = c1;
  if (c2 >= 1 && c2 <= 4) indexWin = c2 + 4;
  if (c3 >= 1 && c3 <= 4) indexWin = c3 + 8;
  if (c4 >= 1 && c4 <= 4) indexWin = c4 + 12;
  BarWave* bar = ManagerCanvas::Instance ? ManagerCanvas::Instance->barWave.get() : nullptr;
  if (!bar) return;
  if (indexWin <= 4) bar->SetTypeBegine(1);
  else if (indexWin <= 8) bar->SetTypeBegine(2);
  else if (indexWin <= 12) bar->SetTypeBegine(3);
  else if (indexWin <= 16) bar->SetTypeBegine(4);
}

// Loads the counters for the area in wave. It runs at the start and again after each cleared area,
// and finding an empty list is how a level with fewer than four areas is won.
void ManagerWave::CheckWave() {
  if (ManagerMenu::typeMode != 0 || victory_) return;
  const auto* list = WaveList(wave);
  if (list) {
    if (list->empty()) {
      // No further area: the level is won, and the spawner stops.
      victory_ = true;
      if (ManagerCanvas::Instance) ManagerCanvas::Instance->WinPanel();
    } else {
      // currentEnemy counts the enemies still to send and controlAmountEne the free slots.
      // areaSlots_ keeps the full slot count so that Check_Enemy_Win can work out how many are
      // taken.
      currentEnemy = ListAmount(*list);
      // The first group's slot count holds for the whole area; those of later groups are not read
      // here.
      controlAmountEne = list->front().controlAmount;
      areaSlots_ = controlAmountEne;
      totalWave = static_cast<int>(list->size());
      if (controlAmountEne <= 0 && currentEnemy > 0) {
        // An area with no slot could never be cleared: it is skipped rather than locking the battle.
        engine::Log::Error("ManagerWave: area " + std::to_string(wave + 1) + " of level " +
                           std::to_string(indexLevel + 1) + " has no spawn slot; it is skipped");
        // The level total drops along with the area. With currentEnemy at 0, the next campaign
        // cycle sees the area as cleared and moves on.
        amount_Enemy -= currentEnemy;
        currentEnemy = 0;
      }
    }
  }
  if (wave == 0) CheckIndexWin();
  // Applies only to areas after the first that have something to send, so neither a skipped area
  // nor the win triggers it.
  if (currentEnemy > 0 && wave > 0 && ManagerCanvas::Instance) ManagerCanvas::Instance->FollowPlayer();
}

// Opens the gate that CampaignCycle tests and starts the spawner loop. A repeated call while the
// loop runs only opens the gate and schedules the tutorial step again.
void ManagerWave::InssEnemy() {
  checkPointMap = true;
  if (!spawnerRunning_) {
    spawnerRunning_ = true;
    StartSequence(CheckInssEnemy());
  }
  Invoke("Delay_Tutorial", 1.6f);
}

// Reopens the gate that CampaignCycle closes on entering a new area; until then none of that
// area's enemies are sent.
void ManagerWave::CheckPointed() {
  checkPointMap = true;
  isCheckPointed = true;
  isCheckPointing = false;
  if (ManagerCanvas::Instance && ManagerCanvas::Instance->barWave) ManagerCanvas::Instance->barWave->SetPlusWave();
}

void ManagerWave::Delay_Tutorial() {
  ManagerCanvas* canvas = ManagerCanvas::Instance.get();
  if (canvas && canvas->tutorial_GamePlay && canvas->tutorial_GamePlay->enabled())
    canvas->tutorial_GamePlay->Show_Step2();
}

// The spawner loop. Each pass waits between half a second and one second, which sets the pace of
// campaign sends. In a mode other than 0 or 1 it waits without sending.
engine::Sequence ManagerWave::CheckInssEnemy() {
  while (!victory_) {
    co_await engine::WaitSeconds{engine::Random::Current().Range(0.5f, 1.f)};
    // Tested again because the battle may have been won during the wait.
    if (victory_) break;
    if (ManagerMenu::typeMode == 0) CampaignCycle();
    else if (ManagerMenu::typeMode == 1) co_await SurvivalCycle();
  }
  // Cleared on the way out so that the flag stands only for a live loop.
  spawnerRunning_ = false;
}

// Moves the cursors to the next run that has enemies, crossing group borders if needed. True
// guarantees that wave, totalWave and totalEnemy name a valid run, which CampaignCycle then
// indexes without further checks.
bool ManagerWave::SkipEmptyRuns() {
  const auto* list = WaveList(wave);
  if (!list || list->empty()) return false;
  for (;;) {
    // totalWave counts down while the group index goes up: in a list of 3 groups, totalWave 3
    // gives group 0 and totalWave 1 gives group 2.
    int g = static_cast<int>(list->size()) - totalWave;
    if (g < 0 || g >= static_cast<int>(list->size())) return false;
    const auto& group = (*list)[g];
    if (totalEnemy < static_cast<int>(group.AmountEnemy.size()) && group.AmountEnemy[totalEnemy].amount > 0)
      return true;
    // A run of no enemies sends nothing: on to the next run in the same cycle.
    totalAmountEne = 0;
    ++totalEnemy;
    if (totalEnemy >= static_cast<int>(group.AmountEnemy.size())) {
      // In the last group totalWave stays at 1, so the index computed from it remains inside the
      // list.
      if (totalWave < 2) return false;
      totalEnemy = 0;
      --totalWave;
    }
  }
}

// Counts one enemy of the run as handled. For a run of 3, totalAmountEne goes 1, 2, then back to 0
// as totalEnemy steps to the next run. After the last run of the last group, totalEnemy stays past
// the end.
void ManagerWave::AdvanceRun(const game::DLevel::InfoWave& group, const game::DLevel::InfoEnemy& run) {
  if (totalAmountEne < run.amount) ++totalAmountEne;
  if (totalAmountEne >= run.amount) {
    totalAmountEne = 0;
    ++totalEnemy;
    if (totalEnemy >= static_cast<int>(group.AmountEnemy.size()) && totalWave >= 2) {
      totalEnemy = 0;
      --totalWave;
    }
  }
}

void ManagerWave::CampaignCycle() {
  // SkipEmptyRuns stands last because it moves the cursors; it must run only when an enemy is due,
  // a slot is free and the gate is open.
  if (currentEnemy >= 1 && controlAmountEne >= 1 && checkPointMap && SkipEmptyRuns()) {
    const auto& list = *WaveList(wave);
    const auto& group = list[list.size() - totalWave];
    const auto& run = group.AmountEnemy[totalEnemy];
    controlAmountEne -= 1;
    if (!SpawnEnemy(run.indexType, spawn.get(), run.minLevel, run.maxLevel)) {
      // Nothing was sent: the slot comes back, and the enemy is dropped from the level so that
      // the area can still be cleared.
      controlAmountEne += 1;
      amount_Enemy -= 1;
    }
    // The cursors and currentEnemy move on even after a failed send, so a run that cannot be
    // spawned is not retried forever.
    AdvanceRun(group, run);
    currentEnemy -= 1;
  }
  // The area is clear once nothing is left to send and no enemy under `spawn` is shown.
  bool noneShown = true;
  // A missing spawn holder counts as nothing shown, so the area can still end.
  if (spawn)
    for (auto& child : spawn->children())
      if (child->activeInHierarchy()) noneShown = false;
  if (noneShown && currentEnemy <= 0) {
    if (wave >= 3) {
      // The fourth area was the level's last.
      victory_ = true;
      if (ManagerCanvas::Instance) ManagerCanvas::Instance->WinPanel();
      return;
    }
    // CheckWave sets totalWave but not the two run cursors, so they are reset before the call. The
    // gate closes too, holding the new area until CheckPointed or InssEnemy opens it.
    ++wave;
    checkPointMap = false;
    totalAmountEne = 0;
    totalEnemy = 0;
    CheckWave();
  }
}

// Unlike the test in CampaignCycle, a missing or childless holder gives false: true means that
// enemies exist under it and all are hidden.
bool ManagerWave::CheckEneDieAll() const {
  if (!spawn || spawn->children().empty()) return false;
  for (auto& child : spawn->children())
    if (child->activeInHierarchy()) return false;
  return true;
}

// Both numbers are 1-based: map 4 with type 2 reads kTags[3][1], "EnemyC3". Out-of-range input
// gives an empty tag, which SpawnEnemy treats as a failed send.
std::string_view ManagerWave::TagFor(int map, int index) {
  if (map < 1 || map > 4 || index < 1 || index > 10) return {};
  return kTags[map - 1][index - 1];
}

// Turns the picked enemy level into a 0-based data row. For EnemyA1 with pick 2 and offset 3 the
// row is 2 + 3 - 1 = 4, but on map 4 it is 1. The conditional types drop the offset only when
// indexMin is above 10: EnemyA2 with pick 12 gets row 11.
int ManagerWave::RowFor(int map, std::string_view tag, int indexMin, int pick, int levelMode) {
  // The mixed levels of map 4 never get the difficulty offset.
  bool plain = map == 4 || In(tag, {"EnemyA9", "EnemyA10"});
  bool conditional =
      In(tag, {"EnemyA2", "EnemyA8", "EnemyC3", "EnemyC5", "EnemyE4", "EnemyE6", "EnemyE7", "EnemyE8"});
  if (plain || (conditional && indexMin > 10)) return pick - 1;
  return pick + levelMode - 1;
}

// Takes a pooled enemy, gives it its data, places it and shows it. The row is set before
// SetActive, so the enemy already has its data when it becomes active. A false result makes
// CampaignCycle return the slot.
bool ManagerWave::SpawnEnemy(int index, engine::GameObject* trans, int indexMin, int indexMax) {
  switch (Store().GetInt("Mode")) {
    // The offset that RowFor adds for the difficulty; any other Mode leaves the previous value.
    case 1: levelMode = 0; break;
    case 2: levelMode = 3; break;
    case 3: levelMode = 5; break;
    default: break;
  }
  // When the range starts at 10 or below, both ends are capped at 3, so 2..8 becomes 2..3. Ranges
  // that start higher stay as they are.
  if (indexMin <= 10) {
    indexMin = std::min(indexMin, 3);
    indexMax = std::min(indexMax, 3);
  }
  std::string_view tag = TagFor(indexMap, index);
  if (tag.empty()) {
    engine::Log::Error("ManagerWave: no enemy of type " + std::to_string(index) + " on map " +
                       std::to_string(indexMap));
    return false;
  }
  // The side is drawn before the enemy is taken.
  auto& rnd = engine::Random::Current();
  int side = 0;
  if (In(tag, {"EnemyE4", "EnemyE6"})) {
    // The integer Range leaves out its upper end: this gives 0, 1 or 2, and the draw below 0 or 1.
    // The remaining types keep side 0.
    side = rnd.Range(0, 3);
  } else if (!In(tag, {"EnemyA9", "EnemyA10", "EnemyC4", "EnemyC7", "EnemyE5", "EnemyE9", "EnemyE10"})) {
    side = rnd.Range(0, 2);
  }
  engine::GameObject* obj =
      ObjectPooler::sharedInstance ? ObjectPooler::sharedInstance->GetPooledObject(tag, trans) : nullptr;
  if (!obj) {
    engine::Log::Error("ManagerWave: the pool has no \"" + std::string(tag) + "\" to send");
    return false;
  }
  objInstance = obj;
  int pick = indexMin;
  if (indexMin == indexMax) {
    pick = indexMax;
  } else {
    // The + 1 makes indexMax itself a possible result.
    indexRandomObj = rnd.Range(indexMin, indexMax + 1);
    pick = indexRandomObj;
  }
  int row = RowFor(indexMap, tag, indexMin, pick, levelMode);
  if (!SendSetData(tag, *obj, row)) {
    engine::Log::Error("ManagerWave: the pooled \"" + std::string(tag) + "\" lacks its enemy component");
    return false;
  }
  // Finisher marks follow the spawn order and are set (or cleared) at every send.
  if (auto* state = obj->GetComponentInChildren<ManagerStateEnemy>(true))
    state->isKetLieu = std::binary_search(list_Finish.begin(), list_Finish.end(), spawnCount_);
  // Raised after the finisher lookup, so the first enemy sent is number 0, like the drawn numbers.
  // Failed sends return earlier and use up no number.
  ++spawnCount_;

  // Places the enemy at a random x within 6 units of the camera, at the height of the right spawn
  // point.
  auto strip = [&] {
    float camX = MainCameraX();
    float x = rnd.Range(camX - 6, camX + 6);
    obj->transform().SetPosition({x, PositionOf(point_Spawn_Enemy_Camera_Right).y, 0});
  };
  // Side 1 means the right point here, but in the EnemyE4 and EnemyE6 branch side 1 is the Lerp
  // point and side 2 the right one.
  const ObjRef& sidePoint = side == 1 ? point_Spawn_Enemy_Camera_Right : point_Spawn_Enemy_Camera_Lerp;
  if (In(tag, {"EnemyA9", "EnemyA10", "EnemyC4", "EnemyC7"})) {
    PlaceAt(*obj, point_Spawn_Enemy_Camera_Right, false);
    obj->SetActive(true);
  } else if (tag == "EnemyC2") {
    // EnemyC2 takes over the depth of the spawn point, but only on the right side.
    PlaceAt(*obj, sidePoint, side == 1);
    obj->SetActive(true);
  } else if (In(tag, {"EnemyE2", "EnemyE3"})) {
    PlaceAt(*obj, sidePoint, false);
    // For these two types typeAppear is set before activation, while EnemyE4 and EnemyE6 get
    // theirs after the appear call.
    if (auto* e2 = obj->GetComponent<Enemy_e2>()) e2->typeAppear = 1;
    if (auto* e3 = obj->GetComponent<Enemy_e3>()) e3->typeAppear = 1;
    obj->SetActive(true);
  } else if (tag == "EnemyE5") {
    strip();
    obj->SetActive(true);
    // The appear call follows SetActive in this branch and in the ones below that make one.
    if (auto* e5 = obj->GetComponent<Enemy_e5>()) e5->AppearUp();
  } else if (In(tag, {"EnemyE7", "EnemyE8"})) {
    PlaceAt(*obj, sidePoint, false);
    obj->SetActive(true);
    if (auto* e7 = obj->GetComponent<Enemy_e7>()) e7->EnemyAppear();
    if (auto* e8 = obj->GetComponent<Enemy_e8>()) e8->EnemyAppear();
  } else if (In(tag, {"EnemyE9", "EnemyE10"})) {
    PlaceAt(*obj, point_Spawn_Enemy_Camera_Right, false);
    obj->SetActive(true);
    if (auto* e9 = obj->GetComponent<Enemy_e9>()) e9->EnemyAppear();
    if (auto* e10 = obj->GetComponent<Enemy_e10>()) e10->EnemyAppear();
  } else if (In(tag, {"EnemyE4", "EnemyE6"})) {
    // A generic lambda, because Enemy_e4 and Enemy_e6 are separate types with the same member
    // names. An object without the component is still placed and shown.
    auto place = [&](auto* e) {
      if (side == 1 || side == 2) {
        PlaceAt(*obj, side == 1 ? point_Spawn_Enemy_Camera_Lerp : point_Spawn_Enemy_Camera_Right, false);
        obj->SetActive(true);
        if (!e) return;
        e->EnemyAppear();
        e->typeAppear = 1;
        if (e->allAnim) e->allAnim->SetFlipX(side == 1);
      } else {
        strip();
        obj->SetActive(true);
        if (!e) return;
        // Only EnemyE6 is flipped by its position: it flips when it lands left of the hero, with x
        // 0 standing in when there is no hero.
        if (tag == "EnemyE6" && e->allAnim) {
          float heroX = Player::Instance ? Player::Instance->transform().position().x : 0.f;
          e->allAnim->SetFlipX(obj->transform().position().x < heroX);
        }
        e->AppearUp();
        e->typeAppear = 0;
      }
    };
    if (tag == "EnemyE4") place(obj->GetComponent<Enemy_e4>());
    else place(obj->GetComponent<Enemy_e6>());
  } else {
    PlaceAt(*obj, sidePoint, false);
    obj->SetActive(true);
  }
  return true;
}

// Shows one background for the mode. The campaign changes it within a map as well: LevelChoose 6
// is index 5 and shows bg_Map2, although indexMap is still 1.
void ManagerWave::Background() {
  SetShown(bg_Map1, false);
  if (ManagerMenu::typeMode == 0) {
    SetShown(bg_survival_map1, false);
    SetShown(bg_survival_map2, false);
    SetShown(bg_survival_map3, false);
    const ObjRef* bg = indexLevel <= 4    ? &bg_Map1
                       : indexLevel <= 14 ? &bg_Map2
                       : indexLevel <= 19 ? &bg_Map3
                       : indexLevel <= 29 ? &bg_Map4
                       : indexLevel <= 34 ? &bg_Map5
                                          : &bg_Map6;
    SetShown(*bg, true);
  } else if (ManagerMenu::typeMode == 1) {
    const ObjRef* bgs[] = {&bg_survival_map1, &bg_survival_map2, &bg_survival_map3};
    SetShown(*bgs[engine::Random::Current().Range(0, 3)], true);
    // Set before OnStart launches the survival spawner.
    wave_Survival = 1;
  } else if (ManagerMenu::typeMode == 2) {
    const ObjRef* bgs[] = {&bg_Map1, &bg_Map2, &bg_Map3, &bg_Map4, &bg_Map5, &bg_Map6};
    SetShown(*bgs[engine::Random::Current().Range(0, 6)], true);
  }
}

namespace {
/// `count` distinct values of 0 .. amount - 1, drawn uniformly, sorted ascending.
std::vector<int> DrawDistinct(int amount, int count) {
  // Each pick is removed from the candidates, so no value can repeat. With amount 5 and count 2,
  // position 3 takes 3, and position 3 again then takes 4. Drawing stops early when the candidates
  // run out, and an amount of 0 gives an empty list.
  std::vector<int> candidates;
  for (int i = 0; i < amount; ++i) candidates.push_back(i);
  std::vector<int> out;
  auto& rnd = engine::Random::Current();
  for (int k = 0; k < count && !candidates.empty(); ++k) {
    int at = rnd.Range(0, static_cast<int>(candidates.size()));
    out.push_back(candidates[at]);
    candidates.erase(candidates.begin() + at);
  }
  ManagerCanvas::QuickSort(out);
  return out;
}
}  // namespace

// Four in ten enemies carry coins, rounded down: 12 enemies give 4.
void ManagerWave::Set_ListCoin(int amount) {
  int n = engine::Mathf::TruncToInt(static_cast<float>(amount) * 0.4f);
  std::vector<int> drawn = DrawDistinct(amount, n);
  list_Coin.insert(list_Coin.end(), drawn.begin(), drawn.end());
  // Check_Coin compares only the front element, so the whole list must be ascending after the
  // append.
  ManagerCanvas::QuickSort(list_Coin);
}

// Draws at most as many marks as there are enemies. The list must end up sorted because SpawnEnemy
// looks numbers up with a binary search.
void ManagerWave::Set_List_Finish(int amount) {
  if (amount <= 0 || indexLevel < 0 || indexLevel >= static_cast<int>(dFinish.Level.size())) return;
  int f = dFinish.Level[indexLevel].amount;
  if (f <= 0) return;
  std::vector<int> drawn = DrawDistinct(amount, std::min(amount, f));
  list_Finish.insert(list_Finish.end(), drawn.begin(), drawn.end());
  ManagerCanvas::QuickSort(list_Finish);
}

bool ManagerWave::Check_Coin() {
  // The coin kills are 0-based counts of the campaign's kills; the stone drop counts this kill after.
  if (ManagerMenu::typeMode != 0 || list_Coin.empty() || !ManagerCanvas::Instance) return false;
  // Only the smallest remaining number is compared, so this has to be asked at each kill; once the
  // kill count passes the front value, later entries are no longer reached.
  if (list_Coin.front() != ManagerCanvas::Instance->count_Die_Enemy) return false;
  // Removing the entry means a second call for the same kill returns false.
  list_Coin.erase(list_Coin.begin());
  return true;
}

// An area is the last one when it is the fourth or when the next list is empty or absent.
bool ManagerWave::IsLastArea() const {
  if (wave >= 3) return true;
  const auto* next = WaveList(wave + 1);
  return !next || next->empty();
}

// Taken slots are the full count minus the free ones: with 5 slots and 4 free, one enemy is left
// and the answer is true; with 3 free it is false. Asking after the slot has been freed would give
// 0 taken and miss the win.
bool ManagerWave::Check_Enemy_Win() {
  // Asked before the dying enemy frees its slot: it is the last one when it holds the only taken
  // slot of the level's last area and nothing is left to send.
  is_Enemy_Win = objEnemy.empty() && ManagerMenu::typeMode == 0 && !victory_ && currentEnemy <= 0 &&
                 IsLastArea() && areaSlots_ - controlAmountEne == 1;
  return is_Enemy_Win;
}

// Stops the wave clock through OnUpdate; the campaign's sending does not look at this flag.
void ManagerWave::SetPlayerDie() { isPlayerDie = true; }

// Restarts the wave clock and calls CompleteState on the listed enemies, skipping empty references
// and those without a state component.
void ManagerWave::SetPlayerRevival() {
  isPlayerDie = false;
  for (auto& ref : objEnemy)
    if (ref)
      if (auto* state = ref->GetComponentInChildren<ManagerStateEnemy>(true)) state->CompleteState();
}

engine::Sequence ManagerWave::DellaySetCoin() {
  while (!Player::Instance) co_await engine::WaitFrame{};
  // amount_Enemy is read only once the hero exists, so the value passed on includes any change
  // made during the wait.
  if (ManagerCanvas::Instance) ManagerCanvas::Instance->Set_Value_Coin(amount_Enemy);
}

}  // namespace game
