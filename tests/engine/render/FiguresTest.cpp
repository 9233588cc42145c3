// How the window reads a fighter from its template: size and feet from the body's colliders (hit
// boxes left out), facing from the mirrored body, an attack while a hit box is live, shown with the
// body, and the poses that state names stand for.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Figures.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace {

struct Fighter {
  GameObject* root;
  GameObject* mirror;
  GameObject* body;
  GameObject* hitBox;
};

/// An enemy as the templates build it: a root at the feet, a mirrored part holding the drawn body
/// and a hit box switched off, and a hurt box on its own layer.
Fighter Build(World& w) {
  Fighter f;
  f.root = w.CreateObject("Fighter");
  f.root->tag = "Fighter";
  f.root->transform().SetPosition({4, 3, 0});
  f.mirror = w.CreateObject("bodyRotate", f.root);
  f.body = w.CreateObject("Body", f.mirror);
  f.body->transform().SetLocalPosition({0, 1, 0});
  f.body->AddComponent<Renderer>()->size = {0.9f, 2};
  f.hitBox = w.CreateObject("triggerAttack", f.mirror);
  f.hitBox->transform().SetLocalPosition({1.2f, 1.5f, 0});
  f.hitBox->AddComponent<BoxCollider2D>(Vec2{1.6f, 0.4f}, Vec2{}, true);
  f.hitBox->SetActive(false);
  GameObject* hurt = w.CreateObject("BoxReciveAttack", f.root);
  hurt->layer = 9;
  hurt->AddComponent<BoxCollider2D>(Vec2{0.8f, 1.9f}, Vec2{0, 0.95f}, true);
  return f;
}

TEST(FiguresTest, SizeFeetFacingAndTheLiveHitBox) {
  World world;
  Fighter f = Build(world);
  FigureLook look;
  look.sizeClass = 1.5f;

  FigureSketch s = SketchFigure(*f.root, look);
  EXPECT_TRUE(s.shown);
  EXPECT_EQ(s.body, f.body);
  EXPECT_NEAR(s.height, 1.9f * 1.5f, 1e-4);  // the hurt box, not the drawn rectangle
  EXPECT_NEAR(s.width, 0.8f * 1.5f, 1e-4);
  // Nor the tall solid box that keeps the hero off the enemy.
  GameObject* lock = world.CreateObject("obj_Box_LockPlayer", f.root);
  lock->AddComponent<BoxCollider2D>(Vec2{0.5f, 9}, Vec2{0, 4.5f}, false);
  s = SketchFigure(*f.root, look);
  EXPECT_NEAR(s.height, 1.9f * 1.5f, 1e-4);
  EXPECT_NEAR(s.feet.y, 3, 1e-4);
  EXPECT_NEAR(s.feet.x, 4, 1e-4);
  EXPECT_NEAR(s.feet.y, 3, 1e-4);
  EXPECT_EQ(s.facing, 1);
  EXPECT_FALSE(s.hitLive);
  EXPECT_EQ(s.pose, Pose::Idle);

  // Mirrored, with the kick's box on: it faces left and strikes at the box, which is left of it.
  f.mirror->transform().SetLocalScale({-1, 1, 1});
  f.hitBox->SetActive(true);
  s = SketchFigure(*f.root, look);
  EXPECT_EQ(s.facing, -1);
  EXPECT_TRUE(s.mirrored);
  EXPECT_TRUE(s.hitLive);
  EXPECT_EQ(s.pose, Pose::Attack);
  EXPECT_NEAR(s.hitMin.x, 4 - 1.2f - 0.8f, 1e-4);
  EXPECT_NEAR(s.hitMax.x, 4 - 1.2f + 0.8f, 1e-4);
  EXPECT_NEAR(s.height, 1.9f * 1.5f, 1e-4);  // a live hit box never sizes the figure


  // The body's blink and a switched-off renderer hide the figure.
  f.body->SetActive(false);
  EXPECT_FALSE(SketchFigure(*f.root, look).shown);
  f.body->SetActive(true);
  f.body->GetComponent<Renderer>()->SetEnabled(false);
  EXPECT_FALSE(SketchFigure(*f.root, look).shown);
}

TEST(FiguresTest, TheProbeMarksTheDeadAndTheFlashing) {
  World world;
  Fighter f = Build(world);
  FigureLooks::SetProbe([&](const GameObject& root) {
    FigureStatus st;
    st.dead = st.flashing = &root == f.root;
    return st;
  });
  f.hitBox->SetActive(true);
  FigureSketch s = SketchFigure(*f.root, FigureLook{});
  EXPECT_TRUE(s.status.flashing);
  EXPECT_EQ(s.pose, Pose::Dead);  // a dead fighter's last box does not make it strike
  FigureLooks::SetProbe(nullptr);
}

TEST(FiguresTest, StateNamesAndShapes) {
  const std::pair<const char*, Pose> states[] = {
      {"atk_gay_1", Pose::Attack},     {"jump_atk_Gay", Pose::Attack}, {"kich", Pose::Attack},
      {"run_kiem", Pose::Run},         {"jump1", Pose::Jump},          {"hit", Pose::Hurt},
      {"nga", Pose::Hurt},             {"die", Pose::Dead},            {"idle_taykhong", Pose::Idle},
      {"xuathien_taykhong", Pose::Idle}, {"", Pose::Idle}};
  for (const auto& [name, pose] : states) EXPECT_EQ(PoseOfState(name), pose) << name;

  World world;
  FigureLooks::SetShape("Bullet", ShapeKind::Projectile);
  FigureLooks::SetShape("Ex_Bullet", ShapeKind::Effect);
  GameObject* shot = world.CreateObject("BulletEnemyE5");
  GameObject* burst = world.CreateObject("Ex_Bullet_A5");
  GameObject* other = world.CreateObject("Crate");
  GameObject* tagged = world.CreateObject("x");
  tagged->tag = "BulletEne15";
  EXPECT_EQ(FigureLooks::ShapeOf(*shot), ShapeKind::Projectile);
  EXPECT_EQ(FigureLooks::ShapeOf(*burst), ShapeKind::Effect);  // the longest prefix wins
  EXPECT_EQ(FigureLooks::ShapeOf(*other), ShapeKind::Plain);
  EXPECT_EQ(FigureLooks::ShapeOf(*tagged), ShapeKind::Projectile);
}

}  // namespace
