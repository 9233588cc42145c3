// Every enemy template carries its health bar wired to its damage intake: a change of health fills
// the bar to the share left and shows it; the view draws that fill.
#include <gtest/gtest.h>

#include <string>

#include "content/Content.h"
#include "engine/core/World.h"
#include "engine/ui/UIImage.h"
#include "game/battle/results/HeathCanvas.h"
#include "game/enemies/common/HeathEnemy.h"

namespace contenttest {
namespace {

TEST(EnemyBarTest, TheBarOfEveryTemplateFollowsItsHealth) {
  engine::World world(1);
  content::RegisterAll(world);
  // The built enemy and a stand-in of each map, the mini-boss and the boss among them.
  for (const char* tag : {"EnemyA1", "EnemyA5", "EnemyA9", "EnemyA10", "EnemyC3", "EnemyE10"}) {
    SCOPED_TRACE(tag);
    engine::GameObject* enemy = world.Instantiate(std::string("Pool/") + tag);
    auto* heath = enemy->GetComponent<game::HeathEnemy>();
    ASSERT_NE(heath, nullptr);
    ASSERT_TRUE(heath->igHeath && heath->heathCanvas);
    engine::GameObject& bar = heath->igHeath->gameObject();
    EXPECT_EQ(heath->heathCanvas->objCanvasHeath.get(), &bar);
    EXPECT_EQ(heath->igHeath->type, engine::UIImage::Type::Filled);
    EXPECT_FALSE(bar.activeSelf());

    heath->valueMax = 200;
    heath->heathCurent = 200;
    heath->Set_FillAmount(-50);  // as a hit takes it
    EXPECT_FLOAT_EQ(heath->igHeath->fillAmount(), 0.75f);
    EXPECT_TRUE(bar.activeInHierarchy());
  }
}

}  // namespace
}  // namespace contenttest
