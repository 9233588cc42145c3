/*
 * Maps a level number to one of four fixed scroll positions, remembers it, and passes it to the
 * list when one is set.
 */
#include "game/menu/ScrollSnapRect.h"

namespace game {

void ScrollSnapRect::OnCreate() {
  if (!scrollRect) scrollRect = GetComponent<engine::ScrollRect>();
}

void ScrollSnapRect::Set_Auto_Scroll(int level) {
  float t;
  if (level <= 15)
    t = 0;
  else if (level <= 30)
    t = 0.33f;
  else if (level <= 45)
    t = 0.66f;
  else if (level <= 60)
    t = 1.0f;
  else
    return;
  position_ = t;
  if (scrollRect) scrollRect->SetHorizontalNormalizedPosition(t);
}

}  // namespace game
