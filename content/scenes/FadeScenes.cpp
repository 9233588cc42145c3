// The loading screens between the battle and the menu ("FadeMenu") and on to the next campaign level
// ("FadeGamePlay"): a bar that follows the background load of the next scene.
#include "content/Content.h"
#include "content/scenes/GamePlayUi.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/battle/SceneFlow.h"

namespace content {

namespace {

using engine::GameObject;
using engine::World;

using battleui::Rect;

// Both loading screens come from this one builder and differ only in next, the name of the scene
// handed to the loader.
void BuildFade(World& w, const std::string& next) {
  GameObject* canvas = w.CreateObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  GameObject* screen = Rect(w, canvas, "Background", {0, 0}, {1280, 720});
  screen->AddComponent<engine::UIImage>()->color = engine::Color{0.05f, 0.05f, 0.08f, 1};
  GameObject* title = Rect(w, screen, "Title", {0, 60}, {600, 60});
  title->AddComponent<engine::Text>("LOADING")->fontSize = 40;
  GameObject* frame = Rect(w, screen, "BarFrame", {0, -40}, {600, 24});
  frame->AddComponent<engine::UIImage>()->color = engine::Color{1, 1, 1, 0.2f};
  GameObject* bar = Rect(w, frame, "LoadingBar", {0, 0}, {600, 24});
  auto* fill = bar->AddComponent<engine::UIImage>();
  fill->color = engine::Color{0.3f, 0.8f, 1, 1};
  // The bar is as wide as its frame, 600 units, and progress shows through the fill amount, not
  // the width: 0 is empty, 0.5 covers half.
  fill->type = engine::UIImage::Type::Filled;
  fill->SetFillAmount(0);

  GameObject* loader = w.CreateObject("Loading");
  auto* loading = loader->AddComponent<game::Loading>();
  // These two fields are the loader's only links to this screen: the image to fill and the scene
  // to load.
  loading->LoadingBar = fill;
  loading->levelLoad = next;

  // The battle scene creates this same pair of objects.
  w.CreateObject("SaveAllData")->AddComponent<game::SaveAllData>();
  w.CreateObject("DontDestroy")->AddComponent<game::DontDestroy>();
}

// Initialising this constant adds the registrar; the scenes are registered when RegisterAll runs
// it, after "30-battle" in name order.
const bool registered = AddRegistrar("31-fade", [](World& w) {
  w.RegisterScene("FadeMenu", [](World& world) { BuildFade(world, "Menu"); });
  w.RegisterScene("FadeGamePlay", [](World& world) { BuildFade(world, "GamePlay"); });
});

}  // namespace

}  // namespace content
