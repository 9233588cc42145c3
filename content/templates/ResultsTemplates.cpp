#include "content/templates/ResultsTemplates.h"

#include <filesystem>
#include <string>

#include "content/Content.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "game/battle/results/Coin.h"
#include "game/battle/results/ControlCoin.h"
#include "game/battle/results/DestroyObject.h"
#include "game/battle/results/DisplayCoin.h"
#include "game/battle/results/NumberTextController.h"

namespace content {

using engine::GameObject;
using engine::World;

namespace {

engine::Renderer* Look(GameObject& o, const char* sprite, engine::Vec2 size, engine::RenderColor color) {
  auto* r = o.AddComponent<engine::Renderer>();
  r->sprite = sprite;
  r->size = size;
  r->color = color;
  r->sortingLayerName = "Player";
  r->sortingOrder = 5;
  return r;
}

/// A coin thrown up where an enemy died: it falls through everything but the ground, where it rests
/// until the hero picks it up or its 10-second show ends.
void BuildCoin(GameObject& root) {
  root.tag = "Coin";
  auto* body = root.AddComponent<engine::Rigidbody2D>();
  body->SetFreezeRotation(true);
  root.AddComponent<engine::CircleCollider2D>(0.25f, engine::Vec2{}, true);
  Look(root, "Coin", {0.5f, 0.5f}, {1, 0.85f, 0.1f, 1});
  root.AddComponent<engine::Animator>("Coin");
  auto* coin = root.AddComponent<game::Coin>();
  coin->rb = body;
  coin->timer = 10.5f;  // the look's own 10-second show ends first
  root.AddComponent<game::ControlCoin>();
}

/// A stone that drops from a chosen kill and lands on the ground; the hero picks it up by touching it.
void BuildStone(GameObject& root, const char* tag, engine::RenderColor color) {
  root.tag = tag;
  auto* body = root.AddComponent<engine::Rigidbody2D>();
  body->SetFreezeRotation(true);
  root.AddComponent<engine::BoxCollider2D>(engine::Vec2{0.5f, 0.5f});
  Look(root, tag, {0.5f, 0.5f}, color);
  root.SetActive(false);
}

/// A floating-text unit, placed in the world where it shows: a text that stays up for 0.8 s of game
/// time, then hides itself. `Field` is the unit's text field.
template <class Unit, auto Field>
void BuildUnit(GameObject& root, engine::Color color, int fontSize) {
  GameObject* textObj = World::Current().CreateObject("Text", &root);
  auto* text = textObj->AddComponent<engine::Text>();
  text->fontSize = fontSize;
  text->color = color;
  root.AddComponent<Unit>()->*Field = text;
  root.AddComponent<game::DestroyObject>()->timeOff = 0.8f;
}

}  // namespace

void RegisterResultsTemplates(World& world) {
  static const bool loaded = [] {
    std::filesystem::path dir = std::filesystem::path(ContentDir()) / "anim";
    engine::RegisterAnimatorController(engine::LoadAnimatorController((dir / "coin.json").string()));
    return true;
  }();
  (void)loaded;
  world.RegisterTemplate("Pool/Coin", BuildCoin);
  world.RegisterTemplate("Stone/Luc", [](GameObject& root) {
    BuildStone(root, "Luc_S", {0.2f, 0.85f, 0.3f, 1});
  });
  world.RegisterTemplate("Stone/Lam", [](GameObject& root) {
    BuildStone(root, "Lam_S", {0.2f, 0.4f, 0.95f, 1});
  });
  world.RegisterTemplate("Unit/NumberText", [](GameObject& root) {
    BuildUnit<game::NumberTextController, &game::NumberTextController::numberText>(root, engine::Color::yellow, 30);
  });
  world.RegisterTemplate("Unit/CoinText", [](GameObject& root) {
    BuildUnit<game::DisplayCoin, &game::DisplayCoin::txtDisplayCoin>(root, engine::Color::white, 26);
  });
}

namespace {
const bool registered = AddRegistrar("20-results", [](World& w) { RegisterResultsTemplates(w); });
}  // namespace

}  // namespace content
