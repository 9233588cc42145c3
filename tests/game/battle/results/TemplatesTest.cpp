// The authored pickups and floating-text units.
#include "ResultsFixture.h"
#include "content/Content.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/battle/results/Coin.h"
#include "game/battle/results/NumberTextController.h"

namespace resultstest {
namespace {

using engine::GameObject;

// Registers the authored content in the world on top of the base set-up, so a test can instantiate
// a unit by its path, then adds a floor. The box is 60 by 2 and centred at y = -1, which puts its
// top at y = 0, the height the landing checks measure from.
class TemplatesTest : public ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    content::RegisterAll(world);
    Make("Ground", [](GameObject& o) {
      o.tag = "Ground";
      o.transform().SetPosition({0, -1, 0});
      o.AddComponent<engine::BoxCollider2D>(engine::Vec2{60, 2});
    });
  }
};

TEST_F(TemplatesTest, CoinIsThrownUpLandsOnTheGroundAndEndsItsShow) {
  GameObject* coin = world.Instantiate("Pool/Coin", engine::Vec3{0, 1.5f, 0});
  EXPECT_EQ(coin->tag, "Coin");
  EXPECT_GT(coin->GetComponent<engine::Rigidbody2D>()->velocity().y, 4.f);
  Run(3);
  // A kinematic body no longer falls, so the height read next is the final one.
  EXPECT_EQ(coin->GetComponent<engine::Rigidbody2D>()->bodyType(), engine::RigidbodyType2D::Kinematic);
  float y = coin->transform().position().y;
  EXPECT_GT(y, -0.5f) << "it rests at the ground";
  EXPECT_LT(y, 0.5f);
  EXPECT_EQ(coin->GetComponent<engine::Animator>()->GetCurrentStateName(), "coinidle");
  // This is 8.5 s after the throw; the object itself goes inactive within the 2 s that follow.
  Run(5.5f);
  EXPECT_EQ(coin->GetComponent<engine::Animator>()->GetCurrentStateName(), "coinoff");
  Run(2);
  EXPECT_FALSE(coin->activeSelf());
}

TEST_F(TemplatesTest, StonesAreHiddenPickupsThatFallToTheGround) {
  float x = 0;
  for (auto [name, tag] : {std::pair{"Stone/Luc", "Luc_S"}, std::pair{"Stone/Lam", "Lam_S"}}) {
    GameObject* stone = world.Instantiate(name);
    EXPECT_EQ(stone->tag, tag);
    EXPECT_FALSE(stone->activeSelf());
    // Each stone gets its own column, x = 3 and then x = 6, so the second cannot land on the
    // first, which is still active.
    stone->transform().SetPosition({x += 3, 2, 0});
    stone->SetActive(true);
    Run(2);
    EXPECT_NEAR(stone->transform().position().y, 0.25f, 0.1f) << name;
  }
}

TEST_F(TemplatesTest, FloatingTextUnitHidesItselfAfterItsShow) {
  GameObject* unit = world.Instantiate("Unit/NumberText");
  auto* number = unit->GetComponent<game::NumberTextController>();
  ASSERT_NE(number, nullptr);
  // The text is set while the unit is hidden, so the show is timed from the activation below:
  // still up at 0.7 s, gone by 0.9 s.
  unit->SetActive(false);
  number->Display("42", engine::Color::yellow);
  unit->SetActive(true);
  EXPECT_EQ(number->numberText->text(), "42");
  Run(0.7f);
  EXPECT_TRUE(unit->activeSelf());
  Run(0.2f);
  EXPECT_FALSE(unit->activeSelf());
}

}  // namespace
}  // namespace resultstest
