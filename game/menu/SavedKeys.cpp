/*
 * Holds the table of the game's stored keys, with the type, the owner and any starting value of
 * each, and declares it to the engine's registry. BuildTable makes the rows, SavedKeys builds them
 * once and hands out the same table, and DeclareSavedKeys passes them on with fallbacks and
 * ranges. That declaration runs during static initialization through the constant at the end.
 * KeyOf and StarKey put together the numbered names, so code that reads or writes such a key
 * should use them to get the same spelling.
 */
#include "game/menu/SavedKeys.h"

namespace game {

namespace {

using engine::PrefType;
using Value = SavedKey::Value;

constexpr PrefType I = PrefType::kInt;
constexpr PrefType F = PrefType::kFloat;
constexpr PrefType S = PrefType::kString;

// Owners, as named in messages of the store.
constexpr const char* kMenu = "ManagerMenu";
constexpr const char* kTracking = "TrackingManager";
constexpr const char* kBattle = "ManagerCanvas";
constexpr const char* kHero = "Player";
constexpr const char* kStats = "ManagerMenu.Caculator_Info";
constexpr const char* kUpgrade = "ManagerUpgrade";
constexpr const char* kTree = "ManagerTreeSkill";
constexpr const char* kCampaign = "ManagerMenu campaign map";
constexpr const char* kSurvival = "survival panel";
constexpr const char* kBoard = "LoginMobilePlayfab";
constexpr const char* kProfile = "profile";
constexpr const char* kSocial = "FBManagerEvent";
constexpr const char* kGift = "DaillyGift";
constexpr const char* kWheel = "ManagerWheel";
constexpr const char* kShop = "shop";
constexpr const char* kDay = "TimeGoogle";
constexpr const char* kLadder = "video ladder";
constexpr const char* kMission = "daily missions";
constexpr const char* kTutorial = "tutorials";
constexpr const char* kCard = "ManagerCard";
constexpr const char* kChest = "chests";
constexpr const char* kAudio = "MusicManager";
constexpr const char* kItems = "ManagerDataItem";
constexpr const char* kEquip = "equipment";
constexpr const char* kSmith = "blacksmith";

// Rows are appended in the order in which starting values are to be written, so moving a row
// changes that order. Three small helpers make the rows and differ only in the starting value they
// attach.
std::vector<SavedKey> BuildTable() {
  std::vector<SavedKey> t;
  // Declares a key with no starting value; DeclareSavedKeys sets no fallback for it either.
  auto add = [&](std::string key, PrefType type, const char* owner) {
    t.push_back({std::move(key), type, owner, std::nullopt, std::nullopt});
  };
  // A key with a value for a new save. The value must hold the same type as the key, hence 0.f and
  // not 0 for a float: WriteValue takes it out by the declared type and std::get throws on a
  // mismatch.
  auto first = [&](std::string key, PrefType type, const char* owner, Value v) {
    t.push_back({std::move(key), type, owner, std::move(v), std::nullopt});
  };
  // An integer key with an every-start value, kept in the last field of the row; the first-run
  // field stays empty.
  auto every = [&](std::string key, const char* owner, int v) {
    t.push_back({std::move(key), I, owner, std::nullopt, v});
  };

  // The first-run marker comes first, then the survival milestones: the order of the first-run writes.
  first("username", S, kMenu, std::string("Quillbrook"));
  // Twenty keys, "stage1" to "stage20".
  for (int i = 1; i <= 20; ++i) first(KeyOf("stage", i), I, kSurvival, 0);

  first("Coin", I, kTracking, 1000);
  first("DoLa", I, kTracking, 100);
  first("Stamina", I, kMenu, 100);
  first("Exp", F, kMenu, 0.f);
  first("LevelHero", I, kMenu, 0);
  first("Power", F, kStats, 0.f);
  for (const char* k :
       {"defaultHp", "defaultDame", "defaultDef", "defaultCrit", "defaultSpeed", "defaultAttackTime"})
    first(k, F, kStats, 1.f);
  for (const char* k : {"HpUpgrade", "AtkUpgrade", "DefUpgrade", "SpeedUpgrade"}) first(k, I, kUpgrade, 1);

  // Every-start defaults, in the order the menu writes them.
  every("Unlock1", kCampaign, 1);
  every("Unlock2", kCampaign, 1);
  every("Unlock3", kCampaign, 1);
  every("Mode", kCampaign, 1);
  first("LevelChoose", I, kCampaign, 0);
  // Three modes of 60 levels with 3 stars make 540 keys. Levels 1 to 30 carry an every-start 0,
  // levels 31 to 60 are declared without a value. Mode 1, star 2, level 31 is "Star231" and falls
  // in the second group.
  for (int prefix = 1; prefix <= 3; ++prefix)
    for (int n = 1; n <= 60; ++n)
      for (int star = 1; star <= 3; ++star) {
        if (n <= 30)
          every(StarKey(prefix, star, n), kBattle, 0);
        else
          add(StarKey(prefix, star, n), I, kBattle);
      }
  for (int i = 1; i <= 3; ++i) every(KeyOf("Nhanh", i), kTree, 0);
  for (int i = 1; i <= 13; ++i) every(KeyOf("Tree", i), kTree, 0);
  // Ten numbers for each of the 28 stems give 280 counters, from "NhanThuong1" to "HammerLuc10".
  for (int n = 1; n <= 10; ++n)
    for (const char* stem : kPieceStems) {
      every(KeyOf(stem, n), kItems, 0);
      // The row just appended is changed in place, so this test has to follow its append directly.
      // The row then has both values, 1 for a new save and 0 for every start. The whole key is
      // compared, so "KiemTrang10" is not affected.
      if (t.back().key == "KiemTrang1") t.back().firstRun = 1;  // a new save owns one white sword
    }

  first("SaveDir", I, kBattle, 0);
  first("unlock_survival", I, kMenu, 0);
  first("unlock_pvp", I, kMenu, 0);
  for (const char* k : {"beststagesurvival", "besttimesurvival", "bestgoldsurvival", "bestdiamondsurvival"})
    first(k, I, kBattle, 0);
  first("bestkill", I, kBoard, 0);
  // Unlike its neighbours this key has no starting value. It is also not the "besttimesurvival"
  // declared above.
  add("besttime", I, kBoard);
  first("elo", I, kHero, 1);
  first("winrating", F, kHero, 100.f);
  first("turnpvp", I, kHero, 3);
  first("totalturnpvp", I, kHero, 3);
  first("Name", S, kProfile, std::string());
  first("namehero", I, kProfile, 0);
  first("Index_Avatar", I, kProfile, 0);
  first("Index_Avatar_FaceBook", I, kProfile, 0);
  first("Check_Save_Avater", I, kSocial, 0);
  first("dailygift", I, kGift, 0);
  first("claimdailygift", I, kGift, 1);
  add("DaySpin", I, kMenu);
  add("DayMission", I, kMenu);
  add("Get_Day_First", I, kDay);
  first("Spin", I, kWheel, 0);
  first("SpinDay", I, kWheel, 0);
  first("AmountVideoWheel", I, kWheel, 0);
  first("AmountVideoCoin", I, kShop, 0);
  first("AmountVideoStamina", I, kShop, 0);
  first("TypeVideo", I, kLadder, 1);
  first("ItemVideo", I, kLadder, 1);
  // Eight missions, 0 to 7, with three keys each, such as "ML0", "M0" and "MR0".
  for (int h = 0; h < 8; ++h) {
    add(KeyOf("ML", h), I, kMission);
    add(KeyOf("M", h), I, kMission);
    add(KeyOf("MR", h), I, kMission);
  }
  // The fourteen counters that MissionCount raises, "M_SL0" to "M_SL13"; a new kind beyond 13
  // needs this bound raised, or its key is not declared.
  for (int k = 0; k <= 13; ++k) add(KeyOf("M_SL", k), I, kMission);
  add("MagaChest", I, kMission);
  first("Mission_Check", I, kMenu, 0);
  for (const char* k : {"LikePage", "Instagram", "Twiter", "JoinGroup", "Share", "AmountCode"})
    first(k, I, kSocial, 0);
  // The redeemed gift codes "Code" + index; a handful covers every code the remote settings can offer.
  for (int i = 0; i < 16; ++i) add(KeyOf("Code", i), S, kSocial);
  first("Tutorial1", I, kTutorial, 1);
  first("Tutorial2", I, kTutorial, 0);
  first("Tutorial3", I, kTutorial, 6);
  for (const char* k : {"Tutorial_MiniBoss", "Tutorial_MiniBoss2", "Tutorial_MiniBoss3", "Tutorial_Boss1",
                        "Tutorial_Boss2", "Tutorial_Boss3"})
    first(k, I, kTutorial, 0);
  first("Rate5", I, kBattle, 0);
  first("Rate10", I, kBattle, 0);
  for (const char* k : {"X2Coin", "X2Exp", "Mang_VoCung"}) first(k, I, kBattle, 0);
  first("HuyHieu", I, kCard, 0);
  add("FistChest", I, kChest);
  add("FistChest_Cam", I, kChest);
  // The chest times are kept as strings, and none of the chest keys has a starting value.
  add("TimeChest", S, kChest);
  add("TimeChest_Cam", S, kChest);
  add("LastChestOpenGift", S, kChest);
  add("LastChestOpenGift_Cam", S, kChest);
  first("Sfx", I, kAudio, 1);
  first("Mfx", I, kAudio, 1);
  first("GiftItem", I, kItems, 0);
  for (const char* k : {"TypeNhanHero", "LevelNhanHero", "TypeVongCoHero", "LevelVongCoHero",
                        "TypeDaiLungHero", "LevelDaiLungHero", "TypeKinhHero", "LevelKinhHero"})
    first(k, I, kEquip, 0);
  // The weapon keys start at 1, where the other equipment keys start at 0.
  for (const char* k : {"TypeVuKhiHero", "LevelVuKhiHero", "TypeSmallVuKhiHero"}) first(k, I, kEquip, 1);
  for (const char* k :
       {"TypeItemUpgrade", "TypeSmallItemUpgrade", "LevelItemUpgrade", "TypeVuKhiUpgrade",
        "TypeSmallVuKhiUpgrade", "LevelVuKhiUpgrade", "CurrentPercent", "CurrentPercent_Item"})
    first(k, I, kSmith, 0);
  for (const char* k :
       {"SaveStoneVuKhi_Luc", "SaveStoneVuKhi_Lam", "SaveStoneVuKhi_Tim", "SaveStoneVuKhi_Ngu"})
    first(k, I, kSmith, 0);
  // The same six stones are walked twice, so the type keys all stand before the amount keys in the
  // table.
  for (const char* stone : {"Luc", "Hong", "Vang", "Lam", "Tim", "Ngu"})
    first(std::string("TypeStoneVuKhi_") + stone, I, kSmith, 0);
  for (const char* stone : {"Luc", "Hong", "Vang", "Lam", "Tim", "Ngu"})
    first(std::string("AmountStoneVuKhi_") + stone, I, kSmith, 0);
  first("Lam_TamGiac", I, kSmith, 1);
  first("Luc_TamGiac", I, kSmith, 1);
  // These four have no starting value, while the two above start a new save with 1.
  for (const char* k : {"Hong_TamGiac", "Tim_TamGiac", "Ngu_TamGiac", "Vang_TamGiac"}) add(k, I, kItems);
  // Stone stores the blacksmith's returns may name; nothing raises them.
  for (const char* k : {"Lam_Luc", "Tim_Luc", "Ngu_Luc", "Luc_Luc", "Hong_Luc", "Vang_Luc"}) add(k, I, kSmith);
  return t;
}

}  // namespace

// The stems are part of the stored names: "NhanBac" with number 3 is the key "NhanBac3". Renaming
// a stem would leave the counts of existing saves under the old key. The array size is fixed, so a
// removed stem needs a smaller size too; otherwise the last entry is a null pointer, which KeyOf
// cannot take.
const std::array<const char*, 28> kPieceStems = {
    "NhanThuong",    "NhanBac",     "NhanVang",    "NhanBachLong",    "NhanPhuongHoang",
    "VongCoThuong",  "VongCoBac",   "VongCoVang",  "VongCoBachLong",  "VongCoPhuongHoang",
    "DaiLungThuong", "DaiLungBac",  "DaiLungVang", "DaiLungBachLong", "DaiLungPhuongHoang",
    "KinhThuong",    "KinhBac",     "KinhVang",    "KinhBachLong",    "KinhPhuongHoang",
    "KiemTrang",     "KiemLuc",     "ChuyTrang",   "ChuyLuc",         "GayTrang",
    "GayLuc",        "HammerTrang", "HammerLuc"};

// The number is joined without a separator or leading zeros: "stage" and 7 give "stage7".
std::string KeyOf(std::string_view stem, int number) { return std::string(stem) + std::to_string(number); }

// Mode 2, star 3, level 15 gives "2Star315". Star and level stand side by side, and the name stays
// unambiguous only because a star is a single digit. Any mode other than 2 or 3 gets the plain
// "Star" prefix.
std::string StarKey(int mode, int star, int level) {
  std::string key = mode == 2 ? "2Star" : mode == 3 ? "3Star" : "Star";
  return KeyOf(key + std::to_string(star), level);
}

const std::vector<SavedKey>& SavedKeys() {
  // Built at the first call and kept from then on. As a local static it is ready even when the
  // call comes during static initialization, as the declaration at the end of the code does.
  static const std::vector<SavedKey> table = BuildTable();
  return table;
}

// Each key is declared before its fallback and its range are set. A key with neither starting
// value gets no fallback here.
void DeclareSavedKeys(engine::PrefRegistry& registry) {
  for (const SavedKey& k : SavedKeys()) {
    registry.Declare(k.key, k.type, k.owner);
    // A stored value that cannot be used is replaced by what a new save starts with.
    if (k.firstRun) {
      // The visit passes on whichever type the value holds, so integers, floats and strings share
      // one line.
      std::visit([&](const auto& v) { registry.SetFallback(k.key, engine::PrefValue(v)); }, *k.firstRun);
    } else if (k.everyStart) {
      registry.SetFallback(k.key, engine::PrefValue(int32_t{*k.everyStart}));
    }
  }
  // The ranges the game bounds its keys to: currencies and counters are never negative, levels stay
  // within their tables, flags are 0 or 1.
  auto range = [&](const std::string& key, std::optional<double> min, std::optional<double> max) {
    registry.SetRange(key, min, max);
  };
  for (const char* k : {"Coin", "DoLa", "Stamina", "Exp", "Spin", "SpinDay", "AmountVideoWheel",
                        "AmountVideoCoin", "AmountVideoStamina", "X2Coin", "X2Exp", "Mang_VoCung", "HuyHieu",
                        "beststagesurvival", "besttimesurvival", "bestgoldsurvival", "bestdiamondsurvival",
                        "bestkill", "turnpvp", "totalturnpvp", "Lam_TamGiac", "Luc_TamGiac", "Hong_TamGiac",
                        "Tim_TamGiac", "Ngu_TamGiac", "Vang_TamGiac"})
    range(k, 0, std::nullopt);
  for (const char* stone : {"Luc", "Hong", "Vang", "Lam", "Tim", "Ngu"})
    range(std::string("AmountStoneVuKhi_") + stone, 0, std::nullopt);
  range("LevelHero", 0, 99);
  // The same three modes that StarKey tells apart.
  range("Mode", 1, 3);
  // The lower end is 0 and not 1 because a new save starts with 0 here.
  range("LevelChoose", 0, 60);
  // These start at 1, so at least the first level stays unlocked, and 60 is the number of levels
  // in a mode.
  for (const char* k : {"Unlock1", "Unlock2", "Unlock3"}) range(k, 1, 60);
  for (const char* k : {"HpUpgrade", "AtkUpgrade", "DefUpgrade", "SpeedUpgrade"}) range(k, 1, 100);
  // Covers all 540 star keys, including those of levels 31 to 60 that have no starting value.
  for (int mode = 1; mode <= 3; ++mode)
    for (int star = 1; star <= 3; ++star)
      for (int level = 1; level <= 60; ++level) range(StarKey(mode, star, level), 0, 1);
  for (int n = 1; n <= 10; ++n)
    for (const char* stem : kPieceStems) range(KeyOf(stem, n), 0, std::nullopt);
  for (int i = 1; i <= 20; ++i) range(KeyOf("stage", i), 0, std::nullopt);
  // Every float is finite (the store checks that for each declared float).
}

// Writes a value in the type the row declares. A value holding another type makes std::get throw
// std::bad_variant_access. Nothing is saved here, so the caller can write many keys and save once.
void WriteValue(engine::Prefs& prefs, const SavedKey& entry, const SavedKey::Value& value) {
  switch (entry.type) {
    case engine::PrefType::kInt:
      prefs.SetInt(entry.key, std::get<int>(value));
      break;
    case engine::PrefType::kFloat:
      prefs.SetFloat(entry.key, std::get<float>(value));
      break;
    case engine::PrefType::kString:
      prefs.SetString(entry.key, std::get<std::string>(value));
      break;
  }
}

namespace {
// The game's registry knows every key before anything reads the store.
const bool declared = (DeclareSavedKeys(engine::PrefRegistry::Global()), true);
}  // namespace

}  // namespace game
