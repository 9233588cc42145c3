/*
 * Edits UTF-8 text in whole characters under an optional limit. Which field has the focus is kept
 * by the UI, so focus queries and changes go through it.
 */
#include "engine/ui/InputField.h"

#include "engine/core/World.h"
#include "engine/ui/UI.h"
#include "engine/ui/Utf8.h"

namespace engine {

void InputField::SetText(std::string_view text) {
  text_ = characterLimit_ > 0 ? std::string(Utf8::Prefix(text, static_cast<size_t>(characterLimit_)))
                              : std::string(text);
}

void InputField::SetCharacterLimit(int limit) {
  characterLimit_ = limit < 0 ? 0 : limit;
  SetText(std::string(text_));
}

void InputField::Append(std::string_view typed) {
  std::string clean;
  for (size_t i = 0; i < typed.size();) {
    size_t n = Utf8::CharBytes(typed.substr(i));
    unsigned char c = static_cast<unsigned char>(typed[i]);
    // Drops only one-byte control characters such as tab or newline; multi-byte characters are
    // copied whole.
    if (!(n == 1 && (c < 0x20 || c == 0x7F))) clean.append(typed.substr(i, n));
    i += n;
  }
  if (characterLimit_ > 0) {
    size_t have = Utf8::Length(text_);
    // The test keeps the unsigned subtraction from wrapping when the field is already full. With a
    // limit of 5 and 3 characters held, 2 more fit.
    size_t room = have >= static_cast<size_t>(characterLimit_) ? 0 : characterLimit_ - have;
    clean = std::string(Utf8::Prefix(clean, room));
  }
  text_ += clean;
}

void InputField::Backspace() { text_.resize(Utf8::DropLast(text_).size()); }

bool InputField::isFocused() const {
  UI* ui = world().Find<UI>();
  return ui && ui->focusedInput() == this;
}

void InputField::EndEdit() {
  if (UI* ui = world().Find<UI>(); ui && ui->focusedInput() == this) {
    // Returning here keeps onEndEdit from running twice; only an unfocused field invokes it
    // directly below.
    ui->Focus(nullptr);  // runs onEndEdit
    return;
  }
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(const PointerEvent&) {
  if (!isActiveAndEnabled() || !interactable_) return;
  world().Get<UI>().Focus(this);
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  // Hiding the field drops its focus without ending the edit.
  if (UI* ui = world().Find<UI>(); ui && ui->focusedInput() == this) ui->DropFocus();
}

}  // namespace engine
