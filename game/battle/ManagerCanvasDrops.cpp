// The battle canvas's side rewards: what a picked-up coin is worth, the stones that chosen kills and
// the map-1 boss drop, and the item gifts of a won campaign level.
#include <array>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/battle/ManagerCanvas.h"
#include "game/battle/results/BattleDrops.h"
#include "game/hero/Player.h"
#include "game/menu/ManagerMenu.h"
#include "game/menu/SavedKeys.h"
#include "game/services/AdmobScript.h"
#include "game/services/MusicManager.h"
#include "game/services/TrackingManager.h"

namespace game {

namespace {
// Moves the stone in x and y only and keeps its own z. The position is set before activation, so
// the stone never shows at its holding place.
void DropAt(engine::GameObject& stone, engine::Vec2 point) {
  stone.transform().SetPosition({point.x, point.y, stone.transform().position().z});
  stone.SetActive(true);
}
}  // namespace

// Needs amountEnemy to be the battle's kill total, since the same number goes on to size the stone
// plan. Meant for one call per battle: a second would prepare more stones and list the holder's
// children again.
void ManagerCanvas::Set_Value_Coin(int amountEnemy) {
  engine::Prefs& prefs = PlayerPrefs();
  const DCoinMission::Info* row =
      DifficultyRow(dCoinMission, prefs.GetInt("Mode"), prefs.GetInt("LevelChoose"));
  CoinValues previous{choose_Enemy_Drop_Coin, valueCoin, valueEnemy, 1};
  CoinValues v = ComputeCoinValues(amountEnemy, row, ManagerMenu::typeMode == 0, previous);
  choose_Enemy_Drop_Coin = v.choose_Enemy_Drop_Coin;
  valueCoin = v.valueCoin;
  valueEnemy = v.valueEnemy;
  if (Player::Instance) Player::Instance->amountCoin = v.heroAmountCoin;
  Set_Item_Drop(amountEnemy);
}

void ManagerCanvas::Set_Item_Drop(int amountEnemy) {
  engine::Prefs& prefs = PlayerPrefs();
  engine::Random& random = engine::Random::Current();
  if (const DItemDrop::Info* row =
          DifficultyRow(dItemDrop, prefs.GetInt("Mode"), prefs.GetInt("LevelChoose"))) {
    const int count = random.Range(row->min, row->max);
    for (int i = 0; i < count; ++i) {
      const std::string& stone = random.Range(2, 4) == 2 ? obj_Stone_Luc : obj_Stone_Lam;
      // A missing template or holder costs only this one stone; the loop goes on with the next.
      if (!t_Item_Drop_Cap1 || !world().HasTemplate(stone)) {
        engine::Log::Error("battle drops: no stone template \"" + stone + "\" or no holder for it");
        continue;
      }
      // Kept inactive in the holder until DropAt places and shows it.
      world().Instantiate(stone, t_Item_Drop_Cap1.get())->SetActive(false);
    }
  }
  // The list comes from the holder's children, not from the loop above, so stones that already sat
  // there count too and stones that failed do not.
  if (t_Item_Drop_Cap1)
    for (auto& child : t_Item_Drop_Cap1->children()) List_Stone_Cap1.push_back(child.get());
  Random_Index(amountEnemy, static_cast<int>(List_Stone_Cap1.size()));
}

// The game:: prefix is needed: the member's own name hides the free function of the same name.
void ManagerCanvas::Random_Index(int amount, int numberIndex) {
  game::Random_Index(List_R, List_Select, amount, numberIndex, engine::Random::Current());
}

// Must run exactly once per kill. Only the front of List_Select is compared, so the indices have
// to be distinct and ascending; one that was passed over would stay in front and block the rest.
// With {2, 5}, the third kill drops the first stone and the sixth the second.
void ManagerCanvas::Spawn_Stone(engine::Vec2 point) {
  if (!List_Select.empty() && List_Select.front() == count_Die_Enemy) {
    // Set_Stone_Cap1 takes from this list too, so it can be empty here; the chosen index is used
    // up all the same.
    if (!List_Stone_Cap1.empty()) {
      if (List_Stone_Cap1.front()) DropAt(*List_Stone_Cap1.front(), point);
      List_Stone_Cap1.erase(List_Stone_Cap1.begin());
    }
    List_Select.erase(List_Select.begin());
    if (MusicManager::Instance) MusicManager::Instance->DropSton();
  }
  // Counted after the comparison, which makes the first kill index 0.
  ++count_Die_Enemy;
}

void ManagerCanvas::Spawn_Cap2(engine::Vec2 point) {
  for (auto& stone : List_Stone_Cap2)
    if (stone) DropAt(*stone, point);
  // Emptied so that a second call drops nothing.
  List_Stone_Cap2.clear();
}

// Drops the next prepared stone outside the kill plan: neither the kill count nor the chosen
// indices move, which leaves one stone fewer for the chosen kills.
void ManagerCanvas::Set_Stone_Cap1(engine::Vec2 point) {
  if (List_Stone_Cap1.empty()) return;
  if (List_Stone_Cap1.front()) DropAt(*List_Stone_Cap1.front(), point);
  List_Stone_Cap1.erase(List_Stone_Cap1.begin());
}

void ManagerCanvas::PayGifts() {
  if (isOne_Gift) return;
  // Set before the early returns, so a battle without gifts also counts as drawn.
  isOne_Gift = true;
  wonGifts_.clear();
  if (ManagerMenu::typeMode != 0) return;
  engine::Prefs& prefs = PlayerPrefs();
  const DCoinMission::Info* row =
      DifficultyRow(dCoinMission, prefs.GetInt("Mode"), prefs.GetInt("LevelChoose"));
  if (!row) return;
  engine::Random& random = engine::Random::Current();
  const std::array<std::pair<int, int>, 2> types = {std::pair{row->typeItem1, row->levelItem1},
                                                    std::pair{row->typeItem2, row->levelItem2}};
  const std::array<int, 2> percents = {row->percent1, row->percent2};
  // Each slot has its own draw, so a win can bring both gifts, one or none. The slot number also
  // picks the row in Set_Gift_Item.
  for (size_t slot = 0; slot < types.size(); ++slot) {
    if (!DrawGift(random, percents[slot])) continue;
    auto [type, level] = types[slot];
    // A type that names no piece grants nothing and shows no row.
    std::string picture = Choose_Sprite_Item(type, level);
    if (!GiftStem(type)) continue;
    wonGifts_.push_back({slot, level, std::move(picture)});
  }
}

void ManagerCanvas::Set_Gift_Item() {
  PayGifts();  // committed with the payout; a call from elsewhere pays here
  struct Row {
    const TextRef& text;
    const ObjRef& holder;
    const ImageRef& picture;
  };
  const Row rows[] = {{level_Item1, obj_Item1, ig_Item1}, {level_Item2, obj_Item2, ig_Item2}};
  for (const WonGift& gift : wonGifts_) {
    const Row& g = rows[gift.slot];
    SetLabel(g.text, std::to_string(gift.level));
    SetShown(g.holder, true);
    if (g.picture) g.picture->SetSprite(gift.picture);
    // The reveal list takes the row object, two levels above the level text.
    if (g.text && g.text->gameObject().parent() && g.text->gameObject().parent()->parent())
      list_Item_Win.push_back(g.text->gameObject().parent()->parent());
  }
  wonGifts_.clear();  // shown once
}

std::string ManagerCanvas::Choose_Sprite_Item(int type, int level) {
  std::optional<std::string> key = GrantGiftPiece(PlayerPrefs(), type, level);
  if (!key) return {};
  str = *key;
  // The order must follow the gift numbers: type 1 is nhanThuong, 6 vongCoThuong, 21 kiemTrang and
  // 28 riuLuc.
  const std::string* pictures[] = {
      &nhanThuong,    &nhanBac,    &nhanVang,    &nhanBachLong,    &nhanPhuongHoang,
      &vongCoThuong,  &vongCoBac,  &vongCoVang,  &vongCoBachLong,  &vongCoPhuongHoang,
      &daiLungThuong, &daiLungBac, &daiLungVang, &daiLungBachLong, &daiLungPhuongHoang,
      &kinhThuong,    &kinhBac,    &kinhVang,    &kinhBachLong,    &kinhPhuongHoang,
      &kiemTrang,     &kiemLuc,    &gayTrang,    &gayLuc,          &chuyTrang,
      &chuyLuc,       &riuTrang,   &riuLuc};
  // Has no bounds check of its own; it relies on a type outside 1..28 having returned above
  // without a key.
  return *pictures[type - 1];
}

}  // namespace game
