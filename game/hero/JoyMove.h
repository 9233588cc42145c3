#pragma once
// The on-screen pad: dragging on it moves the hero left or right (the knob slides horizontally
// between two markers); dragging into its lower band, or lifting the finger, stops the hero.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Events.h"
#include "engine/ui/UIImage.h"

namespace game {

class JoyMove : public engine::Behaviour,
                public engine::DragHandler,
                public engine::PointerUpHandler,
                public engine::PointerDownHandler {
 public:
  /// The pad of the running battle; set at its first start.
  static engine::Ref<JoyMove> Instance;

  engine::Ref<engine::UIImage> bgImg;        ///< the pad's own image
  engine::Ref<engine::UIImage> joystickImg;  ///< the knob: the image of the pad's first child
  engine::Vec3 inputvector;                  ///< (x, 0, y), at most length 1
  bool _isdragging = false;
  engine::Vec3 r;
  engine::Vec2 pos;  ///< the pointer in the pad, over the pad's width and height
  engine::Ref<engine::GameObject> pointMove;
  engine::Ref<engine::GameObject> lerpIgBtn, rightIgBtn;  ///< pressed-left and pressed-right images
  bool actionMoveLerp = false, actionMoveRight = false, actionLay = false;
  engine::Ref<engine::UIImage> lockRight, lockLerp;  ///< bounds of the knob's travel

  void OnStart() override;
  void OnUpdate() override;
  void OnDrag(const engine::PointerEvent& e) override;
  void OnPointerUp(const engine::PointerEvent& e) override;
  void OnPointerDown(const engine::PointerEvent& e) override;
  /// Resets the pad as at pointer-up.
  void Set_Up();
  float Horizontal() const;
  float Vertical() const;
  void RotateTarget(engine::Transform& t);
  void Rotate(engine::Transform& t, engine::Vec3 position, engine::Vec3 startPoint);

  ENGINE_METHODS(JoyMove, Behaviour, ENGINE_METHOD(Set_Up))

 private:
  void DragStep(const engine::PointerEvent& e);
  void PlaceKnob(engine::Vec2 p);
};

}  // namespace game
