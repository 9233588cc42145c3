#pragma once
// The seven-day gift panel (its object is the panel). Each day the day's present can be claimed
// once, and doubled once by a rewarded video (kind 13), instead of the plain claim or after it:
// either way a doubled day gives twice the plain present. Days 1 to 6 give coins, gems or stones;
// day 7 opens a chest of accessory pieces. Every present, the chest's pieces included, is written
// to the store with the claim at the press and saved there; the chest's animation only shows it.
//
// Stored state: "dailygift" (the day of the cycle, 1..7) and "claimdailygift" (0 open, 1 claimed,
// 2 claimed doubled); the day change of the menu advances them.
#include <array>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace game {

class DaillyGift : public engine::Behaviour {
 public:
  using ObjRef = engine::Ref<engine::GameObject>;

  /// The panel that first started (the video service pays the double through it).
  static inline engine::Ref<DaillyGift> _instance;

  /// The present of days 1..6: what it is and how much (stones are added to their key).
  struct Present {
    enum Kind { Coin, Gem, BlueStone, GreenStone } kind;
    int amount;
  };
  static Present PresentOf(int day);
  /// The eight pieces of the day-7 chest, by draw 0..7 (level-1 stems).
  static const std::array<const char*, 8> kChestPieces;
  /// The partner of chest piece `draw` (the paired kind) of grade 1 or 2 (`grade`): its stem.
  static std::string PartnerOf(int draw, int grade);

  /// The chest's skeleton animation, and the present pictures: coins, gems, blue and green stones.
  engine::Ref<engine::SkeletonAnimation> allAnim;
  std::array<engine::SpritePtr, 4> gift;
  /// Per gift day 1..7 (index day - 1): the "claim" look and the "claimed" mask.
  std::array<ObjRef, 7> imgReceive;
  std::array<ObjRef, 7> maskClaim;
  /// The reward popup: its two pictures (each with a piece decoration as child 0) and amount.
  ObjRef giftPanel;
  engine::Ref<engine::UIImage> imngGift, imngGift2;
  engine::Ref<engine::Text> txtnumberGift;
  engine::Ref<engine::Button> btnClaim, btnClaimX2, btnConfirm;

  /// Claims today's present.
  void BtnClaim();
  /// Asks for the doubling video (kind 13).
  void BtnWatchVideoX2();
  /// The reward of video kind 13: the doubled present.
  void RewardX2();
  /// Closes the reward popup.
  void BtnConfirm();

  std::vector<std::string> CheckStructure() const;

  void OnStart() override;
  void OnEnable() override;

  ENGINE_METHODS(DaillyGift, engine::Behaviour, ENGINE_METHOD(BtnClaim), ENGINE_METHOD(BtnWatchVideoX2),
                 ENGINE_METHOD(RewardX2), ENGINE_METHOD(BtnConfirm))

 private:
  void ShowPresent(int day, int amount);
  void Credit(int day, int amount);
  void MarkClaimed(int day, int state);
  /// Plays the chest and, after it, shows the pieces already granted (`first` may be "").
  void OpenChest(const std::string& first, const std::string& second);
  engine::Sequence Reveal(float time, std::string first, std::string second);
};

}  // namespace game
