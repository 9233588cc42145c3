#pragma once
// The skill tab of the upgrade screen: a tree of thirteen nodes of five levels each, bought with
// gems. Nodes open in groups as the hero level rises (shown levels 5, 10, 15, 20); three two-way
// branch choices ("Nhanh1" side one or two, "Nhanh2" and "Nhanh3" the sub-branches of each side) are
// made by the first purchase on a side and shut the other side for good; a purchase that would make
// a choice waits on a notice. The learned level of node n is "Tree" followed by n.
//
// Scene layout: child n (from 1) of `trans` is node n, with the children 0 its number label (the
// node's button passes it to BtnSkill), 1 its selection highlight, 2 its lock overlay.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/data/MenuData.h"

namespace game {

class ManagerTreeSkill : public engine::Behaviour {
 public:
  using ObjRef = engine::Ref<engine::GameObject>;
  using TextRef = engine::Ref<engine::Text>;

  Info_Tree_Skill info_Tree_Skill;
  /// The tree container: its child n is node n.
  ObjRef trans;
  /// The picture of node n at n - 1 (sprite names; they name the nodes in analytics).
  std::vector<std::string> SpriteSkill;
  // The detail panel.
  TextRef benifitText, levelText, lockText, coinText, levelBtnText;
  engine::Ref<engine::UIImage> igCurent;
  ObjRef objLockBtnCoin;
  // The branch notice.
  ObjRef objThongBaoNhanh;
  engine::Ref<engine::Button> Ok_Btn, No_Btn;
  int indexSelect = 1;
  bool isShowThongBao = false;

  /// Redraws the whole tree and selects node 1.
  void Default_Start();
  /// Selects the node whose number label is `text` and shows its details.
  void BtnSkill(const engine::Text* text);
  /// Tries to buy one level of the node numbered by the upgrade button's label.
  void Btn_Upgrade(const engine::Text* indexTree);
  /// Completes a purchase: spends the gems, stores the branch choices, raises "Tree" + index.
  void ThanhCongNangCap(int index, int valueCoin, const std::string& str);
  /// Shows the overlays of the sides not chosen.
  void CheckDisSkill();
  /// Whether node `index` may be bought under the stored branch choices.
  bool Check_Nhanh_Dis(int index) const;
  /// The shown hero level node `indexSttSkill` needs (0: none).
  static int Get_Index(int indexSttSkill);
  void ShowThongBao(bool isShow);
  void No_Skill();

  void OnStart() override;

  ENGINE_METHODS(ManagerTreeSkill, engine::Behaviour, ENGINE_METHOD(Default_Start), ENGINE_METHOD(No_Skill))

 private:
  engine::GameObject* Node(int n) const;
  engine::GameObject* NodePart(int n, int part) const;
  /// The description, level and price of node n at learned level L (L = 5 shows the last row).
  void ShowDetails(int n, int level);
};

}  // namespace game
