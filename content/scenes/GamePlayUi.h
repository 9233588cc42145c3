/*
 * Creates UI objects in layers: Rect makes the sized rectangle, Image and Label each put one
 * component on a Rect, and Button combines an Image with a Label. Rect and Point return the
 * object, the others return the component, so callers reach the object through gameObject(). Point
 * stands apart, as it places a plain scene transform.
 */
#pragma once
// Small builders of the battle's and the loading screens' UI and scene points.
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "content/scenes/UiStyle.h"

namespace content::battleui {

/// A UI rectangle placed from its parent's centre.
inline engine::GameObject* Rect(engine::World& w, engine::GameObject* parent, const std::string& name,
                                engine::Vec2 pos, engine::Vec2 size) {
  engine::GameObject* o = w.CreateObject(name, parent);
  auto* rect = o->AddComponent<engine::RectTransform>();
  rect->SetSize(size);
  rect->SetAnchoredPosition(pos);
  return o;
}

inline engine::UIImage* Image(engine::World& w, engine::GameObject* parent, const std::string& name,
                              engine::Vec2 pos, engine::Vec2 size, engine::Color color) {
  // Raycasting is left at the component's default, so a caller that adds a purely decorative image
  // switches raycastTarget off itself.
  auto* image = Rect(w, parent, name, pos, size)->AddComponent<engine::UIImage>();
  image->color = color;
  return image;
}

inline engine::Text* Label(engine::World& w, engine::GameObject* parent, const std::string& name,
                           engine::Vec2 pos, engine::Vec2 size, const std::string& text, int fontSize = 24) {
  auto* t = Rect(w, parent, name, pos, size)->AddComponent<engine::Text>(text);
  t->fontSize = fontSize;
  return t;
}

inline engine::Button* Button(engine::World& w, engine::GameObject* parent, const std::string& name,
                              engine::Vec2 pos, engine::Vec2 size, const std::string& caption) {
  // The image comes first and gives the button its visible, pressable area; the caption is a child
  // as large as the button. No listener is attached here, so each caller adds its own.
  engine::GameObject* o = &Image(w, parent, name, pos, size, uistyle::kButton)->gameObject();
  auto* button = o->AddComponent<engine::Button>();
  Label(w, o, "Text", {0, 0}, size, caption, 20);
  return button;
}

/// A scene point at a local position.
inline engine::GameObject* Point(engine::World& w, engine::GameObject* parent, const std::string& name,
                                 engine::Vec3 local) {
  engine::GameObject* o = w.CreateObject(name, parent);
  o->transform().SetLocalPosition(local);
  return o;
}

}  // namespace content::battleui
