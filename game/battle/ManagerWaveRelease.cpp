// The release of enemies placed in a scene: their list in a random order, the split between the two
// campaign spawn points, the release one at a time with its pacing and its limit, the sub-wave timer
// and the camera moves at sub-waves 5, 9 and 13, and the win when the last released enemy goes.
// Nothing in the game calls these entry points; a scene that places enemies binds them.
#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/battle/ManagerCanvas.h"
#include "game/battle/ManagerMaths.h"
#include "game/battle/ManagerWave.h"
#include "game/hero/Player.h"

namespace game {

namespace {

// A reference tests false once its object is gone, so such entries stop taking up a place in the
// release limit.
void DropDestroyed(std::vector<ObjRef>& list) {
  std::erase_if(list, [](const ObjRef& o) { return !o; });
}

bool Holds(const std::vector<ObjRef>& list, const engine::GameObject* obj) {
  return std::any_of(list.begin(), list.end(), [&](const ObjRef& o) { return o.get() == obj; });
}

float StopDistance() { return ManagerMaths::Instance ? ManagerMaths::Instance->DistanceRandom() : 0.f; }

}  // namespace

// Has to run before Set_Start, which queues only what objEnemy holds at that moment. Further calls
// append to objEnemy.
void ManagerWave::SetList(engine::GameObject* trans) {
  if (trans)
    for (auto& child : trans->children()) listRandom.push_back(child.get());
  SetRandomList();
}

void ManagerWave::SetRandomList() {
  while (!listRandom.empty()) {
    // Drawing and removing gives a shuffle without repeats. The upper bound is exclusive: with 3
    // points left the draw is 0, 1 or 2.
    indexRL = engine::Random::Current().Range(0, static_cast<int>(listRandom.size()));
    if (listRandom[indexRL]) objEnemy.push_back(listRandom[indexRL]);
    listRandom.erase(listRandom.begin() + indexRL);
  }
}

void ManagerWave::Set_Start() {
  is_Start = true;
  DivideEnemy(objEnemy);
  Invoke("Delay_Tutorial", 1.6f);
}

void ManagerWave::DivideEnemy(std::vector<ObjRef>& list) {
  // Splits the list at a random index: with 5 entries and a draw of 2, entries 0 and 1 go left and
  // 2 to 4 go right. Skipped entries still count towards the index.
  indexRandom = engine::Random::Current().Range(0, static_cast<int>(list.size()));
  const engine::Vec3 left = PositionOf(point_Spawn_Enemy_Camera_Lerp),
                     right = PositionOf(point_Spawn_Enemy_Camera_Right);
  for (size_t i = 0; i < list.size(); ++i) {
    const ObjRef& entry = list[i];
    // Enemies already shown are not queued or moved, but they stay in objEnemy and must still be
    // removed before the level can be won.
    if (!entry || entry->activeSelf()) continue;
    const engine::Vec3& point = static_cast<int>(i) < indexRandom ? left : right;
    entry->transform().SetPosition({point.x + StopDistance(), point.y, entry->transform().position().z});
    ObjEnbEnemy.push_back(entry);
  }
  SetEnbEnemyTime();
}

void ManagerWave::SetEnbEnemyTime() {
  isEnbEnemyTime = true;
  timerCountEnbEnemy = 0;
}

void ManagerWave::EnbEnemyFollowTime() {
  if (!isEnbEnemyTime) return;
  DropDestroyed(ControlEnemyList);
  // At the limit the delay stands still too, so a freed slot is not filled at once. With
  // controlAmountCurrent at its initial 0 nothing is released.
  if (static_cast<int>(ControlEnemyList.size()) >= controlAmountCurrent) return;
  timerCountEnbEnemy += engine::Time::deltaTime();
  if (timerCountEnbEnemy <= timerDelayEnbEnemy) return;
  timerCountEnbEnemy = 0;
  if (ObjEnbEnemy.empty()) {
    // The queue is out: the sub-wave timer takes over.
    isEnbEnemyTime = false;
    timerCountTimeWave = 0;
    isCheckTimeWave = true;
    return;
  }
  ObjRef head = ObjEnbEnemy.front();
  ObjEnbEnemy.erase(ObjEnbEnemy.begin());
  if (!head) return;
  head->SetActive(true);
  // A second entry for the same enemy would take two places of the limit.
  if (!Holds(ControlEnemyList, head.get())) ControlEnemyList.push_back(head);
  static const float kDelays[] = {0.2f, 0.45f, 0.3f, 0.35f, 0.4f};
  indexRandomEnb = engine::Random::Current().Range(0, 5);
  timerDelayEnbEnemy = kDelays[indexRandomEnb];
}

void ManagerWave::SetCheckTimeWave() {
  timerCountTimeWave = 0;
  isCheckTimeWave = true;
}

void ManagerWave::CheckTimeWave() {
  if (!isCheckTimeWave) return;
  timerCountTimeWave += engine::Time::deltaTime();
  if (timerCountTimeWave <= timerDelayTimeWave) return;
  isCheckTimeWave = false;
  timerCountTimeWave = 0;
  NextWave();
}

void ManagerWave::NextWave() {
  ManagerCanvas* canvas = ManagerCanvas::Instance.get();
  if (canvas && canvas->isWin) return;
  // While a camera move is pending the sub-wave number stays, so a later call tests the same
  // sub-wave again.
  if (!isCheckPointing && !isCheckPointed) {
    isCheckTimeWave = false;
    indexWave += 1;
  }
  if (!isCheckPointed) {
    struct Move {
      int at;
      bool* done;
    };
    for (Move m : {Move{13, &isOne13}, Move{9, &isOne9}, Move{5, &isOne5}}) {
      if (indexWave != m.at || *m.done) continue;
      // With enemies left at sub-wave 5, the first call only sets isCheckPointing; the call made
      // when the last one goes finds the list empty and moves the camera.
      if (objEnemy.empty()) {
        *m.done = true;
        if (canvas) canvas->FollowPlayer();
      }
      isCheckPointing = true;
      return;
    }
  }
  // Normally both counters rise together. At a camera move indexWaveCurent stays one behind, 4
  // against 5, and catches up on the call that finds isCheckPointed set and isCheckPointing clear.
  if (!isCheckPointing) {
    isCheckPointed = false;
    indexWaveCurent += 1;
  }
}

void ManagerWave::CheckDeleteEnemy(engine::GameObject* obj) {
  if (auto it =
          std::find_if(objEnemy.begin(), objEnemy.end(), [&](const ObjRef& o) { return o.get() == obj; });
      it != objEnemy.end()) {
    objEnemy.erase(it);
    // From its initial -1 the first removal gives 0, so the count works as a zero-based kill
    // index.
    amount_Coin_Default += 1;
  }
  std::erase_if(ControlEnemyList, [&](const ObjRef& o) { return !o || o.get() == obj; });
  // Queued enemies count as well, since they stay in objEnemy until removed here.
  if (!objEnemy.empty()) return;
  if (indexWaveCurent < indexWin) {
    NextWave();
  } else {
    if (Player::Instance) Player::Instance->Before_Skill(0.3f, true);
    if (ManagerCanvas::Instance) ManagerCanvas::Instance->WinPanel();
  }
}

engine::GameObject* ManagerWave::GetPoSpawn(int wave, bool isLerp) {
  const ObjRef* pairs[4][2] = {{&pointSpawnLerp1, &pointSpawnRight1},
                               {&pointSpawnLerp2, &pointSpawnRight2},
                               {&pointSpawnLerp3, &pointSpawnRight3},
                               {&pointSpawnLerp4, &pointSpawnRight4}};
  if (wave <= 16) {
    // The areas change at sub-waves 5, 9 and 13, matching the camera moves in NextWave. Sub-wave 7
    // on the left gives pointSpawnLerp2; above 16 the last chosen point is returned again.
    int area = wave <= 4 ? 0 : wave <= 8 ? 1 : wave <= 12 ? 2 : 3;
    pointTargetSpawn = *pairs[area][isLerp ? 0 : 1];
  }
  return pointTargetSpawn.get();
}

}  // namespace game
