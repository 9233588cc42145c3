// The two showcase components on a small panel: the reveal (real time, restarted by each showing,
// stopped by hiding) and the conveyor (game time, wrapping at the start's x).
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/equipment/Show_Eff_Item.h"
#include "game/equipment/Show_Item.h"

namespace {

using engine::GameObject;

constexpr float kFrame = 1.f / 60;

class ShowcaseTest : public ::testing::Test {
 protected:
  ~ShowcaseTest() override {
    engine::Time::ReleaseAll();
    engine::Time::SetTimeScale(1);
  }
  /// A hidden panel with a reveal over three entries, each hidden with its icon at scale 0.
  void MakeReveal() {
    panel = world.CreateObject("Panel");
    panel->SetActive(false);
    GameObject* parent = world.CreateObject("Entries", panel);
    for (int i = 0; i < 3; ++i) {
      GameObject* entry = world.CreateObject("Entry", parent);
      icons.push_back(world.CreateObject("Icon", entry));
      icons.back()->transform().SetLocalScale({0, 0, 0});
      effects.push_back(world.CreateObject("Effect", entry));
      effects.back()->SetActive(false);
      entry->SetActive(false);
      entries.push_back(entry);
    }
    panel->AddComponent<game::Show_Eff_Item>()->trans_Parrent = parent;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Tick(kFrame);
  }
  float Scale(int i) { return icons[i]->transform().localScale().x; }

  engine::World world;
  GameObject* panel = nullptr;
  std::vector<GameObject*> entries, icons, effects;
};

TEST_F(ShowcaseTest, TheRevealShowsEntriesOneByOneEvenWhileTheGameIsPaused) {
  MakeReveal();
  engine::Time::Hold("pause");
  panel->SetActive(true);
  Frames(1);
  EXPECT_TRUE(entries[0]->activeSelf() && effects[0]->activeSelf());
  EXPECT_FALSE(entries[1]->activeSelf());
  EXPECT_EQ(Scale(0), 0);
  Frames(7);  // past the 0.1 s wait: the icon grows by tenths
  EXPECT_GT(Scale(0), 0);
  EXPECT_LT(Scale(0), 1);
  Frames(10);  // ten steps of at least one frame each
  EXPECT_FLOAT_EQ(Scale(0), 1);
  EXPECT_FLOAT_EQ(icons[0]->transform().localScale().z, 0);
  EXPECT_TRUE(entries[1]->activeSelf());
  EXPECT_EQ(Scale(2), 0);
  Frames(60);
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Scale(i), 1) << i;
}

TEST_F(ShowcaseTest, HidingStopsTheRevealAndTheNextShowingStartsAgain) {
  MakeReveal();
  panel->SetActive(true);
  Frames(25);  // the second entry is growing
  ASSERT_TRUE(entries[1]->activeSelf());
  panel->SetActive(false);
  for (GameObject* e : effects) EXPECT_FALSE(e->activeSelf());
  Frames(60);
  EXPECT_LT(Scale(1), 1) << "the stopped reveal does not go on";
  panel->SetActive(true);
  // Every icon back at 0; the entries shown before stay shown, the first grows again first.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Scale(i), 0) << i;
  Frames(12);
  EXPECT_GT(Scale(0), 0);
  EXPECT_EQ(Scale(1), 0);
  EXPECT_TRUE(entries[1]->activeSelf());
  EXPECT_FALSE(effects[1]->activeSelf());
}

TEST_F(ShowcaseTest, TheConveyorMovesInGameTimeAndWrapsAtTheStartsX) {
  GameObject* strip = world.CreateObject("Strip");
  const float xs[] = {0, 100, 200};
  std::vector<GameObject*> pieces;
  for (float x : xs) {
    pieces.push_back(world.CreateObject("Piece", strip));
    pieces.back()->transform().SetLocalPosition({x, 5, 3});
  }
  auto* conveyor = strip->AddComponent<game::Show_Item>();
  conveyor->trans = strip;
  conveyor->speed = 60;
  Frames(1);
  // The first entry sits on the start: it wraps to the end at once; the others move one unit.
  EXPECT_EQ(pieces[0]->transform().localPosition(), (engine::Vec3{200, 5, 0}));
  EXPECT_NEAR(pieces[1]->transform().localPosition().x, 99, 1e-4);
  EXPECT_EQ(pieces[1]->transform().localPosition().z, 0);
  engine::Time::Hold("pause");
  Frames(30);
  EXPECT_NEAR(pieces[1]->transform().localPosition().x, 99, 1e-4) << "paused";
  engine::Time::Release("pause");
  // An entry off the line (another y) still wraps once its x is within 0.01 of the start's.
  pieces[2]->transform().SetLocalPosition({0.005f, 40, 0});
  Frames(1);
  EXPECT_EQ(pieces[2]->transform().localPosition(), (engine::Vec3{200, 5, 0}));
}

}  // namespace
