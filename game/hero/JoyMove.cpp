/*
 * Turns pointer events on the pad into the hero's press and release calls. A press or drag goes
 * through DragStep, which picks a side or the lower band and records it in the action flags and
 * the two pressed images. OnUpdate repeats the held direction from the flags, while releases are
 * decided by which image is still showing. Set_Up returns all of these to rest.
 */
#include "game/hero/JoyMove.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "game/battle/ManagerCanvas.h"
#include "game/battle/Tutorial_GamePlay.h"
#include "game/hero/Player.h"

namespace game {

engine::Ref<JoyMove> JoyMove::Instance;

namespace {
void Show(const engine::Ref<engine::GameObject>& obj, bool shown) {
  if (obj) obj->SetActive(shown);
}
bool Shown(const engine::Ref<engine::GameObject>& obj) { return obj && obj->activeSelf(); }
engine::RectTransform* RectOf(const engine::Ref<engine::UIImage>& image) {
  return image ? image->GetComponent<engine::RectTransform>() : nullptr;
}
}  // namespace

void JoyMove::OnStart() {
  Instance = this;
  bgImg = GetComponent<engine::UIImage>();
  if (transform().childCount() > 0)
    joystickImg = transform().GetChild(0).gameObject().GetComponent<engine::UIImage>();
}

// Repeats the press each frame, so a finger resting on the pad without new drag events keeps the
// hero moving.
void JoyMove::OnUpdate() {
  Player* hero = Player::Instance.get();
  if (!hero) return;
  if (actionMoveLerp)
    hero->LerpControlDown();
  else if (actionMoveRight)
    hero->RightControlDown();
}

void JoyMove::OnPointerDown(const engine::PointerEvent& e) {
  if (ManagerCanvas* canvas = ManagerCanvas::Instance.get())
    if (canvas->tutorial_GamePlay && canvas->tutorial_GamePlay->enabled())
      canvas->tutorial_GamePlay->End_Show_Step1();
  _isdragging = true;
  DragStep(e);
}

void JoyMove::OnDrag(const engine::PointerEvent& e) { DragStep(e); }

void JoyMove::PlaceKnob(engine::Vec2 p) {
  engine::RectTransform* knob = RectOf(joystickImg);
  if (!knob) return;
  knob->SetAnchoredPosition(p);
}

void JoyMove::DragStep(const engine::PointerEvent& e) {
  engine::RectTransform* bg = RectOf(bgImg);
  engine::Vec2 local;
  // A failed conversion or a pad of zero size leaves the direction already held unchanged.
  if (!bg || !engine::ScreenPointToLocalPointInRectangle(*bg, e.position, &local)) return;
  float w = bg->width(), h = bg->height();
  if (w == 0 || h == 0) return;
  // On a pad 200 wide, local.x = 60 gives pos.x = 0.3 and a knob offset of 0.3 * 200 / 2 = 30,
  // half the pointer's own.
  pos = {local.x / w, local.y / h};
  inputvector = {pos.x, 0, pos.y};
  // Only the knob's vector is shortened; pos stays unlimited and picks the direction below.
  if (inputvector.Magnitude() > 1) inputvector = inputvector.Normalized();
  // The knob follows the pointer horizontally only, between the two markers.
  float x = inputvector.x * w / 2;
  PlaceKnob({x, inputvector.z * h / 2});
  if (engine::RectTransform* right = RectOf(lockRight); right && x > right->anchoredPosition().x)
    x = right->anchoredPosition().x;
  else if (engine::RectTransform* left = RectOf(lockLerp); left && x < left->anchoredPosition().x)
    x = left->anchoredPosition().x;
  PlaceKnob({x, 0});
  Player* hero = Player::Instance.get();
  // On a pad 100 high, local.y = -10 gives -0.1 and still steers, while -20 gives -0.2 and falls
  // in the down band. An x of exactly 0 counts as left.
  if (pos.y > -0.18f) {
    if (pos.x > 0) {
      Show(rightIgBtn, true);
      Show(lerpIgBtn, false);
      actionMoveRight = true;
      actionMoveLerp = actionLay = false;
      if (hero) hero->RightControlDown();
    } else {
      Show(lerpIgBtn, true);
      Show(rightIgBtn, false);
      if (hero) hero->LerpControlDown();
      actionMoveLerp = true;
      actionMoveRight = actionLay = false;
    }
    return;
  }
  // The down band: a held direction is released first, then no direction is given.
  if (Shown(rightIgBtn)) {
    Show(rightIgBtn, false);
    if (hero) hero->RightControlUp();
  }
  if (Shown(lerpIgBtn)) {
    Show(lerpIgBtn, false);
    if (hero) hero->LerpControlUp();
  }
  Show(lerpIgBtn, false);
  Show(rightIgBtn, false);
  actionLay = true;
  actionMoveLerp = actionMoveRight = false;
}

void JoyMove::OnPointerUp(const engine::PointerEvent&) { Set_Up(); }

void JoyMove::Set_Up() {
  _isdragging = false;
  inputvector = {};
  PlaceKnob({0, 0});
  actionMoveLerp = actionMoveRight = actionLay = false;
  Player* hero = Player::Instance.get();
  // The image, not the flag just cleared, tells whether a press still needs its release, so a
  // second call sends none.
  if (Shown(rightIgBtn)) {
    Show(rightIgBtn, false);
    if (hero) hero->RightControlUp();
  }
  if (Shown(lerpIgBtn)) {
    Show(lerpIgBtn, false);
    if (hero) hero->LerpControlUp();
  }
}

float JoyMove::Horizontal() const {
  return inputvector.x != 0 ? inputvector.x : engine::Input::GetAxis("Horizontal");
}

float JoyMove::Vertical() const {
  return inputvector.z != 0 ? inputvector.z : engine::Input::GetAxis("Vertical");
}

void JoyMove::RotateTarget(engine::Transform& t) {
  if (!_isdragging || !joystickImg || !pointMove) return;
  Rotate(t, joystickImg->transform().position(), pointMove->transform().position());
}

void JoyMove::Rotate(engine::Transform& t, engine::Vec3 position, engine::Vec3 startPoint) {
  r = position - startPoint;
  // An offset straight up or down, or none at all, leaves the target's rotation as it was; (1, 1)
  // turns it to 45 degrees.
  if (r.x == 0) return;
  r.z = 0;
  t.SetLocalRotation(std::atan2(r.y, r.x) * engine::Mathf::Rad2Deg);
}

}  // namespace game
