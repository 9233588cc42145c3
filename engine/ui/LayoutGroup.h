#pragma once
// Lays the shown children of its object out in child order: in a row, in a column, or in a grid of
// equal cells. Hidden children take no place. Children keep their own sizes (a grid sizes them to
// the cell). Runs once a frame, before drawing, while the component is enabled; a disabled layout
// leaves the children where they are.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace engine {

class LayoutGroup : public Behaviour {
 public:
  enum class Kind { Horizontal, Vertical, Grid };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  explicit LayoutGroup(Kind kind = Kind::Vertical) : kind(kind) {}

  Kind kind;
  /// Gap between neighbours (x for rows and grid columns, y for columns and grid rows).
  Vec2 spacing;
  float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
  /// Where the block of children sits in the free area (and each child across a row or column).
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  /// Grid only.
  Vec2 cellSize{100, 100};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  /// Places the children now.
  void Rebuild();
};

}  // namespace engine
