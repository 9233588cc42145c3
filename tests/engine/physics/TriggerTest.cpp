// Trigger pairs from the overlap pass: body kinds, pair identity, stay counting, exits, who is
// told, and handlers that change the world while contacts are being delivered.
#include <optional>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using Kind = std::optional<RigidbodyType2D>;

const char* KindName(const Kind& k) {
  if (!k) return "no body";
  switch (*k) {
    case RigidbodyType2D::Dynamic:
      return "dynamic";
    case RigidbodyType2D::Kinematic:
      return "kinematic";
    case RigidbodyType2D::Static:
      return "static";
  }
  return "?";
}

TEST_F(PhysicsTest, TriggerPairsFormWhateverTheBodyKinds) {
  const Kind kinds[] = {std::nullopt, RigidbodyType2D::Static, RigidbodyType2D::Kinematic,
                        RigidbodyType2D::Dynamic};
  float x = 0;
  for (const Kind& ka : kinds)
    for (const Kind& kb : kinds)
      for (bool otherIsTrigger : {false, true}) {
        SCOPED_TRACE(std::string(KindName(ka)) + " trigger vs " + KindName(kb) +
                     (otherIsTrigger ? " trigger" : " solid"));
        x += 10;  // every case far from the others
        GameObject* a = Box("a", {x, 0}, true, ka ? &*ka : nullptr);
        GameObject* b = Box("b", {x + 0.5f, 0.5f}, otherIsTrigger, kb ? &*kb : nullptr);
        Listen(a, "A");
        Listen(b, "B");
        Steps(2);
        EXPECT_EQ(Take(), (std::vector<std::string>{"A enter b", "B enter a", "A stay b", "B stay a",
                                                    "A stay b", "B stay a"}));
        world.DestroyImmediate(a);
        world.DestroyImmediate(b);
        Take();
      }
}

TEST_F(PhysicsTest, CollidersOfOneBodyNeverPairAndSolidsMakeNoTriggerPair) {
  RigidbodyType2D kinematic = RigidbodyType2D::Kinematic;
  GameObject* body = Box("body", {0, 0}, true, &kinematic);
  GameObject* part = Make("part", {0.2f, 0}, body);
  part->AddComponent<CircleCollider2D>(0.5f);
  Listen(body, "body");
  Box("solid1", {5, 0}, false);
  Box("solid2", {5.3f, 0}, false);
  Listen(world.Find("solid1"), "s1");
  Steps(3);
  EXPECT_TRUE(log.empty());
}

TEST_F(PhysicsTest, SwitchingOffAndOnInOneFrameMakesANewEnter) {
  GameObject* hit = Box("hit", {0, 0}, true);
  GameObject* enemy = Box("enemy", {0.5f, 0}, false);
  Listen(hit, "H");
  Listen(enemy, "E");
  Steps();
  auto* box = hit->GetComponent<BoxCollider2D>();

  Take();
  box->SetEnabled(false);
  // The pair ends inside the call: both sides hear the exit at once.
  EXPECT_EQ(Take(), (std::vector<std::string>{"H exit enemy", "E exit hit"}));
  box->SetEnabled(true);
  EXPECT_TRUE(log.empty());
  Steps();
  EXPECT_EQ(Count("H enter enemy"), 1);
  EXPECT_EQ(Count("E enter hit"), 1);

  // Hiding and showing the object over the same collider does it too.
  Take();
  hit->SetActive(false);
  hit->SetActive(true);
  Steps();
  EXPECT_EQ(Count("E exit hit"), 1);
  EXPECT_EQ(Count("E enter hit"), 1);

  // Off and on with no step between them, three times: three enters.
  Take();
  for (int i = 0; i < 3; ++i) {
    box->SetEnabled(false);
    box->SetEnabled(true);
    Steps();
  }
  EXPECT_EQ(Count("E enter hit"), 3);
}

TEST_F(PhysicsTest, StayComesOncePerStepAndNeverAtTimeScaleZero) {
  GameObject* pool = Box("pool", {0, 0}, true);
  Box("hero", {0.3f, 0}, false);
  Listen(pool, "P");
  auto staysOverOneSecond = [&](float scale) {
    Time::SetTimeScale(scale);
    Take();
    for (int frame = 0; frame < 60; ++frame) world.Tick(1.f / 60);
    return Count("P stay hero");
  };
  int normal = staysOverOneSecond(1);
  EXPECT_EQ(normal, 50);
  EXPECT_EQ(staysOverOneSecond(0), 0);
  EXPECT_EQ(staysOverOneSecond(0.2f), normal / 5);
  Time::SetTimeScale(1);
  Time::Hold("pause");
  EXPECT_EQ(staysOverOneSecond(1), 0);
  Time::Release("pause");
}

TEST_F(PhysicsTest, PairsEndWithAnExitHoweverTheyEnd) {
  struct Case {
    const char* name;
    std::function<void(GameObject* leaver, World& w)> end;
    bool atOnce;       // the exit comes inside the call, not at the next step
    bool leaverHears;  // the leaving side's object is still shown to hear it
    int staysBefore;   // stays heard between the call and the exit
  };
  const Case cases[] = {
      {"collider switched off", [](GameObject* o, World&) { o->GetComponent<Collider>()->SetEnabled(false); },
       true, true, 0},
      {"object hidden", [](GameObject* o, World&) { o->SetActive(false); }, true, false, 0},
      {"parent hidden", [](GameObject* o, World&) { o->parent()->SetActive(false); }, true, false, 0},
      {"destroyed at the end of the frame", [](GameObject* o, World& w) { w.Destroy(o); }, false, false, 1},
      {"destroyed at once", [](GameObject* o, World& w) { w.DestroyImmediate(o); }, true, false, 0},
      {"moved apart",
       [](GameObject* o, World&) {
         o->transform().SetPosition({50, 0});
       },
       false, true, 0},
      {"its body switched off",
       [](GameObject* o, World&) { o->parent()->GetComponent<Rigidbody2D>()->SetEnabled(false); }, false,
       true, 0},
  };
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    x += 100;
    RigidbodyType2D kinematic = RigidbodyType2D::Kinematic;
    GameObject* holder = Make("holder", {x, 0});
    holder->AddComponent<Rigidbody2D>(kinematic);
    GameObject* leaver = Make("leaver", {x, 0}, holder);
    leaver->AddComponent<BoxCollider2D>(Vec2{1, 1}, Vec2{}, true);
    Listen(leaver, "L");
    GameObject* stayer = Box("stayer", {x + 0.5f, 0}, false);
    Listen(stayer, "S");
    Steps();
    Take();
    c.end(leaver, world);
    if (c.atOnce) {
      EXPECT_EQ(Count("S exit leaver"), 1);
    }
    Steps(2);
    EXPECT_EQ(Count("S exit leaver"), 1);
    EXPECT_EQ(Count("L exit stayer"), c.leaverHears ? 1 : 0);
    EXPECT_EQ(Count("S stay leaver"), c.staysBefore);
    world.DestroyImmediate(holder);
    world.DestroyImmediate(stayer);
  }
}

TEST_F(PhysicsTest, ContactsReachTheColliderObjectAndTheBodyObjectOnly) {
  // hero (body) > weapon (hit box without a body of its own), and hero > shield (a body of its own).
  GameObject* root = Make("root", {0, 0});
  GameObject* hero = Make("hero", {0, 0}, root);
  hero->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
  GameObject* weapon = Make("weapon", {3, 0}, hero);
  weapon->AddComponent<BoxCollider2D>(Vec2{1, 1}, Vec2{}, true);
  GameObject* shield = Make("shield", {-3, 0}, hero);
  shield->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
  shield->AddComponent<BoxCollider2D>(Vec2{1, 1}, Vec2{}, true);
  Listen(root, "root");
  Listen(hero, "hero");
  Listen(weapon, "weapon");
  Listen(shield, "shield");
  // A plain collider under a plain parent: only its own object hears.
  GameObject* stand = Make("stand", {10, 0});
  GameObject* plate = Make("plate", {10, 0}, stand);
  plate->AddComponent<BoxCollider2D>(Vec2{1, 1}, Vec2{}, true);
  Listen(stand, "stand");
  Listen(plate, "plate");

  Box("enemy", {3.2f, 0}, false);
  Box("stone", {-3.2f, 0}, false);
  Box("coin", {10.2f, 0}, false);
  Steps();
  auto entered = [&](const std::string& id) {
    std::vector<std::string> out;
    for (auto& e : log)
      if (e.rfind(id + " enter ", 0) == 0) out.push_back(e.substr(id.size() + 7));
    return out;
  };
  EXPECT_EQ(entered("weapon"), std::vector<std::string>{"enemy"});
  EXPECT_EQ(entered("hero"), std::vector<std::string>{"enemy"});  // not the shield's stone
  EXPECT_EQ(entered("shield"), std::vector<std::string>{"stone"});
  EXPECT_EQ(entered("plate"), std::vector<std::string>{"coin"});
  EXPECT_TRUE(entered("root").empty());
  EXPECT_TRUE(entered("stand").empty());

  // Disabled components hear nothing.
  Take();
  hero->GetComponent<Recorder>()->SetEnabled(false);
  weapon->GetComponent<Collider>()->SetEnabled(false);
  weapon->GetComponent<Collider>()->SetEnabled(true);
  Steps();
  EXPECT_EQ(Count("weapon enter enemy"), 1);
  EXPECT_EQ(Count("hero enter enemy"), 0);
}

TEST_F(PhysicsTest, HandlersMayDestroyHideAndCreateDuringDelivery) {
  GameObject* blade = Box("blade", {0, 0}, true, nullptr, {4, 4});
  GameObject* e1 = Box("e1", {0.5f, 0}, false);
  GameObject* e2 = Box("e2", {-0.5f, 0}, false);
  GameObject* e3 = Box("e3", {0, 0.5f}, false);
  GameObject* e4 = Box("e4", {0, -0.5f}, false);
  Listen(e2, "E2");
  Listen(e4, "E4");
  Recorder* rec = Listen(blade, "B");
  rec->onEnter = [&](Collider& other) {
    if (&other.gameObject() != e1) return;
    world.DestroyImmediate(e2);  // its pending enter is dropped: no exit for a pair never begun
    world.Destroy(e3);           // at the end of the frame: still delivered this step
    e4->SetActive(false);
    Box("spawned", {0, 0}, false);  // joins at the next step
  };
  Steps();
  // e3 goes at the end of that frame, which ends its pair there.
  EXPECT_EQ(Take(),
            (std::vector<std::string>{"B enter e1", "B enter e3", "B stay e1", "B stay e3", "B exit e3"}));
  Steps();
  EXPECT_EQ(Count("B enter spawned"), 1);
  EXPECT_EQ(Count("B stay e3"), 0);
  EXPECT_EQ(Count("B stay e1"), 1);

  // The trigger destroying itself from its own handler ends every delivery to it.
  Take();
  rec->onEnter = [&](Collider&) { world.DestroyImmediate(blade); };
  e4->SetActive(true);
  Steps();
  EXPECT_EQ(Count("B enter e4"), 1);
  EXPECT_EQ(Count("E4 enter blade"), 0);  // it never heard the enter, so no exit either
  EXPECT_EQ(Count("E4 exit blade"), 0);
  EXPECT_EQ(Count("B stay e1"), 0);
  EXPECT_EQ(world.Find("blade"), nullptr);
}

TEST_F(PhysicsTest, CollisionMatrixAndRunTimeLayerChangesApplyToTriggers) {
  int player = Physics::NameToLayer("Player"), enemy = Physics::NameToLayer("Enemy");
  GameObject* hero = Box("hero", {0, 0}, true);
  GameObject* foe = Box("foe", {0.5f, 0}, false);
  hero->layer = player;
  foe->layer = enemy;
  Listen(hero, "H");
  Physics::IgnoreLayerCollision(player, enemy);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(enemy, player));
  Steps();
  EXPECT_TRUE(log.empty());

  Physics::IgnoreLayerCollision(player, enemy, false);
  Steps();
  EXPECT_EQ(Count("H enter foe"), 1);

  // The hero moves to "Default", which still meets "Enemy": the pair goes on.
  Take();
  hero->layer = 0;
  Steps();
  EXPECT_EQ(Count("H stay foe"), 1);
  // A layer the matrix keeps apart ends the pair at the next step, and going back starts a new one.
  Physics::IgnoreLayerCollision(0, enemy);
  Steps();
  EXPECT_EQ(Count("H exit foe"), 1);
  hero->layer = player;
  Steps();
  EXPECT_EQ(Count("H enter foe"), 1);
}

}  // namespace
}  // namespace physics_test
