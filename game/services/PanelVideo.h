#pragma once
// The menu's video ladder: five rewarded videos a day, one after the other, each paying a fixed prize
// that grows along the ladder; the fifth adds an accessory that changes every day. The videos run
// through the ads facade (AdmobScript.Show_Panel_Video), which calls Success_Video once one paid.
//
// Stored state: "TypeVideo" (the next step 1..5, 6 once the day's five are paid; 1 again at the day
// change) and "ItemVideo" (1..12, the accessory of step 5, drawn at the day change); the prize keys.
#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace game {

class PanelVideo : public engine::Behaviour {
 public:
  using ObjRef = engine::Ref<engine::GameObject>;
  using ButtonRef = engine::Ref<engine::Button>;
  using TextRef = engine::Ref<engine::Text>;

  /// A ladder step's prize.
  struct Prize {
    int stamina, coins, gemsOverLevel, stonesGreen, stonesBlue, exp;
  };
  /// Steps 1..5 (index step - 1); the gems are "LevelHero" + gemsOverLevel (0: none).
  static const std::array<Prize, 5> kPrizes;
  /// The count key of the step-5 accessory for "ItemVideo" 1..12 ("" outside).
  static std::string ItemKey(int itemVideo);

  ButtonRef btn_Claim;
  ObjRef obj_LockClaim;
  std::array<ButtonRef, 5> btn_Step;  ///< btn_0 .. btn_4
  std::array<ObjRef, 5> choose_V, gif_V, igLock_V;
  std::vector<ObjRef> arrow_V;
  TextRef text_Gem_V3, text_Gem_V4, text_Gem_V5;
  engine::Ref<engine::UIImage> ig_Item;

  /// The watch button: the current step's video, when one is loaded and the step can be watched.
  void Reward_Video();
  /// Pays ladder step `type` (1..5) after its video paid.
  void Success_Video(int type);
  /// Looks at step `type` + 1: only the current step can be watched.
  void Set_Choose_Btn(int type);
  /// The done marks of the steps below the current one.
  void CheckLock();
  /// The current step's frame and marker, the arrows behind it.
  void Check_V_Current();
  /// The gem amounts of steps 3, 4 and 5.
  void Set_NoiDung();
  void Set_Ig_Item(const engine::SpritePtr& picture);
  /// The delayed refresh of the menu after a prize.
  void Refresh_After_Prize();

  /// Every scene reference the ladder needs that is missing ("" when complete).
  std::vector<std::string> CheckStructure() const;

  void OnStart() override;

  ENGINE_METHODS(PanelVideo, engine::Behaviour, ENGINE_METHOD(Reward_Video), ENGINE_METHOD(Success_Video),
                 ENGINE_METHOD(Set_Choose_Btn), ENGINE_METHOD(Refresh_After_Prize))
};

}  // namespace game
