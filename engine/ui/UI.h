#pragma once
// The UI system of a world: maps the 1280 x 720 design canvas onto the window, routes pointer
// presses, drags and releases to the topmost element that takes them, keeps the focused input
// field, runs the layout groups at the end of a frame when what they read has changed, and lists
// what to draw.
//
// Screen points are window pixels, origin at the upper-left corner, y down. In headless runs the
// window is the design size, so screen points are design pixels.
//
// Routing (the same for the window, the driver and tests):
//  - A press hits the topmost raycast target under the point: an enabled image or text with
//    raycastTarget, an enabled control (Selectable) or scroll list, on a shown object under an
//    enabled canvas, inside every RectMask above it. Later canvases (higher sortingOrder) and later
//    objects in tree order are on top. Whatever is hit blocks everything below it.
//  - The down goes to the hit object or its nearest ancestor with an enabled down handler (or,
//    failing that, a click handler); drags to the nearest with a drag handler, once the pointer has
//    moved dragThreshold canvas units; the up to the object that took the down; the click to it too
//    when the up happens over it. A drag that starts on an object other than the one that took the
//    down cancels that press (it gets its up, no click).
//  - Routing does not depend on the time scale.
// Call the routing between frames (as the window and the driver do), not from inside a System hook.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace engine {

/// One shown UI object, for drawing: its place on the screen and its enabled UI components.
/// Transient: valid until the objects change.
struct UIElementView {
  GameObject* object = nullptr;
  const Canvas* canvas = nullptr;
  int sortingOrder = 0;
  /// Screen corners (window pixels, y down): lower-left, upper-left, upper-right, lower-right of
  /// the rectangle as the player sees it.
  Vec2 corners[4];
  /// Axis-aligned screen bounds of the corners: x, y of the upper-left corner, width, height.
  Rect bounds;
  /// Rotation in degrees, counter-clockwise as the player sees it.
  float rotation = 0;
  /// Screen pixels per canvas unit of this object (font sizes and line widths scale by it).
  float pixelScale = 1;
  /// Screen area the element is clipped to (by RectMasks above it), same form as bounds.
  bool clipped = false;
  Rect clip;
  bool raycastTarget = false;
  // Enabled components on the object (nullptr when absent or disabled).
  const UIImage* image = nullptr;
  const Text* text = nullptr;
  const Button* button = nullptr;
  const Toggle* toggle = nullptr;
  const Slider* slider = nullptr;
  const InputField* inputField = nullptr;
  const ScrollRect* scrollRect = nullptr;
};

/// What a routed pointer event reached.
struct PointerResult {
  GameObject* hit = nullptr;
  /// The object that holds the press (down) of the pointer.
  GameObject* pressTarget = nullptr;
  GameObject* dragTarget = nullptr;
  /// The object whose click handlers ran (up only).
  GameObject* clicked = nullptr;
};

enum class PressFailure {
  None,
  NotFound,         // no object of that name
  Hidden,           // the object or an ancestor is hidden (or its canvas is off)
  NotClickable,     // the object has no control that takes presses
  Disabled,         // its controls are disabled components
  NotInteractable,  // the control took the press and did nothing
  Covered,          // something that takes the pointer lies above it
  OutsideView,      // nothing takes the pointer at its centre (off screen or outside its mask)
  NotHeld,          // a release of a button that is not held
};
const char* PressFailureName(PressFailure f);

/// The outcome of pressing a button by name.
struct PressResult {
  bool fired = false;
  PressFailure failure = PressFailure::None;
  /// Says why it did not fire, naming the objects.
  std::string message;
  explicit operator bool() const { return fired; }
};

class UI : public System {
 public:
  explicit UI(World& world);

  // --- the window ---
  void SetScreenSize(int width, int height);
  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }
  /// Screen pixels per canvas unit.
  float scale() const { return scale_; }
  /// Canvas units (origin lower-left, y up) to screen pixels and back.
  Vec2 CanvasToScreen(Vec2 canvas) const;
  Vec2 ScreenToCanvas(Vec2 screen) const;
  /// A world point of a UI object on the screen (through its root canvas); false when not on one.
  bool WorldToScreen(const GameObject& uiObject, Vec3 world, Vec2* screen) const;

  // --- pointer routing ---
  PointerResult PointerDown(Vec2 screen, int pointerId = 0);
  PointerResult PointerDrag(Vec2 screen, int pointerId = 0);
  PointerResult PointerUp(Vec2 screen, int pointerId = 0);
  bool IsPointerDown(int pointerId = 0) const { return pointers_.count(pointerId) != 0; }
  /// The point lies in the window.
  bool OnScreen(Vec2 screen) const {
    return screen.x >= 0 && screen.y >= 0 && screen.x <= screenWidth_ && screen.y <= screenHeight_;
  }
  /// The topmost object that takes the pointer at the point, or nullptr.
  GameObject* Raycast(Vec2 screen);
  /// Canvas units a pointer must move before drags are sent.
  float dragThreshold = 10;

  // --- text entry ---
  InputField* focusedInput() const { return focused_.get(); }
  /// Focuses a field (nullptr: none); the previously focused field ends its edit.
  void Focus(InputField* field);
  /// Typed text (UTF-8) into the focused field.
  void TypeText(std::string_view utf8);
  void Backspace();
  /// Return: ends the focused field's edit.
  void Submit();
  /// Forgets the focused field without ending its edit (it was hidden).
  void DropFocus() { focused_.reset(); }

  // --- layout and drawing ---
  /// Runs the enabled layout groups of the shown UI whose inputs changed since they last ran,
  /// parents before children.
  void UpdateLayout();
  /// Every shown UI object in drawing order (bottom first). Runs the layout first.
  std::vector<UIElementView> Elements();
  /// The screen centre of a UI object's rectangle; false when it is not under a canvas.
  bool ScreenCenterOf(const GameObject& obj, Vec2* screen) const;

  void FrameEnd() override { UpdateLayout(); }
  int Order() const override { return 100; }

  // --- by name, for tests and the driver ---
  /// Finds an object by name (the shown one first) or by a path from the root ("Canvas/Panel/Btn").
  static GameObject* FindByNameOrPath(World& world, std::string_view nameOrPath);
  /// The object's path from its root, names joined by '/'.
  static std::string PathOf(const GameObject& obj);
  /// Clicks the named button (or toggle, input field) at its centre through the routing: a down and
  /// an up. Fires only if the click reached it and it is interactable.
  static PressResult Press(World& world, std::string_view name);
  /// Puts a pointer down at the centre of the named control and keeps it there.
  static PressResult PressDown(World& world, std::string_view name);
  /// Lifts the pointer that PressDown put on the named control.
  static PressResult Release(World& world, std::string_view name);
  /// PressDown then Release.
  static PressResult Hold(World& world, std::string_view name);
  /// One line per shown button ("button\tPATH\t1|0" interactable), toggle ("toggle\tPATH\t1|0" on),
  /// input field ("input\tPATH\tTEXT") and text ("text\tPATH\tPLAIN TEXT", line breaks as \n), in
  /// drawing order.
  static std::string Dump(World& world);

 private:
  struct PointerState {
    Ref<GameObject> press;
    Ref<GameObject> drag;
    Vec2 pressPosition;
    Vec2 last;
    bool dragging = false;
    bool eligibleForClick = true;
  };
  struct Held {
    int pointerId;
    Vec2 position;
  };
  void Collect(GameObject& obj, const Canvas& canvas, bool clipped, Rect clip,
               std::vector<UIElementView>& out);
  /// The topmost element under the point within `obj`'s tree (see Raycast).
  GameObject* RaycastIn(GameObject& obj, const Canvas& canvas, bool clipped, Rect clip, Vec2 screen);
  /// The axis-aligned screen bounds of the object's rectangle `r`.
  Rect ScreenBounds(const GameObject& obj, const Canvas& canvas, const Rect& r) const;
  /// The root canvases that are on, in drawing order (a kept vector, refilled by each call).
  const std::vector<Canvas*>& RootCanvases();
  PressResult Check(World& world, std::string_view name, GameObject** out, bool wantClick);

  World& world_;
  int screenWidth_ = 1280;
  int screenHeight_ = 720;
  float scale_ = 1;
  Vec2 offset_;
  std::map<int, PointerState> pointers_;
  Ref<InputField> focused_;
  std::map<std::string, Held, std::less<>> held_;
  int nextTestPointer_ = 1000;
  std::vector<Canvas*> canvases_;
  std::vector<LayoutGroup*> layouts_;
};

/// Converts a screen point into the plane of a rectangle (relative to its pivot, in its own units).
/// False when the rectangle is not under a canvas or is scaled to nothing.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen, Vec2* local);

}  // namespace engine
