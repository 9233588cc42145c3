#pragma once
// The catalogue of pieces: four accessory kinds (1 ring "Nhan", 2 necklace "VongCo", 3 belt
// "DaiLung", 4 glasses "Kinh") in five grades (1 Thuong, 2 Bac, 3 Vang, 4 BachLong, 5 PhuongHoang)
// and four weapon kinds (1 sword "Kiem", 2 mace "Chuy", 3 stick "Gay", 4 hammer "Hammer") in two
// grades (1 Trang, 2 Luc), each in levels 1 to 10. The store counts the copies owned of each piece
// under its stem followed by its level ("KiemTrang1"); a grid cell carries its piece as the identity
// string: kind, grade and level digits run together ("235", "1110").
#include <string>

namespace game {

inline constexpr int kAccessoryGrades = 5;
inline constexpr int kWeaponGrades = 2;
inline constexpr int kPieceLevels = 10;

/// "NhanThuong" .. "KinhPhuongHoang" for kind 1..4 and grade 1..5 ("" outside).
std::string AccessoryStem(int kind, int grade);
/// "KiemTrang" .. "HammerLuc" for kind 1..4 and grade 1..2 ("" outside).
std::string WeaponStem(int kind, int grade);
/// The count key of a piece: stem and level in decimal.
std::string CountKey(const std::string& stem, int level);
/// The name a cell shows ("Rings common", "Scimitar", ...).
std::string AccessoryName(int kind, int grade);
std::string WeaponName(int kind, int grade);
/// Kind, grade and level in decimal, joined.
std::string Identity(int kind, int grade, int level);

/// A piece read back from its identity string: the first character the kind, the second the grade,
/// the rest the level (0s when the text is not one).
struct PieceId {
  int kind = 0, grade = 0, level = 0;
};
PieceId ParseIdentity(const std::string& identity);

}  // namespace game
