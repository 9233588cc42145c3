#pragma once
// The balance data of the game: every data asset, loaded once per run from the data folder
// (content/data/ in the repository) and handed by value or reference to the components that hold
// them (the battle canvas's dA1 .. dE11, the hero's dPlayer, the menu's dMission_List, ...).

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "game/data/EnemyData.h"
#include "game/data/HeroData.h"
#include "game/data/Inventory.h"
#include "game/data/LevelData.h"
#include "game/data/MenuData.h"
#include "game/data/SurvivalData.h"

namespace game {

struct GameData {
  // Enemy tables.
  DA1 dA1;
  DA2 dA2;
  DA3 dA3;
  DA4 dA4;
  DA5 dA5;
  DA6 dA6;
  DA7 dA7;
  DA8 dA8;
  DA9 dA9;
  DA10 dA10;
  DC1 dC1;
  DC2 dC2;
  DC3 dC3;
  DC4 dC4;
  DC5 dC5;
  DC6 dC6;
  DC7 dC7;
  DC8 dC8;
  DC9 dC9;
  DC10 dC10;
  DE1 dE1;
  DE2 dE2;
  DE3 dE3;
  DE4 dE4;
  DE5 dE5;
  DE6 dE6;
  DE7 dE7;
  DE8 dE8;
  DE9 dE9;
  DE10 dE10;
  DE11 dE11;

  // Hero and equipment.
  DPlayer dPlayer;
  DUpgradeHero dUpgradeHero;
  DDataWeapon dKiem;      ///< sword
  DDataWeapon dSongChuy;  ///< mace
  DDataWeapon dGay;       ///< stick
  DDataWeapon dRiuBua;    ///< hammer
  DUpgrade dUpgrade;
  Inventory inventory;
  Info_Tree_Skill info_Tree_Skill;

  // Campaign: one list of 60 levels per difficulty ("Mode" 1, 2, 3), and the per-level tables.
  std::vector<DLevel> DLevel_Easy;
  std::vector<DLevel> DLevel_Normal;
  std::vector<DLevel> DLevel_Hard;
  DCoinMission dCoinMission;
  DInfoComplete dInfoComplete;
  DItemDrop dItemDrop;
  DFinish dFinish;
  DManager dManager;
  DControlData dControlData;

  // Survival.
  CSV_Survival survival_mod;
  CSV_RewardSurvival reward_survival;
  CSV_MilesRewardSurvival miles_survival;

  // Menu.
  std::vector<DMission> dMission_List = std::vector<DMission>(kMissionKindCount);  ///< by mission kind
  DChest dChest;
  DName dName;
  DTutorial dTutorial;                          ///< menu tutorial (lines 0-9) and upgrade screen (15-19)
  std::array<DTutorial, 6> dTutorial_Dialogue;  ///< boss dialogue k (1..6) is entry k - 1
  DGifCode dGifCode;
  IntroductionSurvival intro;
};

/// The mission kind that each mission data file fills (kind 12 has no file and stays empty).
struct MissionAsset {
  int kind;
  const char* name;  ///< the file is "DMission_" + name + ".json"
};
inline constexpr std::array<MissionAsset, 13> kMissionAssets = {{
    {0, "PlayCampain_N"},  // Easy level played
    {1, "PlayCampain_H"},  // Normal level played
    {2, "PlayCampain_C"},  // Hard level played
    {3, "LevelUp"},
    {4, "KillEnemy"},
    {5, "Collect_Coin"},
    {6, "UseCoin"},
    {7, "LuckyWheel"},
    {8, "Special_Box"},
    {9, "UpgradeHero"},
    {10, "KillBoss"},
    {11, "Video"},
    {13, "Share"},
}};

/// File names of the six boss dialogues, in the order of dTutorial_Dialogue.
inline constexpr std::array<const char*, 6> kDialogueAssets = {"DTutorial_MiniBoss",  "DTutorial_Boss1",
                                                               "DTutorial_MiniBoss2", "DTutorial_Boss2",
                                                               "DTutorial_MiniBoss3", "DTutorial_Boss3"};

/// Calls fn(fileName, asset) for every asset of `data` with the name of its file in the data
/// folder. `Data` is GameData or const GameData.
template <class Data, class Fn>
void ForEachAsset(Data& data, Fn&& fn) {
  fn("DA1.json", data.dA1);
  fn("DA2.json", data.dA2);
  fn("DA3.json", data.dA3);
  fn("DA4.json", data.dA4);
  fn("DA5.json", data.dA5);
  fn("DA6.json", data.dA6);
  fn("DA7.json", data.dA7);
  fn("DA8.json", data.dA8);
  fn("DA9.json", data.dA9);
  fn("DA10.json", data.dA10);
  fn("DC1.json", data.dC1);
  fn("DC2.json", data.dC2);
  fn("DC3.json", data.dC3);
  fn("DC4.json", data.dC4);
  fn("DC5.json", data.dC5);
  fn("DC6.json", data.dC6);
  fn("DC7.json", data.dC7);
  fn("DC8.json", data.dC8);
  fn("DC9.json", data.dC9);
  fn("DC10.json", data.dC10);
  fn("DE1.json", data.dE1);
  fn("DE2.json", data.dE2);
  fn("DE3.json", data.dE3);
  fn("DE4.json", data.dE4);
  fn("DE5.json", data.dE5);
  fn("DE6.json", data.dE6);
  fn("DE7.json", data.dE7);
  fn("DE8.json", data.dE8);
  fn("DE9.json", data.dE9);
  fn("DE10.json", data.dE10);
  fn("DE11.json", data.dE11);
  fn("DPlayer.json", data.dPlayer);
  fn("DUpgradeHero.json", data.dUpgradeHero);
  fn("DDataWeapon_Kiem.json", data.dKiem);
  fn("DDataWeapon_SongChuy.json", data.dSongChuy);
  fn("DDataWeapon_Gay.json", data.dGay);
  fn("DDataWeapon_Riu.json", data.dRiuBua);
  fn("DUpgrade.json", data.dUpgrade);
  fn("Inventory.json", data.inventory);
  fn("Info_Tree_Skill.json", data.info_Tree_Skill);
  fn("DLevel_Easy.json", data.DLevel_Easy);
  fn("DLevel_Normal.json", data.DLevel_Normal);
  fn("DLevel_Hard.json", data.DLevel_Hard);
  fn("DCoinMission.json", data.dCoinMission);
  fn("DInfoComplete.json", data.dInfoComplete);
  fn("DItemDrop.json", data.dItemDrop);
  fn("DFinish.json", data.dFinish);
  fn("DManager.json", data.dManager);
  fn("DControlData.json", data.dControlData);
  fn("CSV_Survival.json", data.survival_mod);
  fn("CSV_RewardSurvival.json", data.reward_survival);
  fn("CSV_MilesRewardSurvival.json", data.miles_survival);
  for (const MissionAsset& mission : kMissionAssets) {
    fn((std::string("DMission_") + mission.name + ".json").c_str(), data.dMission_List[mission.kind]);
  }
  fn("DChest.json", data.dChest);
  fn("DName.json", data.dName);
  fn("DTutorial.json", data.dTutorial);
  for (size_t i = 0; i < kDialogueAssets.size(); ++i) {
    fn((std::string(kDialogueAssets[i]) + ".json").c_str(), data.dTutorial_Dialogue[i]);
  }
  fn("DGifCode.json", data.dGifCode);
  fn("IntroductionSurvival.json", data.intro);
}

/// Loads every asset from `dir`. Throws DataError naming the file (and the field) on a missing
/// file, a JSON syntax error or a value of the wrong kind, and when the mega chest's table is not
/// sixteen rows whose weights add up to 100.
GameData LoadGameData(const std::filesystem::path& dir);

/// Throws DataError unless the mega chest has sixteen rows of weights adding up to 100.
void CheckChest(const DChest& chest);

/// Writes every asset to `dir` (created if needed), each file replaced in one rename.
void WriteGameData(const GameData& data, const std::filesystem::path& dir);

}  // namespace game
