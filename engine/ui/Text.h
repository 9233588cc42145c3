#pragma once
// A UI text. The string is UTF-8 and may carry rich-text tags (see RichText.h); PlainText is what
// the player reads, and lengths count characters, not bytes.
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace engine {

/// Where text sits in its rectangle.
// clang-format off
enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};
// clang-format on

class Text : public Graphic {
 public:
  /// Texts do not take the pointer unless asked to, so a label never blocks a button.
  Text() : Graphic(false) {}
  explicit Text(std::string text) : Graphic(false), text_(std::move(text)) {}

  /// Font size in canvas units.
  int fontSize = 24;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  /// Tags are read as styling; without it they are shown as written.
  bool richText = true;

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  /// The text as shown: tags removed (when rich text is on).
  std::string PlainText() const;
  /// Characters (code points) of the plain text.
  size_t CharacterCount() const;
  /// The styled runs for drawing.
  std::vector<TextRun> Runs() const;

 private:
  std::string text_;
};

}  // namespace engine
