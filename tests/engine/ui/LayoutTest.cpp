// Rectangles (anchors, pivot, size) and the layout groups.
#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"

using namespace engine;
using uitest::UiFixture;

namespace {

using Layout = UiFixture;

// The local position is that of the object's pivot, measured from the parent's pivot with y up.
Vec2 LocalXY(GameObject* o) {
  Vec3 p = o->transform().localPosition();
  return {p.x, p.y};
}

TEST_F(Layout, AnchorsPivotAndSizePlaceARectangleInItsParent) {
  GameObject* parent = Box("Panel", 640, 360, 400, 200);
  GameObject* child = world.CreateObject("Badge", parent);
  auto* rt = child->AddComponent<RectTransform>();
  rt->SetSizeDelta({100, 50});
  rt->SetAnchors({0, 1}, {0, 1});  // the parent's upper-left corner
  rt->SetPivot({0, 1});
  rt->SetAnchoredPosition({10, -20});
  // The 400 by 200 parent has its upper-left corner at (-200, 100) from its centre; adding (10,
  // -20) gives (-190, 80).
  EXPECT_EQ(LocalXY(child), (Vec2{-190, 80}));
  // The rectangle is relative to the child's own pivot. With the pivot at the upper left, it
  // reaches 100 to the right and 50 down, hence y from -50 to 0.
  EXPECT_EQ(rt->rect(), (Rect{0, -50, 100, 50}));
  Vec2 corner;
  ASSERT_TRUE(ui.WorldToScreen(*child, child->transform().position(), &corner));
  EXPECT_NEAR(corner.x, 440 + 10, 1e-3);  // 10 right of and 20 below the panel's corner
  EXPECT_NEAR(corner.y, 260 + 20, 1e-3);

  // Moving the anchors keeps the anchored position, as the authoring tool does.
  rt->SetAnchors({1, 0}, {1, 0});
  EXPECT_EQ(rt->anchoredPosition(), (Vec2{10, -20}));
  // The anchor is now the lower-right corner, (200, -100), so the unchanged offset (10, -20) lands
  // at (210, -120).
  EXPECT_EQ(LocalXY(child), (Vec2{210, -120}));

  // Stretched anchors: the size follows the parent, less the size delta.
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetSizeDelta({-20, -40});
  EXPECT_FLOAT_EQ(rt->width(), 380);
  EXPECT_FLOAT_EQ(rt->height(), 160);
  // SetSize takes the final size and works back to the delta under the current anchors: 100 - 400
  // = -300 and 100 - 200 = -100.
  rt->SetSize({100, 100});
  EXPECT_EQ(rt->sizeDelta(), (Vec2{-300, -100}));
}

TEST_F(Layout, NativeSizeComesFromTheSprite) {
  Sprite::Register("icon_chest", {91, 91});
  // The image starts at 10 by 10, so a width of 91 can only come from the sprite's registered
  // size.
  UIImage* img = Panel("Chest", 640, 360, 10, 10);
  img->SetSprite("icon_chest");
  img->SetNativeSize();
  EXPECT_FLOAT_EQ(img->GetComponent<RectTransform>()->width(), 91);
  EXPECT_EQ(img->spriteName(), "icon_chest");
  UIImage* other = Panel("Chest2", 640, 360, 10, 10);
  other->SetSprite("icon_chest");
  EXPECT_EQ(img->sprite(), other->sprite());  // one sprite per name: identity compares
  other->SetSprite("");
  EXPECT_EQ(other->sprite(), nullptr);
}

TEST_F(Layout, GroupsLayTheirShownChildrenOutInChildOrder) {
  GameObject* list = Box("trans_Show", 640, 360, 300, 400);
  auto* group = list->AddComponent<LayoutGroup>(LayoutGroup::Kind::Vertical);
  group->spacing = {0, 10};
  group->paddingTop = 5;
  std::vector<GameObject*> rows;
  for (const char* n : {"a", "b", "c", "d"}) rows.push_back(Box(n, 0, 0, 300, 50, list));
  // A hidden row takes no slot: the third row moves up into the second place, 60 (height 50 plus
  // spacing 10) below the first.
  rows[1]->SetActive(false);
  world.Tick(1.f / 60);  // the layout runs once a frame
  // Rows are centred on their own pivots: the first 5 below the top (200), each next 60 lower.
  EXPECT_EQ(LocalXY(rows[0]), (Vec2{0, 200 - 5 - 25}));
  EXPECT_EQ(LocalXY(rows[2]), (Vec2{0, 200 - 5 - 60 - 25}));
  EXPECT_EQ(LocalXY(rows[3]), (Vec2{0, 200 - 5 - 120 - 25}));

  // With the layout off, rows can be reordered without moving; switched on again it lays out anew.
  group->SetEnabled(false);
  // The last row becomes the first child. While the group is off it stays in its old third slot;
  // once the group is on again it takes the top slot and the former first row drops to the second.
  rows[3]->transform().SetSiblingIndex(0);
  world.Tick(1.f / 60);
  EXPECT_EQ(LocalXY(rows[3]), (Vec2{0, 200 - 5 - 120 - 25}));
  group->SetEnabled(true);
  world.Tick(1.f / 60);
  EXPECT_EQ(LocalXY(rows[3]), (Vec2{0, 200 - 5 - 25}));
  EXPECT_EQ(LocalXY(rows[0]), (Vec2{0, 200 - 5 - 60 - 25}));
}

TEST_F(Layout, RowsAlignTheirBlockAndGridsFillRowByRow) {
  GameObject* bar = Box("Bar", 640, 360, 400, 100);
  auto* row = bar->AddComponent<LayoutGroup>(LayoutGroup::Kind::Horizontal);
  row->childAlignment = TextAnchor::MiddleCenter;
  row->spacing = {20, 0};
  GameObject* s1 = Box("Star1", 0, 0, 50, 50, bar);
  GameObject* s2 = Box("Star2", 0, 0, 50, 30, bar);
  // Rebuild lays out at once, so no tick is needed before reading positions.
  row->Rebuild();
  // The block is 50 + 20 + 50 = 120 wide. The first centre is at -60 + 25 = -35, the second at -60
  // + 50 + 20 + 25 = 35; the differing heights don't matter because both are centred vertically.
  EXPECT_EQ(LocalXY(s1), (Vec2{-35, 0}));  // block of 120 centred: -60..60
  EXPECT_EQ(LocalXY(s2), (Vec2{35, 0}));

  GameObject* grid = Box("Grid", 640, 360, 330, 400);
  auto* g = grid->AddComponent<LayoutGroup>(LayoutGroup::Kind::Grid);
  g->cellSize = {100, 80};
  g->spacing = {10, 10};
  std::vector<GameObject*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(Box("Cell" + std::to_string(i), 0, 0, 10, 10, grid));
  // Three cells need 3 * 100 + 2 * 10 = 320; a fourth would need 430. The fourth cell therefore
  // starts a second row, 80 + 10 = 90 lower.
  g->Rebuild();  // three columns fit in 330
  EXPECT_EQ(LocalXY(cells[0]), (Vec2{-165 + 50, 200 - 40}));
  EXPECT_EQ(LocalXY(cells[2]), (Vec2{-165 + 220 + 50, 200 - 40}));
  EXPECT_EQ(LocalXY(cells[3]), (Vec2{-165 + 50, 200 - 90 - 40}));
  EXPECT_FLOAT_EQ(cells[4]->GetComponent<RectTransform>()->width(), 100);  // sized to the cell
  g->constraint = LayoutGroup::Constraint::FixedColumnCount;
  // A fixed count overrides what the width would fit: with two columns the third cell is the one
  // that opens the second row.
  g->constraintCount = 2;
  g->Rebuild();
  EXPECT_EQ(LocalXY(cells[2]), (Vec2{-165 + 50, 200 - 90 - 40}));
}

// The expected positions aren't written out. Each case compares what the frame's own layout
// produced with what a forced Rebuild gives on the same tree, so a change the layout fails to
// notice shows up as a difference.
TEST(LayoutRuns, AgainWheneverSomethingItReadsChanged) {
  // Each change is made after the layout has settled; the next frame must lay the rows out as a
  // fresh layout would.
  struct Case {
    const char* name;
    // Rows are passed by reference so that a change can also add one.
    std::function<void(uitest::UiScene&, LayoutGroup*, std::vector<GameObject*>&)> change;
  };
  const std::vector<Case> cases = {
      {"a row hidden",
       [](uitest::UiScene&, LayoutGroup*, std::vector<GameObject*>& rows) { rows[0]->SetActive(false); }},
      {"a row added",
       [](uitest::UiScene& s, LayoutGroup* g, std::vector<GameObject*>& rows) {
         rows.push_back(s.Box("e", 0, 0, 300, 50, &g->gameObject()));
       }},
      {"a row moved by hand",
       [](uitest::UiScene&, LayoutGroup*, std::vector<GameObject*>& rows) {
         // Only the child's position changes here, not its size, order or visibility, so the
         // layout has to notice a moved child and pull it back into the column.
         rows[1]->transform().SetLocalPosition({40, 0, 0});
       }},
      {"a row reordered", [](uitest::UiScene&, LayoutGroup*,
                             std::vector<GameObject*>& rows) { rows[2]->transform().SetAsFirstSibling(); }},
      {"a row resized",
       [](uitest::UiScene&, LayoutGroup*, std::vector<GameObject*>& rows) {
         // Growing the first row from 50 to 80 must push each row after it down by 30.
         rows[0]->GetComponent<RectTransform>()->SetSizeDelta({300, 80});
       }},
      {"the list resized",
       [](uitest::UiScene&, LayoutGroup* g, std::vector<GameObject*>&) {
         // The list's top edge moves from 200 to 250 above its centre, so every row shifts
         // although no row changed.
         g->GetComponent<RectTransform>()->SetSizeDelta({300, 500});
       }},
      {"the spacing set",
       [](uitest::UiScene&, LayoutGroup* g, std::vector<GameObject*>&) {
         g->spacing = {0, 25};
       }},
      {"the canvas off and on with a move between",
       [](uitest::UiScene& s, LayoutGroup*, std::vector<GameObject*>& rows) {
         s.canvasComponent->SetEnabled(false);
         s.world.Tick(1.f / 60);
         // The row moves while the canvas is off and a frame passes before the canvas returns, so
         // the stray position must still be corrected after switching on.
         rows[1]->transform().SetLocalPosition({0, 999, 0});
         s.world.Tick(1.f / 60);
         s.canvasComponent->SetEnabled(true);
       }},
  };
  for (const Case& c : cases) {
    // A new scene for each case keeps one change from affecting the next.
    uitest::UiScene s;
    GameObject* list = s.Box("List", 640, 360, 300, 400);
    auto* group = list->AddComponent<LayoutGroup>(LayoutGroup::Kind::Vertical);
    group->spacing = {0, 10};
    std::vector<GameObject*> rows;
    for (const char* n : {"a", "b", "c", "d"}) rows.push_back(s.Box(n, 0, 0, 300, 50, list));
    s.world.Tick(1.f / 60);
    s.world.Tick(1.f / 60);
    c.change(s, group, rows);
    s.world.Tick(1.f / 60);
    // The positions are copied before Rebuild overwrites them. Both lists walk the list's children
    // rather than rows, so they share the current sibling order even after a reorder.
    std::vector<Vec2> got;
    for (auto& ch : list->children()) got.push_back(LocalXY(ch.get()));
    group->Rebuild();
    std::vector<Vec2> fresh;
    for (auto& ch : list->children()) fresh.push_back(LocalXY(ch.get()));
    EXPECT_EQ(got, fresh) << c.name;
  }
}

}  // namespace
