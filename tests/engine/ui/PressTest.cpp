// Pressing controls by name, as tests and the driver do, with the reason when a press does not fire.
#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"

using namespace engine;
using uitest::UiFixture;

namespace {

// A shop panel with a buy button whose clicks are counted.
struct Shop : uitest::UiScene {
  // The panel must be made before the button, which takes it as parent. The button gets the
  // address of clicks, so the counter has to stay in place as long as the button can fire.
  Shop() {
    panel = Box("PanelShop", 640, 360, 800, 600);
    buy = MakeButton("BtnBuy", 640, 360, 200, 80, panel, &clicks);
  }
  GameObject* panel;
  Button* buy;
  int clicks = 0;
};
class Press : public ::testing::Test, public Shop {};

TEST_F(Press, ReportsWhyAButtonDidNotFire) {
  // Each arrangement sets up a single obstacle. The message must contain the text in mentions, so
  // that a reader learns which object was in the way and not only the kind of failure.
  struct Case {
    const char* what;
    std::function<void(Shop&)> arrange;
    const char* name;
    PressFailure failure;
    const char* mentions;
  };
  const Case cases[] = {
      {"no such object", [](Shop&) {}, "BtnSell", PressFailure::NotFound, "BtnSell"},
      {"hidden itself", [](Shop& t) { t.buy->gameObject().SetActive(false); }, "BtnBuy", PressFailure::Hidden,
       "hidden"},
      {"hidden parent", [](Shop& t) { t.panel->SetActive(false); }, "BtnBuy", PressFailure::Hidden,
       "PanelShop"},
      {"canvas off", [](Shop& t) { t.canvasComponent->SetEnabled(false); }, "BtnBuy", PressFailure::Hidden,
       "Canvas"},
      {"button disabled", [](Shop& t) { t.buy->SetEnabled(false); }, "BtnBuy", PressFailure::Disabled,
       "disabled"},
      {"not interactable", [](Shop& t) { t.buy->SetInteractable(false); }, "BtnBuy",
       PressFailure::NotInteractable, "interactable"},
      {"covered", [](Shop& t) { t.Panel("lock_Panel", 640, 360, 1280, 720); }, "BtnBuy",
       PressFailure::Covered, "Canvas/lock_Panel"},
      {"no button", [](Shop&) {}, "PanelShop", PressFailure::NotClickable, "no button"},
      {"off screen",
       [](Shop& t) {
         // x = 2000 lies beyond the 1280-wide canvas, while the button itself stays shown and
         // enabled.
         t.buy->transform().SetPosition(t.canvasComponent->CanvasToWorld({2000, 360}));
       },
       "BtnBuy", PressFailure::OutsideView, "off screen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The case works on its own shop, not on the fixture's, so obstacles don't pile up and clicks
    // starts at 0.
    Shop t;
    c.arrange(t);
    PressResult r = UI::Press(t.world, c.name);
    EXPECT_FALSE(r.fired);
    EXPECT_EQ(r.failure, c.failure) << PressFailureName(r.failure) << ": " << r.message;
    EXPECT_NE(r.message.find(c.mentions), std::string::npos) << r.message;
    EXPECT_EQ(t.clicks, 0);
  }
}

TEST_F(Press, AButtonThatLocksItselfWhenClickedStillFired) {
  // A claim button turns itself off in its own handler: the press reached it all the same.
  buy->onClick.AddListener([this] { buy->SetInteractable(false); });
  // The result tells whether the click was delivered, not what state the button is in afterwards.
  // Only the second press meets the lock, and it leaves the count at 1.
  EXPECT_TRUE(UI::Press(world, "BtnBuy").fired);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(UI::Press(world, "BtnBuy").failure, PressFailure::NotInteractable);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Press, FindsByPathAndPrefersTheShownOfTwoNamesakes) {
  GameObject* other = Box("PanelBag", 640, 360, 800, 600);
  int bagClicks = 0;
  // This button spans y 175 to 225 and the shop's 320 to 400, so neither covers the other when
  // both panels are shown.
  MakeButton("BtnBuy", 640, 200, 100, 50, other, &bagClicks);
  panel->SetActive(false);
  EXPECT_TRUE(UI::Press(world, "BtnBuy"));  // the shown one, in the bag
  EXPECT_EQ(bagClicks, 1);
  // A full path names one exact object, so the search doesn't switch to the shown namesake and the
  // hidden panel is reported.
  PressResult r = UI::Press(world, "Canvas/PanelShop/BtnBuy");
  EXPECT_EQ(r.failure, PressFailure::Hidden);
  panel->SetActive(true);
  EXPECT_TRUE(UI::Press(world, "Canvas/PanelShop/BtnBuy"));
  EXPECT_EQ(clicks, 1);
}

TEST_F(Press, ListenersAddedAndRemovedAtRunTimeKeepTheAuthoredOnes) {
  // The methods are listed by name so that a persistent listener can be bound by string. Sell
  // isn't in the list, so binding it throws when it is added and not at the first click.
  struct Cashier : Behaviour {
    int bought = 0, last = -1;
    void Buy() { ++bought; }
    void BuyItem(int item) { last = item; }
    ENGINE_METHODS(Cashier, Behaviour, ENGINE_METHOD(Buy), ENGINE_METHOD(BuyItem))
  };
  Cashier* shop = panel->AddComponent<Cashier>();
  buy->onClick.AddPersistentListener(*shop, "Buy");
  // The argument is fixed here and handed to BuyItem on each click, which is why last ends at 7.
  buy->onClick.AddPersistentListener(*shop, "BuyItem", Arg::Int(7));
  EXPECT_THROW(buy->onClick.AddPersistentListener(*shop, "Sell"), std::logic_error);

  std::vector<int> order;
  ListenerId first = buy->onClick.AddListener([&] { order.push_back(1); });
  // Listener 1 is gone before any press. The first press runs 2, which clears the run-time
  // listeners and adds 3; 3 waits for the second press, where it runs without 2. The order is
  // therefore 2, 3.
  buy->onClick.AddListener([&] {
    order.push_back(2);
    buy->onClick.RemoveAllListeners();  // takes effect from the next click
    buy->onClick.AddListener([&] { order.push_back(3); });
  });
  buy->onClick.RemoveListener(first);
  ASSERT_TRUE(UI::Press(world, "BtnBuy"));
  ASSERT_TRUE(UI::Press(world, "BtnBuy"));
  EXPECT_EQ(order, (std::vector<int>{2, 3}));
  EXPECT_EQ(shop->bought, 2);  // the authored listener survived RemoveAllListeners
  EXPECT_EQ(shop->last, 7);
  EXPECT_EQ(clicks, 1);  // the fixture's counter was a run-time listener: removed after the first

  // A listener owned by a destroyed object is skipped; so is an authored one on a destroyed target.
  GameObject* owner = world.CreateObject("Owner");
  auto* probe = owner->AddComponent<Cashier>();
  bool called = false;
  // Passing probe ties the listener to that object's life. The lambda itself never touches probe,
  // so called would turn true if the listener still ran after the owner was destroyed.
  buy->onClick.AddListener(*probe, [&] { called = true; });
  buy->onClick.AddPersistentListener(*probe, "Buy");
  world.DestroyImmediate(owner);
  // The press still counts as fired, since the button took it; only the listeners of the dead
  // object drop out.
  EXPECT_TRUE(UI::Press(world, "BtnBuy"));
  EXPECT_FALSE(called);
}

TEST_F(Press, DumpListsShownButtonsAndTextsInDrawingOrder) {
  auto* title =
      Box("Title", 640, 100, 400, 60, panel)->AddComponent<Text>("<color=red>Cửa hàng</color>\nShop");
  (void)title;
  MakeButton("BtnClose", 1000, 100, 60, 60, panel)->SetInteractable(false);
  GameObject* hidden = Box("Hidden", 640, 500, 100, 40, panel);
  hidden->AddComponent<Text>("secret");
  hidden->SetActive(false);
  // The last column of a button is 1 when it is interactable and 0 when not. Colour tags are
  // dropped from a text and its line break is written as a backslash and n, which keeps each
  // element on one line.
  EXPECT_EQ(UI::Dump(world),
            "button\tCanvas/PanelShop/BtnBuy\t1\n"
            "text\tCanvas/PanelShop/Title\tCửa hàng\\nShop\n"
            "button\tCanvas/PanelShop/BtnClose\t0\n");
}

}  // namespace
