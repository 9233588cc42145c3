#pragma once
// The paged level list of the campaign map: four pages of fifteen levels. Set_Auto_Scroll brings the
// page of a level into view.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScrollRect.h"

namespace game {

class ScrollSnapRect : public engine::Behaviour {
 public:
  /// The list it pages; the ScrollRect on its own object when unset.
  engine::Ref<engine::ScrollRect> scrollRect;

  /// Horizontal position 0 for levels up to 15, 0.33 for 16-30, 0.66 for 31-45, 1 for 46-60; a higher
  /// level leaves the list where it is.
  void Set_Auto_Scroll(int level);
  /// The position last set (the list's own reads 0 while its content fits the viewport).
  float position() const { return position_; }

  void OnCreate() override;

 private:
  float position_ = 0;
};

}  // namespace game
