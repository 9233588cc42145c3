#pragma once
// The shop panel of the menu: gems ("DoLa") buy accessory sets, stamina, coins and a draw of a
// level-5 weapon; rewarded videos give stamina and coins a few times a day. Every trade goes through
// the menu's currency helpers. A weapon draw takes its gems and commits the weapon it draws at the
// press; the highlight then walks the eight cells and stops on that weapon, and the popup shows it.
// While a draw runs the panel is blocked and a second draw is refused.
//
// Stored state: "DoLa", "Stamina", "Coin", the piece counts the trades grant, and the videos left
// today "AmountVideoStamina" and "AmountVideoCoin" (refilled by the daily resets).
#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace game {

class ManagerUpgrade;
class TimeCountDown;

class ManagerShop : public engine::Behaviour {
 public:
  using ObjRef = engine::Ref<engine::GameObject>;
  using ButtonRef = engine::Ref<engine::Button>;
  using TextRef = engine::Ref<engine::Text>;

  /// The shop of the live menu scene.
  static inline engine::Ref<ManagerShop> Instance;

  // ---- the price tables ----
  /// Gem prices of accessory sets 1..5 (index set - 1).
  static constexpr std::array<int, 5> kItemPrice = {180, 320, 1120, 2400, 4000};
  /// Gem rows of the stamina tab (index row - 1, rows 1..5): price and stamina granted.
  static constexpr std::array<int, 5> kStaminaPrice = {50, 100, 200, 500, 1000};
  static constexpr std::array<int, 5> kStaminaAmount = {55, 130, 290, 800, 2000};
  /// Gem rows of the coin tab (index row - 2, rows 2..6): price and coins granted.
  static constexpr std::array<int, 5> kCoinPrice = {50, 100, 300, 500, 1000};
  static constexpr std::array<int, 5> kCoinAmount = {5000, 10000, 30000, 50000, 100000};
  static constexpr int kDrawPrice = 100;
  /// What the videos give.
  static constexpr int kVideoStamina = 10;
  static constexpr int kVideoCoin = 500;
  /// The count-key stems of the eight draw weapons (a draw grants level 5).
  static const std::array<const char*, 8> kDrawWeapon;
  /// The four piece keys of accessory set n (index n - 1).
  static const std::array<std::array<const char*, 4>, 5> kSetPieces;
  /// The four description lines of set n.
  static const std::array<std::array<const char*, 4>, 5> kSetLines;

  /// The weapon (0..7) a draw value r (0..99) wins; -1 outside 0..99.
  static int WeaponOfDraw(int r);

  // ---- scene objects ----
  std::array<ButtonRef, 5> btn_Item;       ///< btn_Item_1 .. btn_Item_5
  std::array<ButtonRef, 5> btn_info_Item;  ///< btn_info_Item1 .. btn_info_Item5
  std::array<TextRef, 4> text_info_item;   ///< text_info_item1 .. text_info_item4
  std::array<ButtonRef, 6> btn_Stamina;    ///< btn_Stamina_1 .. btn_Stamina_6
  std::array<ButtonRef, 6> btn_Coin;       ///< btn_Coin1 .. btn_Coin6
  ButtonRef btn_Draw;                      ///< the weapon draw
  /// Popup pictures: the sets, the stamina rows, the coins and the eight weapons.
  std::array<engine::SpritePtr, 5> item;
  std::array<engine::SpritePtr, 6> stamina;
  engine::SpritePtr coin_Shop;
  std::array<engine::SpritePtr, 8> weapon;
  /// The weapon cells (children of trans_Shop_Weapon, collected when the shop starts).
  ObjRef trans_Shop_Weapon;
  std::vector<ObjRef> list_Shop_Weapon;
  // The draw.
  int index_Choose = 0;
  std::vector<int> list_Stt;        ///< the bag of cells still to draw from
  std::vector<int> list_Stt_Radom;  ///< the cells the highlight visits, in order
  ObjRef khungXanh;                 ///< the highlight frame
  ObjRef lock_Panel;                ///< blocks the panel from a draw's start to the popup's OK
  // The video covers: none left today, and the ten seconds after a video.
  ObjRef obj_Blur_Lock_Stamina, obj_Blur_Lock_Coin;
  ObjRef obj_Blur_Lock_Stamina_TimeDown, obj_Blur_Lock_Coin_TimeDown;
  engine::Ref<TimeCountDown> TimeCountDown_Video_Stamina, TimeCountDown_Video_Coin;
  // The reward popups.
  ObjRef obj_Recive_1, obj_Recive_3, obj_Recive_4;
  TextRef text_1;
  engine::Ref<engine::UIImage> ig_1;
  ButtonRef btn_Ok_Success1, btn_Ok_Success2, btn_Ok_Success3;
  engine::Ref<ManagerUpgrade> managerUpgrade;

  /// A weapon draw is running (from its press to the popup's OK).
  bool Drawing() const { return drawing_; }

  // ---- trades ----
  void Buy_Shop_Item_Success(int type);
  void Set_Info_Item(int indexType);
  /// 0 the video row, 1..5 the gem rows.
  void Buy_Shop_Stamina_Success(int type);
  /// 1 the video row, 2..6 the gem rows.
  void Buy_Shop_Coin_Success(int type);
  /// Starts a weapon draw: 100 gems, the weapon drawn and granted, then the highlight.
  void Choose_Weapon();
  /// Builds the highlight path of maxValue cells ending on the weapon won, and starts it.
  void Random_List(int maxValue);
  /// Refills the bag with the cells 0..7.
  void Set_List();
  /// The highlight walk, the blinks, then the popup of the weapon won.
  engine::Sequence Eff_Random();
  /// Grants one of weapon `type` (0..7) and rebuilds the equipment screens.
  void Buy_Shop_Weapon_Success(int type);
  /// The rewards of video kinds 5 and 4.
  void Video_Sucess_Stamina();
  void Video_Sucess_Coin();
  /// The full covers from the allowances; the countdown covers hidden.
  void Check_Video_Stamina();
  void Check_Video_Coin();
  /// Opens the reward popup with a picture and an amount.
  void Recive_Shop_1(const engine::SpritePtr& ig, int amount);
  /// Closes the popups and the draw's blocker.
  void Ok_Congratulation();

  /// Every scene reference the shop needs that is missing ("" when complete).
  std::vector<std::string> CheckStructure() const;

  void OnCreate() override { Instance = this; }
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  ENGINE_METHODS(ManagerShop, engine::Behaviour, ENGINE_METHOD(Buy_Shop_Item_Success),
                 ENGINE_METHOD(Set_Info_Item), ENGINE_METHOD(Buy_Shop_Stamina_Success),
                 ENGINE_METHOD(Buy_Shop_Coin_Success), ENGINE_METHOD(Choose_Weapon),
                 ENGINE_METHOD(Random_List), ENGINE_METHOD(Set_List), ENGINE_METHOD(Eff_Random),
                 ENGINE_METHOD(Buy_Shop_Weapon_Success), ENGINE_METHOD(Video_Sucess_Stamina),
                 ENGINE_METHOD(Video_Sucess_Coin), ENGINE_METHOD(Check_Video_Stamina),
                 ENGINE_METHOD(Check_Video_Coin), ENGINE_METHOD(Ok_Congratulation))

 private:
  /// Rebuilds the inventory and the stat-upgrade tab after a grant.
  void Refresh();
  void MoveFrameOnto(int cell);
  bool drawing_ = false;
};

}  // namespace game
