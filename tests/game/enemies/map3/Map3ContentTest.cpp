// What every map-3 enemy relies on in its content and its conventions: each clip the code plays
// exists in its skeleton data (the validator), the self-restarting loops stay the same size
// however long an enemy fights, and the enemies' blocking bodies never hold the hero off the floor.
#include <filesystem>
#include <set>

#include "Map3Fixture.h"
#include "content/Content.h"
#include "content/scenes/GamePlay.h"
#include "engine/anim/SkeletonData.h"
#include "game/enemies/map3/BulletEnemy15.h"
#include "game/enemies/map3/BulletEnemyE10.h"
#include "game/enemies/map3/BulletEnemyE5.h"
#include "game/enemies/map3/BulletEnemyE6.h"
#include "game/enemies/map3/Enemy_e1.h"
#include "game/enemies/map3/Enemy_e11.h"
#include "game/enemies/map3/Enemy_e3.h"
#include "game/enemies/map3/Enemy_e4.h"
#include "game/enemies/map3/Enemy_e5.h"
#include "game/enemies/map3/ToxicbeachEne10.h"

namespace enemytest {
namespace {

/// The clips of `names` that `data` lacks (or that last no time).
std::vector<std::string> MissingClips(const engine::SkeletonData& data,
                                      const std::vector<std::string>& names) {
  std::vector<std::string> missing;
  for (const std::string& n : names) {
    const engine::SkeletonClip* c = data.FindAnimation(n);
    if (n.empty() || !c || !(c->duration > 0)) missing.push_back(n.empty() ? "<unset reference>" : n);
  }
  return missing;
}

const char* const kEnemyTags[] = {"EnemyE1", "EnemyE2", "EnemyE3", "EnemyE4",  "EnemyE5", "EnemyE6",
                                  "EnemyE7", "EnemyE8", "EnemyE9", "EnemyE10", "EnemyE11"};

class Map3ContentTest : public Map3Test {};

TEST_F(Map3ContentTest, EveryClipTheCodePlaysIsInItsSkeletonData) {
  // Every map-3 skeleton file loads.
  std::set<std::string> loaded;
  size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(content::ContentDir() + "/anim")) {
    std::string file = entry.path().filename().string();
    if (file.rfind("enemy_e", 0) != 0 && file.rfind("bullet_enemy", 0) != 0) continue;
    loaded.insert(engine::LoadSkeletonData(entry.path().string())->name);
    ++files;
  }
  EXPECT_EQ(loaded.size(), files);  // each under a name of its own
  for (const char* tag : kEnemyTags) {
    SCOPED_TRACE(tag);
    GameObject* obj = pool->GetPooledObject(tag);
    ASSERT_NE(obj, nullptr);
    auto* enemy = obj->GetComponent<game::EnemyMap3>();
    ASSERT_NE(enemy, nullptr);
    EXPECT_TRUE(loaded.count(enemy->allAnim->skeletonData().name));
    EXPECT_EQ(MissingClips(enemy->allAnim->skeletonData(), enemy->ClipNames()), std::vector<std::string>{});
  }
  auto* e15 = pool->GetPooledObject("BulletEne15")->GetComponent<game::BulletEnemy15>();
  EXPECT_EQ(MissingClips(e15->allAnim->skeletonData(), {e15->explosion}), std::vector<std::string>{});
  auto* e5 = pool->GetPooledObject("BulletEnemyE5")->GetComponent<game::BulletEnemyE5>();
  EXPECT_EQ(MissingClips(e5->allAnimEx->skeletonData(), {"atk2"}), std::vector<std::string>{});
  EXPECT_EQ(MissingClips(e5->allAnimAt->skeletonData(), {"atk2"}), std::vector<std::string>{});
  auto* e6 = pool->GetPooledObject("BulletEneE6")->GetComponent<game::BulletEnemyE6>();
  EXPECT_EQ(MissingClips(e6->allAnim->skeletonData(), {"Step4_sung1"}), std::vector<std::string>{});
  auto* ball = pool->GetPooledObject("BulletEneE10")->GetComponent<game::BulletEnemyE10>();
  EXPECT_EQ(MissingClips(ball->allAnimBox->skeletonData(), {"atk4"}), std::vector<std::string>{});
  auto* toxic = pool->GetPooledObject("ToxicbeachEne10")->GetComponent<game::ToxicbeachEne10>();
  EXPECT_EQ(MissingClips(toxic->allAnimBall->skeletonData(), {"atk2"}), std::vector<std::string>{});
}

TEST_F(Map3ContentTest, TheRollingBrawlersArcsStandOnTheBattleGround) {
  auto* e3 = pool->GetPooledObject("EnemyE3")->GetComponent<game::Enemy_e3>();
  float ground = content::GroundTop();
  EXPECT_FLOAT_EQ(e3->point0.y, ground);
  EXPECT_FLOAT_EQ(e3->point2.y, ground);
  EXPECT_GT(e3->point1.y, ground);
  EXPECT_FLOAT_EQ(e3->yGround, ground);
}

TEST_F(Map3ContentTest, TheValidatorNamesAMissingClip) {
  auto data =
      engine::ParseSkeletonData(R"({"name": "Probe", "animations": [{"name": "idle", "duration": 1}]})");
  EXPECT_EQ(MissingClips(*data, {"idle", "Hit", ""}), (std::vector<std::string>{"Hit", "<unset reference>"}));
}

TEST_F(Map3ContentTest, TheFightingLoopsStayTheSameSizeHoweverLongTheyRun) {
  auto* e1 = Spawn<game::Enemy_e1>("EnemyE1", 1.5f);
  auto* e4 = Spawn<game::Enemy_e4>("EnemyE4", -1.5f);
  e4->AppearUp();
  auto* e11 = Spawn<game::Enemy_e11>("EnemyE11", 3);
  e11->EnemyAppear();
  Frames(60 * 5);
  size_t early = world.runningSequenceCount();
  size_t most = early;
  for (int s = 0; s < 55; ++s) {
    Frames(60);
    most = std::max(most, world.runningSequenceCount());
  }
  EXPECT_LE(most, early + 6);  // a strike or a hit reaction under way at most, never a growing chain
  EXPECT_FALSE(e1->checkDie || e4->checkDie || e11->checkDie);
}

TEST_F(Map3ContentTest, AnEnemyWalkingIntoTheHeroBesideAnotherNeverHoldsItOffTheFloor) {
  // The hero stands beside one enemy; another walks into it from the other side, as a walker on its
  // way to the hero does, and stops. The hero must stay on its feet, where it can strike and jump,
  // not wedged between the two bodies in the air.
  PlaceHero(0.5f);
  Frames(5);
  ASSERT_TRUE(player->isGrounded);
  auto* still = Spawn<game::Enemy_e1>("EnemyE1", 1.2f);
  auto* walker = Spawn<game::Enemy_e1>("EnemyE1", -1.5f);
  for (auto* e : {still, walker}) e->SetEnabled(false);  // they move only as this test moves them
  for (float x = -1.5f; x < -0.02f; x += 0.04f) {
    walker->transform().SetPosition({x, 0, 0});
    player->rb->WakeUp();  // a hero standing still sleeps, and a moved body without physics wakes no one
    Frames(1);
  }
  Frames(30);
  EXPECT_TRUE(player->isGrounded) << "held at " << hero->transform().position().y;
  player->AttackPlayerDown();
  EXPECT_TRUE(player->isAttacking) << "a blow on the ground";
  player->AttackPlayerUp();
}

}  // namespace
}  // namespace enemytest
