// EnemyA3 on its real template and controller: the cycle in which every fourth attack is the combo,
// with the frames its hit boxes are live and the sound of each attack; its deaths; the combo count
// that goes on across the lives of a pooled object while the rest of a life starts afresh.
#include "EnemyFixture.h"
#include "game/enemies/map1/EnemyA3.h"

namespace enemytest {
namespace {

class EnemyA3Test : public EnemyTest {
 protected:
  game::EnemyA3* SpawnA3(float x, int row = 0) {
    enemy = Spawn("EnemyA3", x, row);
    a3 = enemy->GetComponent<game::EnemyA3>();
    heath = enemy->GetComponent<game::HeathEnemy>();
    return a3;
  }
  std::string State() const { return a3->anim->GetCurrentStateName(); }
  std::vector<game::TriggerAttackEnemy*> Boxes() const {
    return {a3->triggerAttackEnemy1.get(), a3->triggerAttackEnemy2.get(), a3->triggerAttackEnemy3.get()};
  }
  /// Frames until the next attack state, then its frames; returns the state and the sounds it made.
  std::pair<std::string, std::vector<std::string>> NextAttack() {
    FramesUntil([&] { return a3->InAttackState(); }, 600);
    std::string state = State();
    std::vector<std::string> sounds;  // its own, not the hero's
    for (auto& s : Sounds())
      if (s.rfind("A3_", 0) == 0) sounds.push_back(s);
    auto* swing = a3->triggerAttackEnemy1.get();
    auto* high = a3->triggerAttackEnemy2.get();
    auto* combo = a3->triggerAttackEnemy3.get();
    std::map<std::string, std::vector<LiveWindow>> windows = {
        {"attack", {{swing, 0.25f, 0.4f}}},
        {"attack2", {{high, 0.3f, 0.45f}}},
        {"pose1", {{swing, 0.25f, 0.38f}, {high, 0.6f, 0.73f}, {combo, 1.0f, 1.18f}}}};
    float loss = HeroLoss();
    ExpectLiveFrames(*a3->anim, windows.at(state), Boxes());
    EXPECT_FLOAT_EQ(HeroLoss() - loss, swing->dmg * windows.at(state).size()) << state;  // each box hits once
    return {state, sounds};
  }

  GameObject* enemy = nullptr;
  game::EnemyA3* a3 = nullptr;
  game::HeathEnemy* heath = nullptr;
};

TEST_F(EnemyA3Test, EveryFourthAttackIsTheComboWithEachBoxLiveOnItsFrames) {
  SpawnA3(1.5f);
  Sounds();
  for (int k = 1; k <= 8; ++k) {
    SCOPED_TRACE(k);
    auto [state, sounds] = NextAttack();
    if (k % 4 == 0) {
      EXPECT_EQ(state, "pose1");
      EXPECT_EQ(sounds, std::vector<std::string>{"A3_atk3"});
    } else {
      ASSERT_NE(state, "pose1");
      EXPECT_EQ(sounds, std::vector<std::string>{state == "attack" ? "A3_atk1" : "A3_atk2"});
    }
    EXPECT_EQ(State(), "idle");
    EXPECT_EQ(a3->indexState, 1);
  }
  // The dispatcher's attack call during an attack chooses nothing and does not count.
  FramesUntil([&] { return a3->InAttackState(); }, 600);
  std::string attack = State();
  int combo = a3->indexCombo;
  Sounds();
  enemy->GetComponent<game::ManagerStateEnemy>()->SetAnimAttack();
  Frames(1);
  EXPECT_EQ(a3->indexCombo, combo);
  EXPECT_EQ(State(), attack);
  EXPECT_TRUE(Sounds().empty());
}

TEST_F(EnemyA3Test, DiesByTheBlowOrByTheWeaponOfItsMark) {
  const struct {
    int type, weapon;  // weapon 0: no mark
    const char* state;
  } cases[] = {{1, 0, "die1"},      {2, 0, "die2"},     {3, 0, "die3"},    {2, 1, "die_punch"},
               {3, 2, "die_sword"}, {1, 3, "die_chuy"}, {2, 4, "die_gay"}, {1, 5, "die_hammer"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    SpawnA3(6);
    Frames(2);
    auto* dispatcher = enemy->GetComponent<game::ManagerStateEnemy>();
    dispatcher->isKetLieu = c.weapon != 0;
    player->indexTypeWeapon = c.weapon;
    Sounds();
    heath->heathCurent = 1;
    heath->SetHeathEnemy(c.type, false, 0, 0, false);
    EXPECT_TRUE(Sounds().empty());  // no death sound
    Frames(2);
    EXPECT_EQ(State(), c.state);
    EXPECT_FALSE(dispatcher->isKetLieu);
    FramesUntil([&] { return !enemy->activeSelf(); }, 200);
  }
}

TEST_F(EnemyA3Test, ASecondLifeGoesOnWithTheComboCountAndStartsAfreshOtherwise) {
  SpawnA3(1.5f, 3);
  NextAttack();
  NextAttack();
  EXPECT_EQ(a3->indexCombo, 2);
  heath->SetHeathEnemy(1, false, 0, 0, false);  // a stagger
  heath->SetHeathEnemy(1, false, 0, 0, false);  // counted during it
  EXPECT_EQ(a3->countAttack, 2);
  heath->heathCurent = 1;
  FramesUntil([&] { return !a3->isHit; });
  heath->SetHeathEnemy(1, false, 0, 0, false);
  GameObject* first = enemy;
  FramesUntil([&] { return !enemy->activeSelf(); }, 200);

  SpawnA3(1.5f, 3);
  ASSERT_EQ(enemy, first);
  EXPECT_EQ(a3->indexState, 1);
  EXPECT_EQ(a3->countAttack, 0);
  EXPECT_FALSE(a3->isAttacking);
  EXPECT_FALSE(a3->isDie);
  EXPECT_FLOAT_EQ(heath->heathCurent, 400);
  EXPECT_TRUE(a3->obj_Shadow->activeSelf());
  Frames(1);
  EXPECT_EQ(State(), "idle");
  // The pooled object's third and fourth attacks: the fourth is the combo.
  EXPECT_NE(NextAttack().first, "pose1");
  EXPECT_EQ(NextAttack().first, "pose1");
}

}  // namespace
}  // namespace enemytest
