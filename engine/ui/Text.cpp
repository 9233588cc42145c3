/*
 * Passes the string through the rich-text parser or takes it as it is, depending on the richText
 * flag at each call.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Utf8.h"

namespace engine {

std::string Text::PlainText() const { return richText ? StripRichText(text_) : text_; }

size_t Text::CharacterCount() const { return Utf8::Length(PlainText()); }

std::vector<TextRun> Text::Runs() const {
  if (richText) return ParseRichText(text_);
  if (text_.empty()) return {};
  TextRun r;
  r.text = text_;
  return {r};
}

}  // namespace engine
