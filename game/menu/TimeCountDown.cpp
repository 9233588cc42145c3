/*
 * Adds up frame time, takes one off the seconds left at each full tick, and after the last tick
 * stops itself and hides the covers its flags select.
 */
#include "game/menu/TimeCountDown.h"

#include <string>

#include "engine/core/Time.h"
#include "game/menu/ManagerMenu.h"
#include "game/menu/ManagerShop.h"
#include "game/menu/ManagerWheel.h"

namespace game {

void TimeCountDown::SetTime() {
  maxTime = 10;
  timeCount = 0;
  isTimeMove = true;
  ShowTime();
}

void TimeCountDown::ShowTime() {
  if (textTime) textTime->SetText(std::to_string(static_cast<int>(maxTime)));
}

void TimeCountDown::OnUpdate() {
  if (!isTimeMove) return;
  timeCount += engine::Time::deltaTime();
  if (timeCount < timeDelay) return;
  timeCount = 0;
  maxTime -= 1;
  ShowTime();
  // The label already shows 0 here; clearing the flag before Release makes the release happen once
  // per countdown.
  if (maxTime > 0) return;
  isTimeMove = false;
  Release();
}

// The flags are tested independently, so one countdown can release several covers.
void TimeCountDown::Release() {
  auto hide = [](const engine::Ref<engine::GameObject>& cover) {
    if (cover) cover->SetActive(false);
  };
  if (isWheel)
    if (ManagerMenu* menu = ManagerMenu::Instance.get(); menu && menu->managerWheel)
      hide(menu->managerWheel->obj_Blur_Video_Lock_Time);
  if (ManagerShop* shop = ManagerShop::Instance.get()) {
    if (isCoinShop) hide(shop->obj_Blur_Lock_Coin_TimeDown);
    if (isStaminaShop) hide(shop->obj_Blur_Lock_Stamina_TimeDown);
  }
}

}  // namespace game
