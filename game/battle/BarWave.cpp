/*
 * Moves the wave bar's marker toward one checkpoint at a time. SetTypeBegine picks the layout and
 * the first target, SetPlusWave picks the next target from the layout and the area count, and
 * OnUpdate travels there once is_Start is set, clearing isMove on arrival.
 */
#include "game/battle/BarWave.h"

#include "engine/core/Time.h"

namespace game {

namespace {
void Show(const engine::Ref<engine::GameObject>& obj) {
  if (obj) obj->SetActive(true);
}
}  // namespace

void BarWave::SetTypeBegine(int index) {
  switch (index) {
    case 1:
      transCurrent = type4Target4;
      break;
    case 2:
      indexType = 2;
      Show(objType2);
      transCurrent = type2Target1;
      break;
    case 3:
      indexType = 3;
      Show(objType3);
      transCurrent = type3Target1;
      break;
    case 4:
      indexType = 4;
      Show(objType4);
      transCurrent = type4Target1;
      break;
    default:
      break;
  }
  isMove = true;
  ++indexWavePoint;
}

// The count is raised first, and SetTypeBegine has already made it 1, so the first call here gives
// 2 and selects the second checkpoint. With indexType 0, as after a one-area start, the target
// stays as it is.
void BarWave::SetPlusWave() {
  ++indexWavePoint;
  if (indexType == 2) {
    if (indexWavePoint == 2) transCurrent = type2Target2;
  } else if (indexType == 3) {
    if (indexWavePoint == 2) transCurrent = type3Target2;
    if (indexWavePoint == 3) transCurrent = type3Target3;
  } else if (indexType == 4) {
    if (indexWavePoint == 2) transCurrent = type4Target2;
    if (indexWavePoint == 3) transCurrent = type4Target3;
    if (indexWavePoint == 4) transCurrent = type4Target4;
  }
  isMove = true;
}

void BarWave::OnUpdate() {
  if (!is_Start || !isMove || !transPoint || !transCurrent) return;
  engine::Transform& marker = transPoint->transform();
  engine::Vec3 from = marker.localPosition();
  engine::Vec3 target = transCurrent->transform().localPosition();
  engine::Vec3 to = engine::Vec3::MoveTowards(from, {target.x, from.y, from.z}, speed * engine::Time::deltaTime());
  marker.SetLocalPosition(to);
  engine::Vec2 d{to.x - target.x, to.y - target.y};
  if (d.Magnitude() < 0.1f) isMove = false;
}

}  // namespace game
