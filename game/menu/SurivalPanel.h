#pragma once
// The survival panel of the menu: the survival bests, the introduction and the rules in the player's
// language, the twenty milestone rewards that survival runs earn by the waves they reach and that are
// claimed here, and three rewarded-video boosts for the coming fights. Its start button launches a
// run (the menu's BtnStart_Survival).
//
// Stored state: the milestones "stage1" .. "stage20" (0 ahead, 1 reached and claimable, 2 claimed),
// the bests "beststagesurvival" (waves), "besttimesurvival" (seconds), "bestgoldsurvival",
// "bestdiamondsurvival", and the keys a claim raises.
#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/data/MenuData.h"
#include "game/data/SurvivalData.h"

namespace game {

class SurivalPanel : public engine::Behaviour {
 public:
  using ButtonRef = engine::Ref<engine::Button>;
  using TextRef = engine::Ref<engine::Text>;

  /// The panel of the live menu scene; the ads facade locks a boost button through it.
  static inline engine::Ref<SurivalPanel> Instance;

  /// The twenty claim buttons, by milestone; each has its label as its first child.
  std::vector<ButtonRef> btnClaimSurvival;
  /// The claim button's looks: claimable, not yet reached.
  engine::SpritePtr claimOn, claimOff;
  ButtonRef btnDef, btnHp, btnAtk;
  TextRef txtBestStage, txtTime, txtBestGold, txtBestDiamond;
  TextRef txtInfoIntro, txtInfoRules;
  CSV_MilesRewardSurvival miles_survival;
  IntroductionSurvival intro;

  /// The piece milestone `index` adds besides its row ("" for none).
  static std::string PieceOfMilestone(int index);
  /// The best time as the panel shows it: "besttimesurvival" (seconds) in minutes.
  static std::string TimeText(int seconds);

  /// Refreshes the bests and the claim buttons.
  void InitData();
  /// Claim button `index` (0..19): pays a claimable milestone once.
  void BtnClaim(int index);
  /// A boost button: shows the rewarded video of kind 10, 11 or 12.
  void Reward_Video(int typeVideo);

  /// Every scene reference the panel needs that is missing ("" when complete).
  std::vector<std::string> CheckStructure() const;

  void OnCreate() override { Instance = this; }
  void OnStart() override;

  ENGINE_METHODS(SurivalPanel, engine::Behaviour, ENGINE_METHOD(InitData), ENGINE_METHOD(BtnClaim),
                 ENGINE_METHOD(Reward_Video))

 private:
  void ShowClaimed(engine::Button& button);
};

/// The main-screen marker: sends the main-screen event "on_main" when it is created.
class CheckMainScreen : public engine::Behaviour {
 public:
  void OnCreate() override;
};

}  // namespace game
