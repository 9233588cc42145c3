/*
 * Positions the active children of an object inside its padded rectangle. Rebuild collects them,
 * measures the block they form with its gaps, and uses the alignment fractions to share out the
 * free space. It then hands each child's lower-left corner to Place, which converts it to a pivot
 * position. CurrentInputs captures the settings and change counters that a layout depends on, so
 * that two captures can be compared.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Alignment fractions: x 0 left .. 1 right; y 0 bottom .. 1 top.
Vec2 AlignOf(TextAnchor a) {
  // Relies on the anchors being numbered left to right, top row first: 5 gives x = 1, y = 0.5, the
  // middle of the right edge.
  int i = static_cast<int>(a);
  return {(i % 3) * 0.5f, 1 - (i / 3) * 0.5f};
}

// Puts the child's rectangle at `min` (lower-left in the parent's plane), at `size` when given.
void Place(GameObject& child, Vec2 min, Vec2 size, bool resize) {
  auto* rt = child.GetComponent<RectTransform>();
  if (rt && resize) rt->SetSize(size);
  Vec2 pivot = rt ? rt->pivot() : Vec2{0.5f, 0.5f};
  Vec3 p = child.transform().localPosition();
  // The local position is that of the pivot: a left edge at 10, width 100 and pivot 0.5 give x =
  // 60.
  Vec3 placed{min.x + pivot.x * size.x, min.y + pivot.y * size.y, p.z};
  if (!(placed == p)) child.transform().SetLocalPosition(placed);  // unchanged rows stay untouched
}

}  // namespace

bool LayoutGroup::Inputs::operator==(const Inputs& o) const {
  return children == o.children && rects == o.rects && canvases == o.canvases && kind == o.kind &&
         spacing == o.spacing && padding[0] == o.padding[0] && padding[1] == o.padding[1] &&
         padding[2] == o.padding[2] && padding[3] == o.padding[3] && childAlignment == o.childAlignment &&
         cellSize == o.cellSize && constraint == o.constraint && constraintCount == o.constraintCount;
}

LayoutGroup::Inputs LayoutGroup::CurrentInputs(uint64_t canvasesVersion) const {
  Inputs in;
  in.children = gameObject().childrenVersion();
  // This counter is static, not kept per object, so changes to other rectangles can also make the
  // captures differ.
  in.rects = RectTransform::changes();
  in.canvases = canvasesVersion;
  in.kind = kind;
  in.spacing = spacing;
  in.padding[0] = paddingLeft;
  in.padding[1] = paddingRight;
  in.padding[2] = paddingTop;
  in.padding[3] = paddingBottom;
  in.childAlignment = childAlignment;
  in.cellSize = cellSize;
  in.constraint = constraint;
  in.constraintCount = constraintCount;
  return in;
}

void LayoutGroup::Rebuild() {
  GameObject& self = gameObject();
  std::vector<GameObject*>& shown = shown_;
  shown.clear();
  for (auto& c : self.children())
    if (c->activeSelf()) shown.push_back(c.get());
  // Also keeps size() - 1 below from wrapping around on an empty list.
  if (shown.empty()) return;

  Rect area = RectTransform::RectOf(self);
  float x0 = area.x + paddingLeft, top = area.y + area.height - paddingTop;
  float availW = area.width - paddingLeft - paddingRight;
  float availH = area.height - paddingTop - paddingBottom;
  Vec2 align = AlignOf(childAlignment);
  float bottom = top - availH;

  if (kind == Kind::Horizontal) {
    float total = spacing.x * static_cast<float>(shown.size() - 1);
    for (GameObject* c : shown) total += RectTransform::RectOf(*c).width;
    // With 400 available and two children of 100 spaced by 20, the total is 220, so centring
    // starts 90 in.
    float x = x0 + (availW - total) * align.x;
    for (GameObject* c : shown) {
      Vec2 size = RectTransform::RectOf(*c).size();
      Place(*c, {x, bottom + (availH - size.y) * align.y}, size, false);
      x += size.x + spacing.x;
    }
  } else if (kind == Kind::Vertical) {
    float total = spacing.y * static_cast<float>(shown.size() - 1);
    for (GameObject* c : shown) total += RectTransform::RectOf(*c).height;
    // Children are stacked downwards from y, so the fraction is inverted: top alignment leaves no
    // space above the block, bottom alignment leaves all of it there.
    float y = top - (availH - total) * (1 - align.y);
    for (GameObject* c : shown) {
      Vec2 size = RectTransform::RectOf(*c).size();
      Place(*c, {x0 + (availW - size.x) * align.x, y - size.y}, size, false);
      y -= size.y + spacing.y;
    }
  } else {
    int n = static_cast<int>(shown.size());
    int cols;
    if (constraint == Constraint::FixedColumnCount) {
      cols = std::max(1, constraintCount);
    } else if (constraint == Constraint::FixedRowCount) {
      int rows = std::max(1, constraintCount);
      // Rounds up, so 7 children in 2 rows take 4 columns.
      cols = (n + rows - 1) / rows;
    } else {
      float step = cellSize.x + spacing.x;
      // The last column has no gap after it, hence the added spacing: width 320, cells of 100 and
      // gaps of 10 give 330 / 110 = 3. The small term stops rounding error from losing a column
      // that just fits. A step that is not positive cannot divide, so all cells share one row.
      cols = step > 0 ? static_cast<int>(std::floor((availW + spacing.x) / step + 1e-4f)) : n;
      // Keeps one column when a cell is wider than the area, and keeps the divisions below from
      // dividing by zero.
      cols = std::max(1, cols);
    }
    // Columns left empty are not counted, so a short single row is aligned by its real width.
    int usedCols = std::min(cols, n);
    int rows = (n + cols - 1) / cols;
    float blockW = usedCols * cellSize.x + (usedCols - 1) * spacing.x;
    float blockH = rows * cellSize.y + (rows - 1) * spacing.y;
    float sx = x0 + (availW - blockW) * align.x;
    float sy = top - (availH - blockH) * (1 - align.y);
    for (int i = 0; i < n; ++i) {
      int col = i % cols, row = i / cols;
      // Row 0 starts at the top edge sy; subtracting the cell height gives the lower corner Place
      // expects.
      Vec2 min{sx + col * (cellSize.x + spacing.x), sy - row * (cellSize.y + spacing.y) - cellSize.y};
      Place(*shown[static_cast<size_t>(i)], min, cellSize, true);
    }
  }
}

}  // namespace engine
