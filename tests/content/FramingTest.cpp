// The battle's framing as a player sees it: in the first level of the campaign, at 1280 x 720 and
// at 800 x 600, the hero and an enemy that has come up to it stand inside the window, clear of the
// on-screen pad, the buttons and the HUD, with their feet in the lower third of the view.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Figures.h"
#include "engine/render/ViewFrame.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UI.h"
#include "game/battle/ObjectPooler.h"
#include "game/hero/Player.h"
#include "game/menu/ManagerMenu.h"

namespace contenttest {
namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vec2;

/// A fighter's drawn rectangle in window pixels (y down: x, y the upper-left corner).
Rect WindowRect(const GameObject& root, const engine::ViewFrame& frame) {
  const engine::FigureLook* look = engine::FigureLooks::Find(root.tag);
  EXPECT_NE(look, nullptr) << root.tag;
  engine::FigureSketch f = engine::SketchFigure(root, *look);
  Vec2 a = frame.WorldToWindow({f.feet.x - f.width / 2, f.feet.y + f.height});
  Vec2 b = frame.WorldToWindow({f.feet.x + f.width / 2, f.feet.y});
  return {a.x, a.y, b.x - a.x, b.y - a.y};
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

struct Size {
  int width, height;
};

class FramingTest : public ::testing::TestWithParam<Size> {};

TEST_P(FramingTest, FightersStandAboveTheControlsAndBelowTheHud) {
  const Size size = GetParam();
  auto& prefs = engine::Prefs::Global();
  prefs.DeleteAll();
  prefs.SetInt("Mode", 1);
  prefs.SetInt("LevelChoose", 1);
  prefs.SetInt("Tutorial2", 1);  // a save past its first fight: no tutorial holds the fight
  game::ManagerMenu::typeMode = 0;
  engine::World world(1);
  content::RegisterAll(world);
  world.LoadSceneNow("GamePlay");
  engine::UI& ui = world.Get<engine::UI>();
  ui.SetScreenSize(size.width, size.height);

  // Walk right until an enemy has come within reach of the hero.
  GameObject* enemy = nullptr;
  for (int frame = 0; frame < 60 * 30 && !enemy; ++frame) {
    world.Tick(1.f / 60);
    game::Player* hero = game::Player::Instance.get();
    if (!hero) continue;
    if (frame == 60) hero->RightControlDown();
    if (frame == 60 * 4) hero->RightControlUp();
    float x = hero->transform().position().x;
    for (auto& ref : game::ObjectPooler::sharedInstance->pooledObjects)
      if (ref && ref->activeInHierarchy() && ref->tag.rfind("Enemy", 0) == 0 &&
          std::fabs(ref->transform().position().x - x) < 3)
        enemy = ref.get();
  }
  ASSERT_NE(enemy, nullptr) << "no enemy came up to the hero";
  GameObject& hero = game::Player::Instance->gameObject();

  engine::ViewFrame frame = engine::ViewFrame::Of(engine::Camera::main(), size.width, size.height);
  // The design view as the window shows it (letterboxed when the shapes differ).
  float fit = std::min(size.width / 1280.f, size.height / 720.f);
  float viewTop = (size.height - 720 * fit) / 2, viewHeight = 720 * fit;

  std::vector<std::pair<std::string, Rect>> blockers;
  const char* names[] = {"JoyMove",   "Btn_Attack", "Btn_Jump", "btnSkill1", "btnSkill2", "Btn_Weapon",
                         "HeroPlate", "BarWave",    "btnPause", "objCombo"};
  for (const engine::UIElementView& e : ui.Elements())
    for (const char* n : names)
      if (e.object->name == n) blockers.push_back({n, e.bounds});
  ASSERT_GE(blockers.size(), 9u);  // the combo shows only after the first hit

  for (GameObject* fighter : {&hero, enemy}) {
    Rect r = WindowRect(*fighter, frame);
    SCOPED_TRACE(fighter->name);
    EXPECT_GE(r.x, 0);
    EXPECT_LE(r.x + r.width, size.width);
    EXPECT_GE(r.y, viewTop);
    float feet = r.y + r.height;
    EXPECT_LE(feet, viewTop + viewHeight);
    // The feet stand in the lower third of the view.
    EXPECT_GT(feet, viewTop + viewHeight * 2 / 3);
    for (const auto& [name, b] : blockers) EXPECT_FALSE(Overlap(r, b)) << "covered by " << name;
  }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, FramingTest, ::testing::Values(Size{1280, 720}, Size{800, 600}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace contenttest
