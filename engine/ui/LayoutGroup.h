#pragma once
// Lays the shown children of its object out in child order: in a row, in a column, or in a grid of
// equal cells. Hidden children take no place. Children keep their own sizes (a grid sizes them to
// the cell). Runs at the end of a frame, before drawing, while the component is enabled and when
// something it reads has changed; a disabled layout leaves the children where they are.
#include <optional>
#include <vector>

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

 private:
  friend class UI;
  /// What a layout reads, to tell whether it must run again.
  struct Inputs {
    uint64_t children = 0;
    uint64_t rects = 0;
    uint64_t canvases = 0;
    Kind kind = Kind::Vertical;
    Vec2 spacing;
    float padding[4] = {};
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    Vec2 cellSize;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 0;
    bool operator==(const Inputs& o) const;
  };
  Inputs CurrentInputs(uint64_t canvasesVersion) const;
  std::optional<Inputs> laidOut_;
  std::vector<GameObject*> shown_;  // scratch of Rebuild
};

}  // namespace engine
