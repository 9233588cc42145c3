#pragma once
// A showcase that reveals its row of entries one by one each time its panel is shown: each entry
// shows with its effect (second child) and its icon (first child) grows from nothing to full size.
// The reveal runs in real time, so it plays while the game is paused; hiding the panel stops it and
// hides the effects, and the next showing starts again from the first entry.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

namespace game {

class Show_Eff_Item : public engine::Behaviour {
 public:
  /// The entries, the children of trans_Parrent in order (filled at the first start).
  std::vector<engine::Ref<engine::GameObject>> list_Item;
  engine::Ref<engine::GameObject> trans_Parrent;
  bool isFirt = false;

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Sequence Show_Item_Win();
};

}  // namespace game
