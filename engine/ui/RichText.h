#pragma once
// Rich text: texts may carry <color=red>..</color>, <color=#RRGGBB>.., <color=#RRGGBBAA>..,
// <b>..</b>, <i>..</i> and <size=N>..</size>. A tag that is not one of these, or has a bad value, or
// a closing tag with no open tag of its name, is shown as written. A tag left open runs to the end.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Color.h"

namespace engine {

/// A stretch of text with one style.
struct TextRun {
  std::string text;
  std::optional<Color> color;  // none: the Text's own colour
  bool bold = false;
  bool italic = false;
  int size = 0;  // 0: the Text's own font size
};

/// The runs of a rich text, in order; adjacent runs differ in style. Empty runs are left out.
std::vector<TextRun> ParseRichText(std::string_view text);
/// The text as shown, without its tags.
std::string StripRichText(std::string_view text);

}  // namespace engine
