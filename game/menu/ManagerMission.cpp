/*
 * Paints the mission rows from saved preferences, pays claimed rewards and runs the chest. InfoOf
 * turns a slot's saved keys into a record, Data_Mission and Check_Clame_Mission paint the row and
 * its button from it, and Set_Btn_Clame later reads the painted face to tell a shortcut from a
 * claim. The claim flags feed Check_Data_MagaChest, which shows the ready face that Btn_MagaChest
 * requires. The chest pays first and animates afterwards, with index_Chest carrying the drawn row
 * to the delayed popup. Rows must be painted before buttons, because both write the same label.
 */
#include "game/menu/ManagerMission.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/equipment/ManagerDataItem.h"
#include "game/menu/Facades.h"
#include "game/menu/ManagerMenu.h"
#include "game/menu/ManagerWheel.h"
#include "game/menu/Prizes.h"
#include "game/menu/SavedKeys.h"
#include "game/services/AdmobScript.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& obj, bool on) {
  if (obj) obj->SetActive(on);
}

// A null parent or an index past the end gives null, so lookups can be nested: Child(Child(r, 3),
// 0) on a row with two children yields null and the caller skips the picture.
engine::GameObject* Child(engine::GameObject* o, size_t i) {
  return o && i < o->children().size() ? o->children()[i].get() : nullptr;
}

// Null covers both a missing child and a child without the component, so callers need a single
// test.
template <class C>
C* ChildComponent(engine::GameObject* o, size_t i) {
  engine::GameObject* c = Child(o, i);
  return c ? c->GetComponent<C>() : nullptr;
}

void ShowChild(engine::GameObject* o, size_t i, bool on) {
  if (engine::GameObject* c = Child(o, i)) c->SetActive(on);
}

/// The label of a kind's action button; "" for the kinds without a shortcut.
const char* LabelOf(int kind) {
  // Data_Mission tests for the empty default and shows the no-shortcut face instead of writing a
  // label. A kind that gets a label here also needs a case in Set_Btn_Clame, or its press does
  // nothing.
  switch (kind) {
    case 0:
    case 1:
    case 2:
    case 4:
    case 7:
    case 8:
    case 9:
    case 10:
    case 13:
      return "GO";
    case 11:
      return "WATCH";
    default:
      return "";
  }
}

bool Claimed(int slot) { return PlayerPrefs().GetInt(KeyOf("MR", slot)) != 0; }

}  // namespace

// The tests run in a fixed order, so a record with both coin and dola set pays only the coin. A
// heso field acts as a switch, not as a factor: coin 50 with hesoCoin 1 at levelHero 3 gives 50 *
// 4 = 200, and hesoCoin 5 gives the same 200.
ManagerMission::Reward ManagerMission::RewardOf(const DMission::Info& info, int levelHero) {
  if (info.coin >= 1) return {RewardKind::Coin, info.hesoCoin >= 1 ? info.coin * (levelHero + 1) : info.coin};
  if (info.dola >= 1) return {RewardKind::Dola, info.dola};
  if (info.exp >= 1) return {RewardKind::Exp, info.hesoExp >= 1 ? info.exp * (levelHero + 1) : info.exp};
  if (info.daCam >= 1) return {RewardKind::DaCam, info.daCam};
  if (info.daXanh >= 1) return {RewardKind::DaXanh, info.daXanh};
  if (info.stamina >= 1) return {RewardKind::Stamina, info.stamina};
  return {};
}

// With weights 10, 20 and 70 the running sums are 10, 30 and 100, so r = 25 lands on row 1 and r =
// 31 on row 2. A row of weight 0 is not picked for r of 1 or more, since the sum does not move on
// it.
int ManagerMission::ChestRowOfDraw(const DChest& chest, int r, int previous) {
  int sum = 0;
  for (size_t i = 0; i < chest.Level.size(); ++i) {
    sum += chest.Level[i].pecent;
    if (sum >= r) return static_cast<int>(i);
  }
  return previous;
}

void ManagerMission::OnEnable() {
  if (!wired_) {
    wired_ = true;
    // The slot is captured by value, so each listener keeps its own. Button numbers start at 1 and
    // slots at 0.
    for (int i = 0; i < kSlots; ++i)
      if (btn[i]) btn[i]->onClick.SetListener([this, i] { Set_Btn_Clame(i + 1, i); });
    if (btn_Chest) btn_Chest->onClick.SetListener([this] { Btn_MagaChest(); });
    if (exit_Chest) exit_Chest->onClick.SetListener([this] { Set_Exit_Chest(); });
  }
  Reset_Data();
}

// Resolves a slot in two steps: the saved kind picks a record, the saved variant picks a row in
// it. Both numbers come from storage, so both are range checked and a bad one gives null. The
// pointer refers into the menu's list and must not be kept across a change of that list.
const DMission::Info* ManagerMission::InfoOf(int slot, int* kind) const {
  ManagerMenu* menu = ManagerMenu::Instance.get();
  engine::Prefs& prefs = PlayerPrefs();
  const int k = prefs.GetInt(KeyOf("ML", slot));
  const int variant = prefs.GetInt(KeyOf("M", slot));
  // Written before the checks, so the caller learns the kind even when null is returned;
  // Set_Btn_Clame can then still follow the shortcut.
  if (kind) *kind = k;
  if (!menu || k < 0 || k >= static_cast<int>(menu->dMission_List.size())) return nullptr;
  const auto& rows = menu->dMission_List[k].Loai1;
  if (variant < 0 || variant >= static_cast<int>(rows.size())) return nullptr;
  return &rows[variant];
}

void ManagerMission::Data_Mission(int row, int slot) {
  if (row < 0 || row >= kSlots) return;
  engine::GameObject* r = obj_Mission[row].get();
  int kind = 0;
  const DMission::Info* info = InfoOf(slot, &kind);
  if (!r || !info) return;
  // The counter is keyed by kind and not by slot, so two slots of the same kind would show the
  // same count.
  const int count = PlayerPrefs().GetInt(KeyOf("M_SL", kind));
  engine::GameObject* button = Child(r, 4);
  const std::string label = LabelOf(kind);
  if (label.empty()) {
    ShowChild(button, 1, true);
  } else if (auto* t = ChildComponent<engine::Text>(button, 0)) {
    t->SetText(label);
  }
  if (auto* t = ChildComponent<engine::Text>(r, 0)) t->SetText(info->text);
  if (auto* t = ChildComponent<engine::Text>(r, 2)) t->SetText(std::to_string(count) + "/" + std::to_string(info->amount));
  // A target of 0 would divide by zero, so the bar stays empty then. Otherwise 3 of 4 gives 0.75;
  // the ratio is passed on unclamped and exceeds 1 when the count is above the target.
  if (auto* bar = ChildComponent<engine::UIImage>(Child(r, 1), 0))
    bar->SetFillAmount(info->amount != 0 ? static_cast<float>(count) / static_cast<float>(info->amount) : 0.f);
  const Reward reward = RewardOf(*info, PlayerPrefs().GetInt("LevelHero"));
  if (reward.kind == RewardKind::None) return;
  amount = reward.amount;
  engine::GameObject* picture = Child(Child(r, 3), 0);
  if (auto* image = picture ? picture->GetComponent<engine::UIImage>() : nullptr) {
    // Indexed by RewardKind, so the order must follow the enum. Entry 0 stands for None and is
    // null; the return above keeps it from being dereferenced.
    const engine::SpritePtr* sprites[] = {nullptr, &ig_Coin, &ig_Dola, &ig_Exp, &ig_DaCam, &ig_DaXanh, &ig_Stamina};
    image->SetSprite(*sprites[static_cast<int>(reward.kind)]);
  }
  if (auto* t = ChildComponent<engine::Text>(picture, 0)) t->SetText(std::to_string(amount));
}

// A claimed slot only gets its mark, and an unfinished one is left as Data_Mission painted it.
// Hiding face 3 does more than change the look: from then on a press on the button counts as a
// claim.
void ManagerMission::Check_Clame_Mission(int button, int slot) {
  if (button < 1 || button > kSlots) return;
  engine::GameObject* b = btn[button - 1] ? &btn[button - 1]->gameObject() : nullptr;
  if (!b) return;
  if (Claimed(slot)) {
    ShowChild(b, 2, true);
    return;
  }
  int kind = 0;
  const DMission::Info* info = InfoOf(slot, &kind);
  if (!info || PlayerPrefs().GetInt(KeyOf("M_SL", kind)) < info->amount) return;
  ShowChild(b, 1, false);
  if (auto* t = ChildComponent<engine::Text>(b, 0)) t->SetText("CLAIM");
  ShowChild(b, 3, false);
}

void ManagerMission::Check_Data_MagaChest() {
  int n = 0;
  for (int i = 0; i < kSlots; ++i)
    if (PlayerPrefs().GetInt(KeyOf("MR", i)) == 1) ++n;
  if (text_Amount_MR) text_Amount_MR->SetText(std::to_string(n) + "/8");
  engine::GameObject* faces = obj_Btn_MagaChest.get();
  // The opened flag is tested before the count, because the eight slots are still claimed after
  // the chest was opened; the other order would offer the chest again.
  if (PlayerPrefs().GetInt("MagaChest") == 1) {
    ShowChild(faces, 0, false);
    ShowChild(faces, 2, true);
  } else if (n == kSlots) {
    ShowChild(faces, 0, true);
    ShowChild(faces, 1, false);
    ShowChild(faces, 2, false);
  } else {
    ShowChild(faces, 0, false);
    ShowChild(faces, 1, true);
  }
}

void ManagerMission::Reset_Data() {
  for (int i = 0; i < kSlots; ++i) Data_Mission(i, i);
  for (int i = 0; i < kSlots; ++i) Check_Clame_Mission(i + 1, i);
  Check_Data_MagaChest();
}

void ManagerMission::Set_Btn_Clame(int button, int slot) {
  if (button < 1 || button > kSlots || !btn[button - 1]) return;
  // Stops a second press after the claim, so the reward is paid once.
  if (PlayerPrefs().GetInt(KeyOf("MR", slot)) == 1) return;
  engine::GameObject* b = &btn[button - 1]->gameObject();
  int kind = 0;
  const DMission::Info* info = InfoOf(slot, &kind);
  engine::GameObject* go = Child(b, 3);
  ManagerMenu* menu = ManagerMenu::Instance.get();
  // Face 3 still active means the mission was unfinished when the button was last painted. The
  // press then only navigates, and returns before anything is marked or paid.
  if (go && go->activeSelf()) {
    if (!menu) return;
    switch (kind) {
      case 0:
      case 1:
      case 2:
        menu->Mission(1);
        menu->Menu(0);
        // Kinds 0, 1 and 2 open modes 1, 2 and 3.
        menu->Btn_Mode(kind + 1);
        break;
      case 4:
      case 10:
        menu->Mission(1);
        menu->Menu(0);
        break;
      case 7:
        menu->Mission(1);
        menu->Show_Wheel(1);
        break;
      case 8:
        menu->Mission(1);
        menu->Show_Card(1);
        break;
      case 9:
        menu->Mission(1);
        menu->Upgrade(0);
        menu->HeroUpgrade();
        break;
      case 11:
        // Only asks for the video. The count is advanced later, in Success_Video_Mission.
        if (AdmobScript* ads = AdmobScript::Instance.get()) ads->ShowUnityADS(9);
        break;
      case 13:
        menu->Mission(1);
        menu->FaceBook(0);
        break;
      default:
        break;
    }
    return;
  }
  // The claim is stored and saved before the payment, so an interruption between the two cannot
  // lead to a second payment.
  PlayerPrefs().SetInt(KeyOf("MR", slot), 1);
  PlayerPrefs().Save();
  Check_Data_MagaChest();
  if (info) Pay(RewardOf(*info, PlayerPrefs().GetInt("LevelHero")));
  ShowChild(b, 2, true);
}

// Amounts arrive already scaled by RewardOf, so nothing is multiplied here. Coin, Dola, Exp and
// Stamina are credited through the menu, while DaCam and DaXanh go straight to their stored
// counters and need no menu.
void ManagerMission::Pay(const Reward& reward) {
  ManagerMenu* menu = ManagerMenu::Instance.get();
  switch (reward.kind) {
    case RewardKind::Coin:
      if (menu) menu->Set_Coin(1, reward.amount);
      break;
    case RewardKind::Dola:
      if (menu) menu->Set_Dola(1, reward.amount);
      break;
    case RewardKind::Exp:
      if (menu) {
        menu->Set_Exp_Save(reward.amount);
        menu->Set_Exp_Data();
        menu->Caculator_Info();
      }
      RefreshAfterGrant();
      break;
    case RewardKind::DaCam:
      AddStored("Lam_TamGiac", reward.amount);
      RefreshAfterGrant();
      break;
    case RewardKind::DaXanh:
      AddStored("Luc_TamGiac", reward.amount);
      RefreshAfterGrant();
      break;
    case RewardKind::Stamina:
      if (menu) menu->Set_Stamina(1, reward.amount);
      break;
    case RewardKind::None:
      break;
  }
}

void ManagerMission::Success_Video_Mission() {
  // The count is advanced first so that the repaint below sees it. The chest face needs no
  // refresh, since a watched video changes no claim flag.
  MissionCount(11, 1);
  for (int i = 0; i < kSlots; ++i) Data_Mission(i, i);
  for (int i = 0; i < kSlots; ++i) Check_Clame_Mission(i + 1, i);
}

void ManagerMission::Btn_MagaChest() {
  engine::GameObject* ready = Child(obj_Btn_MagaChest.get(), 0);
  if (!ready || !ready->activeSelf()) return;
  // Turned off at once, so another press fails the check above and cannot draw a second prize.
  ready->SetActive(false);
  const int r = world().random().RangeInclusive(1, 100);
  // The last index is passed as the fallback: with weights that add up to 90, a draw of 95 keeps
  // the row drawn before.
  index_Chest = ChestRowOfDraw(dChest, r, index_Chest);
  if (isTest_Chest) index_Chest = test_C;
  // The chest and its prize are committed together, at the press; the animation only shows it.
  PlayerPrefs().SetInt("MagaChest", 1);
  PayChest(index_Chest);
  PlayerPrefs().Save();
  Check_Data_MagaChest();
  Set_Anim_Chest();
}

// The row's position decides the prize type: 0-1 Dola, 2-4 coins, 5-6 stamina, 7 Luc_TamGiac, 8
// Lam_TamGiac, 9-11 experience, 12-15 a piece from kPieces. The table supplies only the amount, so
// reordering its rows changes what is paid. ShowChest repeats these bands and must be changed
// together with them. A row out of range pays nothing.
void ManagerMission::PayChest(int row) {
  if (row < 0 || row >= kChestRows || row >= static_cast<int>(dChest.Level.size())) return;
  ManagerMenu* menu = ManagerMenu::Instance.get();
  const int a = dChest.Level[row].amount;
  static const char* kPieces[4] = {"NhanVang", "VongCoVang", "DaiLungVang", "KinhVang"};
  if (row <= 1) {
    if (menu) menu->Set_Dola(1, a);
  } else if (row <= 4) {
    if (menu) menu->Set_Coin(1, a);
  } else if (row <= 6) {
    if (menu) menu->Set_Stamina(1, a);
  } else if (row == 7) {
    AddStored("Luc_TamGiac", a);
  } else if (row == 8) {
    AddStored("Lam_TamGiac", a);
  } else if (row <= 11) {
    if (menu) {
      menu->Set_Exp_Save(a);
      menu->Set_Exp_Data();
      menu->Caculator_Info();
    }
  } else {
    // Row 12 gives index 0 and row 15 index 3; the kChestRows bound at the top keeps the index
    // within the four names.
    GrantPiece(kPieces[row - 12], 1);
  }
  if (row >= 7) RefreshAfterGrant();
}

void ManagerMission::Set_Anim_Chest() {
  Show(panel_Lock, true);
  if (anim_MagaChest) anim_MagaChest->SetTrigger("Open");
  // Set_Open_Chest is called by name two seconds later, so renaming it means changing this string
  // and its ENGINE_METHOD entry too.
  Invoke("Set_Open_Chest", 2.f);
}

void ManagerMission::Set_Open_Chest() {
  const int row = index_Chest;
  if (row < 0 || row >= kChestRows || row >= static_cast<int>(dChest.Level.size())) {
    // Nothing to show: the lock goes, or the panel would stay blocked.
    Show(panel_Lock, false);
    return;
  }
  // The popup is filled before it is shown. The lock stays on until Set_Exit_Chest removes both.
  ShowChest(row);
  Show(panel_Chest, true);
}

// Indexes dChest without a check of its own, so the caller must have bounded the row, as
// Set_Open_Chest does. When the menu, wheel or item manager is missing the sprite stays null and
// is still assigned, so an earlier prize's picture does not remain.
void ManagerMission::ShowChest(int row) {
  if (text_Chest) text_Chest->SetText(std::to_string(dChest.Level[row].amount));
  if (!ig_Chest) return;
  ManagerMenu* menu = ManagerMenu::Instance.get();
  ManagerWheel* wheel = menu ? menu->managerWheel.get() : nullptr;
  ManagerDataItem* items = ManagerDataItem::Instance.get();
  engine::SpritePtr sprite;
  if (row <= 1)
    sprite = wheel ? wheel->dola : nullptr;
  else if (row <= 4)
    sprite = wheel ? wheel->coin : nullptr;
  else if (row <= 6)
    sprite = ig_Stamina;
  else if (row == 7)
    sprite = wheel ? wheel->daxanh_Sprite : nullptr;
  else if (row == 8)
    sprite = wheel ? wheel->daCam_Sprite : nullptr;
  else if (row <= 11)
    sprite = wheel ? wheel->exp : nullptr;
  else if (items)
    sprite = row == 12 ? items->nhanVang : row == 13 ? items->vongCoVang : row == 14 ? items->daiLungVang : items->kinhVang;
  ig_Chest->SetSprite(sprite);
}

void ManagerMission::Set_Exit_Chest() {
  Show(panel_Lock, false);
  Show(panel_Chest, false);
}

std::vector<std::string> ManagerMission::CheckStructure() const {
  std::vector<std::string> out;
  auto need = [&](bool ok, const std::string& what) {
    if (!ok) out.push_back("ManagerMission." + what + " is not set");
  };
  for (int i = 0; i < kSlots; ++i) {
    const engine::GameObject* r = obj_Mission[i].get();
    // The && chain stops at the first failure, so a child is indexed only after the size test has
    // passed.
    const bool rowOk = r && r->children().size() >= 5 && !r->children()[1]->children().empty() &&
                       !r->children()[3]->children().empty() &&
                       !r->children()[3]->children()[0]->children().empty();
    need(rowOk, "obj_Mission" + std::to_string(i + 1) + " with its five children");
    // Data_Mission reaches the button through the row and Check_Clame_Mission through btn, so both
    // paths must lead to the same object.
    need(btn[i] && r && r->children().size() >= 5 && &btn[i]->gameObject() == r->children()[4].get() &&
             btn[i]->gameObject().children().size() >= 4,
         "btn_" + std::to_string(i + 1) + " (the row's fifth child, with four faces)");
  }
  need(ig_Coin && ig_Dola && ig_Exp && ig_DaCam && ig_DaXanh && ig_Stamina, "a reward picture");
  need(obj_Btn_MagaChest && obj_Btn_MagaChest->children().size() >= 3, "obj_Btn_MagaChest with three faces");
  need(text_Amount_MR && btn_Chest && exit_Chest && anim_MagaChest, "a mega chest part");
  need(panel_Lock && panel_Chest && ig_Chest && text_Chest, "the mega chest popup");
  // PayChest gives rows up to 15 a meaning by position, so the table needs each of them.
  if (dChest.Level.size() != kChestRows) out.push_back("ManagerMission.dChest must hold sixteen rows");
  return out;
}

void MissionPanel::OnEnable() {
  // Counters may have moved while the panel was hidden, so each showing repeats the full refresh.
  // Without a menu or its managerMission nothing happens.
  if (ManagerMenu* menu = ManagerMenu::Instance.get())
    if (menu->managerMission) menu->managerMission->Reset_Data();
}

}  // namespace game
