/*
 * Builds a GameData from a folder of CSV sheets and its "hand" subfolder of JSON assets. The hand
 * assets are read first; then each sheet's text is loaded and hooked into a Load_CSV, whose output
 * pointers are aimed at fields of the result. LoadCSV runs next, followed by the setters it has no
 * step for, each with its own sheet. The order matters, because the tool works through plain
 * pointers and the Easy levels must exist before they are handed over. Problems are thrown as
 * ImportError or DataError, while warnings travel back in the result.
 */
#include "game/data/ImportSheets.h"

#include <map>
#include <set>

#include "game/data/AssetFile.h"
#include "game/data/Load_CSV.h"

namespace game {
namespace {

// Pairs a sheet's file name with the Load_CSV pointer it feeds. The pointer to member lets one
// loop fill every listed input, so a new sheet needs a row in kSheets and no further loading code.
struct SheetInput {
  const char* file;
  const TextAsset* Load_CSV::*input;
};

// The sheet behind each input of Load_CSV. The tables 9 and 10 of each map and DE11 have none:
// they are hand-edited assets (hand/DA9.json and its kin).
const SheetInput kSheets[] = {
    {"Player.csv", &Load_CSV::csv_Player},
    {"A1.csv", &Load_CSV::csv_A1},
    {"A2.csv", &Load_CSV::csv_A2},
    {"A3.csv", &Load_CSV::csv_A3},
    {"A4.csv", &Load_CSV::csv_A4},
    {"A5.csv", &Load_CSV::csv_A5},
    {"A6.csv", &Load_CSV::csv_A6},
    {"A7.csv", &Load_CSV::csv_A7},
    {"A8.csv", &Load_CSV::csv_A8},
    {"C1.csv", &Load_CSV::csv_C1},
    {"C2.csv", &Load_CSV::csv_C2},
    {"C3.csv", &Load_CSV::csv_C3},
    {"C4.csv", &Load_CSV::csv_C4},
    {"C5.csv", &Load_CSV::csv_C5},
    {"C6.csv", &Load_CSV::csv_C6},
    {"C7.csv", &Load_CSV::csv_C7},
    {"C8.csv", &Load_CSV::csv_C8},
    {"E1.csv", &Load_CSV::csv_E1},
    {"E2.csv", &Load_CSV::csv_E2},
    {"E3.csv", &Load_CSV::csv_E3},
    {"E4.csv", &Load_CSV::csv_E4},
    {"E5.csv", &Load_CSV::csv_E5},
    {"E6.csv", &Load_CSV::csv_E6},
    {"E7.csv", &Load_CSV::csv_E7},
    {"E8.csv", &Load_CSV::csv_E8},
    {"Mission_Collect_Coin.csv", &Load_CSV::mission_Collect_Coin},
    {"Mission_KillBoss.csv", &Load_CSV::mission_KillBoss},
    {"Mission_KillEnemy.csv", &Load_CSV::mission_KillEnemy},
    {"Mission_LevelUp.csv", &Load_CSV::mission_LevelUp},
    {"Mission_LuckyWheel.csv", &Load_CSV::mission_LuckyWheel},
    {"Mission_PlayCampain_N.csv", &Load_CSV::mission_PlayCampain_N},
    {"Mission_PlayCampain_H.csv", &Load_CSV::mission_PlayCampain_H},
    {"Mission_PlayCampain_C.csv", &Load_CSV::mission_PlayCampain_C},
    {"Mission_Share.csv", &Load_CSV::mission_Share},
    {"Mission_Special_Box.csv", &Load_CSV::mission_Special_Box},
    {"Mission_UpgradeHero.csv", &Load_CSV::mission_UpgradeHero},
    {"Mission_UseCoin.csv", &Load_CSV::mission_UseCoin},
    {"Mission_Video.csv", &Load_CSV::mission_Video},
    {"Upgrade_Hp.csv", &Load_CSV::hp_Upgrade_Hero},
    {"Upgrade_Def.csv", &Load_CSV::def_Upgrade_Hero},
    {"Upgrade_Speed.csv", &Load_CSV::speed_Upgrade_Hero},
    {"Upgrade_Atk.csv", &Load_CSV::atk_Upgrade_Hero},
    {"Map1.csv", &Load_CSV::csv_map1},
    {"RewardSurvival.csv", &Load_CSV::csv_rewardSurvival},
    {"MilesRewardSurvival.csv", &Load_CSV::csv_milesRewardSurvival},
    {"Survival.csv", &Load_CSV::csv_survival},
    {"Nhan_Thuong.csv", &Load_CSV::nhan_Thuong},
    {"Nhan_Bac.csv", &Load_CSV::nhan_Bac},
    {"Nhan_Vang.csv", &Load_CSV::nhan_Vang},
    {"Nhan_BachLong.csv", &Load_CSV::nhan_BachLong},
    {"Nhan_PhuongHoang.csv", &Load_CSV::nhan_PhuongHoang},
    {"VongCo_Thuong.csv", &Load_CSV::vongCo_Thuong},
    {"VongCo_Bac.csv", &Load_CSV::vongCo_Bac},
    {"VongCo_Vang.csv", &Load_CSV::vongCo_Vang},
    {"VongCo_BachLong.csv", &Load_CSV::vongCo_BachLong},
    {"VongCo_PhuongHoang.csv", &Load_CSV::vongCo_PhuongHoang},
    {"DaiLung_Thuong.csv", &Load_CSV::daiLung_Thuong},
    {"DaiLung_Bac.csv", &Load_CSV::daiLung_Bac},
    {"DaiLung_Vang.csv", &Load_CSV::daiLung_Vang},
    {"DaiLung_BachLong.csv", &Load_CSV::daiLung_BachLong},
    {"DaiLung_PhuongHoang.csv", &Load_CSV::daiLung_PhuongHoang},
    {"Kinh_Thuong.csv", &Load_CSV::kinh_Thuong},
    {"Kinh_Bac.csv", &Load_CSV::kinh_Bac},
    {"Kinh_Vang.csv", &Load_CSV::kinh_Vang},
    {"Kinh_BachLong.csv", &Load_CSV::kinh_BachLong},
    {"Kinh_PhuongHoang.csv", &Load_CSV::kinh_PhuongHoang},
    {"Gay_Trang.csv", &Load_CSV::gay_Trang},
    {"Gay_Luc.csv", &Load_CSV::gay_Luc},
    {"Riu_Trang.csv", &Load_CSV::Riu_Trang},
    {"Riu_Luc.csv", &Load_CSV::Riu_LUc},
    {"Kiem_Trang.csv", &Load_CSV::Kiem_Trang},
    {"Kiem_Luc.csv", &Load_CSV::Kiem_LUc},
    {"SongChuy_Trang.csv", &Load_CSV::SongChuy_Trang},
    {"SongChuy_Luc.csv", &Load_CSV::SongChuy_Luc},
    {"Complete_Easy.csv", &Load_CSV::easy_Complete},
    {"Complete_Normal.csv", &Load_CSV::normal_Complete},
    {"Complete_Hard.csv", &Load_CSV::hard_Complete},
    {"Name.csv", &Load_CSV::name_Txt},
};

/// Shipped sheets use line feeds only: a carriage return would end up inside text cells.
void RejectCarriageReturn(const TextAsset& sheet) {
  size_t cr = sheet.text.find('\r');
  if (cr == std::string::npos) return;
  int line = 1;
  for (size_t i = 0; i < cr; ++i) line += sheet.text[i] == '\n';
  throw ImportError(ImportError::Kind::Format, sheet.name + ", line " + std::to_string(line) +
                                                   ": carriage return; sheets must use line feeds only");
}

// Reads the hand-edited files over the defaults in data. An asset without a file keeps the values
// it had, and a folder that does not exist counts as having no hand assets.
void LoadHandAssets(const std::filesystem::path& handDir, GameData& data) {
  std::set<std::string> known;
  ForEachAsset(data, [&](const char* name, auto& asset) {
    // Stored as a std::string copy, because ForEachAsset builds the mission and dialogue names in
    // temporaries that are gone after the call.
    known.insert(name);
    std::filesystem::path file = handDir / name;
    if (std::filesystem::exists(file)) ReadAssetFile(file, asset);
  });
  // A hand file that names no asset is a typo, not something to skip quietly.
  if (!std::filesystem::is_directory(handDir)) return;
  // The iterator throws on a folder that does not exist, hence the test before it. Every direct
  // entry is compared, subfolders included, so a stray backup copy also stops the import. Names
  // must match exactly, including letter case.
  for (const auto& entry : std::filesystem::directory_iterator(handDir)) {
    std::string name = entry.path().filename().string();
    if (!known.count(name)) throw DataError(entry.path().string() + ": names no data asset");
  }
}

}  // namespace

// Gives the names in table order, which is also the order in which ImportSheets looks for them.
std::vector<std::string> SheetFileNames() {
  std::vector<std::string> names;
  for (const SheetInput& sheet : kSheets) names.push_back(sheet.file);
  return names;
}

// Every sheet in kSheets must be present in sheetsDir; the first one absent ends the import with
// an exception, so no half-filled result is returned.
ImportResult ImportSheets(const std::filesystem::path& sheetsDir) {
  ImportResult result;
  // A reference, so the tables are filled in place inside the result.
  GameData& data = result.data;
  // Must come before the tool is set up: the Easy level list starts empty and can only get its
  // levels here, and what the tool writes later lands on top of the hand values.
  LoadHandAssets(sheetsDir / "hand", data);

  // A std::map leaves its elements in place as more are added, so the addresses stored in the tool
  // stay valid. In a growing vector the texts could move and leave earlier inputs dangling.
  std::map<std::string, TextAsset> texts;
  Load_CSV tool;
  for (const SheetInput& sheet : kSheets) {
    std::filesystem::path file = sheetsDir / sheet.file;
    // Tested here so that an absent sheet is reported as a missing reference, not as the DataError
    // that ReadWholeFile throws when it cannot open a file.
    if (!std::filesystem::exists(file)) {
      throw ImportError(ImportError::Kind::MissingReference, "sheet " + file.string() + " not found");
    }
    TextAsset& asset = texts[sheet.file];
    asset.name = sheet.file;
    // The file is read in binary mode, so line endings arrive unconverted and the next check sees
    // a carriage return on any platform.
    asset.text = ReadWholeFile(file);
    RejectCarriageReturn(asset);
    // Sets the member that this row names: the "A1.csv" row makes tool.csv_A1 point to its text.
    tool.*(sheet.input) = &asset;
  }

  // From here to the inventory, the tool's outputs are aimed at fields of data. These are bare
  // addresses that own nothing, so a list whose elements are pointed at must not be resized until
  // the tool is done.
  tool.dA1 = &data.dA1;
  tool.dA2 = &data.dA2;
  tool.dA3 = &data.dA3;
  tool.dA4 = &data.dA4;
  tool.dA5 = &data.dA5;
  tool.dA6 = &data.dA6;
  tool.dA7 = &data.dA7;
  tool.dA8 = &data.dA8;
  tool.dA9 = &data.dA9;
  tool.dA10 = &data.dA10;
  tool.dC1 = &data.dC1;
  tool.dC2 = &data.dC2;
  tool.dC3 = &data.dC3;
  tool.dC4 = &data.dC4;
  tool.dC5 = &data.dC5;
  tool.dC6 = &data.dC6;
  tool.dC7 = &data.dC7;
  tool.dC8 = &data.dC8;
  tool.dC9 = &data.dC9;
  tool.dC10 = &data.dC10;
  tool.dE1 = &data.dE1;
  tool.dE2 = &data.dE2;
  tool.dE3 = &data.dE3;
  tool.dE4 = &data.dE4;
  tool.dE5 = &data.dE5;
  tool.dE6 = &data.dE6;
  tool.dE7 = &data.dE7;
  tool.dE8 = &data.dE8;
  tool.dE9 = &data.dE9;
  tool.dE10 = &data.dE10;
  tool.dE11 = &data.dE11;
  tool.dPlayer = &data.dPlayer;
  tool.reward_survival = &data.reward_survival;
  tool.miles_rewardSurival = &data.miles_survival;
  tool.survival = &data.survival_mod;
  // Each entry is the address of one of the tool's pointers, which lets the loop below set them by
  // index.
  DLevel** slots[15] = {&tool.easy_1,  &tool.easy_2,  &tool.easy_3,  &tool.easy_4,  &tool.easy_5,
                        &tool.easy_6,  &tool.easy_7,  &tool.easy_8,  &tool.easy_9,  &tool.easy_10,
                        &tool.easy_11, &tool.easy_12, &tool.easy_13, &tool.easy_14, &tool.easy_15};
  // The stage sheet fills the third area of Easy levels 1 to 15; a shorter level list leaves a
  // slot unset, which the import reports.
  for (size_t k = 0; k < 15 && k < data.DLevel_Easy.size(); ++k) *slots[k] = &data.DLevel_Easy[k];
  tool.dUpgradeHero = &data.dUpgradeHero;
  tool.dDataWeapon_Gay = &data.dGay;
  tool.dDataWeapon_Riu = &data.dRiuBua;
  tool.dDataWeapon_Kiem = &data.dKiem;
  tool.dDataWeapon_SongChuy = &data.dSongChuy;
  tool.dCoinMission = &data.dCoinMission;
  tool.dName = &data.dName;
  // The list is created with kMissionKindCount elements, so one can be addressed even if no hand
  // file filled it. The numbers follow kMissionAssets, which has no kind 12.
  auto mission = [&](int kind) { return &data.dMission_List[kind]; };
  tool.dmission_PlayCampai_N = mission(0);
  tool.dmission_PlayCampai_H = mission(1);
  tool.dmission_PlayCampai_C = mission(2);
  tool.dmission_LevelUp = mission(3);
  tool.dmission_KillEnemy = mission(4);
  tool.dmission_Collect_Coin = mission(5);
  tool.dmission_UseCoin = mission(6);
  tool.dmission_LuckyWheel = mission(7);
  tool.dmission_Special_Box = mission(8);
  tool.dmission_UpgradeHero = mission(9);
  tool.dmission_KillBoss = mission(10);
  tool.dmission_Video = mission(11);
  tool.dmission_Share = mission(13);
  tool.inventory = &data.inventory;

  // Runs only once the inputs and outputs above are set, since it takes no arguments and has just
  // the tool's members to work with.
  tool.LoadCSV();

  // The setters without a step, each between a parse and a clear like the steps.
  const std::pair<const TextAsset*, void (Load_CSV::*)()> stepless[] = {
      {tool.csv_rewardSurvival, &Load_CSV::Set_RewardSurvival},
      {tool.csv_milesRewardSurvival, &Load_CSV::Set_MilesRewardSurvival},
      {tool.csv_survival, &Load_CSV::Set_Survival},
      {tool.nhan_Thuong, &Load_CSV::Set_Nhan_Thuong},
      {tool.nhan_Bac, &Load_CSV::Set_Nhan_Bac},
      {tool.nhan_Vang, &Load_CSV::Set_Nhan_Vang},
      {tool.nhan_BachLong, &Load_CSV::Set_Nhan_Bach_Long},
      {tool.nhan_PhuongHoang, &Load_CSV::Set_Nhan_Phuong_Hoang},
      {tool.vongCo_Thuong, &Load_CSV::Set_VongCo_Thuong},
      {tool.vongCo_Bac, &Load_CSV::Set_VongCo_Bac},
      {tool.vongCo_Vang, &Load_CSV::Set_VongCo_Vang},
      {tool.vongCo_BachLong, &Load_CSV::Set_VongCo_BachLong},
      {tool.vongCo_PhuongHoang, &Load_CSV::Set_VongCo_PhuongHoang},
      {tool.daiLung_Thuong, &Load_CSV::Set_DaiLung_Thuong},
      {tool.daiLung_Bac, &Load_CSV::Set_DaiLung_Bac},
      {tool.daiLung_Vang, &Load_CSV::Set_DaiLung_Vang},
      {tool.daiLung_BachLong, &Load_CSV::Set_DaiLung_BachLong},
      {tool.daiLung_PhuongHoang, &Load_CSV::Set_DaiLung_PhuongHoang},
      {tool.kinh_Thuong, &Load_CSV::Set_Kinh_Thuong},
      {tool.kinh_Bac, &Load_CSV::Set_Kinh_Bac},
      {tool.kinh_Vang, &Load_CSV::Set_Kinh_Vang},
      {tool.kinh_BachLong, &Load_CSV::Set_Kinh_BachLong},
      {tool.kinh_PhuongHoang, &Load_CSV::Set_Kinh_PhuongHoang},
      {tool.gay_Trang, &Load_CSV::Set_Gay_Trang},
      {tool.Riu_Trang, &Load_CSV::Set_Riu_Trang},
      {tool.Kiem_Trang, &Load_CSV::Set_Kiem_Trang},
      {tool.SongChuy_Trang, &Load_CSV::Set_SongChuy_Trang},
      {tool.gay_Luc, &Load_CSV::Set_Gay_Luc},
      {tool.Riu_LUc, &Load_CSV::Set_Riu_Luc},
      {tool.Kiem_LUc, &Load_CSV::Set_Kiem_Luc},
      {tool.SongChuy_Luc, &Load_CSV::Set_SongChuy_Luc},
      {tool.easy_Complete, &Load_CSV::Set_Easy_Complete},
      {tool.normal_Complete, &Load_CSV::Set_Normal_Complete},
      {tool.hard_Complete, &Load_CSV::Set_Hard_Complete},
      {tool.name_Txt, &Load_CSV::Set_Name},
  };
  // The array copied its input pointers from the tool after the sheets were loaded, so each row
  // holds a real text. A setter takes no argument, so pairing it with the wrong input here would
  // feed it another sheet's rows.
  for (const auto& [input, setter] : stepless) {
    tool.Before_Data(input);
    (tool.*setter)();
    // Clears between sheets, so that the next setter starts from its own parse.
    tool.Clear_Data();
  }

  // Taken after the last setter, so that warnings added during the loop are included, and copied
  // because the tool ends with this function.
  result.warnings = tool.warnings;
  return result;
}

}  // namespace game
