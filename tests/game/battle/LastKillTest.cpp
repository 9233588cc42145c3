// The kill's bookkeeping in the damage intake, in a real battle: the wave director decides whether a
// death is the level's last (the last kill's knock-back), and the kill counts and saves the daily
// mission before the enemy's own death runs.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "engine/storage/Prefs.h"
#include "game/enemies/common/EnemyScript.h"
#include "game/enemies/common/HeathEnemy.h"

namespace battletest {
namespace {

/// An enemy script that writes down what the dispatcher forwards and, on its death, frees its slot
/// and counts down the level's enemies as the shared death does.
class RecordingScript : public game::EnemyScript {
 public:
  std::vector<std::string> calls;
  std::function<void(const std::string&)> onCall;
  using EnemyScript::Die;
  void SetMoveHit(float timeDelay) override { Note("SetMoveHit " + std::to_string(timeDelay).substr(0, 3)); }
  void HitAttack(int type) override { Note("HitAttack " + std::to_string(type)); }
  void Die(int type) override {
    Note("Die " + std::to_string(type));
    game::ManagerWave::Instance->controlAmountEne += 1;
    game::ManagerWave::Instance->amount_Enemy -= 1;
  }
  std::vector<std::string> Take() { return std::exchange(calls, {}); }

 private:
  void Note(std::string call) {
    calls.push_back(call);
    if (onCall) onCall(call);
  }
};

class LastKillTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    extraTemplates = [](engine::World& w) {
      w.RegisterTemplate(content::PoolTemplate("EnemyA1"), [](engine::GameObject& root) {
        root.tag = "EnemyA1";
        root.AddComponent<TestEnemy>();
        auto* state = root.AddComponent<game::ManagerStateEnemy>();
        state->indexMap = 1;
        state->typeEnemy = 1;
        state->enemy = root.AddComponent<RecordingScript>();
        auto* heath = root.AddComponent<game::HeathEnemy>();
        heath->managerStateEnemy = state;
      });
    };
    engine::Prefs::Global().SetInt("LevelHero", 0);
  }
  /// Starts a one-area level of `enemies` EnemyA1s, one alive at a time, and waits for the first.
  void StartLevel(int enemies) {
    data.DLevel_Easy = {MakeLevel({{{{1, enemies}}}}, 1)};
    data.dPlayer.LevelPlayer[0].dame = 40;
    Start(1, 1);
    Run(30, [&] {
      if (Alive().empty()) LeadCamera();
    });
    ASSERT_EQ(Alive().size(), 1u);
  }
  game::HeathEnemy& Heath() { return *Alive()[0]->GetComponent<game::HeathEnemy>(); }
  RecordingScript& Script() { return *Alive()[0]->GetComponent<RecordingScript>(); }
};

TEST_F(LastKillTest, TheLevelsLastKillKnocksBackCountsAndSavesBeforeTheDeath) {
  auto& store = engine::Prefs::Global();
  store.SetInt("M_SL4", 4);
  store.SetInt("LevelVuKhiHero", 2);
  StartLevel(1);
  game::HeathEnemy& heath = Heath();
  RecordingScript& script = Script();
  int missionAtDeath = -1;
  bool savedAtDeath = false;
  script.onCall = [&](const std::string& call) {
    if (call.rfind("Die", 0) != 0) return;
    missionAtDeath = store.GetInt("M_SL4");
    savedAtDeath = store.dirty();
  };
  store.SaveNow();
  int killsBefore = canvas().count_Die_Enemy;
  heath.SetHeathDesign(20);
  heath.SetHeathEnemy(2, false, 0, 0, false);
  EXPECT_EQ(script.Take(), (std::vector<std::string>{"SetMoveHit 0.6", "Die 2"}));
  EXPECT_EQ(missionAtDeath, 5) << "counted before the death";
  EXPECT_TRUE(savedAtDeath) << "and saved";
  EXPECT_TRUE(heath.isOne);
  EXPECT_EQ(canvas().level2_10Enemy, 1);
  EXPECT_EQ(canvas().count_Die_Enemy, killsBefore + 1);
  // A second killing blow finds the enemy dead.
  heath.SetHeathEnemy(1, false, 0, 0, false);
  EXPECT_TRUE(script.Take().empty());
  EXPECT_EQ(store.GetInt("M_SL4"), 5);
}

TEST_F(LastKillTest, AKillWithEnemiesLeftToSendGetsNoKnockBack) {
  engine::Prefs::Global().SetInt("LevelVuKhiHero", 1);
  StartLevel(2);
  game::HeathEnemy& heath = Heath();
  heath.SetHeathDesign(20);
  heath.SetHeathEnemy(1, false, 0, 0, false);
  EXPECT_EQ(Script().Take(), std::vector<std::string>{"Die 1"});
  EXPECT_EQ(canvas().level2_10Enemy, 0);
}

}  // namespace
}  // namespace battletest
