/*
 * Chooses a tutorial line by language, types it out step by step, and lends controls to another
 * layer. Each successful Raise stores one home record, which the matching Lower uses and removes.
 */
#include "game/menu/TutorialParts.h"

#include "engine/ui/Localization.h"
#include "engine/ui/Utf8.h"

namespace game {

const std::string& TutorialLine(const DTutorial& lines, int i) {
  static const std::string kEmpty;
  const std::vector<std::string>& list = engine::Localization::IsVietnamese() ? lines.VietNam : lines.Anh;
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : kEmpty;
}

// The line is taken by value because the sequence runs on after the caller's string may be gone.
engine::Sequence TypeWriter(engine::Ref<engine::Text> box, std::string line, float charSeconds, bool realTime) {
  if (box) box->SetText("");
  std::string shown;
  for (char32_t c : engine::Utf8::Decode(line)) {
    if (realTime)
      co_await engine::WaitRealtime{charSeconds};
    else
      co_await engine::WaitSeconds{charSeconds};
    engine::Utf8::Append(shown, c);
    if (box) box->SetText(shown);
  }
}

void RaisedControls::Raise(engine::GameObject* obj, engine::GameObject* layer) {
  // A second Raise would record the layer itself as the home, so a raised control is left alone.
  if (!obj || !layer || IsRaised(obj)) return;
  homes_.push_back({obj, obj->parent(), obj->transform().GetSiblingIndex()});
  obj->transform().SetParent(&layer->transform());
}

void RaisedControls::Lower(engine::GameObject* obj, engine::GameObject* home) {
  for (auto it = homes_.begin(); it != homes_.end(); ++it) {
    if (it->obj.get() != obj || !obj) continue;
    engine::GameObject* parent = home ? home : it->parent.get();
    if (parent) {
      obj->transform().SetParent(&parent->transform());
      // The stored index only has meaning among the old parent's children, so another home does
      // not get it.
      if (parent == it->parent.get()) obj->transform().SetSiblingIndex(it->sibling);
    }
    homes_.erase(it);
    return;
  }
}

bool RaisedControls::IsRaised(const engine::GameObject* obj) const {
  for (const Home& h : homes_)
    if (h.obj.get() == obj) return true;
  return false;
}

}  // namespace game
