#pragma once
// A one-line text entry. The text is UTF-8; the character limit counts characters. A click focuses
// the field; typed text goes in until the player submits or presses elsewhere, which ends the edit
// and runs onEndEdit with the text.
#include <string>
#include <string_view>

#include "engine/ui/Events.h"
#include "engine/ui/Selectable.h"

namespace engine {

class InputField : public Selectable, public PointerClickHandler {
 public:
  /// Shown while the text is empty.
  std::string placeholder;
  UIEvent<std::string> onEndEdit;

  const std::string& text() const { return text_; }
  /// Sets the text, cut to the character limit.
  void SetText(std::string_view text);
  void Clear() { text_.clear(); }
  /// 0 for no limit.
  int characterLimit() const { return characterLimit_; }
  /// Cuts the current text to the new limit.
  void SetCharacterLimit(int limit);

  /// Typing: appends what fits under the limit (line breaks and control characters are dropped).
  void Append(std::string_view typed);
  /// Removes the last character.
  void Backspace();
  bool isFocused() const;
  /// Ends the edit: the field loses focus and onEndEdit runs with the text.
  void EndEdit();

  void OnPointerClick(const PointerEvent& e) override;
  void OnDisable() override;

 private:
  std::string text_;
  int characterLimit_ = 0;
};

}  // namespace engine
