/*
 * Draws the skill tree and sells its levels, with the saved preferences as its lasting state.
 * Selecting a node fills the detail panel; the upgrade press reads the node number and the price
 * back from labels, so the panel must already show the node being bought. A purchase that would
 * fix a branch waits for the notice's confirm button, others complete at once, and both end in the
 * method that spends, stores and redraws. A full redraw locks the nodes, opens them by hero level,
 * then shuts the branches not taken, in that order.
 */
#include "game/menu/ManagerTreeSkill.h"

#include "engine/core/Format.h"
#include "game/menu/Facades.h"
#include "game/menu/ManagerMenu.h"
#include "game/menu/SavedKeys.h"

namespace game {

namespace {

void Show(engine::GameObject* obj, bool on) {
  if (obj) obj->SetActive(on);
}

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (label) label->SetText(text);
}

/// The integer a label shows (0 when it shows none).
int Number(const engine::Text* text) {
  if (!text) return 0;
  std::optional<float> v = engine::ParseGeneral(text->text());
  return v ? static_cast<int>(*v) : 0;
}

// The saved level counts from zero: a stored "LevelHero" of 4 is shown as 5 and opens nodes 2 and
// 3.
int ShownHeroLevel() { return PlayerPrefs().GetInt("LevelHero") + 1; }

/// The branch choices a purchase of node n stores: {"Nhanh1", "Nhanh2" or "Nhanh3", value}.
struct Choice {
  int nhanh1;      // 0: none
  int sub;         // 2 "Nhanh2", 3 "Nhanh3", 0 none
  int subValue;
};
// Nodes come in pairs that share a choice, such as 6 and 10. Node 11 gives {1, 2, 2}: side one,
// then sub-branch 2 of "Nhanh2". Node 1 and numbers above 13 choose nothing. The overlay lists in
// CheckDisSkill must agree with this table.
Choice ChoiceOf(int n) {
  switch (n) {
    case 2:
    case 4:
      return {1, 0, 0};
    case 3:
    case 5:
      return {2, 0, 0};
    case 6:
    case 10:
      return {1, 2, 1};
    case 7:
    case 11:
      return {1, 2, 2};
    case 8:
    case 12:
      return {2, 3, 1};
    case 9:
    case 13:
      return {2, 3, 2};
    default:
      return {0, 0, 0};
  }
}

}  // namespace

engine::GameObject* ManagerTreeSkill::Node(int n) const {
  if (!trans || n < 1 || n >= static_cast<int>(trans->children().size())) return nullptr;
  return trans->children()[n].get();
}

engine::GameObject* ManagerTreeSkill::NodePart(int n, int part) const {
  engine::GameObject* node = Node(n);
  if (!node || part >= static_cast<int>(node->children().size())) return nullptr;
  return node->children()[part].get();
}

void ManagerTreeSkill::OnStart() { Default_Start(); }

// Node 1 also gets 5 here; the callers leave it out themselves with n > 1.
int ManagerTreeSkill::Get_Index(int n) {
  if (n < 4) return 5;
  if (n < 6) return 10;
  if (n < 10) return 15;
  if (n < 14) return 20;
  return 0;
}

// A stored 0 means not chosen yet and allows either way. With "Nhanh1" 1 and "Nhanh2" 2, node 7
// passes, node 6 fails on the sub-branch and node 8 already on the side.
bool ManagerTreeSkill::Check_Nhanh_Dis(int index) const {
  const engine::Prefs& prefs = PlayerPrefs();
  int n1 = prefs.GetInt("Nhanh1"), n2 = prefs.GetInt("Nhanh2"), n3 = prefs.GetInt("Nhanh3");
  Choice c = ChoiceOf(index);
  if (c.nhanh1 == 0) return true;
  if (n1 != 0 && n1 != c.nhanh1) return false;
  if (c.sub == 2) return n2 == 0 || n2 == c.subValue;
  if (c.sub == 3) return n3 == 0 || n3 == c.subValue;
  return true;
}

void ManagerTreeSkill::ShowDetails(int n, int level) {
  if (n < 1 || n > static_cast<int>(info_Tree_Skill.Tree.size())) return;
  const auto& node = info_Tree_Skill.Tree[n - 1];
  if (node.valueLevel.empty()) return;
  // Row L prices the step from level L to L + 1, so level 2 shows the third row. Level 5 has no
  // next step and stays on row 4, or on the last row of a shorter list.
  int row = std::min(level, 4);
  row = std::min(row, static_cast<int>(node.valueLevel.size()) - 1);
  const auto& info = node.valueLevel[row];
  SetLabel(benifitText, "Increase " + engine::FormatGeneral(info.value) + "% " + node.benefit);
  SetLabel(levelText, std::to_string(level) + "/5");
  SetLabel(coinText, std::to_string(info.coin));
}

void ManagerTreeSkill::Default_Start() {
  // 1. Number labels, pictures, overlays.
  int count = trans ? static_cast<int>(trans->children().size()) : 0;
  for (int n = 1; n < count; ++n) {
    if (engine::GameObject* label = NodePart(n, 0))
      if (auto* t = label->GetComponent<engine::Text>()) t->SetText(std::to_string(n));
    if (n - 1 < static_cast<int>(SpriteSkill.size())) {
      if (auto* picture = Node(n)->GetComponent<engine::UIImage>()) picture->SetSprite(SpriteSkill[n - 1]);
      if (engine::GameObject* overlay = NodePart(n, 2))
        if (auto* image = overlay->GetComponent<engine::UIImage>()) image->SetSprite(SpriteSkill[n - 1]);
    }
    if (n > 1) Show(NodePart(n, 2), true);
  }
  // 2. Node 1 selected.
  Show(NodePart(indexSelect, 1), false);
  indexSelect = 1;
  Show(NodePart(1, 1), true);
  // 3. Details of node 1.
  int level = PlayerPrefs().GetInt("Tree1");
  ShowDetails(1, level);
  SetLabel(lockText, "");
  Show(objLockBtnCoin.get(), level >= 5);
  SetLabel(levelBtnText, "1");
  // 4. Groups open by the shown hero level.
  int h = ShownHeroLevel();
  auto open = [&](int from, int to) {
    for (int n = from; n <= to; ++n) Show(NodePart(n, 2), false);
  };
  // The tests add up: shown level 12 opens nodes 2 to 5. Opening must come before CheckDisSkill,
  // which only puts overlays on; the other way round it would uncover shut branches.
  if (h >= 5) open(2, 3);
  if (h >= 10) open(4, 5);
  if (h >= 15) open(6, 9);
  if (h >= 20) open(10, 13);
  // 5.
  CheckDisSkill();
}

void ManagerTreeSkill::CheckDisSkill() {
  const engine::Prefs& prefs = PlayerPrefs();
  auto shut = [&](std::initializer_list<int> nodes) {
    for (int n : nodes) Show(NodePart(n, 2), true);
  };
  int n1 = prefs.GetInt("Nhanh1"), n2 = prefs.GetInt("Nhanh2"), n3 = prefs.GetInt("Nhanh3");
  if (n1 == 1) shut({3, 5, 8, 9, 12, 13});
  if (n1 == 2) shut({2, 4, 6, 7, 10, 11});
  if (n2 == 1) shut({7, 11});
  if (n2 == 2) shut({6, 10});
  if (n3 == 1) shut({9, 13});
  if (n3 == 2) shut({8, 12});
}

void ManagerTreeSkill::BtnSkill(const engine::Text* text) {
  Show(NodePart(indexSelect, 1), false);
  int n = Number(text);
  indexSelect = n;
  Show(NodePart(n, 1), true);
  if (igCurent && n >= 1 && n - 1 < static_cast<int>(SpriteSkill.size())) igCurent->SetSprite(SpriteSkill[n - 1]);
  // These nodes return before the price and button labels are written, so those keep the previous
  // node's text and the cover must go up.
  if (n > 13) {
    std::string benefit =
        n - 1 < static_cast<int>(info_Tree_Skill.Tree.size()) ? info_Tree_Skill.Tree[n - 1].benefit : "";
    SetLabel(benifitText, "Increase 10% " + benefit);
    SetLabel(lockText, "Comming soon");
    Show(objLockBtnCoin.get(), true);
    return;
  }
  int level = PlayerPrefs().GetInt(KeyOf("Tree", n));
  SetLabel(lockText, n > 1 ? "Level Hero " + std::to_string(Get_Index(n)) + " to Upgrade" : "");
  if (level < 5) {
    ShowDetails(n, level);
    bool locked = !Check_Nhanh_Dis(n) || (n > 1 && ShownHeroLevel() < Get_Index(n));
    Show(objLockBtnCoin.get(), locked);
  } else {
    ShowDetails(n, level);
    // Written after ShowDetails, which has just put the last row's price here.
    SetLabel(coinText, "Max");
    Show(objLockBtnCoin.get(), true);
  }
  SetLabel(levelBtnText, std::to_string(n));
}

void ManagerTreeSkill::Btn_Upgrade(const engine::Text* indexTree) {
  int n = Number(indexTree);
  if (n < 1) return;
  if ((objLockBtnCoin && objLockBtnCoin->activeInHierarchy())) return;
  if (engine::GameObject* overlay = NodePart(n, 2); overlay && overlay->activeInHierarchy()) return;
  engine::Prefs& prefs = PlayerPrefs();
  // The price is the one on the panel, which BtnSkill or Default_Start wrote for the selected
  // node.
  int price = Number(coinText.get());
  if (prefs.GetInt("DoLa") < price) return;
  std::string key = KeyOf("Tree", n);
  if (prefs.GetInt(key) >= 5) {
    ShowDetails(n, 5);
    SetLabel(lockText, n > 1 ? "Level Hero " + std::to_string(Get_Index(n)) + " to Upgrade" : "");
    Show(objLockBtnCoin.get(), true);
  } else {
    // Closing the notice leaves this flag set, so it is cleared before the checks below raise it
    // again.
    isShowThongBao = false;
    int n1 = prefs.GetInt("Nhanh1"), n2 = prefs.GetInt("Nhanh2"), n3 = prefs.GetInt("Nhanh3");
    if (n >= 2 && n <= 5) {
      if (n1 == 0) ShowThongBao(true);
    } else if (n == 6 || n == 7 || n == 10 || n == 11) {
      if (n1 == 0) ShowThongBao(true);
      if (n2 == 0) ShowThongBao(true);
    } else if (n == 8 || n == 9 || n == 12 || n == 13) {
      if (n1 == 0) ShowThongBao(true);
      if (n3 == 0) ShowThongBao(true);
    }
    if (isShowThongBao) {
      // The node, price and key are captured by value, so a later selection does not change what
      // the confirm button buys.
      if (Ok_Btn) Ok_Btn->onClick.SetListener([this, n, price, key] { ThanhCongNangCap(n, price, key); });
    } else {
      ThanhCongNangCap(n, price, key);
    }
  }
  std::string picture = igCurent ? std::string(igCurent->spriteName()) : std::string();
  Track(&TrackingManager::EVENT_BLACKSMITH_POPUP_MAIN, std::string(), "click_upgrade_" + picture, std::string());
}

void ManagerTreeSkill::ThanhCongNangCap(int index, int valueCoin, const std::string& str) {
  ShowThongBao(false);
  if (ManagerMenu* menu = ManagerMenu::Instance.get())
    menu->Set_Dola(2, valueCoin);
  else
    TrackingManager::CalculateGem(-valueCoin);
  engine::Prefs& prefs = PlayerPrefs();
  if (index <= 13) {
    Choice c = ChoiceOf(index);
    // A first purchase of node 9 stores "Nhanh1" 2 and "Nhanh3" 2; later ones on that path write
    // the same values again.
    if (c.nhanh1 != 0) {
      prefs.SetInt("Nhanh1", c.nhanh1);
      prefs.Save();
    }
    if (c.sub != 0) {
      prefs.SetInt(c.sub == 2 ? "Nhanh2" : "Nhanh3", c.subValue);
      prefs.Save();
    }
  }
  CheckDisSkill();
  // Stored before Default_Start, which reads the saved state again. That redraw selects node 1, so
  // buying another level of this node means picking it first.
  prefs.SetInt(str, prefs.GetInt(str) + 1);
  prefs.Save();
  if (ManagerMenu* menu = ManagerMenu::Instance.get()) menu->Caculator_Info();
  Default_Start();
}

void ManagerTreeSkill::ShowThongBao(bool isShow) {
  Sound(&MusicManager::Show_ThongBao);
  if (isShow) {
    Show(objThongBaoNhanh.get(), true);
    isShowThongBao = true;
  } else {
    Show(objThongBaoNhanh.get(), false);
  }
}

// Declining costs nothing: gems, choices and levels change only in ThanhCongNangCap.
void ManagerTreeSkill::No_Skill() { Show(objThongBaoNhanh.get(), false); }

}  // namespace game
