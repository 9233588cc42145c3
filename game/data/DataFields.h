/*
 * Turns record types into compile-time lists of named member pointers, so that generic code can
 * visit a record's members without naming them. F pairs a JSON key with a pointer to a member, and
 * a Describe specialization gathers such pairs in a constant tuple. The Described concept lets
 * ToJson in DataJson.h tell a record from a plain value or a vector. ToJson then takes the tuple
 * from left to right and converts each member in turn, so a nested record is found through its own
 * list. A type derived from EnemyTable without a list of its own takes EnemyTable's through the
 * constrained specialization at the end.
 */
#pragma once
// The field lists of every data record, in declaration order, with the names the data files use.
// The JSON reader and writer walk these lists, so a record and its file layout cannot drift apart.

#include <tuple>
#include <type_traits>

#include "game/data/EnemyData.h"
#include "game/data/HeroData.h"
#include "game/data/Inventory.h"
#include "game/data/LevelData.h"
#include "game/data/MenuData.h"
#include "game/data/SurvivalData.h"

namespace game {

// Both type parameters are kept so that record.*member has the member's exact type, from which the
// compiler picks the ToJson overload. The overloads in DataJson.h take int, float, bool,
// std::string, a vector of these or a described record; a double member would be ambiguous between
// the first three and would not compile.
template <class Class, class Member>
struct Field {
  // ToJson uses this text unchanged as the JSON key. Only the pointer is stored, so the text must
  // outlive the list, as the string literals below do. Nothing compares it with the member beside
  // it: two swapped names still compile and put the values under each other's keys.
  const char* name;
  // Bound to no object, so one constant list serves all records of the type. For an inherited
  // member Class is the base that declares it, and the pointer still works on a derived record;
  // the shared layout of the EnemyTable family rests on this.
  Member Class::*member;
};

// Deduces both types from the pointer, so an entry states only its key and its member. It must
// stay constexpr, because the lists are constants built from its results.
template <class Class, class Member>
constexpr Field<Class, Member> F(const char* name, Member Class::*member) {
  return {name, member};
}

/// Describe<T>::fields is a tuple of Field, one per member of T in declaration order.
template <class T>
struct Describe;

// For a type without a list Describe is declared but not defined, so looking up fields makes the
// concept false instead of stopping the build. A list must be declared before the concept is first
// asked about its type, since the answer may not change later in the program.
template <class T>
concept Described = requires {
  Describe<T>::fields;
};

// The order of entries is the order of keys in a written file, because ordered_json keeps the
// order of insertion: a row here starts with hp and ends with timeDelayHit. A member left out of a
// list still compiles but is missing from the file.
template <>
struct Describe<EnemyInfo> {
  // A static constexpr member is implicitly inline, so this header can be included by many source
  // files without duplicate definitions, even though std::apply takes the tuple by reference.
  static constexpr auto fields = std::make_tuple(
      F("hp", &EnemyInfo::hp), F("dmg", &EnemyInfo::dmg), F("speedMove", &EnemyInfo::speedMove),
      F("timeDelayAttack", &EnemyInfo::timeDelayAttack), F("timeDelayHit", &EnemyInfo::timeDelayHit));
};

// Also the layout of the types that inherit this list through the last specialization, so an entry
// added or renamed here changes their files as well.
template <>
struct Describe<EnemyTable> {
  static constexpr auto fields =
      std::make_tuple(F("Level", &EnemyTable::Level), F("design", &EnemyTable::design));
};

// Not the row layout of EnemyInfo: the two delay keys are absent and amount_Time_Bullet and
// attack_Time_Bullet close the row. An explicit list such as this one takes precedence over the
// EnemyTable fallback.
template <>
struct Describe<DA5::Info> {
  static constexpr auto fields = std::make_tuple(F("hp", &DA5::Info::hp), F("dmg", &DA5::Info::dmg),
                                                 F("speedMove", &DA5::Info::speedMove),
                                                 F("amount_Time_Bullet", &DA5::Info::amount_Time_Bullet),
                                                 F("attack_Time_Bullet", &DA5::Info::attack_Time_Bullet));
};

// The keys equal those of EnemyTable, but the pointers lead to DA5's own members. The row type and
// the table type each need a list, because ToJson looks up every record type it meets separately.
template <>
struct Describe<DA5> {
  static constexpr auto fields = std::make_tuple(F("Level", &DA5::Level), F("design", &DA5::design));
};

template <>
struct Describe<DA6::Info> {
  static constexpr auto fields = std::make_tuple(F("hp", &DA6::Info::hp), F("dmg", &DA6::Info::dmg),
                                                 F("speedMove", &DA6::Info::speedMove));
};

template <>
struct Describe<DA6> {
  static constexpr auto fields = std::make_tuple(F("Level", &DA6::Level), F("design", &DA6::design));
};

// dmgBoom and dmgAttack take the place of a single dmg, so a row of this type has no dmg key.
template <>
struct Describe<DA7::Info> {
  static constexpr auto fields = std::make_tuple(
      F("hp", &DA7::Info::hp), F("dmgBoom", &DA7::Info::dmgBoom), F("dmgAttack", &DA7::Info::dmgAttack),
      F("speedMove", &DA7::Info::speedMove), F("timeDelayAttack", &DA7::Info::timeDelayAttack),
      F("timeDelayHit", &DA7::Info::timeDelayHit));
};

template <>
struct Describe<DA7> {
  static constexpr auto fields = std::make_tuple(F("Level", &DA7::Level), F("design", &DA7::design));
};

template <>
struct Describe<DA8::Info> {
  static constexpr auto fields = std::make_tuple(
      F("hp", &DA8::Info::hp), F("dmg", &DA8::Info::dmg), F("speedMove", &DA8::Info::speedMove),
      F("knifeSpeed", &DA8::Info::knifeSpeed), F("timeDelayAttack", &DA8::Info::timeDelayAttack),
      F("timeDelayHit", &DA8::Info::timeDelayHit));
};

template <>
struct Describe<DA8> {
  static constexpr auto fields = std::make_tuple(F("Level", &DA8::Level), F("design", &DA8::design));
};

// Three separate damage keys and no plain dmg. The capitals inside the names count, as JSON keys
// are compared exactly.
template <>
struct Describe<DA9::Info> {
  static constexpr auto fields = std::make_tuple(
      F("hp", &DA9::Info::hp), F("dmgDaoMoc", &DA9::Info::dmgDaoMoc),
      F("dmgQuangXich", &DA9::Info::dmgQuangXich), F("dmgCua", &DA9::Info::dmgCua),
      F("speedMove", &DA9::Info::speedMove), F("timeDelayAttack", &DA9::Info::timeDelayAttack),
      F("timeDelayHit", &DA9::Info::timeDelayHit));
};

// With Level as the one entry, ToJson writes an object with that single key, and any other member
// of the type would be dropped without an error. If Level is an empty list, the file still holds
// the key, with [] as its value.
template <>
struct Describe<DA9> {
  static constexpr auto fields = std::make_tuple(F("Level", &DA9::Level));
};

// speedMove comes second here, ahead of the damage values, unlike in the rows above. If all 13
// values are plain, the row is still written on one line: the limit of 8 in DataJson.cpp applies
// to lists, not to objects.
template <>
struct Describe<DA10::Info> {
  static constexpr auto fields = std::make_tuple(
      F("hp", &DA10::Info::hp), F("speedMove", &DA10::Info::speedMove),
      F("dmgBullet", &DA10::Info::dmgBullet), F("dmgPunch", &DA10::Info::dmgPunch),
      F("dmgDam", &DA10::Info::dmgDam), F("speedPhiThan", &DA10::Info::speedPhiThan),
      F("dmgLaze", &DA10::Info::dmgLaze), F("dmgChemLoanXa", &DA10::Info::dmgChemLoanXa),
      F("dmgDamXuong", &DA10::Info::dmgDamXuong), F("dmgChem_Teleport", &DA10::Info::dmgChem_Teleport),
      F("timeDelayAttack", &DA10::Info::timeDelayAttack), F("timeDelayHit", &DA10::Info::timeDelayHit),
      F("attackTimeGun", &DA10::Info::attackTimeGun));
};

template <>
struct Describe<DA10> {
  static constexpr auto fields = std::make_tuple(F("Level", &DA10::Level));
};

// The key is dmg_Knife with an underscore, while DA7 and DA9 write their damage keys without one.
// Such differences are part of the file layout, so evening them out would change the keys.
template <>
struct Describe<DC8::Info> {
  static constexpr auto fields = std::make_tuple(
      F("hp", &DC8::Info::hp), F("dmg", &DC8::Info::dmg), F("dmg_Knife", &DC8::Info::dmg_Knife),
      F("speedMove", &DC8::Info::speedMove), F("timeDelayAttack", &DC8::Info::timeDelayAttack),
      F("timeDelayHit", &DC8::Info::timeDelayHit));
};

template <>
struct Describe<DC8> {
  static constexpr auto fields = std::make_tuple(F("Level", &DC8::Level), F("design", &DC8::design));
};

// Here the plain dmg stays beside three further damage keys, so the row carries four damage values
// in all.
template <>
struct Describe<DC9::Info> {
  static constexpr auto fields = std::make_tuple(
      F("hp", &DC9::Info::hp), F("dmg", &DC9::Info::dmg), F("dmg_Dam", &DC9::Info::dmg_Dam),
      F("dmg_TenLua", &DC9::Info::dmg_TenLua), F("dmg_Bullet_Tail", &DC9::Info::dmg_Bullet_Tail),
      F("speedMove", &DC9::Info::speedMove), F("timeDelayAttack", &DC9::Info::timeDelayAttack),
      F("timeDelayHit", &DC9::Info::timeDelayHit));
};

template <>
struct Describe<DC9> {
  static constexpr auto fields = std::make_tuple(F("Level", &DC9::Level));
};

template <>
struct Describe<DC10::Info> {
  static constexpr auto fields = std::make_tuple(
      F("hp", &DC10::Info::hp), F("dmg", &DC10::Info::dmg), F("dmg_DapDat", &DC10::Info::dmg_DapDat),
      F("speedMove", &DC10::Info::speedMove), F("timeDelayAttack", &DC10::Info::timeDelayAttack),
      F("timeDelayHit", &DC10::Info::timeDelayHit));
};

template <>
struct Describe<DC10> {
  static constexpr auto fields = std::make_tuple(F("Level", &DC10::Level));
};

// The suffixes dash, jump and shoot are in lower case, whereas DC9 and DC10 capitalize theirs.
template <>
struct Describe<DE9::Info> {
  static constexpr auto fields = std::make_tuple(
      F("hp", &DE9::Info::hp), F("dmg", &DE9::Info::dmg), F("dmg_dash", &DE9::Info::dmg_dash),
      F("dmg_jump", &DE9::Info::dmg_jump), F("dmg_shoot", &DE9::Info::dmg_shoot),
      F("speedMove", &DE9::Info::speedMove), F("timeDelayAttack", &DE9::Info::timeDelayAttack),
      F("timeDelayHit", &DE9::Info::timeDelayHit));
};

template <>
struct Describe<DE9> {
  static constexpr auto fields = std::make_tuple(F("Level", &DE9::Level));
};

// Mixes both spellings, dmg_Toxic and dmg_shoot; each must be kept as it stands.
template <>
struct Describe<DE10::Info> {
  static constexpr auto fields = std::make_tuple(
      F("hp", &DE10::Info::hp), F("dmg", &DE10::Info::dmg), F("dmg_Toxic", &DE10::Info::dmg_Toxic),
      F("dmg_shoot", &DE10::Info::dmg_shoot), F("speedMove", &DE10::Info::speedMove),
      F("timeDelayAttack", &DE10::Info::timeDelayAttack), F("timeDelayHit", &DE10::Info::timeDelayHit));
};

template <>
struct Describe<DE10> {
  static constexpr auto fields = std::make_tuple(F("Level", &DE10::Level));
};

// The damage key is dame, not the dmg of the enemy rows, and the row ends with exp.
template <>
struct Describe<DPlayer::Info> {
  static constexpr auto fields = std::make_tuple(
      F("hp", &DPlayer::Info::hp), F("dame", &DPlayer::Info::dame), F("def", &DPlayer::Info::def),
      F("crit", &DPlayer::Info::crit), F("speed", &DPlayer::Info::speed),
      F("attackTime", &DPlayer::Info::attackTime), F("exp", &DPlayer::Info::exp));
};

// indexTypeWeapon is written ahead of LevelPlayer, so a file shows this single value before the
// levels.
template <>
struct Describe<DPlayer> {
  static constexpr auto fields = std::make_tuple(
      F("indexTypeWeapon", &DPlayer::indexTypeWeapon), F("LevelPlayer", &DPlayer::LevelPlayer),
      F("design", &DPlayer::design), F("avatar_Player", &DPlayer::avatar_Player));
};

template <>
struct Describe<DUpgradeHero::InfoFloat> {
  static constexpr auto fields = std::make_tuple(F("coin", &DUpgradeHero::InfoFloat::coin),
                                                 F("valuePlus", &DUpgradeHero::InfoFloat::valuePlus));
};

// Four separate members rather than one list of tracks: a further track needs a new member and a
// new entry here.
template <>
struct Describe<DUpgradeHero> {
  static constexpr auto fields =
      std::make_tuple(F("HpLevel", &DUpgradeHero::HpLevel), F("AtkLevel", &DUpgradeHero::AtkLevel),
                      F("DefLevel", &DUpgradeHero::DefLevel), F("SpeedLevel", &DUpgradeHero::SpeedLevel),
                      F("design", &DUpgradeHero::design));
};

// A record with one entry is still written as an object, not as a bare value: a dame of 12.5 gives
// {"dame": 12.5}.
template <>
struct Describe<DDataWeapon::InfoTrang> {
  static constexpr auto fields = std::make_tuple(F("dame", &DDataWeapon::InfoTrang::dame));
};

template <>
struct Describe<DDataWeapon::InfoLuc> {
  static constexpr auto fields =
      std::make_tuple(F("dame", &DDataWeapon::InfoLuc::dame), F("speed", &DDataWeapon::InfoLuc::speed));
};

// level starts with a small letter while LevelTrang and LevelLuc have a capital. The two Level
// members have row types of different shape in InfoTrang and InfoLuc, the second adding speed.
template <>
struct Describe<DDataWeapon> {
  static constexpr auto fields =
      std::make_tuple(F("level", &DDataWeapon::level), F("LevelTrang", &DDataWeapon::LevelTrang),
                      F("LevelLuc", &DDataWeapon::LevelLuc), F("design_Trang", &DDataWeapon::design_Trang),
                      F("design_Luc", &DDataWeapon::design_Luc));
};

// Same shape as Info1 except for the first key, lam here and luc there. The key is part of the
// list, so the two types cannot share one.
template <>
struct Describe<DUpgrade::Info> {
  static constexpr auto fields =
      std::make_tuple(F("lam", &DUpgrade::Info::lam), F("percent", &DUpgrade::Info::percent));
};

template <>
struct Describe<DUpgrade::Info1> {
  static constexpr auto fields =
      std::make_tuple(F("luc", &DUpgrade::Info1::luc), F("percent", &DUpgrade::Info1::percent));
};

template <>
struct Describe<DUpgrade> {
  static constexpr auto fields =
      std::make_tuple(F("Weapon_Stone", &DUpgrade::Weapon_Stone), F("Item_Stone", &DUpgrade::Item_Stone));
};

// minLevel and maxLevel are stored as given; nothing in the list or in ToJson checks that the
// first is not above the second.
template <>
struct Describe<DLevel::InfoEnemy> {
  static constexpr auto fields = std::make_tuple(
      F("indexType", &DLevel::InfoEnemy::indexType), F("amount", &DLevel::InfoEnemy::amount),
      F("minLevel", &DLevel::InfoEnemy::minLevel), F("maxLevel", &DLevel::InfoEnemy::maxLevel));
};

template <>
struct Describe<DLevel::InfoWave> {
  static constexpr auto fields = std::make_tuple(F("controlAmount", &DLevel::InfoWave::controlAmount),
                                                 F("AmountEnemy", &DLevel::InfoWave::AmountEnemy));
};

// The waves are four named members, not a list, so a fifth one would need a member and an entry.
// Keys follow the entry order, which puts inforEne after design.
template <>
struct Describe<DLevel> {
  static constexpr auto fields =
      std::make_tuple(F("timerDelayWave", &DLevel::timerDelayWave), F("wave1", &DLevel::wave1),
                      F("wave2", &DLevel::wave2), F("wave3", &DLevel::wave3), F("wave4", &DLevel::wave4),
                      F("design", &DLevel::design), F("inforEne", &DLevel::inforEne));
};

// Seventeen entries: the rewards are grouped by kind and then by star 1 to 3, and two items follow
// as type, level and percent. The numbered names are independent members, so a third item means
// three more entries.
template <>
struct Describe<DCoinMission::Info> {
  static constexpr auto fields = std::make_tuple(
      F("coin", &DCoinMission::Info::coin), F("coinEnemy", &DCoinMission::Info::coinEnemy),
      F("coinStar1", &DCoinMission::Info::coinStar1), F("coinStar2", &DCoinMission::Info::coinStar2),
      F("coinStar3", &DCoinMission::Info::coinStar3), F("dolaStar1", &DCoinMission::Info::dolaStar1),
      F("dolaStar2", &DCoinMission::Info::dolaStar2), F("dolaStar3", &DCoinMission::Info::dolaStar3),
      F("expStar1", &DCoinMission::Info::expStar1), F("expStar2", &DCoinMission::Info::expStar2),
      F("expStar3", &DCoinMission::Info::expStar3), F("typeItem1", &DCoinMission::Info::typeItem1),
      F("levelItem1", &DCoinMission::Info::levelItem1), F("percent1", &DCoinMission::Info::percent1),
      F("typeItem2", &DCoinMission::Info::typeItem2), F("levelItem2", &DCoinMission::Info::levelItem2),
      F("percent2", &DCoinMission::Info::percent2));
};

template <>
struct Describe<DCoinMission> {
  static constexpr auto fields = std::make_tuple(
      F("Easy_Level", &DCoinMission::Easy_Level), F("Normal_Level", &DCoinMission::Normal_Level),
      F("Hard_Level", &DCoinMission::Hard_Level), F("design", &DCoinMission::design));
};

// The members are told apart by number alone, so take care that each key keeps its own pointer; a
// mix-up would go unnoticed by the compiler.
template <>
struct Describe<DInfoComplete::Info> {
  static constexpr auto fields =
      std::make_tuple(F("c1", &DInfoComplete::Info::c1), F("c2", &DInfoComplete::Info::c2),
                      F("c3", &DInfoComplete::Info::c3));
};

template <>
struct Describe<DInfoComplete> {
  static constexpr auto fields = std::make_tuple(F("Level", &DInfoComplete::Level));
};

template <>
struct Describe<DItemDrop::Info> {
  static constexpr auto fields =
      std::make_tuple(F("min", &DItemDrop::Info::min), F("max", &DItemDrop::Info::max));
};

// The three Level members come first and the three Win members after them; the latter begin with a
// small letter.
template <>
struct Describe<DItemDrop> {
  static constexpr auto fields =
      std::make_tuple(F("Easy_Level", &DItemDrop::Easy_Level), F("Normal_Level", &DItemDrop::Normal_Level),
                      F("Hard_Level", &DItemDrop::Hard_Level), F("easy_Win", &DItemDrop::easy_Win),
                      F("normal_Win", &DItemDrop::normal_Win), F("hard_Win", &DItemDrop::hard_Win));
};

template <>
struct Describe<DFinish::Info> {
  static constexpr auto fields = std::make_tuple(F("amount", &DFinish::Info::amount));
};

template <>
struct Describe<DFinish> {
  static constexpr auto fields = std::make_tuple(F("Level", &DFinish::Level));
};

template <>
struct Describe<DManager> {
  static constexpr auto fields =
      std::make_tuple(F("level", &DManager::level), F("timeMoveHit", &DManager::timeMoveHit),
                      F("speedMoveHit", &DManager::speedMoveHit));
};

// A bool member is written as true or false, not as 1 or 0, because ToJson has an overload of its
// own for bool.
template <>
struct Describe<DControlData> {
  static constexpr auto fields =
      std::make_tuple(F("reset", &DControlData::reset), F("unlockLevel", &DControlData::unlockLevel),
                      F("ignoreTutorial", &DControlData::ignoreTutorial));
};

// If text is a std::string, it goes through the JSON library's dump, which escapes quotes and line
// breaks and throws when the bytes are not valid UTF-8.
template <>
struct Describe<DMission::Info> {
  static constexpr auto fields =
      std::make_tuple(F("amount", &DMission::Info::amount), F("text", &DMission::Info::text),
                      F("daCam", &DMission::Info::daCam), F("daXanh", &DMission::Info::daXanh),
                      F("stamina", &DMission::Info::stamina), F("coin", &DMission::Info::coin),
                      F("dola", &DMission::Info::dola), F("exp", &DMission::Info::exp),
                      F("hesoCoin", &DMission::Info::hesoCoin), F("hesoExp", &DMission::Info::hesoExp));
};

template <>
struct Describe<DMission> {
  static constexpr auto fields =
      std::make_tuple(F("Loai1", &DMission::Loai1), F("design", &DMission::design));
};

// The key is spelled pecent, unlike percent in DUpgrade, and files carry it in this form. Changing
// the string alone would compile but would no longer match them.
template <>
struct Describe<DChest::Info> {
  static constexpr auto fields =
      std::make_tuple(F("amount", &DChest::Info::amount), F("pecent", &DChest::Info::pecent));
};

template <>
struct Describe<DChest> {
  static constexpr auto fields = std::make_tuple(F("Level", &DChest::Level));
};

// FirstName and firstName_Txt are two different keys, as are LastName and lastName_Txt.
template <>
struct Describe<DName> {
  static constexpr auto fields =
      std::make_tuple(F("FirstName", &DName::FirstName), F("LastName", &DName::LastName),
                      F("firstName_Txt", &DName::firstName_Txt), F("lastName_Txt", &DName::lastName_Txt));
};

template <>
struct Describe<DTutorial> {
  static constexpr auto fields =
      std::make_tuple(F("VietNam", &DTutorial::VietNam), F("Anh", &DTutorial::Anh));
};

template <>
struct Describe<DGifCode::Info> {
  static constexpr auto fields = std::make_tuple(F("code", &DGifCode::Info::code));
};

template <>
struct Describe<DGifCode> {
  static constexpr auto fields =
      std::make_tuple(F("Level", &DGifCode::Level), F("code_Design", &DGifCode::code_Design));
};

// This asset has three record types, each with a list. If one were missing, no ToJson overload
// would accept that type and the build would fail where it is used.
template <>
struct Describe<Info_Tree_Skill::Info> {
  static constexpr auto fields =
      std::make_tuple(F("value", &Info_Tree_Skill::Info::value), F("coin", &Info_Tree_Skill::Info::coin));
};

template <>
struct Describe<Info_Tree_Skill::InfoLevel> {
  static constexpr auto fields = std::make_tuple(F("benefit", &Info_Tree_Skill::InfoLevel::benefit),
                                                 F("valueLevel", &Info_Tree_Skill::InfoLevel::valueLevel));
};

template <>
struct Describe<Info_Tree_Skill> {
  static constexpr auto fields = std::make_tuple(F("Tree", &Info_Tree_Skill::Tree));
};

template <>
struct Describe<IntroductionSurvival> {
  static constexpr auto fields =
      std::make_tuple(F("VietNam", &IntroductionSurvival::VietNam), F("Anh", &IntroductionSurvival::Anh));
};

template <>
struct Describe<CSV_Survival::Info> {
  static constexpr auto fields =
      std::make_tuple(F("nameEne", &CSV_Survival::Info::nameEne), F("level", &CSV_Survival::Info::level),
                      F("hp", &CSV_Survival::Info::hp), F("atk", &CSV_Survival::Info::atk));
};

template <>
struct Describe<CSV_Survival> {
  static constexpr auto fields =
      std::make_tuple(F("Level", &CSV_Survival::Level), F("design", &CSV_Survival::design));
};

template <>
struct Describe<CSV_RewardSurvival::Info> {
  static constexpr auto fields = std::make_tuple(F("crrwave", &CSV_RewardSurvival::Info::crrwave),
                                                 F("gold", &CSV_RewardSurvival::Info::gold),
                                                 F("diamond", &CSV_RewardSurvival::Info::diamond));
};

template <>
struct Describe<CSV_RewardSurvival> {
  static constexpr auto fields =
      std::make_tuple(F("Level", &CSV_RewardSurvival::Level), F("design", &CSV_RewardSurvival::design));
};

template <>
struct Describe<CSV_MilesRewardSurvival::Items> {
  static constexpr auto fields = std::make_tuple(F("typeItem", &CSV_MilesRewardSurvival::Items::typeItem),
                                                 F("levelItem", &CSV_MilesRewardSurvival::Items::levelItem));
};

// If ListItems is a vector, the row is not all plain and is spread over several lines, one key to
// a line. This holds even for an empty ListItems, because an empty array still counts as
// structured.
template <>
struct Describe<CSV_MilesRewardSurvival::Info> {
  static constexpr auto fields = std::make_tuple(
      F("crrwave", &CSV_MilesRewardSurvival::Info::crrwave),
      F("stamina", &CSV_MilesRewardSurvival::Info::stamina), F("gold", &CSV_MilesRewardSurvival::Info::gold),
      F("diamond", &CSV_MilesRewardSurvival::Info::diamond),
      F("daluc", &CSV_MilesRewardSurvival::Info::daluc), F("dalam", &CSV_MilesRewardSurvival::Info::dalam),
      F("ListItems", &CSV_MilesRewardSurvival::Info::ListItems));
};

template <>
struct Describe<CSV_MilesRewardSurvival> {
  static constexpr auto fields = std::make_tuple(F("Level", &CSV_MilesRewardSurvival::Level),
                                                 F("design", &CSV_MilesRewardSurvival::design));
};

// Differs from InfoVongCo only in the middle key, hapThu against phanHoi.
template <>
struct Describe<Inventory::InfoNhan> {
  static constexpr auto fields =
      std::make_tuple(F("hp", &Inventory::InfoNhan::hp), F("hapThu", &Inventory::InfoNhan::hapThu),
                      F("hoiPhuc", &Inventory::InfoNhan::hoiPhuc));
};

template <>
struct Describe<Inventory::InfoVongCo> {
  static constexpr auto fields =
      std::make_tuple(F("hp", &Inventory::InfoVongCo::hp), F("phanHoi", &Inventory::InfoVongCo::phanHoi),
                      F("hoiPhuc", &Inventory::InfoVongCo::hoiPhuc));
};

template <>
struct Describe<Inventory::InfoDaiLung> {
  static constexpr auto fields =
      std::make_tuple(F("def", &Inventory::InfoDaiLung::def), F("crit", &Inventory::InfoDaiLung::crit),
                      F("giamSatThuong", &Inventory::InfoDaiLung::giamSatThuong));
};

template <>
struct Describe<Inventory::InfoKinh> {
  static constexpr auto fields =
      std::make_tuple(F("def", &Inventory::InfoKinh::def), F("crit", &Inventory::InfoKinh::crit),
                      F("tangSuc", &Inventory::InfoKinh::tangSuc));
};

// Twenty tables, four kinds with five variants each, followed by the four design entries. Keys
// must be unique within a list: ToJson assigns through out[name], so a repeated key would
// overwrite the earlier value instead of adding a second one.
template <>
struct Describe<Inventory> {
  static constexpr auto fields = std::make_tuple(
      F("NhanThuong", &Inventory::NhanThuong), F("NhanBac", &Inventory::NhanBac),
      F("NhanVang", &Inventory::NhanVang), F("NhanBachLong", &Inventory::NhanBachLong),
      F("NhanPhuongHoang", &Inventory::NhanPhuongHoang), F("VongCoThuong", &Inventory::VongCoThuong),
      F("VongCoBac", &Inventory::VongCoBac), F("VongCoVang", &Inventory::VongCoVang),
      F("VongCoBachLong", &Inventory::VongCoBachLong), F("VongCoPhuongHoang", &Inventory::VongCoPhuongHoang),
      F("DaiLungThuong", &Inventory::DaiLungThuong), F("DaiLungBac", &Inventory::DaiLungBac),
      F("DaiLungVang", &Inventory::DaiLungVang), F("DaiLungBachLong", &Inventory::DaiLungBachLong),
      F("DaiLungPhuongHoang", &Inventory::DaiLungPhuongHoang), F("KinhThuong", &Inventory::KinhThuong),
      F("KinhBac", &Inventory::KinhBac), F("KinhVang", &Inventory::KinhVang),
      F("KinhBachLong", &Inventory::KinhBachLong), F("KinhPhuongHoang", &Inventory::KinhPhuongHoang),
      F("design_Nhan", &Inventory::design_Nhan), F("design_Vong", &Inventory::design_Vong),
      F("design_DaiLung", &Inventory::design_DaiLung), F("design_Kinh", &Inventory::design_Kinh));
};

/// The tables of the basic shape share one layout.
template <class T>
requires(std::is_base_of_v<EnemyTable, T> && !std::is_same_v<T, EnemyTable>) struct Describe<T>
    : Describe<EnemyTable> {
};

}  // namespace game
