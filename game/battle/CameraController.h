#pragma once
// The battle camera. In the campaign it follows the hero from one area's anchor to the next and, on
// arriving, tells the wave director to start (the first area) or resume (later areas) spawning, then
// disables itself until the canvas hands it on. In survival it keeps the camera inside the arena and
// reports when it is pinned at an edge or the fighter stands still.
#include "engine/core/GameObject.h"
#include "engine/core/Sequence.h"
#include "engine/render/Renderer.h"
#include "game/battle/BattleRefs.h"

namespace game {

class CameraController : public engine::Behaviour {
 public:
  static engine::Ref<CameraController> Instance;

  ObjRef po1, po2, po3, po4;  ///< the anchors of areas 1 to 4 (x only)
  float a = 0;                ///< x of the anchor the current travel goes to
  bool is_StartGame = true;   ///< the travel to the first area is pending
  bool isSmonth = false;      ///< a travel to a later area is under way
  float speed = 5;            ///< travel speed in units per second
  ObjRef lock_Lerp_Camera;    ///< the camera travels only while the hero is right of this x
  ObjRef lockLeft, lockRight; ///< the campaign's edge walls
  bool checkMapMove = false;  ///< survival: pinned at an arena edge
  bool checkMapMove2 = false; ///< survival: the sampled point stood still over the last 0.1 s
  ObjRef pointSurvival;
  engine::Vec2 point1, point2;
  float distance = 0;

  void OnCreate() override;
  void OnStart() override;
  void OnLateUpdate() override;

  /// Picks the next area's anchor by the wave director's wave and starts the travel.
  void SetSmonthBegine();
  /// Shows the first-fight tutorial's step 3 when that tutorial runs (a delayed call by name).
  void Delay_Tutorial3();

  ENGINE_METHODS(CameraController, Behaviour, ENGINE_METHOD(Delay_Tutorial3), ENGINE_METHOD(SetSmonthBegine))

 private:
  engine::Sequence DellayCheckMode1();
  /// Moves the camera toward the hero's x; remembers whether the step reached or crossed `a`.
  void MoveTowardHero(float heroX);
  bool Arrived() const;
  bool crossed_ = false;
};

/// Sets the camera's height every frame by one step of critically damped smoothing from 6 toward 5.
class CameraZoom : public engine::Behaviour {
 public:
  float smoothTime = 0.3f;
  float yVelocity = 0;
  void OnUpdate() override;
};

/// A background strip: stretched to the screen, kept under the camera and scrolled while the hero
/// walks.
class ScrollMap : public engine::Behaviour {
 public:
  engine::Ref<engine::Renderer> render;
  float width = 1, height = 1;  ///< screens the strip covers
  bool autoMove = false;        ///< scroll all the time
  bool mapScroll = true;        ///< keep the strip under the camera
  int begin = 0;                ///< the strip has been stretched
  float pos = 0;                ///< texture offset
  float speed = 0.002f;         ///< offset change per frame of walking
  void OnStart() override;
  void OnEnable() override;
  void OnUpdate() override;
  /// One scroll step in direction i (1 right, -1 left).
  void Go(int i);
};

}  // namespace game
