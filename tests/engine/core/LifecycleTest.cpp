// Object lifecycle: creation, enable, start, hide and show cascades, destruction and liveness.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"

using namespace engine;

namespace {

// Log writes here only while a test is running; SetUp and TearDown switch it on and off.
std::vector<std::string>* g_log = nullptr;

class Rec : public Behaviour {
 public:
  explicit Rec(std::string id = "") : id_(std::move(id)) {}
  void OnCreate() override { Log("create"); }
  void OnEnable() override { Log("enable"); }
  void OnStart() override { Log("start"); }
  void OnUpdate() override { Log("update"); }
  void OnFixedUpdate() override { Log("fixed"); }
  void OnLateUpdate() override { Log("late"); }
  void OnDisable() override { Log("disable"); }
  void OnDestroy() override { Log("destroy"); }
  // An empty id falls back to the object's name, so an entry reads like "a:create".
  void Log(const std::string& what) const {
    if (g_log) g_log->push_back((id_.empty() ? gameObject().name : id_) + ":" + what);
  }

 private:
  std::string id_;
};

// A persistent manager keeps the first copy; a later copy removes itself when created.
struct Keeper : Behaviour {
  // Shared by the whole program and not owned by any World, so a test using Keeper must reset it
  // first.
  static inline Ref<Keeper> Instance;
  void OnCreate() override {
    if (Instance) {
      // This destroys the component that is running, so the method returns straight away and
      // touches no member afterwards.
      world().DestroyImmediate(&gameObject());
      return;
    }
    Instance = this;
    world().DontDestroyOnLoad(&gameObject());
  }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_log = &log; }
  // The fixture's world is destroyed after TearDown, and its components still get their last calls
  // then. With the pointer null those calls log nothing.
  void TearDown() override { g_log = nullptr; }
  // Hands over the entries and empties the log, so each check sees just what happened since the
  // previous one.
  std::vector<std::string> Take() { return std::exchange(log, {}); }
  std::vector<std::string> log;
  World world;
};

TEST_F(LifecycleTest, SceneLoadCreatesAllThenEnablesShownThenStartsBeforeFirstUpdate) {
  world.RegisterScene("S", [](World& w) {
    auto* a = w.CreateObject("a");
    a->AddComponent<Rec>();
    auto* hidden = w.CreateObject("hidden", a);
    hidden->AddComponent<Rec>();
    // Hiding during the build stops the enable and start calls but not the create call, as the
    // expected list shows.
    hidden->SetActive(false);
    auto* b = w.CreateObject("b");
    b->AddComponent<Rec>();
  });
  world.LoadSceneNow("S");
  // Creation runs for the whole scene before the first enable, so an enable handler can count on
  // the other objects having been created.
  EXPECT_EQ(Take(), (std::vector<std::string>{"a:create", "hidden:create", "b:create", "a:enable", "b:enable"}));
  world.time().fixedDeltaTime = 1;  // no fixed step in this frame
  world.Tick(1.f / 60);
  // The frame goes phase by phase and not object by object: both starts, both updates, then both
  // late updates.
  EXPECT_EQ(Take(), (std::vector<std::string>{"a:start", "b:start", "a:update", "b:update", "a:late", "b:late"}));
  // The hidden object starts when first shown, before its first update; never again later.
  world.FindAny("hidden")->SetActive(true);
  world.Tick(1.f / 60);
  world.FindAny("hidden")->SetActive(false);
  world.FindAny("hidden")->SetActive(true);
  auto l = Take();
  // The log now covers showing, one frame, hiding and showing again. There are two enables in it
  // but a single start.
  EXPECT_EQ(std::count(l.begin(), l.end(), "hidden:start"), 1);
  EXPECT_EQ(l[0], "hidden:enable");
  EXPECT_EQ(l[1], "hidden:start");
}

TEST_F(LifecycleTest, InstantiateRunsCreateAndEnableInsideTheCall) {
  world.RegisterTemplate("Prefab/Thing", [](GameObject& root) {
    root.AddComponent<Rec>();
    root.transform().SetLocalPosition({3, 4});
    auto* child = root.world().CreateObject("child", &root);
    child->AddComponent<Rec>();
    auto* off = root.world().CreateObject("off", &root);
    // Hidden before its component is added, unlike in the scene test; the component is still
    // created and still not enabled.
    off->SetActive(false);
    off->AddComponent<Rec>();
  });
  GameObject* t = world.Instantiate("Prefab/Thing");
  // The object is named after the last part of the template path.
  EXPECT_EQ(t->name, "Thing");
  EXPECT_EQ(Take(), (std::vector<std::string>{"Thing:create", "child:create", "off:create", "Thing:enable",
                                              "child:enable"}));
  EXPECT_EQ(t->transform().position(), Vec3(3, 4));
  // A position passed to Instantiate replaces the (3, 4) set by the template.
  GameObject* at = world.Instantiate("Prefab/Thing", Vec3{-6, 0, 0});
  EXPECT_EQ(at->transform().position(), Vec3(-6, 0));
  EXPECT_THROW(world.Instantiate("Prefab/Missing"), std::logic_error);
}

TEST_F(LifecycleTest, HideAndShowCascadeInChildOrderOnlyOnChange) {
  auto* root = world.CreateObject("root");
  root->AddComponent<Rec>();
  auto* c1 = world.CreateObject("c1", root);
  c1->AddComponent<Rec>();
  auto* c11 = world.CreateObject("c11", c1);
  c11->AddComponent<Rec>();
  auto* c2 = world.CreateObject("c2", root);
  c2->AddComponent<Rec>();
  c2->SetActive(false);
  // Throws away the entries of the setup, including c2 being hidden.
  Take();
  root->SetActive(false);
  // Parents come before children, depth first. c2 was hidden already, so nothing changes for it
  // and it logs nothing.
  EXPECT_EQ(Take(), (std::vector<std::string>{"root:disable", "c1:disable", "c11:disable"}));
  EXPECT_FALSE(c1->activeInHierarchy());
  // Hiding a parent leaves the child's own flag alone, which is how showing the root brings back
  // c1 but not c2.
  EXPECT_TRUE(c1->activeSelf());
  root->SetActive(true);
  EXPECT_EQ(Take(), (std::vector<std::string>{"root:enable", "c1:enable", "c11:enable"}));
  root->SetActive(true);  // already shown: nothing
  EXPECT_TRUE(Take().empty());
  c1->SetActive(false);
  c1->SetActive(true);  // both run in one frame
  EXPECT_EQ(Take(), (std::vector<std::string>{"c1:disable", "c11:disable", "c1:enable", "c11:enable"}));
  // A disabled component runs no handler when its object is shown or hidden.
  c11->GetComponent<Rec>()->SetEnabled(false);
  EXPECT_EQ(Take(), (std::vector<std::string>{"c11:disable"}));
  c1->SetActive(false);
  c1->SetActive(true);
  EXPECT_EQ(Take(), (std::vector<std::string>{"c1:disable", "c1:enable"}));
  // Moving under a hidden parent hides.
  c1->transform().SetParent(&c2->transform());
  // c11 moves along with c1 but stays silent because its component was disabled above.
  EXPECT_EQ(Take(), (std::vector<std::string>{"c1:disable"}));
}

TEST_F(LifecycleTest, DestroyAtEndOfFrameAndReferencesReadAbsent) {
  auto* a = world.CreateObject("a");
  Rec* rec = a->AddComponent<Rec>();
  auto* child = world.CreateObject("child", a);
  // One reference each to the object, a child and a component: all three must read absent after
  // the single Destroy of a.
  Ref<GameObject> ra = a, rchild = child;
  Ref<Rec> rrec = rec;
  world.Tick(1.f / 60);
  Take();
  world.Destroy(a);
  EXPECT_TRUE(ra);  // still there until the end of the frame
  world.Tick(1.f / 60);
  auto l = Take();
  // Only the end of the log is checked, as the object may still log other handlers in the frame
  // that destroys it. Disable comes right before destroy.
  EXPECT_EQ(l.back(), "a:destroy");
  EXPECT_EQ(l[l.size() - 2], "a:disable");
  EXPECT_FALSE(ra);
  EXPECT_FALSE(rchild);
  EXPECT_FALSE(rrec);
  EXPECT_EQ(rrec.get(), nullptr);
  EXPECT_EQ(world.FindAny("a"), nullptr);
}

TEST_F(LifecycleTest, SceneUnloadDestroysAllButPersistentKeepFirst) {
  // A persistent manager keeps the first copy; the copy in the next scene removes itself.
  Keeper::Instance.reset();
  // Both scenes share one builder, so loading the second one makes a second keeper that has to
  // give way to the first.
  auto sceneWithKeeper = [](World& w) {
    auto* k = w.CreateObject("keeper");
    k->AddComponent<Keeper>();
    // The child is added after the component, yet the duplicate leaves with it: create handlers
    // run once the builder has finished.
    w.CreateObject("keeperChild", k);
    w.CreateObject("plain")->AddComponent<Rec>();
  };
  world.RegisterScene("A", sceneWithKeeper);
  world.RegisterScene("B", sceneWithKeeper);
  world.LoadSceneNow("A");
  Keeper* first = Keeper::Instance.get();
  // Held as a Ref because the scene change destroys the object, and a raw pointer would dangle.
  Ref<GameObject> plain = world.FindAny("plain");
  world.LoadScene("B");
  EXPECT_EQ(world.activeScene(), "A");  // takes effect at the end of the frame
  world.Tick(1.f / 60);
  EXPECT_EQ(world.activeScene(), "B");
  EXPECT_FALSE(plain);
  EXPECT_EQ(Keeper::Instance.get(), first);
  int keepers = 0;
  // The duplicate would appear as another root of the same name, so the count shows whether it
  // removed itself.
  for (auto& r : world.roots()) keepers += r->name == "keeper";
  EXPECT_EQ(keepers, 1);
  EXPECT_NE(first->gameObject().transform().Find("keeperChild"), nullptr);
  // Indices follow the order of registration: A is 0 and B is 1.
  EXPECT_EQ(world.activeSceneIndex(), 1);
}

TEST_F(LifecycleTest, AddComponentAtRunTimeCreatesAndEnablesAtOnce) {
  auto* a = world.CreateObject("a");
  a->AddComponent<Rec>();
  // Outside a scene build there is no waiting: both calls have run by the time AddComponent
  // returns, without a Tick.
  EXPECT_EQ(Take(), (std::vector<std::string>{"a:create", "a:enable"}));
  auto* h = world.CreateObject("h");
  h->SetActive(false);
  h->AddComponent<Rec>();
  EXPECT_EQ(Take(), (std::vector<std::string>{"h:create"}));
}

TEST_F(LifecycleTest, TransformHierarchy) {
  auto* p = world.CreateObject("p");
  p->transform().SetLocalPosition({10, 0});
  p->transform().SetLocalScale({2, 2, 1});
  auto* c = world.CreateObject("c", p);
  c->transform().SetLocalPosition({1, 1});
  // The parent's scale applies before its position: 10 + 2 * 1 = 12 and 0 + 2 * 1 = 2.
  EXPECT_EQ(c->transform().position(), Vec3(12, 2));
  c->transform().SetParent(nullptr, true);  // keeps the world position
  EXPECT_EQ(c->transform().position(), Vec3(12, 2));
  // Detached, the local position had become (12, 2). Keeping it under the scaled parent moves the
  // object in the world to 10 + 2 * 12 = 34 and 2 * 2 = 4.
  c->transform().SetParent(&p->transform(), false);  // keeps the local values
  EXPECT_EQ(c->transform().localPosition(), Vec3(12, 2));
  auto* d = world.CreateObject("d", p);
  EXPECT_EQ(p->transform().childCount(), 2);
  EXPECT_EQ(&p->transform().GetChild(1).gameObject(), d);
  d->transform().SetAsFirstSibling();
  EXPECT_EQ(d->transform().GetSiblingIndex(), 0);
  EXPECT_EQ(p->transform().Find("c"), &c->transform());
  EXPECT_THROW(p->transform().GetChild(5), std::out_of_range);
  // c is a child of p here, so this would close a loop in the tree; it is refused with an
  // exception.
  EXPECT_THROW(p->transform().SetParent(&c->transform()), std::logic_error);
}

}  // namespace
