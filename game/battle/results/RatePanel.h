#pragma once
// The star rating popup of the battle result: the player picks a number of stars; confirming with
// four or more opens the store page, with fewer it only closes the popup.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIImage.h"

namespace game {

class RatePanel : public engine::Behaviour {
 public:
  /// The star images, left to right.
  std::vector<engine::Ref<engine::UIImage>> starImg;
  std::string star = "ui_star_on", unstar = "ui_star_off";
  /// The confirm button, shown once a star is picked.
  engine::Ref<engine::GameObject> btnRateUs;

  void OnEnable() override;
  void BtnClickStar(int index);
  void BtnRate();
  int currentStarCount() const { return currentStar; }

  ENGINE_METHODS(RatePanel, engine::Behaviour, ENGINE_METHOD(BtnClickStar), ENGINE_METHOD(BtnRate))

 private:
  int currentStar = 0;
};

}  // namespace game
