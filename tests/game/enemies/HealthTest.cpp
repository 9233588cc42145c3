// The damage intake: immunities, the block, the crit gauge, skill shares, the finisher and the
// reflection, the low-health flag, and the kill's bookkeeping.
#include "EnemyFixture.h"
#include "engine/core/Random.h"
#include "game/enemies/common/DieEnemy.h"

namespace enemytest {
namespace {

class HealthTest : public EnemyTest {
 protected:
  HealthTest() {
    GameObject* e = world.CreateObject("Enemy");
    dispatcher = e->AddComponent<game::ManagerStateEnemy>();
    dispatcher->indexMap = 1;
    dispatcher->typeEnemy = 1;
    script = e->AddComponent<RecordingEnemy>();
    dispatcher->enemy = script;
    heath = e->AddComponent<game::HeathEnemy>();
    heath->SetHeathDesign(1000);
    engine::Prefs::Global().SetInt("LevelHero", 2);  // level row damage 42
  }
  game::ManagerStateEnemy* dispatcher = nullptr;
  RecordingEnemy* script = nullptr;
  game::HeathEnemy* heath = nullptr;
};

struct Blow {
  int type = 1;
  bool isPhanHoi = false;
  float dmgPhanHoi = 0;
  int indexSkill = 0;
  bool isKetLieu = false;
};

struct IntakeCase {
  const char* name;
  float crit = 1;                // the hero's crit: the gauge gains ten times it per hit
  bool mark = false;             // the enemy is a finisher target
  bool finisherRunning = false;  // the hero's finisher is on
  std::vector<Blow> blows;
  float hpLeft;
  int crits;
  std::vector<std::string> calls;
};

// The hero hits for 30; its level row damage is 42; skill 1 adds half of it, skill 2 a quarter.
const IntakeCase kIntake[] = {
    {"plain hits", 1, false, false, {{}, {}}, 940, 0, {"HitAttack 0", "HitAttack 0"}},
    {"crit 20 crits every hit",
     20,
     false,
     false,
     {{}, {}, {}},
     1000 - 3 * 42,
     3,
     {"HitAttack 0", "HitAttack 0", "HitAttack 0"}},
    {"crit 2 crits every fifth hit",
     2,
     false,
     false,
     {{}, {}, {}, {}, {}, {}},
     1000 - 5 * 30 - 42,
     1,
     std::vector<std::string>(6, "HitAttack 0")},
    {"skill shares",
     1,
     false,
     false,
     {{1, false, 0, 1}, {1, false, 0, 2}},
     1000 - 51 - 40.5f,
     0,
     {"HitAttack 0", "HitAttack 0"}},
    {"crit skill hit", 10, false, false, {{1, false, 0, 1}}, 1000 - 42 - 21, 1, {"HitAttack 0"}},
    {"reflection raises the gauge without spending it",
     10,
     false,
     false,
     {{1, true, 17}, {}},
     1000 - 17 - 42,
     1,
     {"HitAttack 0", "HitAttack 0"}},
    {"finisher kills a marked enemy", 1, true, true, {{1, false, 0, 0, true}}, 0, 0, {"Die 1"}},
    {"finisher on an unmarked enemy hits normally",
     1,
     false,
     true,
     {{1, false, 0, 0, true}},
     970,
     0,
     {"HitAttack 0"}},
    {"a skill hit is no finisher", 1, true, true, {{1, false, 0, 1, true}}, 1000 - 51, 0, {"HitAttack 0"}},
    {"the blow type reaches the death", 1, true, true, {{3, false, 0, 0, true}}, 0, 0, {"Die 3"}},
};

TEST_F(HealthTest, DamageIntake) {
  for (const IntakeCase& c : kIntake) {
    SCOPED_TRACE(c.name);
    heath->isOneGetHeath = false;
    heath->percentCritCurrent = 0;
    heath->isOne = false;
    heath->isKetLieu_ThucTe = false;
    heath->SetHeathDesign(1000);
    canvas->crit3Enemy = 0;
    canvas->percent_Skill1 = 0.5f;
    canvas->percent_Skill2 = 0.25f;
    player->defaultCrit = c.crit;
    dispatcher->isKetLieu = c.mark;
    player->isKetLieu = c.finisherRunning;
    script->Take();
    for (const Blow& b : c.blows)
      heath->SetHeathEnemy(b.type, b.isPhanHoi, b.dmgPhanHoi, b.indexSkill, b.isKetLieu);
    EXPECT_FLOAT_EQ(heath->heathCurent, c.hpLeft);
    EXPECT_EQ(canvas->crit3Enemy, c.crits);
    EXPECT_EQ(script->Take(), c.calls);
    EXPECT_EQ(heath->isKetLieu_ThucTe, c.hpLeft == 0);
  }
}

TEST_F(HealthTest, IgnoredHitsChangeNothing) {
  heath->isBoosMap1 = true;  // the map-1 boss has vanished
  heath->SetHeathEnemy(1, false, 0, 0, false);
  EXPECT_FALSE(heath->isOneGetHeath);  // not even the hero's figures are read
  heath->isBoosMap1 = false;
  heath->isOne = true;  // already dead
  heath->SetHeathEnemy(1, false, 0, 0, false);
  EXPECT_TRUE(heath->isOneGetHeath);
  EXPECT_FLOAT_EQ(heath->heathCurent, 1000);
  EXPECT_EQ(heath->percentCritCurrent, 0);
  EXPECT_TRUE(script->Take().empty());
}

TEST_F(HealthTest, BlocksFortyHitsInAHundred) {
  heath->doDon = true;
  // Draws of 39 and 40: the first blocks, the second goes through.
  engine::Random::Current().Script({0.395, 0.405});
  heath->SetHeathEnemy(1, false, 0, 0, false);
  EXPECT_TRUE(heath->actionDoDon);
  EXPECT_FLOAT_EQ(heath->heathCurent, 1000);
  EXPECT_EQ(heath->percentCritCurrent, 0);
  EXPECT_EQ(script->Take(), std::vector<std::string>{"Dodon"});
  heath->SetHeathEnemy(1, false, 0, 0, false);
  EXPECT_FALSE(heath->actionDoDon);
  EXPECT_FLOAT_EQ(heath->heathCurent, 970);
  EXPECT_EQ(script->Take(), std::vector<std::string>{"HitAttack 0"});
}

TEST_F(HealthTest, LowHealthFlagWhenAtMostOneBaseHitIsLeft) {
  for (float hp : {61.f, 60.f}) {
    heath->SetHeathDesign(hp);
    heath->SetHeathEnemy(1, false, 0, 0, false);
  }
  EXPECT_EQ(script->Take(), (std::vector<std::string>{"HitAttack 0", "HitAttack 1"}));
}

TEST_F(HealthTest, ThePoolGivesBackAWholeEnemy) {
  heath->SetHeathEnemy(1, false, 0, 0, false);
  heath->isKetLieu_ThucTe = true;
  heath->isE4XuatHien = true;
  heath->isLock_BienMat = true;
  heath->isOne = true;
  heath->gameObject().SetActive(false);
  EXPECT_FLOAT_EQ(heath->heathCurent, 1000);
  EXPECT_FALSE(heath->isOne);
  EXPECT_FALSE(heath->isLock_BienMat);
  // A finisher death and a vanish belong to the life that had them.
  EXPECT_FALSE(heath->isKetLieu_ThucTe);
  EXPECT_FALSE(heath->isE4XuatHien);
  // The crit gauge and the hero's figures stay for the battle.
  EXPECT_EQ(heath->percentCritCurrent, 10);
  EXPECT_TRUE(heath->isOneGetHeath);
}

TEST_F(HealthTest, ABlowAtAnEnemyBackInItsPoolIsIgnoredAndItsNextLifeTakesHits) {
  heath->SetHeathDesign(20);
  heath->gameObject().SetActive(false);  // back in the pool
  heath->SetHeathEnemy(1, false, 0, 0, true);
  EXPECT_FALSE(heath->isOne);
  EXPECT_TRUE(script->Take().empty());
  heath->gameObject().SetActive(true);  // the next life
  heath->SetHeathEnemy(1, false, 0, 0, false);
  EXPECT_TRUE(heath->isOne);
  EXPECT_EQ(script->Take(), std::vector<std::string>{"Die 1"});
}

}  // namespace
}  // namespace enemytest
