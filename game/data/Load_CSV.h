#pragma once
// The authoring-time import of the comma-separated balance sheets. The game never runs it: the
// authoring command (tools/import_sheets) does, and ships what it writes in content/data/.
//
// Sheet format: lines end at a line feed; the first line is a header; the text after the last
// line feed is dropped (with a warning); cells split at every comma, untrimmed, no quoting. The
// grid is read by columns: column j becomes record j, its cell k the j-th cell of data line k.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/EnemyData.h"
#include "game/data/HeroData.h"
#include "game/data/Inventory.h"
#include "game/data/LevelData.h"
#include "game/data/MenuData.h"
#include "game/data/SurvivalData.h"

namespace game {

/// The whole text of one sheet, with the name errors are reported under.
struct TextAsset {
  std::string name;
  std::string text;
};

/// A fault that stops the import. The message names the sheet, the line and the column.
class ImportError : public std::runtime_error {
 public:
  enum class Kind { Format, Overflow, OutOfRange, MissingReference };
  ImportError(Kind kind, const std::string& message) : std::runtime_error(message), kind(kind) {}
  Kind kind;
};

/// Where a cell came from, for error messages: 1-based line of the file and 1-based column.
struct CellWhere {
  std::string_view sheet;
  int line = 0;
  int column = 0;
};

/// Cell parsing, independent of the locale: surrounding white space (tab, line feed, vertical tab,
/// form feed, carriage return, space) and one leading sign are allowed; floats take a '.' decimal
/// point and an exponent, no group separators. Throws ImportError (Format or Overflow).
float ParseCellFloat(std::string_view cell, const CellWhere& where);
int ParseCellInt(std::string_view cell, const CellWhere& where);

class Load_CSV {
 public:
  struct Info {
    std::vector<std::string> list_Child_I;  ///< the cells of one column, from data line 0 down
  };
  struct Info_Hang {
    std::vector<std::string> list_Hang;  ///< the cells of one data line, left to right
  };

  // Scratch state.
  std::vector<Info> list;
  const TextAsset* textAsset_Current = nullptr;
  std::vector<Info_Hang> list_Info_Hang;

  // Targets and inputs. The tables 9 and 10 of each map and DE11 are edited by hand: no setter
  // reads their inputs or writes them.
  DA1* dA1 = nullptr;
  DA2* dA2 = nullptr;
  DA3* dA3 = nullptr;
  DA4* dA4 = nullptr;
  DA5* dA5 = nullptr;
  DA6* dA6 = nullptr;
  DA7* dA7 = nullptr;
  DA8* dA8 = nullptr;
  DA9* dA9 = nullptr;
  DA10* dA10 = nullptr;
  DC1* dC1 = nullptr;
  DC2* dC2 = nullptr;
  DC3* dC3 = nullptr;
  DC4* dC4 = nullptr;
  DC5* dC5 = nullptr;
  DC6* dC6 = nullptr;
  DC7* dC7 = nullptr;
  DC8* dC8 = nullptr;
  DC9* dC9 = nullptr;
  DC10* dC10 = nullptr;
  DE1* dE1 = nullptr;
  DE2* dE2 = nullptr;
  DE3* dE3 = nullptr;
  DE4* dE4 = nullptr;
  DE5* dE5 = nullptr;
  DE6* dE6 = nullptr;
  DE7* dE7 = nullptr;
  DE8* dE8 = nullptr;
  DE9* dE9 = nullptr;
  DE10* dE10 = nullptr;
  DE11* dE11 = nullptr;
  const TextAsset *csv_A1 = nullptr, *csv_A2 = nullptr, *csv_A3 = nullptr, *csv_A4 = nullptr,
                  *csv_A5 = nullptr, *csv_A6 = nullptr, *csv_A7 = nullptr, *csv_A8 = nullptr,
                  *csv_A9 = nullptr, *csv_A10 = nullptr;
  const TextAsset *csv_C1 = nullptr, *csv_C2 = nullptr, *csv_C3 = nullptr, *csv_C4 = nullptr,
                  *csv_C5 = nullptr, *csv_C6 = nullptr, *csv_C7 = nullptr, *csv_C8 = nullptr,
                  *csv_C9 = nullptr, *csv_C10 = nullptr;
  const TextAsset *csv_E1 = nullptr, *csv_E2 = nullptr, *csv_E3 = nullptr, *csv_E4 = nullptr,
                  *csv_E5 = nullptr, *csv_E6 = nullptr, *csv_E7 = nullptr, *csv_E8 = nullptr,
                  *csv_E9 = nullptr, *csv_E10 = nullptr, *csv_E11 = nullptr;
  const TextAsset* csv_Player = nullptr;
  DPlayer* dPlayer = nullptr;
  const TextAsset* csv_rewardSurvival = nullptr;
  CSV_RewardSurvival* reward_survival = nullptr;
  const TextAsset* csv_milesRewardSurvival = nullptr;
  CSV_MilesRewardSurvival* miles_rewardSurival = nullptr;
  const TextAsset* csv_survival = nullptr;
  CSV_Survival* survival = nullptr;
  const TextAsset* csv_map1 = nullptr;
  DLevel *easy_1 = nullptr, *easy_2 = nullptr, *easy_3 = nullptr, *easy_4 = nullptr, *easy_5 = nullptr,
         *easy_6 = nullptr, *easy_7 = nullptr, *easy_8 = nullptr, *easy_9 = nullptr, *easy_10 = nullptr,
         *easy_11 = nullptr, *easy_12 = nullptr, *easy_13 = nullptr, *easy_14 = nullptr, *easy_15 = nullptr;
  const TextAsset* hp_Upgrade_Hero = nullptr;
  DUpgradeHero* dUpgradeHero = nullptr;
  const TextAsset *atk_Upgrade_Hero = nullptr, *def_Upgrade_Hero = nullptr, *speed_Upgrade_Hero = nullptr;
  const TextAsset *nhan_Thuong = nullptr, *nhan_Bac = nullptr, *nhan_Vang = nullptr, *nhan_BachLong = nullptr,
                  *nhan_PhuongHoang = nullptr;
  const TextAsset *vongCo_Thuong = nullptr, *vongCo_Bac = nullptr, *vongCo_Vang = nullptr,
                  *vongCo_BachLong = nullptr, *vongCo_PhuongHoang = nullptr;
  const TextAsset *daiLung_Thuong = nullptr, *daiLung_Bac = nullptr, *daiLung_Vang = nullptr,
                  *daiLung_BachLong = nullptr, *daiLung_PhuongHoang = nullptr;
  const TextAsset *kinh_Thuong = nullptr, *kinh_Bac = nullptr, *kinh_Vang = nullptr, *kinh_BachLong = nullptr,
                  *kinh_PhuongHoang = nullptr;
  const TextAsset* gay_Trang = nullptr;
  DDataWeapon* dDataWeapon_Gay = nullptr;
  const TextAsset* gay_Luc = nullptr;
  const TextAsset* Riu_Trang = nullptr;
  DDataWeapon* dDataWeapon_Riu = nullptr;
  const TextAsset* Riu_LUc = nullptr;
  const TextAsset* Kiem_Trang = nullptr;
  DDataWeapon* dDataWeapon_Kiem = nullptr;
  const TextAsset* Kiem_LUc = nullptr;
  const TextAsset* SongChuy_Trang = nullptr;
  DDataWeapon* dDataWeapon_SongChuy = nullptr;
  const TextAsset* SongChuy_Luc = nullptr;
  const TextAsset* easy_Complete = nullptr;
  DCoinMission* dCoinMission = nullptr;
  const TextAsset *normal_Complete = nullptr, *hard_Complete = nullptr;
  const TextAsset* name_Txt = nullptr;
  DName* dName = nullptr;
  const TextAsset* mission_Collect_Coin = nullptr;
  DMission* dmission_Collect_Coin = nullptr;
  const TextAsset* mission_KillBoss = nullptr;
  DMission* dmission_KillBoss = nullptr;
  const TextAsset* mission_KillEnemy = nullptr;
  DMission* dmission_KillEnemy = nullptr;
  const TextAsset* mission_LevelUp = nullptr;
  DMission* dmission_LevelUp = nullptr;
  const TextAsset* mission_LuckyWheel = nullptr;
  DMission* dmission_LuckyWheel = nullptr;
  const TextAsset* mission_PlayCampain_N = nullptr;
  DMission* dmission_PlayCampai_N = nullptr;
  const TextAsset* mission_PlayCampain_H = nullptr;
  DMission* dmission_PlayCampai_H = nullptr;
  const TextAsset* mission_PlayCampain_C = nullptr;
  DMission* dmission_PlayCampai_C = nullptr;
  const TextAsset* mission_Share = nullptr;
  DMission* dmission_Share = nullptr;
  const TextAsset* mission_Special_Box = nullptr;
  DMission* dmission_Special_Box = nullptr;
  const TextAsset* mission_UpgradeHero = nullptr;
  DMission* dmission_UpgradeHero = nullptr;
  const TextAsset* mission_UseCoin = nullptr;
  DMission* dmission_UseCoin = nullptr;
  const TextAsset* mission_Video = nullptr;
  DMission* dmission_Video = nullptr;
  bool checkAdd = false;
  Inventory* inventory = nullptr;

  /// Warnings so far (a sheet without a final line feed, a stage sheet too narrow for its fifteen
  /// slots). Clear_Data keeps them.
  std::vector<std::string> warnings;

  /// The whole import, steps 1 to 43: each step parses its input, runs its setter and clears the
  /// scratch lists. Stops at the first fault with an ImportError.
  void LoadCSV();

  /// Parses one input into `list_Info_Hang` and `list`, appending to what they hold.
  void Before_Data(const TextAsset* textAsset);
  /// Empties `list` and `list_Info_Hang`.
  void Clear_Data();

  void Set_Player();
  void Set_A1();
  void Set_A2();
  void Set_A3();
  void Set_A4();
  void Set_A5();
  void Set_A6();
  void Set_A7();
  void Set_A8();
  void Set_C1();
  void Set_C2();
  void Set_C3();
  void Set_C4();
  void Set_C5();
  void Set_C6();
  void Set_C7();
  void Set_C8();
  void Set_E1();
  void Set_E2();
  void Set_E3();
  void Set_E4();
  void Set_E5();
  void Set_E6();
  void Set_E7();
  void Set_E8();
  void Set_Mission(DMission* dm);
  void Set_Upgrade_Hero_Hp();
  void Set_Upgrade_Hero_DEF();
  void Set_Upgrade_Hero_Speed();
  void Set_Upgrade_Hero_ATK();
  /// The stage sheet: one group in `wave3` of each of `easy_1` .. `easy_15`.
  void SetMap();

  // Setters that LoadCSV does not run; each needs Before_Data before it and Clear_Data after.
  void Set_RewardSurvival();
  void Set_MilesRewardSurvival();
  void Set_Survival();
  void Set_Nhan_Thuong();
  void Set_Nhan_Bac();
  void Set_Nhan_Vang();
  void Set_Nhan_Bach_Long();
  void Set_Nhan_Phuong_Hoang();
  void Set_VongCo_Thuong();
  void Set_VongCo_Bac();
  void Set_VongCo_Vang();
  void Set_VongCo_BachLong();
  void Set_VongCo_PhuongHoang();
  void Set_DaiLung_Thuong();
  void Set_DaiLung_Bac();
  void Set_DaiLung_Vang();
  void Set_DaiLung_BachLong();
  void Set_DaiLung_PhuongHoang();
  void Set_Kinh_Thuong();
  void Set_Kinh_Bac();
  void Set_Kinh_Vang();
  void Set_Kinh_BachLong();
  void Set_Kinh_PhuongHoang();
  void Set_Gay_Trang();
  void Set_Riu_Trang();
  void Set_Kiem_Trang();
  void Set_SongChuy_Trang();
  void Set_Gay_Luc();
  void Set_Riu_Luc();
  void Set_Kiem_Luc();
  void Set_SongChuy_Luc();
  void Set_Easy_Complete();
  void Set_Normal_Complete();
  void Set_Hard_Complete();
  void Set_Name();

 private:
  /// The cell k of record j, or an out-of-range error naming where it should be.
  const std::string& Cell(size_t j, size_t k) const;
  CellWhere Where(size_t j, size_t k) const;
  float Float(size_t j, size_t k) const { return ParseCellFloat(Cell(j, k), Where(j, k)); }
  int Int(size_t j, size_t k) const { return ParseCellInt(Cell(j, k), Where(j, k)); }
  [[noreturn]] void Missing(const char* what) const;
  template <class Table>
  void SetBasic(Table* table, const char* name);
  void SetUpgrade(std::vector<DUpgradeHero::InfoFloat> DUpgradeHero::*rows);
  void SetRing(std::vector<Inventory::InfoNhan> Inventory::*rows);
  void SetNecklace(std::vector<Inventory::InfoVongCo> Inventory::*rows);
  void SetBelt(std::vector<Inventory::InfoDaiLung> Inventory::*rows);
  void SetGlasses(std::vector<Inventory::InfoKinh> Inventory::*rows);
  void SetTrang(DDataWeapon* weapon, const char* name);
  void SetLuc(DDataWeapon* weapon, const char* name);
  void SetComplete(std::vector<DCoinMission::Info> DCoinMission::*rows);
  void Step(const TextAsset* input, void (Load_CSV::*setter)());
};

}  // namespace game
