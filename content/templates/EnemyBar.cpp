/*
 * Builds the bar as two nested objects, an active holder and a hidden fill, and hands the holder's
 * HeathCanvas and the fill's image to the damage intake.
 */
#include "content/templates/EnemyBar.h"

#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIImage.h"
#include "game/battle/results/HeathCanvas.h"
#include "game/enemies/common/HeathEnemy.h"

namespace content {

void AddEnemyHealthBar(engine::GameObject& root, game::HeathEnemy& heath, float top) {
  engine::World& w = engine::World::Current();
  engine::GameObject* bar = w.CreateObject("HeathCanvas", &root);
  // Local to `root`, outside the mirrored `bodyRotate`; the flying shooters pass 1.1 here.
  bar->transform().SetLocalPosition({0, top, 0});
  auto* heathCanvas = bar->AddComponent<game::HeathCanvas>();
  engine::GameObject* fill = w.CreateObject("Bar", bar);
  auto* look = fill->AddComponent<engine::Renderer>();
  look->sprite = "HeathBar";
  look->size = {1, 0.12f};
  look->color = {0.9f, 0.1f, 0.1f, 1};
  look->sortingLayerName = "UI";
  auto* image = fill->AddComponent<engine::UIImage>();
  image->type = engine::UIImage::Type::Filled;
  image->color = {0.9f, 0.1f, 0.1f, 1};
  image->raycastTarget = false;
  // Hides only the fill: the HeathCanvas sits on the parent, which this leaves active.
  fill->SetActive(false);
  heathCanvas->objCanvasHeath = fill;
  heath.heathCanvas = heathCanvas;
  heath.igHeath = image;
}

}  // namespace content
