/*
 * Works out a battle's side rewards in separate steps that keep no state of their own. The coin
 * values come from the level's size and reward row, and the random draws take their generator from
 * the caller. A gift grant turns a type number into a key stem, then into a stored key whose count
 * it raises.
 */
#include "game/battle/results/BattleDrops.h"

#include <algorithm>
#include <array>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"
#include "game/menu/SavedKeys.h"

namespace game {

CoinValues ComputeCoinValues(int amountEnemy, const DCoinMission::Info* row, bool campaign,
                             const CoinValues& previous) {
  CoinValues v = previous;
  // With 12 enemies, 4.8 is cut to 4 dropping kills; a row with coin 100 and coinEnemy 60 then
  // gives 25 per coin and 15 per enemy.
  v.choose_Enemy_Drop_Coin = engine::Mathf::TruncToInt(static_cast<float>(amountEnemy) * 0.4f);
  if (row) {
    float kills = static_cast<float>(std::max(1, v.choose_Enemy_Drop_Coin));
    v.valueCoin = static_cast<float>(row->coin) / kills;
    v.valueEnemy = static_cast<float>(row->coinEnemy) / kills;
  }
  // Both values are raised to at least 1 even without a row, so zeros in `previous` do not
  // survive. Only valueEnemy is rounded here; valueCoin keeps its fraction.
  v.valueEnemy = static_cast<float>(std::max(1, engine::Mathf::RoundToInt(v.valueEnemy)));
  if (v.valueCoin < 1) v.valueCoin = 1;
  v.heroAmountCoin = campaign ? engine::Mathf::RoundToInt(v.valueCoin) : 1;
  return v;
}

// Drawing from a shrinking list makes repeats impossible without retries. For amount 4 and
// numberIndex 2, taking position 1 of {0,1,2,3} picks 1, then position 2 of {0,2,3} picks 3.
// Neither list is cleared first, so the indices are distinct only if both arrive empty.
void Random_Index(std::vector<int>& List_R, std::vector<int>& List_Select, int amount, int numberIndex,
                  engine::Random& random) {
  for (int i = 0; i < amount; ++i) List_R.push_back(i);
  for (int n = 0; n < numberIndex && !List_R.empty(); ++n) {
    int at = random.Range(0, static_cast<int>(List_R.size()));
    List_Select.push_back(List_R[at]);
    List_R.erase(List_R.begin() + at);
  }
  std::sort(List_Select.begin(), List_Select.end());
}

namespace {
/// The gift types 1..28 in order: the four accessory kinds in five grades, then the weapon families
/// Kiem, Gay, Chuy and Hammer in the grades Trang and Luc.
constexpr std::array<const char*, 28> kGiftStems = {
    "NhanThuong",    "NhanBac",     "NhanVang",    "NhanBachLong",    "NhanPhuongHoang",
    "VongCoThuong",  "VongCoBac",   "VongCoVang",  "VongCoBachLong",  "VongCoPhuongHoang",
    "DaiLungThuong", "DaiLungBac",  "DaiLungVang", "DaiLungBachLong", "DaiLungPhuongHoang",
    "KinhThuong",    "KinhBac",     "KinhVang",    "KinhBachLong",    "KinhPhuongHoang",
    "KiemTrang",     "KiemLuc",     "GayTrang",    "GayLuc",          "ChuyTrang",
    "ChuyLuc",       "HammerTrang", "HammerLuc"};
}  // namespace

std::optional<std::string> GiftStem(int type) {
  // The type is a 1-based position in the table, so 21 gives "KiemTrang". Inserting or reordering
  // entries would change which piece the later types grant.
  if (type < 1 || type > static_cast<int>(kGiftStems.size())) return std::nullopt;
  return std::string(kGiftStems[type - 1]);
}

std::optional<std::string> GrantGiftPiece(engine::Prefs& prefs, int type, int level) {
  std::optional<std::string> stem = GiftStem(type);
  // Checked before any key is built, so an invalid type leaves the store untouched.
  if (!stem) {
    engine::Log::Error("item gift: no piece of type " + std::to_string(type) + "; nothing granted");
    return std::nullopt;
  }
  std::string key = KeyOf(*stem, level);
  prefs.SetInt(key, prefs.GetInt(key) + 1);
  prefs.Save();
  return key;
}

// The upper bound is exclusive, so 0 percent never gives a gift and 100 always does.
bool DrawGift(engine::Random& random, int percent) { return random.Range(1, 101) <= percent; }

}  // namespace game
