#pragma once
// Short names for the weak references the battle's components hold to scene objects and UI.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace game {

using ObjRef = engine::Ref<engine::GameObject>;
using TextRef = engine::Ref<engine::Text>;
using ImageRef = engine::Ref<engine::UIImage>;
using ButtonRef = engine::Ref<engine::Button>;
using SliderRef = engine::Ref<engine::Slider>;

/// Shows or hides the object when it exists.
inline void SetShown(const ObjRef& obj, bool shown) {
  if (obj) obj->SetActive(shown);
}
/// Whether the object exists and is shown in the hierarchy.
inline bool IsShown(const ObjRef& obj) { return obj && obj->activeInHierarchy(); }
/// Sets the text when the label exists.
inline void SetLabel(const TextRef& text, std::string value) {
  if (text) text->SetText(std::move(value));
}
/// The world position of a scene point, or the origin when it is missing.
inline engine::Vec3 PositionOf(const ObjRef& obj) { return obj ? obj->transform().position() : engine::Vec3{}; }

}  // namespace game
