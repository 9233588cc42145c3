/*
 * Pays out the daily present from two stored values, the day and the claim state. BtnClaim and
 * RewardX2 take the same path: check the state, credit the store, show the popup or start the
 * chest, and last let MarkClaimed write the new state and save. The plain claim moves state 0 to 1
 * and the doubled one moves 0 or 1 to 2, so the stored state, not the buttons, is what prevents a
 * second payment.
 */
#include "game/menu/DaillyGift.h"

#include "engine/core/World.h"
#include "game/equipment/Catalogue.h"
#include "game/menu/Facades.h"
#include "game/menu/ManagerMenu.h"
#include "game/menu/Prizes.h"
#include "game/menu/SavedKeys.h"
#include "game/services/AdmobScript.h"
#include "game/services/TrackingManager.h"

namespace game {

namespace {

constexpr const char* kChestAnimation = "ChuanBiMoRuong";

void Show(const engine::Ref<engine::GameObject>& obj, bool on) {
  if (obj) obj->SetActive(on);
}

/// Shows or hides a popup picture's piece decoration (its first child).
void Decoration(const engine::Ref<engine::UIImage>& image, bool on) {
  if (image && !image->gameObject().children().empty()) image->gameObject().children()[0]->SetActive(on);
}

void Interactable(const engine::Ref<engine::Button>& b, bool on) {
  if (b) b->SetInteractable(on);
}

}  // namespace

// The order matters: PartnerOf takes draw / 2 as the kind, so the two grades of a kind must stay
// side by side and the kinds in step with kPartner.
const std::array<const char*, 8> DaillyGift::kChestPieces = {"NhanThuong",   "NhanBac",      "VongCoThuong",
                                                             "VongCoBac",    "DaiLungThuong", "DaiLungBac",
                                                             "KinhThuong",   "KinhBac"};

DaillyGift::Present DaillyGift::PresentOf(int day) {
  switch (day) {
    case 1:
      return {Present::Coin, 5000};
    case 2:
      return {Present::Gem, 20};
    case 3:
      return {Present::BlueStone, 10};
    case 4:
      return {Present::Gem, 30};
    case 5:
      return {Present::GreenStone, 20};
    // BtnClaim and RewardX2 handle day 7 themselves, so from them only day 6 arrives here.
    default:
      return {Present::Gem, 50};
  }
}

std::string DaillyGift::PartnerOf(int draw, int grade) {
  // Rings go with necklaces, belts with glasses.
  static const char* kPartner[4] = {"VongCo", "Nhan", "Kinh", "DaiLung"};
  // Draw 5 is kind 2, so grade 1 gives "KinhThuong" and grade 2 "KinhBac"; the grade of the drawn
  // piece itself plays no part.
  const int kind = draw / 2;
  if (kind < 0 || kind > 3) return {};
  return std::string(kPartner[kind]) + (grade == 2 ? "Bac" : "Thuong");
}

void DaillyGift::OnStart() {
  if (!_instance) _instance = this;
  if (btnClaim) btnClaim->onClick.SetListener([this] { BtnClaim(); });
  if (btnClaimX2) btnClaimX2->onClick.SetListener([this] { BtnWatchVideoX2(); });
  if (btnConfirm) btnConfirm->onClick.SetListener([this] { BtnConfirm(); });
}

void DaillyGift::OnEnable() {
  const int state = PlayerPrefs().GetInt(ManagerMenu::CLAIMDAILYGIFT);
  // State 0 leaves both buttons usable, 1 only the doubling, 2 neither.
  Interactable(btnClaim, state == 0);
  Interactable(btnClaimX2, state != 2);
}

void DaillyGift::ShowPresent(int day, int amount) {
  const Present p = PresentOf(day);
  // An earlier chest may have left the decoration and the second picture on, and a plain present
  // uses neither.
  Decoration(imngGift, false);
  if (imngGift2) imngGift2->gameObject().SetActive(false);
  if (imngGift) {
    imngGift->gameObject().SetActive(true);
    // The kind is the index into gift, so the order of the enum must match the order of the
    // pictures.
    imngGift->SetSprite(gift[static_cast<int>(p.kind)]);
  }
  if (txtnumberGift) txtnumberGift->SetText("+" + std::to_string(amount));
  Show(giftPanel, true);
}

void DaillyGift::Credit(int day, int amount) {
  const Present p = PresentOf(day);
  ManagerMenu* menu = ManagerMenu::Instance.get();
  switch (p.kind) {
    case Present::Coin:
      // Straight to the write path: no coin boost, no skill-tree share, no mission count.
      TrackingManager::CalculateCoin(amount, true);
      if (menu) menu->Set_Coin_Text();
      break;
    case Present::Gem:
      TrackingManager::CalculateGem(amount);
      if (menu) menu->Set_Dola_Text();
      break;
    case Present::BlueStone:
      AddStored("Lam_TamGiac", amount);
      break;
    case Present::GreenStone:
      AddStored("Luc_TamGiac", amount);
      break;
  }
}

void DaillyGift::MarkClaimed(int day, int state) {
  // Both callers have checked that day is 1 to 7, which keeps day - 1 inside the arrays.
  Show(maskClaim[day - 1], true);
  Show(imgReceive[day - 1], false);
  // Either claim ends the plain one, while the doubling stays open after state 1.
  Interactable(btnClaim, false);
  if (state == 2) Interactable(btnClaimX2, false);
  PlayerPrefs().SetInt(ManagerMenu::CLAIMDAILYGIFT, state);
  // The claim and its present reach the file together.
  PlayerPrefs().Save();
}

void DaillyGift::BtnClaim() {
  Sound(&MusicManager::DropCoin);
  engine::Prefs& prefs = PlayerPrefs();
  const int day = prefs.GetInt(ManagerMenu::DAILYGIFT);
  if (day < 1 || day > 7) return;
  // Once a day, whatever the button shows.
  if (prefs.GetInt(ManagerMenu::CLAIMDAILYGIFT) != 0) return;
  if (day <= 6) {
    const int amount = PresentOf(day).amount;
    Credit(day, amount);
    ShowPresent(day, amount);
  } else {
    // Both ends are included, so the draw covers the eight entries of kChestPieces.
    const int r = world().random().RangeInclusive(0, 7);
    GrantPiece(kChestPieces[r], 1);
    // The empty second name makes Reveal hide the second picture.
    OpenChest(kChestPieces[r], "");
  }
  MarkClaimed(day, 1);
}

void DaillyGift::BtnWatchVideoX2() {
  if (AdmobScript* ads = AdmobScript::Instance.get()) ads->ShowUnityADS(13);
}

void DaillyGift::RewardX2() {
  engine::Prefs& prefs = PlayerPrefs();
  const int day = prefs.GetInt(ManagerMenu::DAILYGIFT);
  const int before = prefs.GetInt(ManagerMenu::CLAIMDAILYGIFT);
  if (day < 1 || day > 7) return;
  // A day already doubled is not doubled again (a second video cannot reach a disabled button, but
  // its reward must not pay twice either).
  if (before == 2) return;
  if (day <= 6) {
    // Day 1 not yet claimed pays 5000 * 2 = 10000; after a plain claim it pays only the other
    // 5000, so both ways add up to the same.
    const int amount = PresentOf(day).amount * (before == 0 ? 2 : 1);
    Credit(day, amount);
    ShowPresent(day, amount);
  } else {
    const int r = world().random().RangeInclusive(0, 7);
    const int grade = world().random().RangeInclusive(0, 1) + 1;
    std::string first;
    // After a plain claim the first piece was granted then, so first stays empty and only the
    // partner is granted and shown.
    if (before == 0) {
      first = kChestPieces[r];
      GrantPiece(first, 1);
    }
    const std::string partner = PartnerOf(r, grade);
    GrantPiece(partner, 1);
    OpenChest(first, partner);
  }
  MarkClaimed(day, 2);
}

void DaillyGift::OpenChest(const std::string& first, const std::string& second) {
  // Without a skeleton or its animation the time stays 0, and the popup with the pieces still
  // comes up.
  float time = 0;
  if (allAnim) {
    allAnim->gameObject().SetActive(true);
    if (engine::TrackEntry* e = allAnim->SetAnimation(0, kChestAnimation, false)) time = e->duration();
  }
  StartSequence(Reveal(time, first, second));
}

// The names are taken by value because the coroutine outlives the call that starts it; references
// to the caller's local strings would dangle after the wait.
engine::Sequence DaillyGift::Reveal(float time, std::string first, std::string second) {
  co_await engine::WaitSeconds{time};
  const bool two = !second.empty();
  if (imngGift) {
    imngGift->gameObject().SetActive(!first.empty());
    if (!first.empty()) imngGift->SetSprite(PieceSprite(first));
  }
  Decoration(imngGift, !first.empty());
  if (imngGift2) {
    imngGift2->gameObject().SetActive(two);
    if (two) imngGift2->SetSprite(PieceSprite(second));
  }
  Decoration(imngGift2, two);
  // Each picture stands for a single piece, so the text is the same for one or two.
  if (txtnumberGift) txtnumberGift->SetText("+1");
  Show(giftPanel, true);
}

void DaillyGift::BtnConfirm() {
  Sound(&MusicManager::PickCoin);
  RefreshAfterGrant();
  Show(giftPanel, false);
}

// Returns one message for each failed check, and an empty list when everything is set. The array
// checks run per element, so the same message can appear several times.
std::vector<std::string> DaillyGift::CheckStructure() const {
  std::vector<std::string> out;
  auto need = [&](bool ok, const char* what) {
    if (!ok) out.push_back(std::string("DaillyGift.") + what + " is not set");
  };
  need(allAnim && allAnim->skeletonData().FindAnimation(kChestAnimation), "allAnim with its chest animation");
  for (const auto& g : gift) need(static_cast<bool>(g), "a present picture");
  for (int d = 0; d < 7; ++d) need(imgReceive[d] && maskClaim[d], "a day marker");
  need(giftPanel && txtnumberGift, "the reward popup");
  need(imngGift && !imngGift->gameObject().children().empty(), "imngGift with its decoration");
  need(imngGift2 && !imngGift2->gameObject().children().empty(), "imngGift2 with its decoration");
  need(btnClaim && btnClaimX2 && btnConfirm, "a button");
  return out;
}

}  // namespace game
