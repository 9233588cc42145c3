/*
 * Sells accessory sets, stamina, coins and random weapons for gems, and grants stamina and coins
 * for watched videos. A purchase checks its row and the stored gem balance, spends through
 * ManagerMenu, grants the goods and reports them in the popup filled by Recive_Shop_1. Video rows
 * only request a video; the Video_Sucess methods grant later. The weapon draw grants at the press,
 * then Random_List prepares a walk that Eff_Random plays, both reading index_Choose. drawing_
 * blocks another draw until the popup is confirmed or the panel is hidden.
 */
#include "game/menu/ManagerShop.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/equipment/ManagerDataItem.h"
#include "game/menu/Facades.h"
#include "game/menu/ManagerMenu.h"
#include "game/menu/ManagerUpgrade.h"
#include "game/menu/SavedKeys.h"
#include "game/menu/TimeCountDown.h"
#include "game/services/AdmobScript.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& obj, bool on) {
  if (obj) obj->SetActive(on);
}
// A missing object counts as hidden, so an unset cover does not block its video row.
bool Showing(const engine::Ref<engine::GameObject>& obj) { return obj && obj->activeSelf(); }
int Gems() { return PlayerPrefs().GetInt("DoLa"); }
ManagerMenu* Menu() { return ManagerMenu::Instance.get(); }

// Adds to the stored count, so repeated purchases stack. Each call saves, which means a set of
// four pieces saves four times.
void AddPiece(const std::string& key) {
  engine::Prefs& prefs = PlayerPrefs();
  prefs.SetInt(key, prefs.GetInt(key) + 1);
  prefs.Save();
}

// This shop asks with kind 4 for coins and kind 5 for stamina. Without an AdmobScript instance the
// press does nothing.
void AskVideo(int kind) {
  if (AdmobScript* ads = AdmobScript::Instance.get()) ads->ShowUnityADS(kind);
}

const std::string kNone;

}  // namespace

// The index is the weapon number returned by WeaponOfDraw. The same number picks the picture in
// weapon and the cell in list_Shop_Weapon, so all of them must keep one order.
const std::array<const char*, 8> ManagerShop::kDrawWeapon = {
    "KiemTrang", "GayLuc", "HammerLuc", "GayTrang", "HammerTrang", "ChuyLuc", "ChuyTrang", "KiemLuc"};

// Row type - 1 holds the keys granted for set type 1 to 5. kItemPrice and item are read with the
// same index, so their entries must move together with these rows.
const std::array<std::array<const char*, 4>, 5> ManagerShop::kSetPieces = {{
    {"NhanThuong1", "VongCoThuong1", "KinhThuong1", "DaiLungThuong1"},
    {"NhanBac1", "KinhBac1", "VongCoBac1", "DaiLungBac1"},
    {"NhanVang1", "KinhVang1", "VongCoVang1", "DaiLungVang1"},
    {"NhanBachLong1", "KinhBachLong1", "VongCoBachLong1", "DaiLungBachLong1"},
    {"NhanPhuongHoang1", "KinhPhuongHoang1", "VongCoPhuongHoang1", "DaiLungPhuongHoang1"},
}};

const std::array<std::array<const char*, 4>, 5> ManagerShop::kSetLines = {{
    {"+ Ring Common", "+ Loop Common", "+ Belt common", "+ Glasses Common"},
    {"+ Ring Sliver", "+ Loop Sliver", "+ white snake Belt", "+ White snake Glasses"},
    {"+ Ring Gold", "+ Loop Gold", "+ White tiger Belt", "+ White tiger Glasses"},
    {"+ White Dragon rings", "+ White dragon loop", "+ White dragon Belt", "+ White Dragon Glasses"},
    {"+ Phoenix Ring", "+ Phoenix Loop", "+ Phoenix Belt", "+ Phoenix Glasses"},
}};

// The first weapon whose upper end reaches r wins, so its chance is the gap to the end before it:
// weapon 3 takes 50 to 53, 4 draws in 100, and weapon 7 takes 97 to 99, 3 in 100. The ends must
// rise and finish at 99, or some draws would give -1.
int ManagerShop::WeaponOfDraw(int r) {
  // Upper ends of the draw ranges of weapons 0..7.
  static constexpr std::array<int, 8> kTop = {19, 39, 49, 53, 73, 93, 96, 99};
  if (r < 0) return -1;
  for (int w = 0; w < 8; ++w)
    if (r <= kTop[w]) return w;
  return -1;
}

void ManagerShop::OnStart() {
  for (const ButtonRef* ok : {&btn_Ok_Success1, &btn_Ok_Success2, &btn_Ok_Success3})
    if (*ok) (*ok)->onClick.SetListener([this] { Ok_Congratulation(); });
  for (int n = 1; n <= 5; ++n) {
    if (btn_Item[n - 1]) btn_Item[n - 1]->onClick.SetListener([this, n] { Buy_Shop_Item_Success(n); });
    if (btn_info_Item[n - 1]) btn_info_Item[n - 1]->onClick.SetListener([this, n] { Set_Info_Item(n); });
  }
  // Stamina rows are numbered from 0 and coin rows from 1, so the video row is type 0 in one
  // handler and type 1 in the other.
  for (int row = 0; row < 6; ++row) {
    if (btn_Stamina[row])
      btn_Stamina[row]->onClick.SetListener([this, row] { Buy_Shop_Stamina_Success(row); });
    if (btn_Coin[row]) btn_Coin[row]->onClick.SetListener([this, row] { Buy_Shop_Coin_Success(row + 1); });
  }
  if (btn_Draw) btn_Draw->onClick.SetListener([this] { Choose_Weapon(); });
  // Cells are collected in child order, which makes a cell's position its weapon number. Clearing
  // first keeps a repeated start from doubling the list.
  list_Shop_Weapon.clear();
  if (trans_Shop_Weapon)
    for (const auto& cell : trans_Shop_Weapon->children()) list_Shop_Weapon.emplace_back(cell.get());
}

void ManagerShop::OnEnable() {
  Check_Video_Stamina();
  Check_Video_Coin();
}

void ManagerShop::OnDisable() {
  // Hiding the panel ends a running draw's walk (its weapon is already owned): the blocker and the
  // frame go with it, so the shop opens usable again.
  if (!drawing_) return;
  drawing_ = false;
  Show(khungXanh, false);
  Show(lock_Panel, false);
}

void ManagerShop::Refresh() {
  if (ManagerDataItem* items = ManagerDataItem::Instance.get()) items->Set_Reset();
  if (managerUpgrade) managerUpgrade->Set_Reset();
}

// ---- accessory sets ----

void ManagerShop::Buy_Shop_Item_Success(int type) {
  if (type < 1 || type > 5) return;
  const int price = kItemPrice[type - 1];
  ManagerMenu* menu = Menu();
  // Tested before anything changes, so a refused purchase costs and grants nothing.
  if (!menu || Gems() < price) return;
  menu->Set_Dola(2, price);
  Recive_Shop_1(item[type - 1], 1);
  for (const char* key : kSetPieces[type - 1]) AddPiece(key);
  // Comes after the four counters are written, so the resets do not run on half a set.
  Refresh();
  Track(&TrackingManager::EVENT_SHOP_CHARACTER_POPUP_MAIN, "click_buy_" + std::to_string(type), kNone, kNone,
        kNone, kNone);
}

// The five sets share four text lines: type 3 shows row 2 of kSetLines, which begins with "+ Ring
// Gold".
void ManagerShop::Set_Info_Item(int indexType) {
  if (indexType < 1 || indexType > 5) return;
  for (int i = 0; i < 4; ++i)
    if (text_info_item[i]) text_info_item[i]->SetText(kSetLines[indexType - 1][i]);
}

// ---- stamina and coins ----

void ManagerShop::Buy_Shop_Stamina_Success(int type) {
  ManagerMenu* menu = Menu();
  if (type == 0) {
    // Either cover blocks the request: one stands for a used-up allowance, the other for the wait
    // between two videos.
    if (Showing(obj_Blur_Lock_Stamina) || Showing(obj_Blur_Lock_Stamina_TimeDown)) return;
    AskVideo(5);
    return;
  }
  if (type < 1 || type > 5 || !menu) return;
  // The video row has no price, so the price and amount tables start with type 1 at entry 0. The
  // pictures include the video row, hence stamina[type] beside kStaminaAmount[type - 1].
  const int price = kStaminaPrice[type - 1];
  if (Gems() < price) return;
  menu->Set_Dola(2, price);
  menu->Set_Stamina(1, kStaminaAmount[type - 1]);
  Recive_Shop_1(stamina[type], kStaminaAmount[type - 1]);
}

void ManagerShop::Buy_Shop_Coin_Success(int type) {
  ManagerMenu* menu = Menu();
  if (type == 1) {
    if (Showing(obj_Blur_Lock_Coin) || Showing(obj_Blur_Lock_Coin_TimeDown)) return;
    AskVideo(4);
    return;
  }
  if (type < 2 || type > 6 || !menu) return;
  // Types 2 to 6 map to entries 0 to 4, because type 1 is the video row.
  const int price = kCoinPrice[type - 2];
  if (Gems() < price) return;
  menu->Set_Dola(2, price);
  // The popup shows the row's amount; the earn path adds the boost and the gold share on top.
  Recive_Shop_1(coin_Shop, kCoinAmount[type - 2]);
  menu->Set_Coin(1, kCoinAmount[type - 2]);
}

namespace {

/// One video of a row's allowance used: the full cover when none is left, else the ten seconds.
void UseVideo(const char* key, const engine::Ref<engine::GameObject>& full,
              const engine::Ref<engine::GameObject>& wait, TimeCountDown* countdown) {
  // The count is lowered first and the new value picks the cover. With 3 left it stores 2, starts
  // the countdown and shows the wait cover; with 1 left it stores 0 and shows the full cover, and
  // no countdown starts.
  engine::Prefs& prefs = PlayerPrefs();
  prefs.SetInt(key, prefs.GetInt(key) - 1);
  prefs.Save();
  if (prefs.GetInt(key) <= 0) {
    Show(full, true);
  } else {
    if (countdown) countdown->SetTime();
    Show(wait, true);
  }
}

}  // namespace

void ManagerShop::Video_Sucess_Stamina() {
  UseVideo("AmountVideoStamina", obj_Blur_Lock_Stamina, obj_Blur_Lock_Stamina_TimeDown,
           TimeCountDown_Video_Stamina.get());
  if (ManagerMenu* menu = Menu()) menu->Set_Stamina(1, kVideoStamina);
  // Entry 0 is the video row's picture; paid rows use entries 1 to 5.
  Recive_Shop_1(stamina[0], kVideoStamina);
}

void ManagerShop::Video_Sucess_Coin() {
  UseVideo("AmountVideoCoin", obj_Blur_Lock_Coin, obj_Blur_Lock_Coin_TimeDown,
           TimeCountDown_Video_Coin.get());
  if (ManagerMenu* menu = Menu()) menu->Set_Coin(1, kVideoCoin);
  Recive_Shop_1(coin_Shop, kVideoCoin);
}

void ManagerShop::Check_Video_Stamina() {
  // Worked out from the stored count at each showing, so the full cover lifts once the allowance
  // is above 0 again.
  Show(obj_Blur_Lock_Stamina, PlayerPrefs().GetInt("AmountVideoStamina") <= 0);
  Show(obj_Blur_Lock_Stamina_TimeDown, false);
}

void ManagerShop::Check_Video_Coin() {
  Show(obj_Blur_Lock_Coin, PlayerPrefs().GetInt("AmountVideoCoin") <= 0);
  Show(obj_Blur_Lock_Coin_TimeDown, false);
}

// ---- the weapon draw ----

void ManagerShop::Choose_Weapon() {
  ManagerMenu* menu = Menu();
  // drawing_ stays set through the walk and the popup, so gems cannot go to a second draw before
  // the first is confirmed.
  if (drawing_ || !menu || Gems() < kDrawPrice) return;
  menu->Set_Dola(2, kDrawPrice);
  Show(lock_Panel, true);
  // Covers 0 to 99, the whole span of WeaponOfDraw, so the result is a valid weapon from 0 to 7.
  index_Choose = WeaponOfDraw(engine::Random::Current().RangeInclusive(0, 99));
  // The weapon is the player's from the press on, with the gems it cost; the walk only shows it.
  Buy_Shop_Weapon_Success(index_Choose);
  drawing_ = true;
  // The walk is 15 to 21 cells long, counting the drawn weapon at its end.
  Random_List(engine::Random::Current().RangeInclusive(15, 21));
}

void ManagerShop::Set_List() {
  list_Stt.clear();
  for (int cell = 0; cell < 8; ++cell) list_Stt.push_back(cell);
}

// Picks from a bag of eight cells that is refilled when empty, so each full bag visits every cell
// once. With maxValue 17 the loop adds 16 stops, two whole rounds, and the drawn weapon becomes
// the 17th. index_Choose must be set before the call.
void ManagerShop::Random_List(int maxValue) {
  list_Stt.clear();
  list_Stt_Radom.clear();
  for (int i = 0; i < maxValue - 1; ++i) {
    if (list_Stt.empty()) Set_List();
    // The upper bound is excluded, so pick is a valid index; the refill above guarantees that the
    // bag is not empty.
    int pick = engine::Random::Current().Range(0, static_cast<int>(list_Stt.size()));
    list_Stt_Radom.push_back(list_Stt[pick]);
    list_Stt.erase(list_Stt.begin() + pick);
  }
  list_Stt_Radom.push_back(index_Choose);
  StartSequence(Eff_Random());
}

// A missing cell leaves the frame where it is, and the walk simply goes on.
void ManagerShop::MoveFrameOnto(int cell) {
  if (!khungXanh || cell < 0 || cell >= static_cast<int>(list_Shop_Weapon.size()) || !list_Shop_Weapon[cell])
    return;
  khungXanh->transform().SetPosition(list_Shop_Weapon[cell]->transform().position());
}

// A walk of 17 cells takes 17 * 0.07 = 1.19 s, the three blinks 0.42 s and the last pause 0.3 s,
// so the popup comes after about 1.9 s. Nothing is granted here, so stopping early loses only the
// display.
engine::Sequence ManagerShop::Eff_Random() {
  MoveFrameOnto(0);
  Show(khungXanh, true);
  // The size is unsigned, so n >= 2 has to be tested before n - 2 is used as an index.
  const size_t n = list_Stt_Radom.size();
  // When the last two cells are the same, the walk stops one step early, on that same cell.
  const size_t walk = n >= 2 && list_Stt_Radom[n - 1] == list_Stt_Radom[n - 2] ? n - 1 : n;
  for (size_t i = 0; i < walk; ++i) {
    MoveFrameOnto(list_Stt_Radom[i]);
    co_await engine::WaitSeconds{0.07f};
  }
  for (int blink = 0; blink < 3; ++blink) {
    Show(khungXanh, true);
    co_await engine::WaitSeconds{0.07f};
    Show(khungXanh, false);
    co_await engine::WaitSeconds{0.07f};
  }
  // The last blink leaves the frame hidden; this marks the won cell again for the popup.
  Show(khungXanh, true);
  co_await engine::WaitSeconds{0.3f};
  if (index_Choose >= 0 && index_Choose < 8) Recive_Shop_1(weapon[index_Choose], 1);
}

void ManagerShop::Buy_Shop_Weapon_Success(int type) {
  // Also turns away the -1 of WeaponOfDraw. No gems are taken here, since Choose_Weapon has
  // already charged them.
  if (type < 0 || type > 7) return;
  AddPiece(KeyOf(kDrawWeapon[type], 5));
  Refresh();
}

// ---- the popup ----

void ManagerShop::Recive_Shop_1(const engine::SpritePtr& ig, int amount) {
  if (text_1) text_1->SetText(std::to_string(amount));
  if (ig_1) {
    ig_1->SetSprite(ig);
    // Sizes the image to its current sprite, so it must follow SetSprite.
    ig_1->SetNativeSize();
  }
  Show(obj_Recive_1, true);
}

// Shared by the three OK buttons, so it closes each popup whichever one was open. It also lifts
// the blocker raised by Choose_Weapon and allows the next draw.
void ManagerShop::Ok_Congratulation() {
  drawing_ = false;
  Show(khungXanh, false);
  Show(lock_Panel, false);
  Show(obj_Recive_1, false);
  Show(obj_Recive_3, false);
  Show(obj_Recive_4, false);
}

std::vector<std::string> ManagerShop::CheckStructure() const {
  std::vector<std::string> out;
  // Failures are collected instead of ending the check, so one run lists them all. Names are
  // numbered from 1 although the arrays start at 0.
  auto need = [&](bool ok, const std::string& what) {
    if (!ok) out.push_back("ManagerShop." + what + " is not set");
  };
  for (int i = 0; i < 5; ++i) {
    need(static_cast<bool>(btn_Item[i]), "btn_Item_" + std::to_string(i + 1));
    need(static_cast<bool>(btn_info_Item[i]), "btn_info_Item" + std::to_string(i + 1));
    need(static_cast<bool>(item[i]), "item" + std::to_string(i + 1));
  }
  for (int i = 0; i < 4; ++i)
    need(static_cast<bool>(text_info_item[i]), "text_info_item" + std::to_string(i + 1));
  for (int i = 0; i < 6; ++i) {
    need(static_cast<bool>(btn_Stamina[i]), "btn_Stamina_" + std::to_string(i + 1));
    need(static_cast<bool>(btn_Coin[i]), "btn_Coin" + std::to_string(i + 1));
    need(static_cast<bool>(stamina[i]), "stamina" + std::to_string(i + 1));
  }
  for (int i = 0; i < 8; ++i) need(static_cast<bool>(weapon[i]), "weapon" + std::to_string(i + 1));
  need(static_cast<bool>(coin_Shop), "coin_Shop");
  need(static_cast<bool>(btn_Draw), "btn_Draw");
  need(static_cast<bool>(khungXanh), "khungXanh");
  need(static_cast<bool>(lock_Panel), "lock_Panel");
  need(obj_Blur_Lock_Stamina && obj_Blur_Lock_Coin && obj_Blur_Lock_Stamina_TimeDown &&
           obj_Blur_Lock_Coin_TimeDown,
       "a video cover");
  need(TimeCountDown_Video_Stamina && TimeCountDown_Video_Coin, "a video countdown");
  need(obj_Recive_1 && obj_Recive_3 && obj_Recive_4 && text_1 && ig_1, "a reward popup part");
  need(btn_Ok_Success1 && btn_Ok_Success2 && btn_Ok_Success3, "an OK button");
  need(static_cast<bool>(managerUpgrade), "managerUpgrade");
  // The walk stops on cells 0 to 7, so with fewer children some stops would have no cell to land
  // on.
  if (!trans_Shop_Weapon || trans_Shop_Weapon->children().size() != 8)
    out.push_back("ManagerShop.trans_Shop_Weapon must hold the eight weapon cells");
  return out;
}

}  // namespace game
