/*
 * Turns comma-separated sheets into the game's data tables, one sheet at a time. Before_Data
 * splits the text into lines and cells, then turns the grid on its side so that each column
 * becomes one record in `list`. A setter reads that record through Float, Int or Cell, where the
 * second index is the data line, and writes rows into its target asset. Clear_Data must empty the
 * records before the next sheet, because Before_Data appends to them. Bad input ends the run with
 * an ImportError that names the place, while ignored text and absent level columns only add a
 * warning.
 */
#include "game/data/Load_CSV.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/Format.h"

namespace game {
namespace {

// Covers the space and the codes from tab to carriage return, so the '\r' that a CRLF file leaves
// at the end of a line counts as white space. Unlike std::isspace it does not depend on the locale
// and accepts negative char values.
bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The result is a view into the caller's characters, so it lives no longer than the cell does. A
// cell of nothing but white space comes back empty, which both number parsers refuse.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
  return s;
}

/// The cell as it is shown in a message, with control characters spelled out.
std::string Shown(std::string_view cell) {
  std::string out = "\"";
  for (char c : cell) {
    if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (static_cast<unsigned char>(c) < 0x20) {
      // Other control characters become two hex digits: a form feed, code 12, is shown as \x0c.
      // The branch condition keeps the code below 0x20, so the shift never meets a negative char.
      out += "\\x";
      out += "0123456789abcdef"[(c >> 4) & 0xf];
      out += "0123456789abcdef"[c & 0xf];
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string Place(const CellWhere& w) {
  return std::string(w.sheet) + ", line " + std::to_string(w.line) + ", column " + std::to_string(w.column);
}

// Because this never returns, callers can go straight on after a failed check without a return or
// an else. The kind lets a handler tell the causes apart without reading the text.
[[noreturn]] void Fail(ImportError::Kind kind, const CellWhere& w, const std::string& what) {
  throw ImportError(kind, Place(w) + ": " + what);
}

}  // namespace

// Accepts one optional sign, then an unsigned decimal with an optional exponent, with white space
// allowed only around the whole. " -2.5 " gives -2.5, while "- 2.5", "--2" and "2.5x" are Format
// errors.
float ParseCellFloat(std::string_view cell, const CellWhere& where) {
  std::string_view t = Trim(cell);
  bool negative = false;
  // The sign is taken off by hand because std::from_chars refuses a leading '+'. It would accept a
  // '-', so without the check on the next character "--2" would pass as a number.
  if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
    negative = t.front() == '-';
    t.remove_prefix(1);
  }
  // After the one sign only a digit or the decimal point may start the number; this also refuses
  // "inf" and "nan", which no sheet means.
  if (t.empty() || !(IsDigit(t.front()) || t.front() == '.')) {
    Fail(ImportError::Kind::Format, where, "expected a decimal number, found " + Shown(cell));
  }
  float value = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value, std::chars_format::general);
  // The end pointer must reach the last character, otherwise "12abc" would be read as 12. It is
  // also set when the value is out of range, so "1e99x" is reported as a format error and not as
  // an overflow.
  if (ec == std::errc::invalid_argument || end != t.data() + t.size()) {
    Fail(ImportError::Kind::Format, where, "expected a decimal number, found " + Shown(cell));
  }
  // The float conversion gives the same error for too large and too small, so the text is read
  // again as a double to tell them apart. "1e39" fits a double but exceeds FLT_MAX and is refused;
  // "1e-50" is below it and becomes 0 in the cast.
  if (ec == std::errc::result_out_of_range) {
    // Too large for a float is an error; too small becomes the nearest float (zero or subnormal).
    double wide = 0;
    auto [wend, wec] = std::from_chars(t.data(), t.data() + t.size(), wide, std::chars_format::general);
    bool tiny;
    if (wec == std::errc::result_out_of_range) {
      // Beyond a double too: a decimal below one ("0.000...1", "1e-400") is a zero.
      std::optional<long long> magnitude = engine::DecimalMagnitude(t);
      tiny = magnitude && *magnitude < 0;
      // Keeps the cast below at zero whatever the failed conversion left behind. When no magnitude
      // can be determined, `tiny` is false and the cell is reported as too large.
      wide = 0;
    } else {
      tiny = std::fabs(wide) <= FLT_MAX;
    }
    if (!tiny) Fail(ImportError::Kind::Overflow, where, "number too large for a float: " + Shown(cell));
    value = static_cast<float>(wide);
  }
  return negative ? -value : value;
}

// Stricter than the float parser: after the sign only digits may follow, so "3.0" and "1e3" are
// Format errors even though their values are whole.
int ParseCellInt(std::string_view cell, const CellWhere& where) {
  std::string_view t = Trim(cell);
  bool negative = false;
  if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
    negative = t.front() == '-';
    t.remove_prefix(1);
  }
  if (t.empty()) Fail(ImportError::Kind::Format, where, "expected a whole number, found " + Shown(cell));
  for (char c : t) {
    if (!IsDigit(c)) Fail(ImportError::Kind::Format, where, "expected a whole number, found " + Shown(cell));
  }
  std::uint64_t magnitude = 0;
  // The digits were all checked above, so the end pointer needs no test. The error code does: when
  // the number exceeds 64 bits, from_chars leaves `magnitude` at 0, which would pass the limit
  // check on its own.
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), magnitude);
  // The negative side reaches one further, so "-2147483648" is accepted and "2147483648" is not.
  // The sign is applied in 64 bits below because that magnitude has no positive int to negate.
  const std::uint64_t limit = negative ? 2147483648ull : 2147483647ull;
  if (ec == std::errc::result_out_of_range || magnitude > limit) {
    Fail(ImportError::Kind::Overflow, where, "whole number beyond 32 bits: " + Shown(cell));
  }
  return negative ? static_cast<int>(-static_cast<std::int64_t>(magnitude)) : static_cast<int>(magnitude);
}

// ---- Parsing ---------------------------------------------------------------------------------

void Load_CSV::Before_Data(const TextAsset* textAsset) {
  if (textAsset == nullptr) Missing("input sheet");
  textAsset_Current = textAsset;
  const std::string& text = textAsset->text;

  // Lines end at a line feed; whatever follows the last one is dropped.
  size_t kept = text.rfind('\n');
  if (kept == std::string::npos) {
    if (!text.empty())
      warnings.push_back(textAsset->name + ": no line feed at all; the whole text is ignored");
    kept = 0;
  } else {
    ++kept;
    if (kept < text.size()) {
      int lastLine = 1;
      for (size_t i = 0; i < kept; ++i) lastLine += text[i] == '\n';
      warnings.push_back(textAsset->name + ": does not end with a line feed; its last line (line " +
                         std::to_string(lastLine) + ") is ignored");
    }
  }

  bool header = true;
  size_t start = 0;
  // Each search finds a line feed below `kept`, because the kept text ends with one. An empty line
  // still counts as a data line with a single empty cell.
  while (start < kept) {
    size_t lf = text.find('\n', start);
    std::string_view line(text.data() + start, lf - start);
    start = lf + 1;
    if (header) {
      header = false;
      continue;
    }
    Info_Hang hang;
    std::string cell;
    // Every comma splits, as there is no quoting: "a,,b" gives three cells, the middle one empty,
    // and a text cell cannot contain a comma. Cells are stored untrimmed; the number parsers trim
    // later.
    for (char c : line) {
      if (c == ',') {
        hang.list_Hang.push_back(std::move(cell));
        // A moved-from string has no guaranteed content, so it is cleared before the next cell is
        // collected.
        cell.clear();
      } else {
        cell += c;
      }
    }
    // The last cell of a line has no comma after it, so it is added here. A line that ends with a
    // comma therefore gets one more, empty cell.
    hang.list_Hang.push_back(std::move(cell));
    list_Info_Hang.push_back(std::move(hang));
  }

  if (list_Info_Hang.empty()) {
    throw ImportError(ImportError::Kind::OutOfRange, textAsset->name + ": no data line below the header");
  }
  // The first data line sets the number of records; the header's width plays no part. A later line
  // with fewer cells is an error, while extra cells on it are not read.
  const size_t columns = list_Info_Hang.front().list_Hang.size();
  for (size_t j = 0; j < columns; ++j) {
    Info record;
    for (size_t k = 0; k < list_Info_Hang.size(); ++k) {
      const auto& cells = list_Info_Hang[k].list_Hang;
      if (j >= cells.size()) {
        throw ImportError(ImportError::Kind::OutOfRange,
                          textAsset->name + ", line " + std::to_string(k + 2) + ": " +
                              std::to_string(cells.size()) + " cells, fewer than the " +
                              std::to_string(columns) + " of the first data line");
      }
      record.list_Child_I.push_back(cells[j]);
    }
    // The grid is now turned: lines "1,2" and "3,4" become record 0 with cells 1 and 3, and record
    // 1 with cells 2 and 4.
    list.push_back(std::move(record));
  }
}

void Load_CSV::Clear_Data() {
  list.clear();
  list_Info_Hang.clear();
}

CellWhere Load_CSV::Where(size_t j, size_t k) const {
  // Data line k is line k + 2 of the file (the header is line 1); record j is column j + 1.
  return CellWhere{textAsset_Current != nullptr ? std::string_view(textAsset_Current->name) : "(no sheet)",
                   static_cast<int>(k + 2), static_cast<int>(j + 1)};
}

// The setters do not check the height of a sheet themselves; a sheet with too few lines for its
// table fails here, on the first cell it lacks. Surplus lines are simply not asked for. The
// reference is valid until Clear_Data.
const std::string& Load_CSV::Cell(size_t j, size_t k) const {
  const auto& cells = list.at(j).list_Child_I;
  if (k >= cells.size()) {
    Fail(ImportError::Kind::OutOfRange, Where(j, k),
         "missing cell: the sheet has " + std::to_string(cells.size()) + " data lines, this table needs " +
             std::to_string(k + 1));
  }
  return cells[k];
}

void Load_CSV::Missing(const char* what) const {
  throw ImportError(ImportError::Kind::MissingReference, std::string("Load_CSV: ") + what + " is not set");
}

// ---- The step list ---------------------------------------------------------------------------

void Load_CSV::Step(const TextAsset* input, void (Load_CSV::*setter)()) {
  Before_Data(input);
  (this->*setter)();
  Clear_Data();
}

// Sheets are handled strictly one after another, so when one fails, the tables of the earlier
// steps are already replaced. Survival, accessory, weapon, level reward and name tables are not
// part of this list.
void Load_CSV::LoadCSV() {
  auto need = [this](const TextAsset* input, const char* name) {
    if (input == nullptr) Missing(name);
    return input;
  };
  Step(need(csv_Player, "csv_Player"), &Load_CSV::Set_Player);
  Step(need(csv_A1, "csv_A1"), &Load_CSV::Set_A1);
  Step(need(csv_A2, "csv_A2"), &Load_CSV::Set_A2);
  Step(need(csv_A3, "csv_A3"), &Load_CSV::Set_A3);
  Step(need(csv_A4, "csv_A4"), &Load_CSV::Set_A4);
  Step(need(csv_A5, "csv_A5"), &Load_CSV::Set_A5);
  Step(need(csv_A6, "csv_A6"), &Load_CSV::Set_A6);
  Step(need(csv_A7, "csv_A7"), &Load_CSV::Set_A7);
  Step(need(csv_A8, "csv_A8"), &Load_CSV::Set_A8);
  Step(need(csv_C1, "csv_C1"), &Load_CSV::Set_C1);
  Step(need(csv_C2, "csv_C2"), &Load_CSV::Set_C2);
  Step(need(csv_C3, "csv_C3"), &Load_CSV::Set_C3);
  Step(need(csv_C4, "csv_C4"), &Load_CSV::Set_C4);
  Step(need(csv_C5, "csv_C5"), &Load_CSV::Set_C5);
  Step(need(csv_C6, "csv_C6"), &Load_CSV::Set_C6);
  Step(need(csv_C7, "csv_C7"), &Load_CSV::Set_C7);
  Step(need(csv_C8, "csv_C8"), &Load_CSV::Set_C8);
  Step(need(csv_E1, "csv_E1"), &Load_CSV::Set_E1);
  Step(need(csv_E2, "csv_E2"), &Load_CSV::Set_E2);
  Step(need(csv_E3, "csv_E3"), &Load_CSV::Set_E3);
  Step(need(csv_E4, "csv_E4"), &Load_CSV::Set_E4);
  Step(need(csv_E5, "csv_E5"), &Load_CSV::Set_E5);
  Step(need(csv_E6, "csv_E6"), &Load_CSV::Set_E6);
  Step(need(csv_E7, "csv_E7"), &Load_CSV::Set_E7);
  Step(need(csv_E8, "csv_E8"), &Load_CSV::Set_E8);
  // The whole array is built before the first mission sheet is parsed, so a missing input stops
  // the run before any mission table changes. A missing target is noticed only when its own turn
  // comes, in Set_Mission.
  const std::array<std::pair<const TextAsset*, DMission*>, 13> missions = {{
      {need(mission_Collect_Coin, "mission_Collect_Coin"), dmission_Collect_Coin},
      {need(mission_KillBoss, "mission_KillBoss"), dmission_KillBoss},
      {need(mission_KillEnemy, "mission_KillEnemy"), dmission_KillEnemy},
      {need(mission_LevelUp, "mission_LevelUp"), dmission_LevelUp},
      {need(mission_LuckyWheel, "mission_LuckyWheel"), dmission_LuckyWheel},
      {need(mission_PlayCampain_N, "mission_PlayCampain_N"), dmission_PlayCampai_N},
      {need(mission_PlayCampain_H, "mission_PlayCampain_H"), dmission_PlayCampai_H},
      {need(mission_PlayCampain_C, "mission_PlayCampain_C"), dmission_PlayCampai_C},
      {need(mission_Share, "mission_Share"), dmission_Share},
      {need(mission_Special_Box, "mission_Special_Box"), dmission_Special_Box},
      {need(mission_UpgradeHero, "mission_UpgradeHero"), dmission_UpgradeHero},
      {need(mission_UseCoin, "mission_UseCoin"), dmission_UseCoin},
      {need(mission_Video, "mission_Video"), dmission_Video},
  }};
  for (const auto& [input, target] : missions) {
    Before_Data(input);
    Set_Mission(target);
    Clear_Data();
  }
  Step(need(hp_Upgrade_Hero, "hp_Upgrade_Hero"), &Load_CSV::Set_Upgrade_Hero_Hp);
  Step(need(def_Upgrade_Hero, "def_Upgrade_Hero"), &Load_CSV::Set_Upgrade_Hero_DEF);
  Step(need(speed_Upgrade_Hero, "speed_Upgrade_Hero"), &Load_CSV::Set_Upgrade_Hero_Speed);
  Step(need(atk_Upgrade_Hero, "atk_Upgrade_Hero"), &Load_CSV::Set_Upgrade_Hero_ATK);
  Step(need(csv_map1, "csv_map1"), &Load_CSV::SetMap);
}

// ---- Setters ---------------------------------------------------------------------------------
// Every setter empties its target list, then for each record j parses cell k into field k of the
// target's scratch row and appends a copy of it: row j of the target is column j of the sheet.

namespace {

// The scratch row is a member of the asset and is reused for all records, so a field that `read`
// does not set carries its value into every row. Afterwards it holds the last record. If `read`
// throws, the list keeps the rows finished so far.
template <class Asset, class Row, class Read>
void FillRows(Asset& asset, std::vector<Row> Asset::*rows, Row Asset::*design, size_t count, Read read) {
  (asset.*rows).clear();
  for (size_t j = 0; j < count; ++j) {
    read(j, asset.*design);
    (asset.*rows).push_back(asset.*design);
  }
}

}  // namespace

template <class Table>
void Load_CSV::SetBasic(Table* table, const char* name) {
  if (table == nullptr) Missing(name);
  // Binding to the base class makes FillRows deduce EnemyTable for all its arguments; passing the
  // derived table would clash with the member pointers, which belong to EnemyTable.
  EnemyTable& base = *table;
  FillRows(base, &EnemyTable::Level, &EnemyTable::design, list.size(), [this](size_t j, EnemyInfo& d) {
    d.hp = Float(j, 0);
    d.dmg = Float(j, 1);
    d.speedMove = Float(j, 2);
    d.timeDelayAttack = Float(j, 3);
    d.timeDelayHit = Float(j, 4);
  });
}

void Load_CSV::Set_Player() {
  if (dPlayer == nullptr) Missing("dPlayer");
  FillRows(*dPlayer, &DPlayer::LevelPlayer, &DPlayer::design, list.size(),
           [this](size_t j, DPlayer::Info& d) {
             d.hp = Float(j, 0);
             d.dame = Float(j, 1);
             d.def = Float(j, 2);
             d.crit = Float(j, 3);
             d.speed = Float(j, 4);
             d.attackTime = Float(j, 5);
             d.exp = Float(j, 6);
           });
}

// The name is passed along so that an unset target is reported by its own field name.
void Load_CSV::Set_A1() { SetBasic(dA1, "dA1"); }
void Load_CSV::Set_A2() { SetBasic(dA2, "dA2"); }
void Load_CSV::Set_A3() { SetBasic(dA3, "dA3"); }
void Load_CSV::Set_A4() { SetBasic(dA4, "dA4"); }

void Load_CSV::Set_A5() {
  if (dA5 == nullptr) Missing("dA5");
  FillRows(*dA5, &DA5::Level, &DA5::design, list.size(), [this](size_t j, DA5::Info& d) {
    d.hp = Float(j, 0);
    d.dmg = Float(j, 1);
    d.speedMove = Float(j, 2);
    d.amount_Time_Bullet = Float(j, 3);
    d.attack_Time_Bullet = Float(j, 4);
  });
}

void Load_CSV::Set_A6() {
  if (dA6 == nullptr) Missing("dA6");
  FillRows(*dA6, &DA6::Level, &DA6::design, list.size(), [this](size_t j, DA6::Info& d) {
    d.hp = Float(j, 0);
    d.dmg = Float(j, 1);
    d.speedMove = Float(j, 2);
  });
}

void Load_CSV::Set_A7() {
  if (dA7 == nullptr) Missing("dA7");
  FillRows(*dA7, &DA7::Level, &DA7::design, list.size(), [this](size_t j, DA7::Info& d) {
    d.hp = Float(j, 0);
    d.dmgBoom = Float(j, 1);
    d.dmgAttack = Float(j, 2);
    d.speedMove = Float(j, 3);
    d.timeDelayAttack = Float(j, 4);
    d.timeDelayHit = Float(j, 5);
  });
}

void Load_CSV::Set_A8() {
  if (dA8 == nullptr) Missing("dA8");
  FillRows(*dA8, &DA8::Level, &DA8::design, list.size(), [this](size_t j, DA8::Info& d) {
    d.hp = Float(j, 0);
    d.dmg = Float(j, 1);
    d.speedMove = Float(j, 2);
    d.knifeSpeed = Float(j, 3);
    d.timeDelayAttack = Float(j, 4);
    d.timeDelayHit = Float(j, 5);
  });
}

void Load_CSV::Set_C1() { SetBasic(dC1, "dC1"); }
void Load_CSV::Set_C2() { SetBasic(dC2, "dC2"); }
void Load_CSV::Set_C3() { SetBasic(dC3, "dC3"); }
void Load_CSV::Set_C4() { SetBasic(dC4, "dC4"); }
void Load_CSV::Set_C5() { SetBasic(dC5, "dC5"); }
void Load_CSV::Set_C6() { SetBasic(dC6, "dC6"); }
void Load_CSV::Set_C7() { SetBasic(dC7, "dC7"); }

void Load_CSV::Set_C8() {
  if (dC8 == nullptr) Missing("dC8");
  // No line carries the charge damage: every row keeps the `dmg_Knife` that `design` holds.
  FillRows(*dC8, &DC8::Level, &DC8::design, list.size(), [this](size_t j, DC8::Info& d) {
    d.hp = Float(j, 0);
    d.dmg = Float(j, 1);
    d.speedMove = Float(j, 2);
    d.timeDelayAttack = Float(j, 3);
    d.timeDelayHit = Float(j, 4);
  });
}

void Load_CSV::Set_E1() { SetBasic(dE1, "dE1"); }
void Load_CSV::Set_E2() { SetBasic(dE2, "dE2"); }
void Load_CSV::Set_E3() { SetBasic(dE3, "dE3"); }
void Load_CSV::Set_E4() { SetBasic(dE4, "dE4"); }
void Load_CSV::Set_E5() { SetBasic(dE5, "dE5"); }
void Load_CSV::Set_E6() { SetBasic(dE6, "dE6"); }
void Load_CSV::Set_E7() { SetBasic(dE7, "dE7"); }
void Load_CSV::Set_E8() { SetBasic(dE8, "dE8"); }

// Takes its target as an argument, which is why LoadCSV calls it directly and not through Step.
// The text is copied as it stands in the cell, without trimming.
void Load_CSV::Set_Mission(DMission* dm) {
  if (dm == nullptr) Missing("mission target");
  FillRows(*dm, &DMission::Loai1, &DMission::design, list.size(), [this](size_t j, DMission::Info& d) {
    d.amount = Int(j, 0);
    d.text = Cell(j, 1);
    d.daCam = Int(j, 2);
    d.daXanh = Int(j, 3);
    d.stamina = Int(j, 4);
    d.coin = Int(j, 5);
    d.dola = Int(j, 6);
    d.exp = Int(j, 7);
    d.hesoCoin = Int(j, 8);
    d.hesoExp = Int(j, 9);
  });
}

// The four hero upgrade sheets share one asset and its scratch row, but each call clears only the
// list it was given, so their order does not matter.
void Load_CSV::SetUpgrade(std::vector<DUpgradeHero::InfoFloat> DUpgradeHero::*rows) {
  if (dUpgradeHero == nullptr) Missing("dUpgradeHero");
  FillRows(*dUpgradeHero, rows, &DUpgradeHero::design, list.size(),
           [this](size_t j, DUpgradeHero::InfoFloat& d) {
             d.coin = Int(j, 0);
             d.valuePlus = Float(j, 1);
           });
}

void Load_CSV::Set_Upgrade_Hero_Hp() { SetUpgrade(&DUpgradeHero::HpLevel); }
void Load_CSV::Set_Upgrade_Hero_DEF() { SetUpgrade(&DUpgradeHero::DefLevel); }
void Load_CSV::Set_Upgrade_Hero_Speed() { SetUpgrade(&DUpgradeHero::SpeedLevel); }
void Load_CSV::Set_Upgrade_Hero_ATK() { SetUpgrade(&DUpgradeHero::AtkLevel); }

void Load_CSV::SetMap() {
  std::array<DLevel*, 15> slots = {easy_1, easy_2,  easy_3,  easy_4,  easy_5,  easy_6,  easy_7, easy_8,
                                   easy_9, easy_10, easy_11, easy_12, easy_13, easy_14, easy_15};
  for (size_t k = 0; k < slots.size(); ++k) {
    if (slots[k] == nullptr) Missing(("easy_" + std::to_string(k + 1)).c_str());
    // Runs left in the scratch group by an earlier import would otherwise come before the new
    // ones. The third areas are cleared in a separate loop, so an unset slot is reported before
    // any of them is lost.
    slots[k]->design.AmountEnemy.clear();
  }
  for (DLevel* level : slots) level->wave3.clear();

  for (size_t j = 0; j < list.size(); ++j) {
    // Level record k (1..15) stands in column 2 + 3 (k - 1); every other column is passed over.
    if (j < 2 || (j - 2) % 3 != 0 || (j - 2) / 3 >= slots.size()) continue;
    // Record 2 (sheet column 3) is easy_1, record 5 is easy_2 and record 44 is easy_15. The j < 2
    // test has to come first, since the unsigned subtraction would wrap around.
    DLevel& level = *slots[(j - 2) / 3];
    level.design.controlAmount = Int(j, 0);
    const std::string& types = Cell(j, 1);
    for (size_t i = 0; i < types.size(); ++i) {
      std::array<char, 4> chars{};
      for (size_t line = 1; line <= 4; ++line) {
        const std::string& cell = Cell(j, line);
        if (i >= cell.size()) {
          Fail(ImportError::Kind::OutOfRange, Where(j, line),
               "shorter than line " + std::to_string(Where(j, 1).line) + " of the same column (" +
                   std::to_string(cell.size()) + " characters, needs " + std::to_string(types.size()) + ")");
        }
        chars[line - 1] = cell[i];
      }
      // A full column of underscores is a gap. The lines "1_3", "5_2", "1_4" and "2_6" give two
      // runs: type 1, five enemies, levels 1 to 2, and type 3, two enemies, levels 4 to 6. A
      // column that mixes underscores and digits falls through to the digit check and fails.
      if (chars[0] == '_' && chars[1] == '_' && chars[2] == '_' && chars[3] == '_') continue;
      checkAdd = true;
      int values[4];
      for (size_t line = 1; line <= 4; ++line) {
        char c = chars[line - 1];
        if (!IsDigit(c)) {
          Fail(ImportError::Kind::Format, Where(j, line),
               "character " + std::to_string(i + 1) + " is " + Shown(std::string_view(&c, 1)) +
                   ": a run needs one digit on each of its four lines, or \"_\" on all four");
        }
        values[line - 1] = c - '0';
      }
      level.inforEne.indexType = values[0];
      level.inforEne.amount = values[1];
      level.inforEne.minLevel = values[2];
      level.inforEne.maxLevel = values[3];
      level.design.AmountEnemy.push_back(level.inforEne);
      checkAdd = false;
    }
    // Appended even when no run was found, so each level column that is present yields exactly one
    // group, possibly with an empty enemy list.
    level.wave3.push_back(level.design);
  }
  // A sheet too narrow for all fifteen level columns leaves the later slots without a third area.
  const size_t reached = list.size() < 3 ? 0 : std::min<size_t>(slots.size(), (list.size() - 3) / 3 + 1);
  if (reached < slots.size()) {
    warnings.push_back(textAsset_Current->name + ": no column for easy_" + std::to_string(reached + 1) +
                       (reached + 1 < slots.size() ? " .. easy_15" : "") + "; their third area stays empty");
  }
}

void Load_CSV::Set_RewardSurvival() {
  if (reward_survival == nullptr) Missing("reward_survival");
  FillRows(*reward_survival, &CSV_RewardSurvival::Level, &CSV_RewardSurvival::design, list.size(),
           [this](size_t j, CSV_RewardSurvival::Info& d) {
             d.crrwave = Int(j, 0);
             d.gold = Float(j, 1);
             d.diamond = Float(j, 2);
           });
}

// The last two lines go into the nested item of the row, so this sheet needs eight data lines.
void Load_CSV::Set_MilesRewardSurvival() {
  if (miles_rewardSurival == nullptr) Missing("miles_rewardSurival");
  FillRows(*miles_rewardSurival, &CSV_MilesRewardSurvival::Level, &CSV_MilesRewardSurvival::design,
           list.size(), [this](size_t j, CSV_MilesRewardSurvival::Info& d) {
             d.crrwave = Int(j, 0);
             d.stamina = Float(j, 1);
             d.gold = Float(j, 2);
             d.diamond = Float(j, 3);
             d.daluc = Float(j, 4);
             d.dalam = Float(j, 5);
             d.ListItems.typeItem = Int(j, 6);
             d.ListItems.levelItem = Int(j, 7);
           });
}

// The enemy name is taken as raw text, so spaces around it in the sheet end up in the table.
void Load_CSV::Set_Survival() {
  if (survival == nullptr) Missing("survival");
  FillRows(*survival, &CSV_Survival::Level, &CSV_Survival::design, list.size(),
           [this](size_t j, CSV_Survival::Info& d) {
             d.nameEne = Cell(j, 0);
             d.level = Float(j, 1);
             d.hp = Float(j, 2);
             d.atk = Float(j, 3);
           });
}

// The member pointer picks the grade's list, so one reader serves all five grades. They share one
// scratch row, which does no harm because all three fields are set for each record.
void Load_CSV::SetRing(std::vector<Inventory::InfoNhan> Inventory::*rows) {
  if (inventory == nullptr) Missing("inventory");
  FillRows(*inventory, rows, &Inventory::design_Nhan, list.size(), [this](size_t j, Inventory::InfoNhan& d) {
    d.hp = Float(j, 0);
    d.hapThu = Float(j, 1);
    d.hoiPhuc = Float(j, 2);
  });
}

void Load_CSV::SetNecklace(std::vector<Inventory::InfoVongCo> Inventory::*rows) {
  if (inventory == nullptr) Missing("inventory");
  FillRows(*inventory, rows, &Inventory::design_Vong, list.size(),
           [this](size_t j, Inventory::InfoVongCo& d) {
             d.hp = Float(j, 0);
             d.phanHoi = Float(j, 1);
             d.hoiPhuc = Float(j, 2);
           });
}

void Load_CSV::SetBelt(std::vector<Inventory::InfoDaiLung> Inventory::*rows) {
  if (inventory == nullptr) Missing("inventory");
  FillRows(*inventory, rows, &Inventory::design_DaiLung, list.size(),
           [this](size_t j, Inventory::InfoDaiLung& d) {
             d.def = Float(j, 0);
             d.crit = Float(j, 1);
             d.giamSatThuong = Float(j, 2);
           });
}

void Load_CSV::SetGlasses(std::vector<Inventory::InfoKinh> Inventory::*rows) {
  if (inventory == nullptr) Missing("inventory");
  FillRows(*inventory, rows, &Inventory::design_Kinh, list.size(), [this](size_t j, Inventory::InfoKinh& d) {
    d.def = Float(j, 0);
    d.crit = Float(j, 1);
    d.tangSuc = Float(j, 2);
  });
}

void Load_CSV::Set_Nhan_Thuong() { SetRing(&Inventory::NhanThuong); }
void Load_CSV::Set_Nhan_Bac() { SetRing(&Inventory::NhanBac); }
void Load_CSV::Set_Nhan_Vang() { SetRing(&Inventory::NhanVang); }
void Load_CSV::Set_Nhan_Bach_Long() { SetRing(&Inventory::NhanBachLong); }
void Load_CSV::Set_Nhan_Phuong_Hoang() { SetRing(&Inventory::NhanPhuongHoang); }
void Load_CSV::Set_VongCo_Thuong() { SetNecklace(&Inventory::VongCoThuong); }
void Load_CSV::Set_VongCo_Bac() { SetNecklace(&Inventory::VongCoBac); }
void Load_CSV::Set_VongCo_Vang() { SetNecklace(&Inventory::VongCoVang); }
void Load_CSV::Set_VongCo_BachLong() { SetNecklace(&Inventory::VongCoBachLong); }
void Load_CSV::Set_VongCo_PhuongHoang() { SetNecklace(&Inventory::VongCoPhuongHoang); }
void Load_CSV::Set_DaiLung_Thuong() { SetBelt(&Inventory::DaiLungThuong); }
void Load_CSV::Set_DaiLung_Bac() { SetBelt(&Inventory::DaiLungBac); }
void Load_CSV::Set_DaiLung_Vang() { SetBelt(&Inventory::DaiLungVang); }
void Load_CSV::Set_DaiLung_BachLong() { SetBelt(&Inventory::DaiLungBachLong); }
void Load_CSV::Set_DaiLung_PhuongHoang() { SetBelt(&Inventory::DaiLungPhuongHoang); }
void Load_CSV::Set_Kinh_Thuong() { SetGlasses(&Inventory::KinhThuong); }
void Load_CSV::Set_Kinh_Bac() { SetGlasses(&Inventory::KinhBac); }
void Load_CSV::Set_Kinh_Vang() { SetGlasses(&Inventory::KinhVang); }
void Load_CSV::Set_Kinh_BachLong() { SetGlasses(&Inventory::KinhBachLong); }
void Load_CSV::Set_Kinh_PhuongHoang() { SetGlasses(&Inventory::KinhPhuongHoang); }

void Load_CSV::SetTrang(DDataWeapon* weapon, const char* name) {
  if (weapon == nullptr) Missing(name);
  FillRows(*weapon, &DDataWeapon::LevelTrang, &DDataWeapon::design_Trang, list.size(),
           [this](size_t j, DDataWeapon::InfoTrang& d) { d.dame = Float(j, 0); });
}

// Shares the weapon asset with SetTrang but has its own list and scratch row, so the two can run
// in either order without disturbing each other.
void Load_CSV::SetLuc(DDataWeapon* weapon, const char* name) {
  if (weapon == nullptr) Missing(name);
  FillRows(*weapon, &DDataWeapon::LevelLuc, &DDataWeapon::design_Luc, list.size(),
           [this](size_t j, DDataWeapon::InfoLuc& d) {
             d.dame = Float(j, 0);
             d.speed = Float(j, 1);
           });
}

void Load_CSV::Set_Gay_Trang() { SetTrang(dDataWeapon_Gay, "dDataWeapon_Gay"); }
void Load_CSV::Set_Riu_Trang() { SetTrang(dDataWeapon_Riu, "dDataWeapon_Riu"); }
void Load_CSV::Set_Kiem_Trang() { SetTrang(dDataWeapon_Kiem, "dDataWeapon_Kiem"); }
void Load_CSV::Set_SongChuy_Trang() { SetTrang(dDataWeapon_SongChuy, "dDataWeapon_SongChuy"); }
void Load_CSV::Set_Gay_Luc() { SetLuc(dDataWeapon_Gay, "dDataWeapon_Gay"); }
void Load_CSV::Set_Riu_Luc() { SetLuc(dDataWeapon_Riu, "dDataWeapon_Riu"); }
void Load_CSV::Set_Kiem_Luc() { SetLuc(dDataWeapon_Kiem, "dDataWeapon_Kiem"); }
void Load_CSV::Set_SongChuy_Luc() { SetLuc(dDataWeapon_SongChuy, "dDataWeapon_SongChuy"); }

void Load_CSV::SetComplete(std::vector<DCoinMission::Info> DCoinMission::*rows) {
  if (dCoinMission == nullptr) Missing("dCoinMission");
  FillRows(*dCoinMission, rows, &DCoinMission::design, list.size(), [this](size_t j, DCoinMission::Info& d) {
    int* fields[] = {&d.coin,       &d.coinEnemy, &d.coinStar1, &d.coinStar2,  &d.coinStar3, &d.dolaStar1,
                     &d.dolaStar2,  &d.dolaStar3, &d.expStar1,  &d.expStar2,   &d.expStar3,  &d.typeItem1,
                     &d.levelItem1, &d.percent1,  &d.typeItem2, &d.levelItem2, &d.percent2};
    for (size_t k = 0; k < std::size(fields); ++k) *fields[k] = Int(j, k);
  });
}

void Load_CSV::Set_Easy_Complete() { SetComplete(&DCoinMission::Easy_Level); }
void Load_CSV::Set_Normal_Complete() { SetComplete(&DCoinMission::Normal_Level); }
void Load_CSV::Set_Hard_Complete() { SetComplete(&DCoinMission::Hard_Level); }

// Written out rather than using FillRows because each record feeds two lists. Both get one entry
// per column, so after a complete run they have equal length and the same index refers to the same
// column.
void Load_CSV::Set_Name() {
  if (dName == nullptr) Missing("dName");
  dName->FirstName.clear();
  dName->LastName.clear();
  for (size_t j = 0; j < list.size(); ++j) {
    dName->firstName_Txt = Cell(j, 0);
    dName->FirstName.push_back(dName->firstName_Txt);
    dName->lastName_Txt = Cell(j, 1);
    dName->LastName.push_back(dName->lastName_Txt);
  }
}

}  // namespace game
