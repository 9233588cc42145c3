/*
 * Keeps the picked number of stars in `currentStar`: enabling resets it, a star click sets it, and
 * the confirm button reads it to choose the canvas call.
 */
#include "game/battle/results/RatePanel.h"

#include "game/battle/ManagerCanvas.h"

namespace game {

void RatePanel::OnEnable() {
  if (btnRateUs) btnRateUs->SetActive(false);
  currentStar = 0;
  for (auto& image : starImg)
    if (image) image->SetSprite(unstar);
}

void RatePanel::BtnClickStar(int index) {
  currentStar = index;
  // `index` counts from 1 while the images count from 0: a pick of 3 lights images 0, 1 and 2.
  for (size_t i = 0; i < starImg.size(); ++i)
    if (starImg[i]) starImg[i]->SetSprite(static_cast<int>(i) < index ? star : unstar);
  if (index >= 1 && btnRateUs) btnRateUs->SetActive(true);
}

void RatePanel::BtnRate() {
  ManagerCanvas* canvas = ManagerCanvas::Instance.get();
  if (!canvas) return;
  if (currentStar < 4)
    canvas->Exit_Rate();
  else
    canvas->Ok_RateGame();
}

}  // namespace game
