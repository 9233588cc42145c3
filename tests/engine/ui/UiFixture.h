// A world with one screen-space canvas and helpers to put boxes, images and buttons on it.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/ui/UI.h"

namespace uitest {

using namespace engine;

/// The scene; UiFixture makes it a test fixture, tables of cases make one per case.
struct UiScene {
  UiScene() : ui(world.Get<UI>()) {
    canvas = world.CreateObject("Canvas");
    canvasComponent = canvas->AddComponent<Canvas>();
  }

  /// A UI object whose centre sits at (x, y) design pixels from the canvas's upper-left corner.
  GameObject* Box(const std::string& name, float x, float y, float w, float h, GameObject* parent = nullptr) {
    GameObject* o = world.CreateObject(name, parent ? parent : canvas);
    auto* rt = o->AddComponent<RectTransform>();
    rt->SetSizeDelta({w, h});
    // Place by canvas position whatever the parent.
    Vec3 world = canvasComponent->CanvasToWorld({x, Canvas::kDesignHeight - y});
    o->transform().SetPosition(world);
    return o;
  }
  UIImage* Panel(const std::string& name, float x, float y, float w, float h, GameObject* parent = nullptr) {
    return Box(name, x, y, w, h, parent)->AddComponent<UIImage>();
  }
  /// A button with an image; its clicks are counted in `clicks`.
  Button* MakeButton(const std::string& name, float x, float y, float w = 100, float h = 50,
                     GameObject* parent = nullptr, int* clicks = nullptr) {
    GameObject* o = Box(name, x, y, w, h, parent);
    o->AddComponent<UIImage>();
    auto* b = o->AddComponent<Button>();
    if (clicks) b->onClick.AddListener([clicks] { ++*clicks; });
    return b;
  }
  /// Design pixels (upper-left origin) on the default 1280 x 720 screen.
  static Vec2 At(float x, float y) { return {x, y}; }

  World world;
  UI& ui;
  GameObject* canvas;
  Canvas* canvasComponent;
};

class UiFixture : public ::testing::Test, public UiScene {};

}  // namespace uitest
