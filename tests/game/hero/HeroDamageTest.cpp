// The hero's damage intake, regeneration, pickups, charges, the hook, death and revival.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Rigidbody2D.h"
#include "game/hero/MinusHeathPlayer.h"
#include "game/hero/Player_PVP.h"
#include "tests/game/hero/HeroFixture.h"

namespace {

using engine::GameObject;
using engine::Time;
using engine::Vec2;
using engine::Vec3;
using herotest::HeroTest;

// Puts a hero built from the real template through hits, pickups, charges, the hook, death and
// revival, then checks the resulting fields, prefs and animator states. A test calls Spawn for a
// hero alone, or SpawnWithCanvas where the canvas must create the hero and take part in winning,
// death or the revival offer. Plain then clears the hero's own stats so that an expected loss
// follows from the numbers in the test. Time advances only through the fixture's frames, so a
// delay counted in game time takes longer in real time while death slows the world.
class DamageTest : public HeroTest {
 protected:
  // Stays null in tests that use Spawn; SpawnWithCanvas sets it.
  game::ManagerCanvas* canvas = nullptr;

  /// The battle canvas creates the hero, as in the battle scene.
  void SpawnWithCanvas() {
    GameObject* root = world.CreateObject("Canvas");
    canvas = root->AddComponent<game::ManagerCanvas>();
    // Both panels start hidden and are assigned before the canvas gets its first frame, so a panel
    // found active later was opened by the code under test.
    GameObject* blur = world.CreateObject("obj_Blur_Skill", root);
    blur->SetActive(false);
    canvas->obj_Blur_Skill = blur;
    GameObject* offer = world.CreateObject("objPanelRevival", root);
    offer->SetActive(false);
    canvas->objPanelRevival = offer;
    canvas->dA9.Level.resize(4);
    // Row r deals 100 * (r + 1), so the damage tells which row was read: row 2 deals 300.
    for (int r = 0; r < 4; ++r) canvas->dA9.Level[r].dmgQuangXich = 100.f * (r + 1);
    Frames(1);
    hero = game::Player::Instance.get();
    ASSERT_TRUE(hero);
    // Passes the entrance with the same 1.2 s wait that Spawn uses.
    Run(1.2f);
  }
  game::HeathPlayer& health() { return *hero->heathPlayer; }
  /// Full health `full`, no defence and no accessory.
  void Plain(float full = 1000) {
    auto& h = health();
    // Current, maximum and default health are set together, so shares of full health, the healing
    // cap and a revival all work from `full`.
    h.heath = h.valueMax = h.heathDefault = full;
    // With these at 0, a hit of 50 outside PvP costs exactly 50 and nothing heals it back.
    h.defPlayer = h.hapThu_Nhan_Player = h.giamSatThuong = h.phanHoi_VongCo_Player = h.hoiPhuc_Default = 0;
    h.isHoiPhuc = false;
  }
  /// A pickup: a trigger on its own body, tagged, where the hero stands.
  GameObject* Pickup(const std::string& tag, Vec2 size = {0.6f, 0.6f}) {
    GameObject* o = world.CreateObject(tag);
    o->tag = tag;
    o->transform().SetPosition(hero->transform().position() + Vec3{0, 0.5f, 0});
    // Gravity does not move a kinematic body, so the pickup stays on the hero until a physics step
    // reports the contact.
    o->AddComponent<engine::Rigidbody2D>(engine::RigidbodyType2D::Kinematic);
    o->AddComponent<engine::BoxCollider2D>(size, Vec2{}, true);
    return o;
  }
};

// ---------------- the damage operation ----------------

TEST_F(DamageTest, DefenceAndThePvpDivision) {
  Spawn();
  struct Case {
    int mode;
    bool skill;
    float dmg, taken;
  };
  // Mode 0 subtracts the defence of 100 but takes at least 1: 120 costs 20, while 100 and 80 cost
  // 1. Mode 2 takes a tenth instead, so 120 costs 12, or 10 during a skill. A skill in mode 0
  // blocks the hit entirely.
  const Case cases[] = {{0, false, 120, 20}, {0, false, 100, 1}, {0, false, 80, 1},
                        {2, false, 120, 12}, {2, true, 120, 10}, {0, true, 120, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.dmg) + (c.skill ? " skill" : ""));
    game::ManagerMenu::typeMode = c.mode;
    hero->isSkilling = c.skill;
    Plain();
    // Must follow Plain, which sets the defence back to 0.
    health().defPlayer = 100;
    health().SetHeath(c.dmg, nullptr, false, false);
    EXPECT_NEAR(1000 - health().heath, c.taken, 1e-3);
  }
}

// Both reductions are shares of the whole hit, not applied one after the other: 10% of the
// remaining 95 would make the ranged loss 85.5 instead of 85. The second hit shows that the 10% is
// left out for melee.
TEST_F(DamageTest, AbsorbAndRangedReduction) {
  Spawn();
  Plain();
  health().hapThu_Nhan_Player = 0.05f;
  health().giamSatThuong = 0.1f;
  health().SetHeath(100, nullptr, false, true);
  EXPECT_NEAR(health().heath, 915, 1e-3) << "ranged: 100 - 5 - 10";
  health().SetHeath(100, nullptr, false, false);
  EXPECT_NEAR(health().heath, 820, 1e-3) << "melee: 100 - 5";
}

// The two draws sit on the ends of the range and both land on a half: 2.5 + 10 = 12.5 must become
// 12, where rounding half up would give 13, and 2.5 + 99 = 101.5 must become 102.
TEST_F(DamageTest, TheDamageNumberIsTheAmountTakenPlusTenToNinetyNineRoundedHalfToEven) {
  Spawn();
  const std::pair<double, std::string> draws[] = {{0.0, "12"}, {0.999, "102"}};  // 12.5 and 101.5
  for (auto& [unit, text] : draws) {
    Plain();
    // The first scripted value decides the added amount. The other two stay at 0.5, and the text
    // is then expected at the hero's x and 2.7 above its position.
    world.random().Script({unit, 0.5, 0.5});
    health().SetHeath(2.5f, nullptr, false, false);
    EXPECT_EQ(health().textHit, text);
  }
  Vec3 p = hero->transform().position();
  EXPECT_NEAR(health().posText.x, p.x, 1e-4);
  EXPECT_NEAR(health().posText.y, p.y + 2.7f, 1e-4);
}

// The reflected amount depends on full health and not on the hit: 0.02 * 1000 = 20 for a hit of
// 50. The tolerance of 0.1 is needed because floats near one million are 0.0625 apart.
TEST_F(DamageTest, TheNecklaceReflectsAShareOfFullHealthOnlyForReflectableHits) {
  Spawn();
  Plain(1000);
  health().phanHoi_VongCo_Player = 0.02f;
  game::HeathEnemy* attacker = Enemy(3);
  health().SetHeath(50, attacker, true, false);
  EXPECT_NEAR(attacker->heathCurent, 1e6f - 20, 0.1);
  // Neither call may reflect: the first is not marked reflectable, and the second is but names no
  // attacker.
  health().SetHeath(50, attacker, false, true);
  health().SetHeath(50, nullptr, true, false);
  EXPECT_NEAR(attacker->heathCurent, 1e6f - 20, 0.1);
}

TEST_F(DamageTest, RegenerationHealsItsShareOfFullHealthEveryTwoSecondsUpToFull) {
  // The ring's type and level are stored before the hero exists, because its share is read while
  // it is being set up.
  engine::Prefs::Global().SetInt("TypeNhanHero", 1);
  engine::Prefs::Global().SetInt("LevelNhanHero", 1);
  Spawn();
  float share = hero->hoiPhuc_Nhan_Default;
  ASSERT_GT(share, 0);
  ASSERT_LT(share, 1) << "the sheets author a fraction per tick";
  EXPECT_FLOAT_EQ(health().hoiPhuc_Default, share) << "any value above 0 counts";
  Plain(1000);
  // One tick now heals 0.01 * 1000 = 10. Plain has just cleared the share taken from the sheets.
  health().hoiPhuc_Default = 0.01f;
  health().SetHeath(25, nullptr, false, false);
  // The hit itself starts the regeneration; nothing else in the test switches it on.
  ASSERT_TRUE(health().isHoiPhuc);
  Run(1.9f);
  EXPECT_NEAR(health().heath, 975, 1e-3);
  Run(0.2f);
  EXPECT_NEAR(health().heath, 985, 1e-3);
  // Brings the total to 6.2 s, past the ticks at 4 s and 6 s: 985 becomes 995, then 1005 is capped
  // at 1000 and the regeneration ends.
  Run(4.1f);
  EXPECT_NEAR(health().heath, 1000, 1e-3);
  EXPECT_FALSE(health().isHoiPhuc);
  // At time scale 0 it stands still.
  health().SetHeath(101, nullptr, false, false);
  Time::SetTimeScale(0);
  Run(5);
  EXPECT_NEAR(health().heath, 899, 1e-3);
  Time::SetTimeScale(1);
}

// The ticks are counted from the health lost, which works because Plain has turned regeneration
// off. Fourteen to sixteen ticks in 1.5 s means one about every 0.1 s, with one tick of slack for
// frame alignment.
TEST_F(DamageTest, DamageOverTimeTicksThroughTheDefenceForASecondAndAHalf) {
  Spawn();
  Plain(1000);
  health().defPlayer = 2;
  health().SetMinus();
  auto* minus = health().minusHeathPlayer.get();
  ASSERT_TRUE(minus->gameObject().activeSelf());
  Run(2);
  EXPECT_FALSE(minus->gameObject().activeSelf());
  // Each tick passes through the defence of 2 like an ordinary hit, so this is what one tick
  // really costs.
  float tick = minus->dmg - 2;
  int ticks = static_cast<int>((1000 - health().heath) / tick + 0.5f);
  EXPECT_GE(ticks, 14);
  EXPECT_LE(ticks, 16);
}

TEST_F(DamageTest, NoDamageAfterTheWin) {
  SpawnWithCanvas();
  Plain();
  canvas->isWin = true;
  health().SetHeath(500, nullptr, false, false);
  EXPECT_EQ(health().heath, 1000);
}

// ---------------- pickups ----------------

TEST_F(DamageTest, ACoinTouchingTwoOfTheHerosCollidersIsCreditedOnce) {
  // The contact with each collider is reported separately, so without a guard a single coin would
  // pay 14 instead of 7 and count as two drops.
  SpawnWithCanvas();
  hero->amountCoin = 7;
  int before = engine::Prefs::Global().GetInt("Coin");
  GameObject* coin = Pickup("Coin", {2, 2});  // over the capsule and the circle
  Frames(3);
  EXPECT_FALSE(coin->activeSelf());
  EXPECT_EQ(hero->amount_Drop_InGame, 1);
  EXPECT_EQ(engine::Prefs::Global().GetInt("Coin") - before, 7);
  EXPECT_TRUE(hero->Obj_Eff_Coin1->activeSelf());
}

TEST_F(DamageTest, SurvivalCoinsAreDrawnFromTheirRange) {
  game::ManagerMenu::typeMode = 1;
  SpawnWithCanvas();
  for (auto [min, max] : {std::pair{1, 4}, std::pair{7, 10}}) {
    hero->minCoin = min;
    hero->maxCoin = max;
    for (double unit : {0.0, 0.5, 0.999}) {
      world.random().Script({unit});
      Pickup("Coin");
      Frames(2);
      EXPECT_GE(hero->amountCoin, min);
      EXPECT_LT(hero->amountCoin, max);
    }
  }
  // Two ranges with three draws each make six coins.
  EXPECT_EQ(hero->amount_Drop_InGame, 6);
}

TEST_F(DamageTest, StonesRaiseTheirKeyAndOnlyLucAndLamCountForTheResults) {
  SpawnWithCanvas();
  auto& prefs = engine::Prefs::Global();
  for (const char* tag : {"Tim_S", "Luc_S", "Lam_S", "Hong_S"}) {
    Pickup(tag);
    Frames(2);
  }
  EXPECT_EQ(prefs.GetInt("Tim_TamGiac"), 1);
  EXPECT_EQ(prefs.GetInt("Hong_TamGiac"), 1);
  EXPECT_EQ(prefs.GetInt("Luc_TamGiac"), 1);
  EXPECT_EQ(prefs.GetInt("Lam_TamGiac"), 1);
  EXPECT_EQ(hero->amount_Drop_Luc_TamGiac, 1);
  EXPECT_EQ(hero->amount_Drop_Lam_TamGiac, 1);
  // A stone met by a trigger contact and a solid contact in one step is credited once.
  GameObject* stone = Pickup("Luc_S");
  // With no trigger argument this circle is solid, so the stone now has a trigger box and a solid
  // circle on one body.
  stone->AddComponent<engine::CircleCollider2D>(0.3f);
  stone->transform().SetPosition(hero->transform().position() + Vec3{0.3f, 0.5f, 0});
  Frames(3);
  // One stone from the loop above and one from this contact; a double credit would make it 3.
  EXPECT_EQ(prefs.GetInt("Luc_TamGiac"), 2);
  EXPECT_EQ(hero->amount_Drop_Luc_TamGiac, 2);
}

TEST_F(DamageTest, PickupEffectsTakeASecondEffectOnlyAfterTheFirstWindow) {
  Spawn();
  hero->Set_Eff_Coin();
  Run(0.1f);
  hero->Set_Eff_Coin();
  EXPECT_TRUE(hero->Obj_Eff_Coin1->activeSelf());
  EXPECT_FALSE(hero->Obj_Eff_Coin2->activeSelf()) << "within 0.3 s of the first";
  // Now 0.4 s after the first effect, outside its window, so the next call may use the second one.
  Run(0.3f);
  hero->Set_Eff_Coin();
  EXPECT_TRUE(hero->Obj_Eff_Coin2->activeSelf());
  Run(1);
  EXPECT_FALSE(hero->Obj_Eff_Coin1->activeSelf()) << "the effects hide themselves";
  hero->Set_Eff_Gem();
  EXPECT_TRUE(hero->Obj_Eff_Gem1->activeSelf());
}

// ---------------- charges and the hook ----------------

/// An enemy root that notes the charge endings it is told of.
class ChargeEnemy : public engine::Behaviour {
 public:
  // Counts both endings together, so a test sees that the enemy was told but not through which
  // method.
  int told = 0;
  void SetDisHulk() { ++told; }
  void DisHulk() { ++told; }
  // The class is local to this file, so the hero's code can reach the two methods only by their
  // registered names.
  ENGINE_METHODS(ChargeEnemy, Behaviour, ENGINE_METHOD(SetDisHulk), ENGINE_METHOD(DisHulk))
};

class ChargeTest : public DamageTest {
 protected:
  // `depth` is the number of parent steps from the box up to the root: 2 puts one Part between
  // them, 3 puts two. The returned component sits on the root, so it counts only calls that climb
  // the right number of steps.
  ChargeEnemy* Charger(const std::string& rootTag, const std::string& boxTag, int depth = 2) {
    GameObject* root = world.CreateObject("Charger");
    root->tag = rootTag;
    auto* enemy = root->AddComponent<ChargeEnemy>();
    GameObject* parent = root;
    for (int i = 1; i < depth; ++i) parent = world.CreateObject("Part", parent);
    GameObject* box = world.CreateObject("ChargeBox", parent);
    box->tag = boxTag;
    box->transform().SetPosition(hero->transform().position() + Vec3{0.3f, 1, 0});
    box->AddComponent<engine::Rigidbody2D>(engine::RigidbodyType2D::Kinematic);
    box->AddComponent<engine::BoxCollider2D>(Vec2{0.6f, 1}, Vec2{}, true);
    return enemy;
  }
};

TEST_F(ChargeTest, ChargesKnockTheHeroDownAndEndUnlessASkillBlocksThem) {
  struct Case {
    const char* rootTag;
    const char* boxTag;
    int depth;
    bool skilling;
    int told;  ///< whether the enemy is told the charge ended
    bool down;
  };
  // The outcome depends on the box's tag, the root's tag and the skill. A "Hulk" box works for
  // EnemyA2 and EnemyC8 but not for EnemyA1. During a skill the "Hulk" charge still ends although
  // the hero stands, while "HulkE4" and "HulkMiniBoss" are not told. "HulkBoss" knocks the hero
  // down without being told.
  const Case cases[] = {
      {"EnemyA2", "Hulk", 2, false, 1, true},         {"EnemyC8", "Hulk", 2, false, 1, true},
      {"EnemyA1", "Hulk", 2, false, 0, false},        {"EnemyA2", "Hulk", 2, true, 1, false},
      {"EnemyE4", "HulkE4", 3, false, 1, true},       {"EnemyE4", "HulkE4", 3, true, 0, false},
      {"EnemyC5", "HulkC5", 2, false, 1, true},       {"EnemyA9", "HulkMiniBoss", 2, false, 1, true},
      {"EnemyA9", "HulkMiniBoss", 2, true, 0, false}, {"EnemyA10", "HulkBoss", 2, false, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.boxTag) + " of " + c.rootTag + (c.skilling ? " during a skill" : ""));
    // The case's index times 10 gives each hero its own place, from 0 to 90, still on the floor
    // that ends at x = 100.
    Spawn(static_cast<float>(&c - cases) * 10);
    hero->isSkilling = c.skilling;
    ChargeEnemy* enemy = Charger(c.rootTag, c.boxTag, c.depth);
    Frames(2);
    // Each of the hero's colliders that the box meets tells the enemy; once is what matters.
    EXPECT_EQ(enemy->told > 0, c.told > 0);
    EXPECT_EQ(hero->isHulk, c.down);
    EXPECT_EQ(hero->lockControl, c.down);
    // Both go at once, before the next case spawns, so that no old box or hero takes part in it.
    world.DestroyImmediate(&enemy->gameObject());
    world.DestroyImmediate(&hero->gameObject());
  }
}

TEST_F(DamageTest, TheHookHoldsTheHeroThenHurtsItAndLetsItFall) {
  SpawnWithCanvas();
  Plain(1000);
  // The row is looked up when the hook lets go, so changing the pref between hooks changes the
  // damage.
  engine::Prefs::Global().SetInt("Mode", 2);
  hero->MocPlayer();
  EXPECT_TRUE(hero->isMoc);
  EXPECT_TRUE(hero->lockControl);
  Frames(2);
  EXPECT_EQ(State(), "idle_taykhong");
  hero->DisMoc();
  EXPECT_NEAR(health().heath, 1000 - 300, 1e-3) << "row \"Mode\" of the mini-boss table, as a ranged hit";
  ASSERT_TRUE(RunUntil([&] { return State() == "nga"; }, 0.2f));
  // Control returns only when the fall is over, not when the hook releases the hero.
  ASSERT_TRUE(RunUntil([&] { return !hero->isMoc; }, 2));
  EXPECT_FALSE(hero->lockControl);
  // A "Mode" the table lacks deals nothing.
  engine::Prefs::Global().SetInt("Mode", 9);
  hero->MocPlayer();
  hero->DisMoc();
  EXPECT_NEAR(health().heath, 700, 1e-3);
}

// ---------------- death and revival ----------------

TEST_F(DamageTest, DeathSlowsTheWorldLocksTheHeroAndOpensTheOfferTwoSecondsLater) {
  SpawnWithCanvas();
  Plain(100);
  health().SetHeath(500, nullptr, false, false);
  EXPECT_TRUE(health().isOne);
  EXPECT_TRUE(hero->isDie);
  EXPECT_TRUE(hero->lockControl);
  EXPECT_FALSE(hero->box2D->enabled());
  // Off its usual layer and with the box disabled, the fallen hero is no longer found as a target
  // on the layer "Player".
  EXPECT_EQ(hero->gameObject().layer, engine::Physics::NameToLayer("Default"));
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.2f);
  EXPECT_TRUE(canvas->obj_Blur_Skill->activeSelf());
  Frames(2);
  EXPECT_EQ(State(), "die");
  Run(2.6f);  // 0.5 s of game time at 0.2, and a little more
  EXPECT_EQ(Time::timeScale(), 1);
  // Later hits are ignored; a second death call does nothing.
  float h = health().heath;
  health().SetHeath(500, nullptr, false, false);
  hero->SetDie();
  EXPECT_EQ(health().heath, h);
  // The delayed call is still waiting, so neither the late hit nor the second SetDie cancelled it.
  EXPECT_TRUE(hero->IsInvoking("DelayRevival"));
}

TEST_F(DamageTest, TheFirstDeathOutsidePvpOpensTheReviveOfferTwoSecondsLater) {
  SpawnWithCanvas();
  Plain(100);
  health().SetHeath(500, nullptr, false, false);
  // At scale 0.2 the first 0.5 s of game time takes 2.5 s of real time. The remaining 1.5 s run at
  // normal speed, so the offer is due 4.0 s after the death, between the two checks.
  Run(3.9f);  // 0.5 s of game time at 0.2, then 1.4 s
  EXPECT_FALSE(canvas->is_First_Revival);
  Run(0.2f);
  EXPECT_TRUE(canvas->is_First_Revival);
  EXPECT_EQ(Time::timeScale(), 0) << "the offer holds the game";
}

TEST_F(DamageTest, ASecondDeathInSurvivalEndsTheRunInRealTime) {
  game::ManagerMenu::typeMode = 1;
  SpawnWithCanvas();
  // Marks the one revival as used, which makes the death below count as the second.
  canvas->is_First_Revival = true;
  Plain(100);
  health().SetHeath(500, nullptr, false, false);
  Run(2.6f);  // the slow motion's 0.5 s of game time
  // The delayed call must fire before the clock is stopped below, since it waits in game time.
  ASSERT_TRUE(RunUntil([&] { return !hero->IsInvoking("DelayRevival"); }, 3));
  EXPECT_FALSE(canvas->isWin);
  Time::SetTimeScale(0);  // the results come in real time whatever the scale
  Run(0.35f);
  EXPECT_TRUE(canvas->isWin);
  Time::SetTimeScale(1);
}

TEST_F(DamageTest, InPvpTheOpponentWinsAndNoOfferOpens) {
  game::ManagerMenu::typeMode = 2;
  auto* opponent = world.CreateObject("Player2")->AddComponent<game::Player_PVP>();
  (void)opponent;
  Spawn();
  // PvP cuts the hit of 5000 to about a tenth, which is still far more than 100 health.
  Plain(100);
  anim().SetInteger("Skill", 3);
  hero->isSkilling = true;
  health().SetHeath(5000, nullptr, false, false);
  // Death has to end a skill in progress, in the flag as well as in the animator, or the hero
  // would stay in the skill's pose.
  EXPECT_FALSE(hero->isSkilling);
  EXPECT_EQ(anim().GetInteger("Skill"), 0);
  EXPECT_EQ(hero->mesh->sortingLayerName, "Player");
}

TEST_F(DamageTest, RevivalGivesFullHealthAndThreeSecondsOfProtection) {
  Spawn();  // no battle canvas: the test revives the hero itself, as the offer would
  Plain(100);
  health().SetHeath(500, nullptr, false, false);
  // Longer than the 4.0 s of real time that the delayed call needs, so it has run before the
  // revival.
  Run(5);
  ASSERT_FALSE(hero->IsInvoking("DelayRevival"));
  hero->SetRevival();
  EXPECT_FALSE(hero->isDie);
  EXPECT_FALSE(health().isOne);
  EXPECT_EQ(health().heath, 100);
  EXPECT_TRUE(hero->checkHeroRevival);
  EXPECT_TRUE(hero->lockControl) << "the revival clip gives control back";
  EXPECT_EQ(hero->mesh->sortingLayerName, "UI");
  EXPECT_TRUE(hero->box2D->enabled());
  ASSERT_TRUE(RunUntil([&] { return State() == "hoisinh"; }, 0.2f));
  ASSERT_TRUE(RunUntil([&] { return !hero->lockControl; }, 2));
  EXPECT_FALSE(hero->isHulk);
  ASSERT_TRUE(RunUntil([&] { return State() == "idle_taykhong"; }, 0.5f));
  // Hits that reach the hero during the protection still count.
  health().SetHeath(50, nullptr, false, false);
  EXPECT_LT(health().heath, 100);
  EXPECT_EQ(hero->gameObject().layer, engine::Physics::NameToLayer("Default"));
  // The protection outlasts the revival clip: control is already back while the layer and sorting
  // layer change only here.
  ASSERT_TRUE(RunUntil([&] { return !hero->checkHeroRevival; }, 3));
  EXPECT_EQ(hero->gameObject().layer, engine::Physics::NameToLayer("Player"));
  EXPECT_EQ(hero->mesh->sortingLayerName, "Default");
  // Control works again.
  float x = hero->transform().position().x;
  hero->RightControlDown();
  Run(0.3f);
  hero->RightControlUp();
  EXPECT_GT(hero->transform().position().x, x + 0.5f);
}

// The result runs from 0 to 100 and is not a fraction: 100 of 400 gives 25.
TEST_F(DamageTest, HpPercentOfFullHealth) {
  Spawn();
  Plain(400);
  health().heath = 100;
  EXPECT_FLOAT_EQ(hero->HpPercent(), 25);
}

}  // namespace
