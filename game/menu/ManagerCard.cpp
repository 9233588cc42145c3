/*
 * Runs a purchase as a chain of delayed calls. Btn_Card takes the price, Set_Data draws and
 * credits the piece, and Invoke later brings up the claim popup; claiming re-enters Btn_Card with
 * type 0, and a second delayed call ends the turn. isCardRotating spans that whole path: it is set
 * at the purchase and cleared in Delay_False. Draw depends only on its arguments, so its odds can
 * be checked with fixed numbers.
 */
#include "game/menu/ManagerCard.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/menu/Facades.h"
#include "game/menu/Prizes.h"
#include "game/menu/SavedKeys.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& obj, bool on) {
  if (obj) obj->SetActive(on);
}

// Both bounds are inclusive. With 79 and 94, a roll of 1..79 gives level 1, 80..94 level 2 and
// 95..100 level 3, so 79, 15 and 6 in 100.
int LevelOf(int r3, int top1, int top2) { return r3 <= top1 ? 1 : r3 <= top2 ? 2 : 3; }

const char* kWeapons[4] = {"Kiem", "Gay", "Chuy", "Hammer"};
const char* kAccessories[4] = {"Nhan", "VongCo", "Kinh", "DaiLung"};

}  // namespace

ManagerCard::Piece ManagerCard::Draw(int card, int r1, int r2, int r3, int r4, int c) {
  // An out-of-range kind falls back to the first entry, which keeps the index inside the
  // four-entry tables.
  if (r2 < 1 || r2 > 4) r2 = 1;
  const std::string weapon = kWeapons[r2 - 1];
  const std::string accessory = kAccessories[r2 - 1];
  switch (card) {
    case 1:
      return {accessory + "Thuong", LevelOf(r3, 79, 94)};
    case 2:
      // r4 matters only for an accessory. With r1 = 1, r2 = 3, r3 = 90 and r4 = 90 the result is
      // "KinhVang" at level 2.
      return {r1 == 2 ? weapon + "Trang" : accessory + (r4 <= 84 ? "Bac" : "Vang"), LevelOf(r3, 85, 95)};
    case 3: {
      // Out of 100 rolls, 90 give the first grade, 7 the second and 4 fewer than 8 the third, so c
      // = 97 is the lowest that reaches "PhuongHoang".
      const char* grade = c <= 89 ? "Vang" : c <= 96 ? "BachLong" : "PhuongHoang";
      return {r1 == 2 ? weapon + "Luc" : accessory + grade, LevelOf(r3, 87, 97)};
    }
    default:
      return {};
  }
}

void ManagerCard::OnStart() {
  for (int i = 0; i < 3; ++i)
    if (btn_Card[i]) btn_Card[i]->onClick.SetListener([this, i] { Btn_Card(i + 1, 1); });
  if (btn_Info) btn_Info->onClick.SetListener([this] { Show_Info(1); });
  if (btn_Info_Exit) btn_Info_Exit->onClick.SetListener([this] { Show_Info(0); });
}

void ManagerCard::OnEnable() {
  Set_Lock(2);
  Set_Text_HuyHieu();
}

void ManagerCard::Set_Lock(int type) {
  // Type 1 shows the locks; every other value, such as the 2 used by the callers, hides them.
  for (const ObjRef& lock : objLock) Show(lock, type == 1);
}

void ManagerCard::Set_Text_HuyHieu() {
  if (text_HuyHieu) text_HuyHieu->SetText(std::to_string(PlayerPrefs().GetInt("HuyHieu")));
}

void ManagerCard::Btn_Card(int index, int type) {
  if (index < 1 || index > 3) return;
  if (type == 0) {
    isLock = false;
    Set_Text_HuyHieu();
    isLock = true;
    if (anim_Card[index - 1]) anim_Card[index - 1]->SetTrigger("Close");
    if (btn_Claim) btn_Claim->onClick.SetListener([this, index] { Btn_Card(index, 0); });
    Show(obj_Claim, false);
    // The flag and the locks stay on for 1.3 seconds more, so no card can be bought before
    // Delay_False runs.
    Invoke("Delay_False", 1.3f);
    return;
  }
  // This guard has to follow the type 0 branch: a claim arrives while isCardRotating is still true
  // and would be refused here.
  if (type != 1 || isCardRotating) return;
  engine::Prefs& prefs = PlayerPrefs();
  const int price = kPrice[index - 1];
  if (prefs.GetInt("HuyHieu") < price) {
    if (index == 1) {
      Sound(&MusicManager::Show_ThongBao);
      Show(obj_ThongBao, true);
    } else if (index == 2 || !(obj_ThongBao && obj_ThongBao->activeSelf())) {
      Show(obj_ThongBao, true);
    }
    return;
  }
  prefs.SetInt("HuyHieu", prefs.GetInt("HuyHieu") - price);
  isLock = true;
  // The badges and the piece are written together.
  Set_Data(index);
  prefs.Save();
  Set_Text_HuyHieu();
  if (anim_Card[index - 1]) anim_Card[index - 1]->SetTrigger("Open");
  Set_Lock(1);
  if (btn_Claim) btn_Claim->onClick.SetListener([this, index] { Btn_Card(index, 0); });
  isCardRotating = true;
  Invoke("Show_Claim", 2.f);
}

void ManagerCard::Set_Data(int index) {
  engine::Random& random = world().random();
  r1 = random.RangeInclusive(1, 2);
  r2 = random.RangeInclusive(1, 4);
  r3 = random.RangeInclusive(1, 100);
  r4 = random.RangeInclusive(1, 100);
  // All five numbers are rolled whichever card was bought; card 1, for example, uses only r2 and
  // r3.
  const int c = random.RangeInclusive(1, 100);
  const Piece piece = Draw(index, r1, r2, r3, r4, c);
  level = piece.level;
  GrantPiece(piece.stem, piece.level);
  const engine::SpritePtr picture = PieceSprite(piece.stem);
  if (sprite[index - 1]) sprite[index - 1]->SetSprite(picture);
  if (igClaim) igClaim->SetSprite(picture);
  if (textLevel[index - 1]) textLevel[index - 1]->SetText("Level " + std::to_string(level));
  RefreshAfterGrant();
}

void ManagerCard::Show_Claim() { Show(obj_Claim, true); }

void ManagerCard::Delay_False() {
  isCardRotating = false;
  Set_Lock(2);
  isLock = false;
}

void ManagerCard::Show_Info(int type) { Show(obj_Info, type == 1); }

std::vector<std::string> ManagerCard::CheckStructure() const {
  std::vector<std::string> out;
  auto need = [&](bool ok, const char* what) {
    if (!ok) out.push_back(std::string("ManagerCard.") + what + " is not set");
  };
  for (int i = 0; i < 3; ++i)
    need(anim_Card[i] && btn_Card[i] && sprite[i] && textLevel[i] && objLock[i], "a part of a card");
  need(btn_Claim && obj_Claim && igClaim && text_HuyHieu && obj_ThongBao, "a part of the claim popup");
  need(obj_Info && btn_Info && btn_Info_Exit, "a part of the help popup");
  return out;
}

}  // namespace game
