#pragma once
// The lucky wheel popup: fourteen prize boxes around a highlight that runs from box to box and stops
// on the box drawn. A spin costs 1000 coins, a free spin (one a day, plus the spins won on the wheel)
// or a rewarded video (a few a day, ten seconds apart). The box is drawn at the press from a table of
// cut points over 1..1000 and its prize is committed there with the payment; the highlight is then
// given a number of steps that ends on that box, and the prize popup shows it. While a spin runs or
// its popup is open the wheel cannot be closed and a second spin is refused.
//
// Stored state: "SpinDay" (today's free spin taken), "Spin" (spins won), "AmountVideoWheel" (video
// spins left today), "M_SL7" (the spins mission), and the keys the prizes raise.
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

class TimeCountDown;

class ManagerWheel : public engine::Behaviour {
 public:
  using ObjRef = engine::Ref<engine::GameObject>;
  using ButtonRef = engine::Ref<engine::Button>;

  static constexpr int kBoxCount = 14;
  static constexpr int kSpinPrice = 1000;
  /// Seconds of the coin boost that box 0 adds.
  static constexpr int kBoostSeconds = 300;

  /// The box (0..13) a draw value r (1..1000) lands on; -1 outside 1..1000.
  static int BoxOfDraw(int r);
  /// The highlight's step count for a first draw s (40..59) that must end on `box`: s mod 14 = box.
  static int StepsFor(int s, int box);

  /// The boxes (children of transBox, in order) and the highlight.
  ObjRef transBox;
  std::vector<ObjRef> listBox;
  ObjRef transSelect;
  ButtonRef btn_Coin, btn_Free, btn_Claim, btn_Video;
  /// The button faces and the covers.
  ObjRef obj_Btn_Coin, obj_Btn_Free;
  ObjRef lockCoin, lockVideo, lockFree;
  /// The not-enough-coins popup.
  ObjRef obj_Coin_Wheel;
  /// A spin is running or its prize popup is open.
  bool isWheeling = false;
  /// Blocks the popup from a spin's start until its prize popup is closed.
  ObjRef obj_LockWheel;
  // The prize popup and the prize pictures.
  ObjRef obj_Claim;
  engine::Ref<engine::UIImage> ig_Claim;
  engine::Ref<engine::Text> textAmountClaim;
  engine::SpritePtr coin, dola, exp, voCung_Mang, daxanh_Sprite, daCam_Sprite;
  // The video spin's covers: none left today, and the ten seconds after a video.
  ObjRef obj_Blur_Video_Lock_Wheel, obj_Blur_Video_Lock_Time;
  engine::Ref<TimeCountDown> TimeCountDown_Video_Wheel;

  /// Starts a spin: 1 a video spin (already paid), 2 for coins, 3 a free spin.
  void Btn_Wheel(int type);
  /// Asks for the wheel's rewarded video while neither video cover shows.
  void Video_Wheel();
  /// The reward of video kind 6: a spin, and one video of the day used.
  void Video_Wheel_Sucess();
  /// Commits the prize of box `index` to the store (at the spin's press).
  void Grant_Box(int index);
  /// Shows the prize popup of box `index`.
  void Set_Data_Clame(int index);
  /// Closes the prize popup and ends the spin.
  void Btn_Claim();
  /// The coin and free faces and their covers; the video covers.
  void Check_Enb_Btn();
  void Check_Video_Wheel();
  /// Shows the three covers (for an animation of the popup; no code calls it).
  void Dis_Btn();

  /// Every scene reference the wheel needs that is missing ("" when complete).
  std::vector<std::string> CheckStructure() const;

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  ENGINE_METHODS(ManagerWheel, engine::Behaviour, ENGINE_METHOD(Btn_Wheel), ENGINE_METHOD(Video_Wheel),
                 ENGINE_METHOD(Btn_Claim), ENGINE_METHOD(Dis_Btn), ENGINE_METHOD(Check_Enb_Btn),
                 ENGINE_METHOD(Check_Video_Wheel))

 private:
  /// The highlight runs `steps` boxes on from box 0, blinks, then the popup shows box `box`.
  engine::Sequence Spin(int steps);
  void MoveSelectOnto(int box);
};

/// The not-enough-coins popup of the wheel; a control of the popup hides it.
class CoinWheel : public engine::Behaviour {
 public:
  void Dis_Obj() { gameObject().SetActive(false); }

  ENGINE_METHODS(CoinWheel, engine::Behaviour, ENGINE_METHOD(Dis_Obj))
};

}  // namespace game
