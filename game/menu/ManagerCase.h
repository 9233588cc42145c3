#pragma once
// The two chests of the special-box screen, each drawing equipment pieces:
// - the green chest opens for a rewarded video (kind 7), at most once per wait of its timer;
// - the orange chest opens for 20 gems, ten at once for 200 gems (nine draws and a gold accessory),
//   or for a rewarded video (kind 8) once its own wait has run out.
// Every prize is drawn and credited with its payment (the gems, or the video's reward), and the
// chests-opened mission is counted there; the chest's "Open" animation then plays, and the event at
// its end shows the prize popup. Two timers keep each chest's wait in the store, so waits run on
// while the game is closed.
//
// Stored state: "FistChest"/"FistChest_Cam" (1 once the first wait started), "TimeChest"/
// "TimeChest_Cam" (the wait in milliseconds, a decimal string), "LastChestOpenGift"/
// "LastChestOpenGift_Cam" (the wait's start: local-clock ticks of 100 ns from 0001-01-01, a decimal
// string of an unsigned 64-bit number), "M_SL8", "DoLa" and the piece counts.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace game {

class ManagerCase;

/// The wait of one chest. The green chest's timer uses the plain keys, the orange one's (Chest_Cam)
/// the keys with "_Cam".
class Chest : public engine::Behaviour {
 public:
  static constexpr const char* kDefaultWait = "600000";

  /// The timer text of `remaining` seconds: "Ready!" below 0, else "Free In: m:ss" within the hour.
  static std::string TimerText(float remaining);

  /// The wait in milliseconds (600000 until read), its start in ticks, the text that shows it.
  float msToWait = 600000;
  uint64_t lastChestOpen = 0;
  engine::Ref<engine::Text> chestTimer;
  /// The chest is ready (true when created).
  bool isClick = true;
  engine::Ref<ManagerCase> managerCase;

  /// Starts a new wait from now (only while the chest is ready).
  void ChestClick();
  /// Whether the wait has run out; when it has, the text says so and the chest's button is freed.
  bool IsChestReady();
  /// A control that restarts the wait a second later (no code calls it).
  void Btn_Get_Stamina();
  void Delay_Chest();
  /// Seconds left of the wait (negative once it has run out).
  float Remaining();

  /// Fills the missing keys, starts the first wait of a new save, and reads the stored start.
  void OnStart() override;
  void OnUpdate() override;

  ENGINE_METHODS(Chest, engine::Behaviour, ENGINE_METHOD(Btn_Get_Stamina), ENGINE_METHOD(Delay_Chest))

 protected:
  virtual bool orange() const { return false; }
  std::string Key(const char* stem) const { return orange() ? std::string(stem) + "_Cam" : stem; }
  void FreeButton();
};

class Chest_Cam : public Chest {
 protected:
  bool orange() const override { return true; }
};

class ManagerCase : public engine::Behaviour {
 public:
  using ObjRef = engine::Ref<engine::GameObject>;
  using ButtonRef = engine::Ref<engine::Button>;

  static inline engine::Ref<ManagerCase> Instance;

  static constexpr int kSinglePrice = 20;
  static constexpr int kTenPrice = 200;

  /// A prize: its piece's stem and level, and its picture.
  struct Info_Gift {
    engine::SpritePtr sprite;
    int level = 0;
    std::string stem;
  };
  /// The green chest's prize for a (0..99) and kind k (1..4).
  static Info_Gift GreenDraw(int a, int k);
  /// The orange chest's prize for a (0..999) and kind k (1..4).
  static Info_Gift OrangeDraw(int a, int k);
  /// The ten-open's gold accessory for a level draw l (1..3) and kind k (1..4).
  static Info_Gift GoldBonus(int l, int k);

  // Tabs.
  ButtonRef btn_Xanh, btn_Cam;
  engine::Ref<engine::Canvas> sortingGroup_Xanh, sortingGroup_Cam;
  ObjRef obj_Ig_Xanh, obj_Ig_Cam, obj_Show_Xanh, obj_Show_Cam;
  // The green chest.
  engine::Ref<engine::Animator> anim_Box_Xanh;
  ButtonRef btn_Open_Xanh;
  ObjRef obj_Lock_Btn_Xanh;
  engine::Ref<Chest> chest;
  engine::SpritePtr sprite_Xanh;
  // The orange chest.
  engine::Ref<engine::Animator> anim_Box_Cam;
  ButtonRef btn_Open_Cam, btn_Open_Cam10, btn_Open_Free_Cam;
  engine::Ref<Chest_Cam> chest_Cam;
  /// The opening under way: 0 free, 1 single, 2 ten.
  int type_Cam = 0;
  engine::SpritePtr sprite_Cam1, sprite_Cam2;
  // Prizes: the green one, the orange single one, the gold bonus, and the ten of a ten-open.
  Info_Gift info_Gift1, info_Gift_T, info_Gift_Vang, info_Gift;
  std::vector<Info_Gift> list_Info_Cam;
  // The prize popup.
  ObjRef obj_Claim, obj_Claim_N1, obj_Claim_N2;
  engine::Ref<engine::UIImage> ig_Claim_Xanh;
  engine::Ref<engine::Text> text_Level_Xanh;
  ObjRef trans_List_Cam;
  std::vector<ObjRef> list_Cam;
  ButtonRef btn_Ok_Confirm;
  /// Blocks the screen from an opening until its popup is closed.
  ObjRef lock_Panel;

  void Set_Case(int index);
  void Set_Anim_Xanh();
  /// The reward of video kind 7: the green chest's prize, its wait restarted, the chest opening.
  void Success_Video_Xanh();
  void Ket_Thuc_Anim_Xanh();
  void Open_Gift_Case_Xanh();
  void OK_Confirm_Xanh();
  /// Buys an orange opening: 1 one chest for 20 gems, 2 ten for 200.
  void Set_Anim_Cam(int type);
  void Check_Video_Cam();
  /// The reward of video kind 8: a free orange chest, its wait restarted.
  void Success_Video_Cam();
  void Ket_Thuc_Anim_Cam();
  void Open_Gift_Case_Cam(int type);
  void OK_Confirm_Cam();
  /// One orange draw, credited.
  Info_Gift Choose_1();
  void Check_Claim(int type, const engine::SpritePtr& sprite, int level);

  std::vector<std::string> CheckStructure() const;

  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;

  ENGINE_METHODS(ManagerCase, engine::Behaviour, ENGINE_METHOD(Set_Case), ENGINE_METHOD(Set_Anim_Xanh),
                 ENGINE_METHOD(Set_Anim_Cam), ENGINE_METHOD(Check_Video_Cam), ENGINE_METHOD(OK_Confirm_Xanh),
                 ENGINE_METHOD(OK_Confirm_Cam))

 private:
  Info_Gift Grant(Info_Gift prize);
  void StartOpening(const engine::Ref<engine::Animator>& box);
  /// An opening is under way (paid, its popup not yet closed).
  bool opening_ = false;
};

/// The relays on the chests' animations: the last frame of "Open" calls KetThuc.
class BoxXanh : public engine::Behaviour {
 public:
  engine::Ref<ManagerCase> managerCase;
  void KetThuc() {
    if (managerCase) managerCase->Ket_Thuc_Anim_Xanh();
  }
  ENGINE_METHODS(BoxXanh, engine::Behaviour, ENGINE_METHOD(KetThuc))
};

class BoxCam : public engine::Behaviour {
 public:
  engine::Ref<ManagerCase> managerCase;
  void KetThuc() {
    if (managerCase) managerCase->Ket_Thuc_Anim_Cam();
  }
  ENGINE_METHODS(BoxCam, engine::Behaviour, ENGINE_METHOD(KetThuc))
};

}  // namespace game
