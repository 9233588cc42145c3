// The tag pool: hand out only hidden objects with the tag, grow one object per request that finds
// none, reuse in creation order, and answer nothing for a tag it may not grow.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/battle/ObjectPooler.h"

using engine::GameObject;
using game::ObjectPooler;

namespace {

class ObjectPoolerTest : public ::testing::Test {
 protected:
  engine::World world{1};
  ObjectPooler* pool = nullptr;
  GameObject* holder = nullptr;
  int enables = 0;

  void SetUp() override {
    world.RegisterTemplate("Pool/EnemyA1", [](GameObject& root) { root.tag = "EnemyA1"; });
    world.RegisterTemplate("Pool/Coin", [](GameObject& root) { root.tag = "Coin"; });
    GameObject* obj = world.CreateObject("ObjectPooler");
    pool = obj->AddComponent<ObjectPooler>();
    // The last flag decides whether a request may make a new object. The coin item names 5 but may
    // not grow, and the tests show that the number alone fills nothing.
    pool->itemsToPool = {{0, "Pool/EnemyA1", "EnemyA1", true}, {5, "Pool/Coin", "Coin", false}};
    holder = world.CreateObject("Spawn");
  }
};

TEST_F(ObjectPoolerTest, GrowsOnePerRequestAndReusesInCreationOrder) {
  EXPECT_EQ(ObjectPooler::sharedInstance.get(), pool);
  GameObject* a = pool->GetPooledObject("EnemyA1", holder);
  ASSERT_NE(a, nullptr);
  EXPECT_FALSE(a->activeSelf()) << "handed out hidden; the caller shows it";
  EXPECT_EQ(a->parent(), holder);
  // Showing the object is what marks it as taken. Without this line the next request would find it
  // still hidden and return it again.
  a->SetActive(true);
  GameObject* b = pool->GetPooledObject("EnemyA1", holder);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  b->SetActive(true);
  EXPECT_EQ(pool->pooledObjects.size(), 2u);

  // Hidden in the opposite order to their creation, so getting a back first shows that the pool
  // scans its list and does not remember the latest release.
  b->SetActive(false);
  a->SetActive(false);
  EXPECT_EQ(pool->GetPooledObject("EnemyA1"), a) << "the first free one in creation order";
  a->SetActive(true);
  EXPECT_EQ(pool->GetPooledObject("EnemyA1"), b);
  EXPECT_EQ(pool->pooledObjects.size(), 2u) << "nothing made ahead of demand";

  GameObject* unparented = nullptr;
  // With both objects shown, the next request has to make a third.
  b->SetActive(true);
  unparented = pool->GetPooledObject("EnemyA1");
  ASSERT_NE(unparented, nullptr);
  EXPECT_EQ(unparented->parent(), &pool->gameObject()) << "no parent given: under the pool";
}

TEST_F(ObjectPoolerTest, AnItemThatMayNotGrowNeverHoldsAnything) {
  EXPECT_EQ(pool->GetPooledObject("Coin"), nullptr);
  EXPECT_EQ(pool->GetPooledObject("NoSuchTag"), nullptr);
  EXPECT_TRUE(pool->pooledObjects.empty());
}

// Being free is judged by the object's own active flag. Going by visibility in the hierarchy would
// hand the same object to two users whenever a parent is hidden.
TEST_F(ObjectPoolerTest, AShownObjectUnderAHiddenParentIsNotFree) {
  GameObject* a = pool->GetPooledObject("EnemyA1", holder);
  a->SetActive(true);
  holder->SetActive(false);
  EXPECT_FALSE(a->activeInHierarchy());
  GameObject* b = pool->GetPooledObject("EnemyA1", holder);
  EXPECT_NE(b, a) << "still in use by whoever showed it";
  EXPECT_EQ(pool->pooledObjects.size(), 2u);
}

TEST_F(ObjectPoolerTest, DestroyedEntriesAreSkipped) {
  GameObject* a = pool->GetPooledObject("EnemyA1", holder);
  // The destroyed object was hidden and first in line, so a scan that did not skip dead entries
  // would pick it.
  world.DestroyImmediate(a);
  GameObject* b = pool->GetPooledObject("EnemyA1", holder);
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(b->Alive());
}

}  // namespace
