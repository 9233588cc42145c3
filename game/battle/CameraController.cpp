/*
 * Drives the camera along the campaign, clamps it in the survival arena and scrolls the background
 * strips. A campaign travel has its anchor x in `a`; OnLateUpdate steps toward the hero until that
 * anchor is reached or passed, then alerts the wave director and disables the component. In
 * survival, OnLateUpdate and the endless DellayCheckMode1 sequence set two flags that
 * ScrollMap::Go reads to hold the scrolling. CameraZoom works on its own and changes only the
 * height.
 */
#include "game/battle/CameraController.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/battle/BarWave.h"
#include "game/battle/MainCamera.h"
#include "game/battle/ManagerCanvas.h"
#include "game/battle/ManagerWave.h"
#include "game/battle/Tutorial_GamePlay.h"
#include "game/hero/Player.h"
#include "game/menu/ManagerMenu.h"

namespace game {

engine::Ref<CameraController> CameraController::Instance;

namespace {
constexpr float kArrival = 0.1f;
constexpr float kArenaHalfWidth = 3.9f;
}  // namespace

void CameraController::OnCreate() { Instance = this; }

void CameraController::OnStart() {
  a = PositionOf(po1).x;
  if (ManagerMenu::typeMode == 0) {
    SetShown(lockLeft, true);
    SetShown(lockRight, true);
    if (ManagerCanvas::Instance) SetShown(ManagerCanvas::Instance->objGo, true);
  } else if (ManagerMenu::typeMode == 1) {
    SetShown(lockLeft, false);
    SetShown(lockRight, false);
    StartSequence(DellayCheckMode1());
  }
}

void CameraController::SetSmonthBegine() {
  int w = ManagerWave::Instance ? ManagerWave::Instance->wave : 0;
  // Waves 0 and 1 lead to the second anchor, 2 to the third and 3 to the fourth; a higher wave
  // keeps the current `a`.
  if (w < 2) a = PositionOf(po2).x;
  else if (w == 2) a = PositionOf(po3).x;
  else if (w == 3) a = PositionOf(po4).x;
  // A crossing left over from an earlier travel would make Arrived report true before the camera
  // has moved.
  crossed_ = false;
  isSmonth = true;
}

void CameraController::MoveTowardHero(float heroX) {
  engine::Vec3 p = transform().position();
  float before = p.x - a;
  // The step aims at the hero, not at the anchor, so the camera waits short of `a` when the hero
  // stops short of it.
  float x = engine::Mathf::MoveTowards(p.x, heroX, speed * engine::Time::deltaTime());
  transform().SetPosition({x, p.y, p.z});
  // With `a` at 10, a step from 9.7 to 10.2 turns the difference from minus to plus. Since 10.2 is
  // outside the 0.1 tolerance, only crossed_ records that arrival.
  float after = x - a;
  // A step long enough to pass the anchor still counts as reaching it.
  if ((before < 0) != (after < 0) || after == 0) crossed_ = true;
}

bool CameraController::Arrived() const {
  return std::fabs(transform().position().x - a) <= kArrival || crossed_;
}

void CameraController::OnLateUpdate() {
  Player* hero = Player::Instance.get();
  if (!hero) return;
  float heroX = hero->transform().position().x;
  ManagerCanvas* canvas = ManagerCanvas::Instance.get();
  if (ManagerMenu::typeMode == 0) {
    if (heroX <= PositionOf(lock_Lerp_Camera).x) return;
    if (is_StartGame) {
      if (!Arrived()) {
        MoveTowardHero(heroX);
      } else {
        is_StartGame = false;
        crossed_ = false;
        if (canvas && canvas->barWave) canvas->barWave->is_Start = true;
        if (canvas) SetShown(canvas->objGo, false);
        if (ManagerWave::Instance) ManagerWave::Instance->InssEnemy();
        Invoke("Delay_Tutorial3", 2);
        SetEnabled(false);
        return;
      }
    }
    // Later travels go right only: while the hero is left of the camera, it stays where it is.
    if (isSmonth && heroX > transform().position().x) {
      if (!Arrived()) {
        MoveTowardHero(heroX);
      } else {
        isSmonth = false;
        crossed_ = false;
        if (ManagerWave::Instance) ManagerWave::Instance->CheckPointed();
        if (canvas) SetShown(canvas->objGo, false);
        SetEnabled(false);
      }
    }
  } else if (ManagerMenu::typeMode == 1) {
    engine::Vec3 p = transform().position();
    if (p.x > kArenaHalfWidth) {
      transform().SetPosition({kArenaHalfWidth, p.y, p.z});
      checkMapMove = true;
    } else if (p.x < -kArenaHalfWidth) {
      transform().SetPosition({-kArenaHalfWidth, p.y, p.z});
      checkMapMove = true;
    } else if (p.x > -kArenaHalfWidth && p.x < kArenaHalfWidth && checkMapMove) {
      // The flag clears only strictly inside the limits. At exactly 3.9, where the clamp leaves
      // the camera, no branch runs and the pin holds.
      checkMapMove = false;
    }
  }
}

void CameraController::Delay_Tutorial3() {
  ManagerCanvas* canvas = ManagerCanvas::Instance.get();
  if (canvas && canvas->tutorial_GamePlay && canvas->tutorial_GamePlay->enabled())
    canvas->tutorial_GamePlay->Show_Step3();
}

engine::Sequence CameraController::DellayCheckMode1() {
  for (;;) {
    point1 = PositionOf(pointSurvival);
    co_await engine::WaitSeconds{0.1f};
    point2 = PositionOf(pointSurvival);
    distance = engine::Vec2::Distance(point1, point2);
    // A move of 0.3 units within one sample normally counts as standing still, but as moving while
    // isDownBtn is set.
    float threshold = Player::Instance && Player::Instance->isDownBtn ? 0.1f : 0.5f;
    checkMapMove2 = distance <= threshold;
  }
}

void CameraZoom::OnUpdate() {
  // One step of critically damped smoothing, always from the fixed start height 6 toward 5.
  float dt = engine::Time::deltaTime();
  // Only yVelocity carries over between frames; the height written below is not read back.
  // smoothTime must be above zero. At 0.3 with a 1/60 s frame, u is about 0.111 and k about 0.895,
  // so the first frame gives a height near 5.994.
  float omega = 2 / smoothTime;
  float u = omega * dt;
  float k = 1 / (1 + u + 0.48f * u * u + 0.235f * u * u * u);
  float change = 6.f - 5.f;
  float temp = (yVelocity + omega * change) * dt;
  yVelocity = (yVelocity - omega * temp) * k;
  float y = 5 + (change + temp) * k;
  if (y <= 5) {
    y = 5;
    yVelocity = 0;
  }
  engine::Vec3 p = transform().position();
  transform().SetPosition({p.x, y, p.z});
}

void ScrollMap::OnStart() {
  if (render) render->sortingOrder = -10;
}

void ScrollMap::OnEnable() {
  // The strip is stretched once. Without a camera or with empty bounds, begin stays 0 and the next
  // enable tries again.
  if (begin != 0 || !render) return;
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return;
  engine::Vec2 min, max;
  render->Bounds(&min, &max);
  float worldWidth = max.x - min.x, worldHeight = max.y - min.y;
  if (worldWidth <= 0 || worldHeight <= 0) return;
  float size = cam->orthographicSize;
  engine::Vec3 s = transform().localScale();
  // The measured width already includes the current scale, hence the factor s.x. At size 5 on a
  // 1920 by 1080 screen the view is 17.78 units wide, so with width 1 a strip 8.89 units wide at
  // scale 1 gets scale 2.
  float sx = width * (2 * size / cam->pixelHeight() * cam->pixelWidth()) / worldWidth * s.x;
  float sy = 2 * size * height / worldHeight * s.y;
  transform().SetLocalScale({sx, sy, 1});
  begin = 1;
}

void ScrollMap::OnUpdate() {
  if (mapScroll) {
    engine::Vec3 p = transform().position();
    float x = engine::Mathf::Clamp(MainCameraX(), -kArenaHalfWidth, kArenaHalfWidth);
    transform().SetPosition({x, p.y, p.z});
  }
  if (autoMove) {
    Go(1);
  } else if (Player* hero = Player::Instance.get(); hero && hero->isMove) {
    bool facesRight = hero->transBodyPlayer && hero->transBodyPlayer->localScale().x == 1;
    Go(facesRight ? 1 : -1);
  }
}

void ScrollMap::Go(int i) {
  CameraController* cam = CameraController::Instance.get();
  // A pinned camera or a fighter standing still stops the walking scroll; strips with autoMove
  // ignore both flags.
  if (cam && (cam->checkMapMove || cam->checkMapMove2) && !autoMove) return;
  float step = speed;
  if (Player::Instance && Player::Instance->isDownBtn) step *= 0.5f;
  pos += step * static_cast<float>(i);
  if (pos < -1 || pos > 1) pos = 0;
  if (render) render->textureOffset = {pos, 0};
}

}  // namespace game
