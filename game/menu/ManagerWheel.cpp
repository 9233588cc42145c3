/*
 * Runs a prize wheel whose result is settled before anything moves. A press takes its payment,
 * draws a box by weight, grants the prize at once and works out how many steps make the highlight
 * stop on that box; the timed walk and the popup only display it. isWheeling refuses further
 * presses until the claim button or hiding the wheel clears it. Rewarded videos enter by the same
 * path without a charge, or become a stored free spin when the wheel cannot turn.
 */
#include "game/menu/ManagerWheel.h"

#include <algorithm>
#include <array>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/equipment/ManagerDataItem.h"
#include "game/menu/Facades.h"
#include "game/menu/ManagerMenu.h"
#include "game/menu/ManagerUpgrade.h"
#include "game/menu/Prizes.h"
#include "game/menu/SavedKeys.h"
#include "game/menu/TimeCountDown.h"
#include "game/services/AdmobScript.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& obj, bool on) {
  if (obj) obj->SetActive(on);
}
// Looks at the object's own flag, not its parents'; a missing cover counts as not showing and
// blocks nothing.
bool Showing(const engine::Ref<engine::GameObject>& obj) { return obj && obj->activeSelf(); }

const std::string kNone;

}  // namespace

int ManagerWheel::BoxOfDraw(int r) {
  struct Cut {
    int top;
    int box;
  };
  // Each top is the last draw of its slice, so the tops must rise and end at 1000. A draw of 300
  // passes 299 and lands in the 329 slice, box 8. Box 8 owns 30 + 150 draws, 18 percent; boxes 1,
  // 4 and 6 have no slice and are not drawn.
  static constexpr std::array<Cut, 13> kCuts = {{{79, 11},
                                                 {279, 2},
                                                 {299, 9},
                                                 {329, 8},
                                                 {359, 5},
                                                 {374, 7},
                                                 {424, 10},
                                                 {574, 8},
                                                 {594, 9},
                                                 {669, 0},
                                                 {694, 3},
                                                 {994, 12},
                                                 {1000, 13}}};
  if (r < 1) return -1;
  for (const Cut& c : kCuts)
    if (r <= c.top) return c.box;
  return -1;
}

// Rounds s up so that the steps modulo 14 equal the box, because the walk starts on box 0. For s =
// 45, c is 3: box 5 gives 47 steps, box 2 gives 58 and box 0 gives 56.
int ManagerWheel::StepsFor(int s, int box) {
  const int c = s % kBoxCount;
  if (box == 0) return s + kBoxCount - c;  // the next multiple of 14 above s, even when s is one
  if (box > c) return s + box - c;
  if (box < c) return s + box - c + kBoxCount;
  return s;
}

void ManagerWheel::OnStart() {
  // Child order gives the box numbers that the draw and the prizes use. Clearing first keeps a
  // second start from doubling the list.
  listBox.clear();
  if (transBox)
    for (const auto& box : transBox->children()) listBox.emplace_back(box.get());
  if (btn_Coin) btn_Coin->onClick.SetListener([this] { Btn_Wheel(2); });
  if (btn_Free) btn_Free->onClick.SetListener([this] { Btn_Wheel(3); });
  if (btn_Claim) btn_Claim->onClick.SetListener([this] { Btn_Claim(); });
  if (btn_Video) btn_Video->onClick.SetListener([this] { Video_Wheel(); });
}

void ManagerWheel::OnEnable() {
  Check_Enb_Btn();
  Check_Video_Wheel();
}

void ManagerWheel::OnDisable() {
  // Hidden while a spin runs, the walk ends (its prize is already paid): the spin ends with it, so the
  // wheel opens usable again.
  if (!isWheeling) return;
  isWheeling = false;
  Show(obj_LockWheel, false);
  Show(obj_Claim, false);
}

void ManagerWheel::Check_Enb_Btn() {
  engine::Prefs& prefs = PlayerPrefs();
  // Zero in "SpinDay" means the daily free spin is unused. With "SpinDay" 1 and "Spin" 2 the free
  // face stays; at "Spin" 0 the coin face takes over.
  const bool noFree = prefs.GetInt("SpinDay") != 0 && prefs.GetInt("Spin") < 1;
  Show(obj_Btn_Coin, noFree);
  Show(obj_Btn_Free, !noFree);
  Show(lockFree, noFree);
  Show(lockCoin, false);
}

void ManagerWheel::Check_Video_Wheel() {
  Show(obj_Blur_Video_Lock_Wheel, PlayerPrefs().GetInt("AmountVideoWheel") < 1);
  Show(obj_Blur_Video_Lock_Time, false);
}

void ManagerWheel::Dis_Btn() {
  Show(lockCoin, true);
  Show(lockVideo, true);
  Show(lockFree, true);
}

void ManagerWheel::Btn_Wheel(int type) {
  if (isWheeling) return;
  engine::Prefs& prefs = PlayerPrefs();
  ManagerMenu* menu = ManagerMenu::Instance.get();
  if (type == 2) {
    // The charge goes through the menu, so without one a coin spin is refused rather than given
    // away.
    if (Showing(lockCoin) || !menu) return;
    if (prefs.GetInt("Coin") < kSpinPrice) {
      if (!Showing(obj_Coin_Wheel)) {
        Sound(&MusicManager::Show_ThongBao);
        Show(obj_Coin_Wheel, true);
      }
      return;
    }
    menu->Set_Coin(2, kSpinPrice);
    Track(&TrackingManager::EVENT_FEATURE_GIFT_POPUP_INMAIN, std::string("click_coin_button"), kNone, kNone);
  } else if (type == 3) {
    if (Showing(lockFree)) return;
    // The daily spin goes first: with "SpinDay" 0 and "Spin" 2, this press leaves both stored
    // spins.
    if (prefs.GetInt("SpinDay") == 0) {
      prefs.SetInt("SpinDay", 1);
    } else if (prefs.GetInt("Spin") >= 1) {
      prefs.SetInt("Spin", prefs.GetInt("Spin") - 1);
    } else {
      return;  // no free spin left: the faces were stale
    }
    prefs.Save();
    Track(&TrackingManager::EVENT_FEATURE_GIFT_POPUP_INMAIN, std::string("click_free"), kNone, kNone);
  } else if (type != 1) {
    // Type 1, the watched video, passes on without a charge; unknown types stop here.
    return;
  }
  Show(obj_LockWheel, true);
  AddStored("M_SL7", 1);
  engine::Random& random = engine::Random::Current();
  // The box is drawn first and the length is fitted to it. A draw of 700 is box 12, and a base of
  // 45 then becomes 54 steps, which is 12 modulo 14.
  const int box = BoxOfDraw(random.RangeInclusive(1, 1000));
  const int steps = StepsFor(random.RangeInclusive(40, 59), box);
  // The prize is the player's from the press on, together with the payment; the spin only shows it.
  Grant_Box(box);
  isWheeling = true;
  StartSequence(Spin(steps));
}

void ManagerWheel::Grant_Box(int index) {
  ManagerMenu* menu = ManagerMenu::Instance.get();
  engine::Prefs& prefs = PlayerPrefs();
  switch (index) {
    // Time still left is kept and added to; a stored value below zero counts as zero, so the win
    // adds its full length.
    case 0:
      // The coin boost: five more minutes of doubled coins, counted down by the menu's widget.
      prefs.SetInt("X2Coin", std::max(0, prefs.GetInt("X2Coin")) + kBoostSeconds);
      prefs.Save();
      if (menu) menu->Check_X2_Coin_Exp();
      break;
    case 2:
      if (menu) menu->Set_Coin(1, 1000);
      break;
    case 3:
      AddStored("Luc_TamGiac", 10);
      break;
    case 5:
      if (menu) menu->Set_Exp_Save(500);
      if (ManagerUpgrade::Instance) ManagerUpgrade::Instance->CheckBtnEnb();
      break;
    case 7:
      if (menu) menu->Set_Coin(1, 5);
      break;
    case 8:
      if (menu) menu->Set_Dola(1, 1);
      break;
    case 9:
      AddStored("Spin", 1);
      break;
    case 10:
      if (menu) menu->Set_Dola(1, 3);
      break;
    case 11:
      if (menu) menu->Set_Coin(1, 100);
      break;
    case 12:
      if (menu) menu->Set_Coin(1, 500);
      break;
    case 13:
      AddStored("Lam_TamGiac", 10);
      break;
    default:
      return;
  }
  if (ManagerDataItem::Instance) ManagerDataItem::Instance->Set_Reset();
  if (ManagerUpgrade::Instance) ManagerUpgrade::Instance->Set_Reset();
}

void ManagerWheel::Set_Data_Clame(int index) {
  Show(obj_Claim, true);
  engine::UIImage* picture = ig_Claim.get();
  // The free-spin prize hides the picture, so it is switched on again for each popup.
  if (picture) picture->gameObject().SetActive(true);
  auto show = [&](const engine::SpritePtr& sprite, const std::string& amount) {
    if (picture) picture->SetSprite(sprite);
    if (textAmountClaim) textAmountClaim->SetText(amount);
  };
  // Displays what Grant_Box has already paid. The two switches must name the same amounts for each
  // box.
  switch (index) {
    case 0:
      show(coin, "X2 coins 5 min");
      break;
    case 2:
      show(coin, "1000");
      break;
    case 3:
      show(daxanh_Sprite, "10");
      break;
    case 5:
      show(exp, "500");
      break;
    case 7:
      show(coin, "5");
      break;
    case 8:
      show(dola, "1");
      break;
    case 9:
      if (picture) picture->gameObject().SetActive(false);
      if (textAmountClaim) textAmountClaim->SetText("1 Spin");
      break;
    case 10:
      show(dola, "3");
      break;
    case 11:
      show(coin, "100");
      break;
    case 12:
      show(coin, "500");
      break;
    case 13:
      show(daCam_Sprite, "10");
      break;
    default:
      break;
  }
  if (picture) picture->SetNativeSize();
}

void ManagerWheel::Btn_Claim() {
  // Nothing is paid here. The faces are redrawn because the spin may have used or won a free spin.
  isWheeling = false;
  Show(obj_LockWheel, false);
  Check_Enb_Btn();
  Show(obj_Claim, false);
}

void ManagerWheel::MoveSelectOnto(int box) {
  if (!transSelect || box < 0 || box >= static_cast<int>(listBox.size()) || !listBox[box]) return;
  transSelect->transform().SetPosition(listBox[box]->transform().position());
}

engine::Sequence ManagerWheel::Spin(int steps) {
  const int count = static_cast<int>(listBox.size());
  int p = 0;
  MoveSelectOnto(p);
  Show(transSelect, true);
  // Two marks slow the walk down. For 54 steps r1 is 27 and r2 is 45: 28 steps of 0.04 s, 18 of
  // 0.1 s and 8 of 0.15 s, about 4.1 s in all.
  const int r1 = steps / 2;
  const int r2 = (steps / 6) * 2 + steps / 2;
  for (int i = 0; i < steps; ++i) {
    co_await engine::WaitSeconds{i <= r1 ? 0.04f : i <= r2 ? 0.1f : 0.15f};
    // StepsFor assumes fourteen boxes; with another count the walk could stop on a box other than
    // the one paid. An empty list keeps p at 0 and avoids a division by zero.
    p = count > 0 ? (p + 1) % count : 0;
    MoveSelectOnto(p);
  }
  co_await engine::WaitSeconds{0.2f};
  for (int blink = 0; blink < 8; ++blink) {
    Show(transSelect, false);
    co_await engine::WaitSeconds{0.1f};
    Show(transSelect, true);
    co_await engine::WaitSeconds{0.1f};
  }
  Set_Data_Clame(p);
}

void ManagerWheel::Video_Wheel() {
  if (Showing(obj_Blur_Video_Lock_Wheel) || Showing(obj_Blur_Video_Lock_Time)) return;
  if (AdmobScript* ads = AdmobScript::Instance.get()) ads->ShowUnityADS(6);
}

void ManagerWheel::Video_Wheel_Sucess() {
  if (isWheeling || !gameObject().activeInHierarchy()) {
    // The wheel cannot show a spin now (another spin runs, or the popup was closed during the
    // video): the watched spin is kept as a stored free spin instead of being lost.
    AddStored("Spin", 1);
  } else {
    Btn_Wheel(1);
  }
  // One video is used up whether its spin ran or was stored.
  AddStored("AmountVideoWheel", -1);
  if (PlayerPrefs().GetInt("AmountVideoWheel") < 1) {
    Show(obj_Blur_Video_Lock_Wheel, true);
  } else {
    if (TimeCountDown_Video_Wheel) TimeCountDown_Video_Wheel->SetTime();
    Show(obj_Blur_Video_Lock_Time, true);
  }
}

std::vector<std::string> ManagerWheel::CheckStructure() const {
  std::vector<std::string> out;
  // Parts are checked in groups, so a missing btn_Free is reported as "a button". The list gathers
  // every failed group instead of stopping at the first.
  auto need = [&](bool ok, const char* what) {
    if (!ok) out.push_back(std::string("ManagerWheel.") + what + " is not set");
  };
  need(static_cast<bool>(transSelect), "transSelect");
  need(btn_Coin && btn_Free && btn_Claim && btn_Video, "a button");
  need(obj_Btn_Coin && obj_Btn_Free, "a button face");
  need(lockCoin && lockVideo && lockFree, "a cover");
  need(static_cast<bool>(obj_Coin_Wheel), "obj_Coin_Wheel");
  need(static_cast<bool>(obj_LockWheel), "obj_LockWheel");
  need(obj_Claim && ig_Claim && textAmountClaim, "a prize popup part");
  need(coin && dola && exp && voCung_Mang && daxanh_Sprite && daCam_Sprite, "a prize picture");
  need(obj_Blur_Video_Lock_Wheel && obj_Blur_Video_Lock_Time && TimeCountDown_Video_Wheel, "a video cover");
  if (!transBox || transBox->children().size() != kBoxCount)
    out.push_back("ManagerWheel.transBox must hold the fourteen boxes");
  return out;
}

}  // namespace game
