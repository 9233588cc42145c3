/*
 * Translates a piece's kind and grade, both counted from 1, into its stem and shown name, and
 * packs or unpacks the identity string. The range checks guard the table reads, whose indexes
 * start at 0.
 */
#include "game/equipment/Catalogue.h"

#include <array>

namespace game {

namespace {

// The order is the kind numbering, and the words become part of the count keys, so changing either
// changes which count a piece refers to.
constexpr std::array<const char*, 4> kAccessoryWords = {"Nhan", "VongCo", "DaiLung", "Kinh"};
constexpr std::array<const char*, 5> kGradeWords = {"Thuong", "Bac", "Vang", "BachLong", "PhuongHoang"};
constexpr std::array<const char*, 4> kWeaponWords = {"Kiem", "Chuy", "Gay", "Hammer"};
constexpr std::array<const char*, 2> kWeaponGradeWords = {"Trang", "Luc"};

constexpr const char* kAccessoryNames[4][5] = {
    {"Rings common", "Rings sliver", "Rings Gold", "White Dragon Rings", "Phoenix Rings"},
    {"Loop common", "Loop Sliver", "Loop Gold", "White Dragon Loop", "Phoenix Loop"},
    {"Belt common", "White Snake Belt", "White Tiger Belt", "White Dragon Belt", "Phoenix Belt"},
    {"Glasses Common", "White Snake Glasses", "White Tiger Glasses", "White Dragon Glasses", "Phoenix Glasses"},
};
constexpr const char* kWeaponNames[4][2] = {
    {"Scimitar", "Long Sword"},
    {"Mace Spikes", "Large Mace"},
    {"Long Sticks Stick", "Windy sticks"},
    {"Metal Poleax", "Hammer Covered"},
};

// The grade limits come from the header and must not exceed the columns of the tables, or the
// reads would run past them.
bool Accessory(int kind, int grade) { return kind >= 1 && kind <= 4 && grade >= 1 && grade <= kAccessoryGrades; }
bool Weapon(int kind, int grade) { return kind >= 1 && kind <= 4 && grade >= 1 && grade <= kWeaponGrades; }

}  // namespace

std::string AccessoryStem(int kind, int grade) {
  if (!Accessory(kind, grade)) return {};
  // Kind 3, grade 4 reads indexes 2 and 3 and gives "DaiLungBachLong".
  return std::string(kAccessoryWords[kind - 1]) + kGradeWords[grade - 1];
}

std::string WeaponStem(int kind, int grade) {
  if (!Weapon(kind, grade)) return {};
  return std::string(kWeaponWords[kind - 1]) + kWeaponGradeWords[grade - 1];
}

std::string CountKey(const std::string& stem, int level) { return stem + std::to_string(level); }

std::string AccessoryName(int kind, int grade) {
  return Accessory(kind, grade) ? kAccessoryNames[kind - 1][grade - 1] : "";
}

std::string WeaponName(int kind, int grade) { return Weapon(kind, grade) ? kWeaponNames[kind - 1][grade - 1] : ""; }

// Nothing is checked here. Kind and grade must be single digits to be read back: 12, 1, 3 gives
// "1213", which parses as 1, 2, 13.
std::string Identity(int kind, int grade, int level) {
  return std::to_string(kind) + std::to_string(grade) + std::to_string(level);
}

PieceId ParseIdentity(const std::string& identity) {
  PieceId p;
  if (identity.size() < 3 || identity.size() > 4) return p;
  // With digits only and at most two left for the level, std::stoi below cannot throw.
  for (char c : identity)
    if (c < '0' || c > '9') return p;
  // Ranges are not tested: "999" gives 9, 9, 9, for which the stem and name functions return "".
  p.kind = identity[0] - '0';
  p.grade = identity[1] - '0';
  p.level = std::stoi(identity.substr(2));
  return p;
}

}  // namespace game
