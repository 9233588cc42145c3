/*
 * Clamps an image's fill and applies its sprite's size to the rectangle.
 */
#include "engine/ui/UIImage.h"

#include "engine/ui/RectTransform.h"

namespace engine {

// NaN fails amount > 0, so it becomes 0.
void UIImage::SetFillAmount(float amount) { fillAmount_ = amount > 0 ? (amount < 1 ? amount : 1) : 0; }

void UIImage::SetNativeSize() {
  if (!sprite_) return;
  if (auto* rt = GetComponent<RectTransform>()) rt->SetSize(sprite_->size);
}

}  // namespace engine
