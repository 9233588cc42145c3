#pragma once
// The campaign wave bar: a marker that travels along one of three layouts (2, 3 or 4 areas) from
// checkpoint to checkpoint as the camera reaches each area.
#include "engine/core/GameObject.h"

namespace game {

class BarWave : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> transPoint;  ///< the marker
  engine::Ref<engine::GameObject> type2Target1, type2Target2;
  engine::Ref<engine::GameObject> type3Target1, type3Target2, type3Target3;
  engine::Ref<engine::GameObject> type4Target1, type4Target2, type4Target3, type4Target4;
  engine::Ref<engine::GameObject> transCurrent;  ///< the marker's current target
  engine::Ref<engine::GameObject> objType2, objType3, objType4;  ///< the layouts, hidden at first
  int indexType = 0;
  int indexWavePoint = 0;
  bool isMove = false;
  float speed = 1;  ///< marker speed in local units per second
  bool is_Start = false;  ///< set by the camera at the first anchor

  /// Lays the bar out for a level of `index` areas (1 sends the marker straight to the end).
  void SetTypeBegine(int index);
  /// One more area reached: the marker moves on one checkpoint.
  void SetPlusWave();
  void OnUpdate() override;
};

}  // namespace game
