#pragma once
// The daily missions panel: eight rows, one per mission slot of the day, each naming a mission kind
// ("ML" + slot) and a variant of it ("M" + slot: a row of the kind's record). A kind's counter
// ("M_SL" + kind) is advanced wherever the counted thing is done; a row compares it with its target,
// offers a shortcut to the screen where the mission is done, and pays its reward once ("MR" + slot)
// when claimed. When the eight slots of the day are claimed the mega chest opens once that day
// ("MagaChest"): its prize is drawn from a weighted table and paid at the press, and the chest's
// animation then only shows it.
//
// Row layout (by child index): 0 description, 1/0 progress bar, 2 progress text, 3/0 reward picture
// with its amount text as child 0, 4 the action button. The action button: 0 label, 1 no-shortcut
// face, 2 claimed mark, 3 go face (shown while the mission is not claimable). The chest button:
// 0 ready face, 1 locked face, 2 opened face.
#include <array>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/data/MenuData.h"

namespace game {

class ManagerMission : public engine::Behaviour {
 public:
  using ObjRef = engine::Ref<engine::GameObject>;
  using ButtonRef = engine::Ref<engine::Button>;

  static constexpr int kSlots = 8;
  static constexpr int kChestRows = 16;

  /// What a mission row pays: the first reward field of 1 or more decides.
  enum class RewardKind { None, Coin, Dola, Exp, DaCam, DaXanh, Stamina };
  struct Reward {
    RewardKind kind = RewardKind::None;
    int amount = 0;
  };
  /// The reward of a row at hero level index `levelHero` (coins and experience may grow with it).
  static Reward RewardOf(const DMission::Info& info, int levelHero);
  /// The chest row a draw r (1..100) lands on: the first row whose running weight reaches r, or
  /// `previous` when none does.
  static int ChestRowOfDraw(const DChest& chest, int r, int previous);

  /// The eight rows and their action buttons, slot 0..7.
  std::array<ObjRef, kSlots> obj_Mission;
  std::array<ButtonRef, kSlots> btn;
  engine::SpritePtr ig_Coin, ig_Dola, ig_Exp, ig_DaCam, ig_DaXanh, ig_Stamina;
  /// The reward amount last computed for a row.
  int amount = 0;

  // ---- the mega chest ----
  DChest dChest;
  ObjRef obj_Btn_MagaChest;
  engine::Ref<engine::Text> text_Amount_MR;
  ButtonRef btn_Chest, exit_Chest;
  engine::Ref<engine::Animator> anim_MagaChest;
  /// Blocks the panel from the chest's opening until its prize popup is closed.
  ObjRef panel_Lock;
  ObjRef panel_Chest;
  engine::Ref<engine::UIImage> ig_Chest;
  engine::Ref<engine::Text> text_Chest;
  /// The prize row last drawn; with isTest_Chest set, row test_C is paid instead.
  int index_Chest = 0;
  bool isTest_Chest = false;
  int test_C = 0;

  /// Fills row `row` from slot `slot`'s kind, variant and counter.
  void Data_Mission(int row, int slot);
  /// Sets the row button's faces from the claimed flag and the progress.
  void Check_Clame_Mission(int button, int slot);
  /// Counts the claimed slots and sets the chest button's face.
  void Check_Data_MagaChest();
  /// Rows, buttons and the chest button.
  void Reset_Data();
  /// The row button's press: the shortcut of its kind, or the claim.
  void Set_Btn_Clame(int button, int slot);
  /// The reward of the mission video (video kind 9).
  void Success_Video_Mission();
  /// The chest button: draws and pays the prize, then the chest opens.
  void Btn_MagaChest();
  void Set_Anim_Chest();
  /// Shows the prize drawn at the press.
  void Set_Open_Chest();
  void Set_Exit_Chest();

  /// Every scene reference the panel needs that is missing ("" when complete).
  std::vector<std::string> CheckStructure() const;

  /// The first time: binds each button once; every time: refreshes rows, buttons and the chest.
  void OnEnable() override;

  ENGINE_METHODS(ManagerMission, engine::Behaviour, ENGINE_METHOD(Reset_Data), ENGINE_METHOD(Btn_MagaChest),
                 ENGINE_METHOD(Set_Open_Chest), ENGINE_METHOD(Set_Exit_Chest),
                 ENGINE_METHOD(Success_Video_Mission))

 private:
  const DMission::Info* InfoOf(int slot, int* kind) const;
  void Pay(const Reward& reward);
  void PayChest(int row);
  void ShowChest(int row);
  bool wired_ = false;
};

/// The mission panel: refreshes the rows whenever it is shown.
class MissionPanel : public engine::Behaviour {
 public:
  void OnEnable() override;
};

}  // namespace game
