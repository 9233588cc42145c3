#pragma once
// The battle's wave director. In the campaign it reads the chosen difficulty and level, counts the
// level's enemies, draws the bonus-coin kills and the finisher targets, and runs the spawner: once
// the camera has reached an area's anchor it sends one enemy every 0.5 to 1 s from the tag pool, with
// its statistics row, into a free slot; a cleared area moves the camera on, and the end of the
// level's areas is the victory.
//
// In survival the same spawner sends enemies endlessly from the survival table (ManagerWaveSurvival
// .cpp): waves of 15 sends that walk four rows of the table, a heal after each wave, and after every
// 20th wave a pause until the field is clear and a change of the battle map. An alive counter ends
// the run at 45; every 15th kill shows the stage banner.
//
// A scene may also place enemies of its own and have them released one at a time, with a sub-wave
// timer (ManagerWaveRelease.cpp); nothing in the game binds that release, a scene has to.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Sequence.h"
#include "game/battle/BattleRefs.h"
#include "game/data/LevelData.h"
#include "game/data/SurvivalData.h"

namespace game {

class ManagerWave : public engine::Behaviour {
 public:
  /// The director of the running battle; set when created, never cleared (reads absent later).
  static engine::Ref<ManagerWave> Instance;

  int indexLevel = 0;  ///< level row: "LevelChoose" - 1
  std::vector<game::DLevel> DLevel;  ///< the list in use, copied at first start from one of the next three
  std::vector<game::DLevel> DLevel_Easy, DLevel_Normal, DLevel_Hard;
  DManager dManager;
  /// Parent of every pooled enemy the spawner sends; its children decide whether an area is clear.
  engine::Ref<engine::GameObject> spawn;
  bool isPlayerDie = false;
  bool is_Start = false;
  engine::Ref<engine::GameObject> objInstance;  ///< the enemy being spawned
  int indexRandomObj = 0;  ///< the last row drawn from a level range
  int levelMode = 0;       ///< difficulty row offset: 0, 3 or 5
  int indexMap = 0;        ///< spawner map 1..4, from the level
  CSV_Survival survival_mod;
  int indexWin = 0;        ///< sub-wave total of the level
  int wave = 0;            ///< current wave list, 0..3
  int totalWave = 0;       ///< groups of the current list not yet started, counting down
  int currentEnemy = 0;    ///< enemies of the current list still to send
  int controlAmountEne = 0;  ///< free slots of the area: -1 per spawn, +1 per enemy death
  bool checkPointMap = false;  ///< the camera stands at the current area's anchor
  int totalAmountEne = 0;  ///< enemies already sent from the current run
  int totalEnemy = 0;      ///< the current run within the current group
  // ---- survival ----
  int milesInssEndless = 0;   ///< row base of the current survival wave
  int indexEneSurvival = 0;   ///< row of the next survival send
  int numberKillEnemy = 0;    ///< kills of the run: +1 per survival death
  int numberStage = 0;        ///< +1 at every 15th kill
  int wave_Survival = 0;      ///< 1 at the start of a run
  int processSliderSurvival = 0;  ///< enemies on the field: +1 per send, -1 per survival death
  bool inssEneSurvival = false;   ///< the 20th wave is out: nothing is sent until the map change
  SliderRef slSurvival;           ///< the alive counter, trailing processSliderSurvival at 5 a second
  TextRef txtNumberEne;           ///< its label: "12 enemies"
  TextRef txtStage;               ///< the stage banner's text
  engine::Ref<engine::Animator> animShowStage;  ///< the banner, on the banner's object
  engine::Ref<engine::Animator> animNextMap;    ///< the map-change curtain; disabled between changes
  engine::Ref<engine::GameObject> clockCampain, clockSurvival, barProcessCampain, slSurvivalObject;
  /// Enemies of the level over its four lists; -1 per counted campaign death.
  int amount_Enemy = 0;
  engine::Ref<engine::GameObject> point_Spawn_Enemy_Camera_Right, point_Spawn_Enemy_Camera_Lerp;
  engine::Ref<engine::GameObject> pointInssEneSurvival_Right, pointInssEneSurvival_Left;
  // ---- release of scene-placed enemies ----
  int controlAmountCurrent = 0;  ///< at most this many released enemies in play at once
  float timerDelayTimeWave = 4;
  int indexWaveCurent = 1;
  /// Enemies placed in the scene (none in the campaign scenes); told of a revival.
  std::vector<engine::Ref<engine::GameObject>> objEnemy;
  std::vector<ObjRef> listRandom;  ///< the points SetList gathers
  int indexRL = 0, indexRandom = 0;
  bool isEnbEnemyTime = false;  ///< the release queue is being emptied
  float timerCountEnbEnemy = 0, timerDelayEnbEnemy = 0.5f;
  int indexRandomEnb = 0;
  std::vector<ObjRef> ObjEnbEnemy;       ///< the release queue
  std::vector<ObjRef> ControlEnemyList;  ///< released enemies in play
  bool isCheckTimeWave = false;          ///< the sub-wave timer runs
  float timerCountTimeWave = 0;
  int indexWave = 1;
  bool isOne5 = false, isOne9 = false, isOne13 = false;  ///< the camera moved on at that sub-wave
  ObjRef pointSpawnLerp1, pointSpawnLerp2, pointSpawnLerp3, pointSpawnLerp4;
  ObjRef pointSpawnRight1, pointSpawnRight2, pointSpawnRight3, pointSpawnRight4, pointTargetSpawn;
  std::vector<int> list_Finish;  ///< spawn indices of the level's finisher targets, ascending
  DFinish dFinish;
  std::vector<int> list_Coin;    ///< kill indices that burst bonus coins, ascending
  int amount_Coin_Default = -1;
  engine::Ref<engine::GameObject> bg_Map1, bg_Map2, bg_Map3, bg_Map4, bg_Map5, bg_Map6;
  engine::Ref<engine::GameObject> bg_survival_map1, bg_survival_map2, bg_survival_map3;
  bool isCheckPointed = false, isCheckPointing = false;
  engine::Ref<engine::GameObject> PointBoundaryRight_Camera, PointBoundaryLerp_Camera;
  bool is_Enemy_Win = false;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  /// The camera reached the first anchor: spawning starts.
  void InssEnemy();
  /// The camera reached a later anchor: spawning resumes.
  void CheckPointed();
  /// Loads the current wave list, or declares the victory when there is none left.
  void CheckWave();
  /// Sends one campaign enemy of type `index` (1..10) of the level's map; false when nothing was
  /// sent (a type outside the table, no pool object, or a pooled object without its component).
  bool SpawnEnemy(int index, engine::GameObject* trans, int indexMin, int indexMax);
  /// True when `spawn` has at least one child and none of them is shown.
  bool CheckEneDieAll() const;
  void Background();
  void Set_ListCoin(int amount);
  void Set_List_Finish(int amount);
  /// Asked at every kill, before the stone drop counts it: true when this kill bursts bonus coins.
  bool Check_Coin();
  /// Asked at every kill, before the enemy's death frees its slot: true for the kill that leaves
  /// nothing to send and nothing alive in the level's last area.
  bool Check_Enemy_Win();
  void SetPlayerDie();
  void SetPlayerRevival();
  void Set_TimeScale(bool stop) {}
  void CheckTotalEnemy() {}
  /// Shows the first-fight tutorial's step 2 when that tutorial runs (a delayed call by name).
  void Delay_Tutorial();

  // ---- survival (ManagerWaveSurvival.cpp) ----
  /// Sends one survival enemy of code `name` ("A1".."A10", "C1".."C10", "E1".."E10") under `trans`
  /// with the row `indexEneSurvival` (`index` is not read); false when nothing was sent (an unknown
  /// code, a row outside the table, no pool object, or a pooled object without its component).
  bool Survival_Enemy(std::string_view name, engine::GameObject* trans, int index);
  /// The stage banner "STAGE n", at every 15th survival kill.
  void ShowStageSurvival();
  /// The pool tag of a survival code; empty outside the table.
  static std::string_view SurvivalTag(std::string_view code);

  // ---- release of scene-placed enemies (ManagerWaveRelease.cpp) ----
  /// Gathers the child points of `trans` and queues their objects in `objEnemy` in a random order.
  void SetList(engine::GameObject* trans);
  /// Starts the release of `objEnemy`.
  void Set_Start();
  /// Takes a released enemy out of the release (its death, as a scene binds it); the last one of
  /// the last sub-wave wins the level.
  void CheckDeleteEnemy(engine::GameObject* obj);
  void SetEnbEnemyTime();
  /// One frame of the release pacing: the next queued enemy is shown after its delay, while fewer
  /// than `controlAmountCurrent` released enemies are in play.
  void EnbEnemyFollowTime();
  void SetCheckTimeWave();
  /// The spawn point of sub-wave `indexWave` on the left (`isLerp`) or right side.
  engine::GameObject* GetPoSpawn(int indexWave, bool isLerp);

  /// The pool tag of type `index` (1..10) on `map` (1..4); empty outside the table.
  static std::string_view TagFor(int map, int index);
  /// The statistics row of a campaign spawn on `map`: `pick` is the drawn enemy level (1-based) and
  /// `indexMin` the range's lower bound after the cap to 3.
  static int RowFor(int map, std::string_view tag, int indexMin, int pick, int levelMode);
  /// True once the victory has been declared; the spawner has stopped.
  bool victoryDeclared() const { return victory_; }
  /// Enemies sent so far in this battle (the spawn order the finisher marks follow).
  int spawnedCount() const { return spawnCount_; }

  ENGINE_METHODS(ManagerWave, Behaviour, ENGINE_METHOD(Delay_Tutorial), ENGINE_METHOD(InssEnemy),
                 ENGINE_METHOD(CheckPointed), ENGINE_METHOD(Set_Start), ENGINE_METHOD(ShowStageSurvival))

 private:
  const std::vector<game::DLevel::InfoWave>* WaveList(int w) const;
  const game::DLevel* Level() const;
  engine::Sequence CheckInssEnemy();
  engine::Sequence DellaySetCoin();
  void CheckDesign();
  void CheckIndexWin();
  /// One campaign cycle of the spawner.
  void CampaignCycle();
  /// Moves the run cursor past runs of no enemies; false when the list has nothing left to send.
  bool SkipEmptyRuns();
  void AdvanceRun(const game::DLevel::InfoWave& group, const game::DLevel::InfoEnemy& run);
  bool IsLastArea() const;
  void Place(engine::GameObject& enemy, std::string_view tag);

  /// Gives a pooled enemy its statistics row through the component its tag names; false when the
  /// object lacks it.
  static bool SendSetData(std::string_view tag, engine::GameObject& obj, int row);

  // Survival.
  engine::Sequence SurvivalCycle();
  engine::Sequence MapChange();
  /// The heal at a wave end: the hero's heal effect, half its length, a tenth of the hero's health.
  engine::Sequence HealSurvival();
  void NextSurvivalWave();
  void SurvivalMilestones();
  void SurvivalCounter();
  /// The survival spawn table's four-row walk.
  void NextSurvivalRow();

  // Release.
  void SetRandomList();
  void DivideEnemy(std::vector<ObjRef>& list);
  void CheckTimeWave();
  void NextWave();

  bool spawnerRunning_ = false;
  bool victory_ = false;
  int spawnCount_ = 0;
  int areaSlots_ = 0;  ///< the slots the current area opened with
  bool survivalEnded_ = false;  ///< the alive counter has ended the run (or the run ended otherwise)
};

}  // namespace game
