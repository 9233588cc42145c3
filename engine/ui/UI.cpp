/*
 * Maps the canvas to the screen, finds what lies under a pointer, and routes presses, drags,
 * releases and typed text to handlers. Layouts run before elements are listed or hit, so both see
 * current rectangles. Each pointer has its own state from down to up, and since handlers may hide
 * or destroy objects or end pointers, that state is looked up again or copied around the calls.
 * The by-name presses send events through the same routing and then explain why a control did not
 * respond.
 */
#include "engine/ui/UI.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/device/Device.h"

namespace engine {

namespace {

// Live handler components of kind H on an object.
template <class H>
std::vector<Ref<Behaviour>> HandlersOn(const GameObject& obj) {
  // The components are held by Ref, so the list can be walked while handlers change the object.
  std::vector<Ref<Behaviour>> out;
  for (auto& c : obj.components())
    if (c->isActiveAndEnabled() && c->template As<H>()) out.emplace_back(c.get());
  return out;
}

// The hit object or its nearest ancestor with a live handler of kind H.
template <class H>
GameObject* FindHandler(GameObject* hit) {
  // A press on a label inside a button finds nothing on the label and climbs to the button.
  for (GameObject* o = hit; o; o = o->parent())
    if (o->activeInHierarchy() && !HandlersOn<H>(*o).empty()) return o;
  return nullptr;
}

// Runs `f` on every live handler of kind H on the object; a handler that hides or destroys its
// neighbours stops them from receiving the event.
template <class H, class F>
void Execute(GameObject* obj, F&& f) {
  if (!obj) return;
  // The list is fixed before the first handler runs, so a component added by a handler does not
  // get this event.
  for (const Ref<Behaviour>& r : HandlersOn<H>(*obj))
    if (Behaviour* b = r.get(); b && b->isActiveAndEnabled()) f(*b->template As<H>());
}

std::string Escape(std::string_view s) {
  std::string out;
  for (char c : s) {
    // Dump separates fields with tabs and elements with line ends, so neither may appear raw
    // inside a text.
    if (c == '\n')
      out += "\\n";
    else if (c == '\t')
      out += "\\t";
    else if (c == '\r')
      continue;
    else
      out += c;
  }
  return out;
}

bool ScaledToNothing(const GameObject& obj) {
  // An object scaled to zero on an axis is flat: a point cannot be mapped back into its plane, and
  // it has no area to press.
  Vec3 s = obj.transform().lossyScale();
  return s.x == 0 || s.y == 0;
}

// Whether the layout runs where it is: under a root canvas that is on, with no switched-off canvas
// between (a switched-off canvas hides its tree from the layout as from drawing).
bool LaidOutWhereItIs(const GameObject& obj) {
  bool canvas = false;
  for (const GameObject* o = &obj; o; o = o->parent())
    if (const Canvas* c = o->GetComponent<Canvas>()) {
      if (!c->enabled()) return false;
      canvas = true;
    }
  return canvas;
}

int DepthOf(const GameObject& obj) {
  int d = 0;
  for (const GameObject* o = obj.parent(); o; o = o->parent()) ++d;
  return d;
}

}  // namespace

const char* PressFailureName(PressFailure f) {
  switch (f) {
    case PressFailure::None:
      return "none";
    case PressFailure::NotFound:
      return "not found";
    case PressFailure::Hidden:
      return "hidden";
    case PressFailure::NotClickable:
      return "not clickable";
    case PressFailure::Disabled:
      return "disabled";
    case PressFailure::NotInteractable:
      return "not interactable";
    case PressFailure::Covered:
      return "covered";
    case PressFailure::OutsideView:
      return "outside the view";
    case PressFailure::NotHeld:
      return "not held";
  }
  return "?";
}

UI::UI(World& world) : world_(world) {
  SetScreenSize(Device::Global().screenWidth(), Device::Global().screenHeight());
}

// ---------------- screen mapping ----------------

void UI::SetScreenSize(int width, int height) {
  // At least one pixel each way keeps the scale above zero, since ScreenToCanvas divides by it.
  screenWidth_ = std::max(1, width);
  screenHeight_ = std::max(1, height);
  // The smaller ratio fits the whole canvas and the offset centres it: a 1600 x 720 screen gives
  // scale 1 and bars of 160 pixels at the left and right.
  scale_ = std::min(screenWidth_ / Canvas::kDesignWidth, screenHeight_ / Canvas::kDesignHeight);
  offset_ = {(screenWidth_ - Canvas::kDesignWidth * scale_) / 2,
             (screenHeight_ - Canvas::kDesignHeight * scale_) / 2};
}

Vec2 UI::CanvasToScreen(Vec2 c) const {
  // Screen y grows downwards and canvas y upwards, hence the flip: on that 1600 x 720 screen,
  // canvas (0, 0) is the screen point (160, 720).
  return {offset_.x + c.x * scale_, offset_.y + (Canvas::kDesignHeight - c.y) * scale_};
}

Vec2 UI::ScreenToCanvas(Vec2 s) const {
  return {(s.x - offset_.x) / scale_, Canvas::kDesignHeight - (s.y - offset_.y) / scale_};
}

bool UI::WorldToScreen(const GameObject& obj, Vec3 world, Vec2* screen) const {
  // Without a canvas the output is left untouched, so callers must look at the result before using
  // it.
  const Canvas* canvas = Canvas::RootOf(obj);
  if (!canvas) return false;
  *screen = CanvasToScreen(canvas->WorldToCanvas(world));
  return true;
}

bool UI::ScreenCenterOf(const GameObject& obj, Vec2* screen) const {
  Vec2 c = RectTransform::RectOf(obj).center();
  return WorldToScreen(obj, obj.transform().TransformPoint({c.x, c.y, 0}), screen);
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen, Vec2* local) {
  const GameObject& obj = rect.gameObject();
  const Canvas* canvas = Canvas::RootOf(obj);
  if (!canvas || ScaledToNothing(obj)) return false;
  UI* ui = obj.world().Find<UI>();
  // In a world without a UI, one screen pixel counts as one canvas unit and only y is flipped.
  Vec2 c = ui ? ui->ScreenToCanvas(screen) : Vec2{screen.x, Canvas::kDesignHeight - screen.y};
  Vec3 p = obj.transform().InverseTransformPoint(canvas->CanvasToWorld(c));
  *local = {p.x, p.y};
  return true;
}

// ---------------- elements ----------------

void UI::Collect(GameObject& obj, const Canvas& canvas, bool clipped, Rect clip,
                 std::vector<UIElementView>& out) {
  // Returning here leaves out the whole subtree, as does a switched-off canvas below.
  if (!obj.activeInHierarchy()) return;
  if (auto* c = obj.GetComponent<Canvas>(); c && !c->enabled()) return;
  UIElementView v;
  v.object = &obj;
  v.canvas = &canvas;
  v.sortingOrder = canvas.sortingOrder;
  bool ui = false, target = false, mask = false;
  for (auto& comp : obj.components()) {
    Behaviour* b = comp.get();
    // Tested before the enabled check: a disabled RectTransform still makes the object a UI
    // element, whereas a disabled image, text or control adds nothing.
    if (b->As<RectTransform>()) ui = true;
    if (!b->isActiveAndEnabled()) continue;
    // The commas keep all three steps under the one condition. One component that takes the
    // pointer is enough to make the object a target.
    if (auto* x = b->As<UIImage>()) v.image = x, ui = true, target |= x->raycastTarget;
    if (auto* x = b->As<Text>()) v.text = x, ui = true, target |= x->raycastTarget;
    if (auto* x = b->As<Selectable>()) ui = true, target |= x->raycastTarget;
    if (auto* x = b->As<Button>()) v.button = x;
    if (auto* x = b->As<Toggle>()) v.toggle = x;
    if (auto* x = b->As<Slider>()) v.slider = x;
    if (auto* x = b->As<InputField>()) v.inputField = x;
    if (auto* x = b->As<ScrollRect>()) v.scrollRect = x, ui = true, target |= x->raycastTarget;
    if (b->As<RectMask>()) mask = true;
  }
  if (ui) {
    Rect r = RectTransform::RectOf(obj);
    const Transform& t = obj.transform();
    Vec3 local[4] = {
        {r.x, r.y, 0}, {r.x, r.y + r.height, 0}, {r.x + r.width, r.y + r.height, 0}, {r.x + r.width, r.y, 0}};
    Vec2 canvasPts[4];
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (int i = 0; i < 4; ++i) {
      canvasPts[i] = canvas.WorldToCanvas(t.TransformPoint(local[i]));
      v.corners[i] = CanvasToScreen(canvasPts[i]);
      x0 = std::min(x0, v.corners[i].x), x1 = std::max(x1, v.corners[i].x);
      y0 = std::min(y0, v.corners[i].y), y1 = std::max(y1, v.corners[i].y);
    }
    v.bounds = {x0, y0, x1 - x0, y1 - y0};
    // Corners 0 and 3 are the lower-left and lower-right, so this is the bottom edge, and its
    // angle is the rotation with y up. An edge of no length has no angle, so the Transform's
    // rotation is used.
    Vec2 edge = canvasPts[3] - canvasPts[0];
    v.rotation = (edge.x == 0 && edge.y == 0) ? t.rotation() : std::atan2(edge.y, edge.x) * Mathf::Rad2Deg;
    float side = Vec2::Distance(v.corners[0], v.corners[1]);
    // The left edge's length on screen over its own height: a rectangle 50 high drawn 100 pixels
    // high gives 2.
    v.pixelScale = r.height > 0 ? side / r.height : scale_;
    // Records the clip handed down by the ancestors; the object's own mask is applied further down
    // and reaches only its children.
    v.clipped = clipped;
    v.clip = clip;
    v.raycastTarget = target && r.width > 0 && r.height > 0 && !ScaledToNothing(obj);
    // Added before its children, so the list runs in drawing order, from back to front.
    out.push_back(v);
    if (mask) {
      // Nested masks narrow the area: a child shows only where all the masks above it overlap.
      clip = clipped ? Rect::Intersect(clip, v.bounds) : v.bounds;
      clipped = true;
    }
  }
  for (size_t i = 0; i < obj.children().size(); ++i) Collect(*obj.children()[i], canvas, clipped, clip, out);
}

// Returns a member that each call fills anew, so the reference holds its contents only until the
// next call.
const std::vector<Canvas*>& UI::RootCanvases() {
  // Root canvases that are on, in tree order, then stably by sorting order.
  canvases_.clear();
  for (Canvas* c : world_.Live<Canvas>().items())
    if (c->isRootCanvas()) canvases_.push_back(c);
  std::sort(canvases_.begin(), canvases_.end(), [](Canvas* a, Canvas* b) {
    // Equal sorting orders fall back to the tree order, so the result does not depend on the order
    // of the live list.
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return GameObject::TreeOrderLess(a->gameObject(), b->gameObject());
  });
  return canvases_;
}

void UI::UpdateLayout() {
  // A layout runs again only when what it reads has changed since it last ran: its object's
  // children (added, removed, reordered, shown, hidden, moved), any rectangle's size, anchors or
  // pivot, the canvases that are on, or its own settings. Parents lay out before their children.
  const std::vector<LayoutGroup*>& live = world_.Live<LayoutGroup>().items();
  if (live.empty()) return;
  // A copy, because the world's own list must keep its order while this one is sorted by depth.
  layouts_.assign(live.begin(), live.end());
  std::stable_sort(layouts_.begin(), layouts_.end(), [](LayoutGroup* a, LayoutGroup* b) {
    return DepthOf(a->gameObject()) < DepthOf(b->gameObject());
  });
  uint64_t canvases = world_.Live<Canvas>().version();
  for (LayoutGroup* lg : layouts_) {
    if (!lg->isActiveAndEnabled()) continue;
    // Read inside the loop, after the shallower groups have run, so a nested group sees the sizes
    // its parent has just set.
    LayoutGroup::Inputs now = lg->CurrentInputs(canvases);
    if (lg->laidOut_ && *lg->laidOut_ == now) continue;
    // A group skipped here keeps its old record, so it still runs once its canvas is on.
    if (!LaidOutWhereItIs(lg->gameObject())) continue;
    // These are the inputs from before the rebuild. If the rebuild itself alters one of them, the
    // group runs again at the next update.
    lg->laidOut_ = now;
    lg->Rebuild();
  }
}

std::vector<UIElementView> UI::Elements() {
  UpdateLayout();
  std::vector<UIElementView> out;
  for (Canvas* c : RootCanvases()) Collect(c->gameObject(), *c, false, {}, out);
  return out;
}

GameObject* UI::Raycast(Vec2 screen) {
  // The elements in drawing order, walked from the top down (canvases last to first, children
  // last to first, then their parent): the first that takes the point is the topmost. Only masks
  // need their screen bounds; the rest is a point test in the element's own plane.
  UpdateLayout();
  const std::vector<Canvas*>& canvases = RootCanvases();
  for (size_t i = canvases.size(); i-- > 0;)
    if (GameObject* hit = RaycastIn(canvases[i]->gameObject(), *canvases[i], false, {}, screen)) return hit;
  return nullptr;
}

GameObject* UI::RaycastIn(GameObject& obj, const Canvas& canvas, bool clipped, Rect clip, Vec2 screen) {
  // The tests for visibility and for targets mirror those of Collect; the two must be changed
  // together, or presses would disagree with the listed elements.
  if (!obj.activeInHierarchy()) return nullptr;
  if (auto* c = obj.GetComponent<Canvas>(); c && !c->enabled()) return nullptr;
  bool ui = false, target = false, mask = false;
  for (auto& comp : obj.components()) {
    Behaviour* b = comp.get();
    if (b->As<RectTransform>()) ui = true;
    if (!b->isActiveAndEnabled()) continue;
    if (auto* x = b->As<UIImage>()) ui = true, target |= x->raycastTarget;
    if (auto* x = b->As<Text>()) ui = true, target |= x->raycastTarget;
    if (auto* x = b->As<Selectable>()) ui = true, target |= x->raycastTarget;
    if (auto* x = b->As<ScrollRect>()) ui = true, target |= x->raycastTarget;
    if (b->As<RectMask>()) mask = true;
  }
  // Two clips are kept apart: the inherited one limits this object, the narrowed one its children.
  bool childClipped = clipped;
  Rect childClip = clip;
  Rect r;
  if (ui) {
    r = RectTransform::RectOf(obj);
    if (mask) {
      Rect bounds = ScreenBounds(obj, canvas, r);
      childClip = clipped ? Rect::Intersect(clip, bounds) : bounds;
      childClipped = true;
    }
  }
  // Children are drawn over their parent, so they are asked first, last child foremost.
  for (size_t i = obj.children().size(); i-- > 0;)
    if (GameObject* hit = RaycastIn(*obj.children()[i], canvas, childClipped, childClip, screen)) return hit;
  // Checked only after the children, because an object that takes no pointer itself may hold some
  // that do.
  if (!ui || !target || r.width <= 0 || r.height <= 0 || ScaledToNothing(obj)) return nullptr;
  if (clipped && !clip.Contains(screen)) return nullptr;
  // The point is tested in the object's own plane, so a rotated rectangle is hit by its real shape
  // and not by the box around it.
  Vec3 p = obj.transform().InverseTransformPoint(canvas.CanvasToWorld(ScreenToCanvas(screen)));
  return r.Contains({p.x, p.y}) ? &obj : nullptr;
}

Rect UI::ScreenBounds(const GameObject& obj, const Canvas& canvas, const Rect& r) const {
  const Transform& t = obj.transform();
  // A rotated mask therefore clips to the upright box around its four corners.
  Vec3 local[4] = {
      {r.x, r.y, 0}, {r.x, r.y + r.height, 0}, {r.x + r.width, r.y + r.height, 0}, {r.x + r.width, r.y, 0}};
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (const Vec3& l : local) {
    Vec2 c = CanvasToScreen(canvas.WorldToCanvas(t.TransformPoint(l)));
    x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// ---------------- routing ----------------

PointerResult UI::PointerDown(Vec2 screen, int pointerId) {
  // A second down without an up first ends the earlier press where it was last seen, so its target
  // still gets its up event.
  if (auto it = pointers_.find(pointerId); it != pointers_.end()) PointerUp(it->second.last, pointerId);
  GameObject* hit = Raycast(screen);
  if (InputField* f = focused_.get()) {
    // A press anywhere inside the focused field keeps the focus; any other press ends the editing
    // before the new press is delivered.
    InputField* hitField = hit ? hit->GetComponentInParent<InputField>() : nullptr;
    if (hitField != f) Focus(nullptr);
  }
  PointerState st;
  st.pressPosition = st.last = screen;
  GameObject* down = FindHandler<PointerDownHandler>(hit);
  // The nearest ancestor that handles downs is preferred, even when one that handles clicks is
  // nearer; the click handler is the fallback.
  GameObject* press = down ? down : FindHandler<PointerClickHandler>(hit);
  GameObject* drag = FindHandler<DragHandler>(hit);
  st.press = press;
  st.drag = drag;
  // Stored before the handlers run, so one that ends this pointer finds it in the table.
  pointers_[pointerId] = st;
  PointerEvent ev;
  ev.pointerId = pointerId;
  ev.position = ev.pressPosition = screen;
  ev.pressTarget = press;
  ev.dragTarget = drag;
  ev.hit = hit;
  Execute<PointerDownHandler>(down, [&](PointerDownHandler& h) { h.OnPointerDown(ev); });
  return {hit, press, drag, nullptr};
}

PointerResult UI::PointerDrag(Vec2 screen, int pointerId) {
  auto it = pointers_.find(pointerId);
  // An unknown pointer only hovers: the hit is reported and no handler runs.
  if (it == pointers_.end()) return {Raycast(screen), nullptr, nullptr, nullptr};
  PointerEvent ev;
  ev.pointerId = pointerId;
  ev.position = screen;
  {
    PointerState& st = it->second;
    // Taken before last is overwritten, so each delta covers just the step since the previous
    // call.
    ev.delta = screen - st.last;
    ev.pressPosition = st.pressPosition;
    st.last = screen;
  }
  GameObject* hit = Raycast(screen);
  it = pointers_.find(pointerId);  // handlers of the raycast cannot run, but stay safe
  if (it == pointers_.end()) return {hit, nullptr, nullptr, nullptr};
  PointerState& st = it->second;
  GameObject* drag = st.drag.get();
  if (!st.dragging && drag) {
    // Measured in canvas units, so the threshold feels the same on any screen, and from the press
    // position, so slow small steps add up. Once begun, the drag lasts until the pointer goes up.
    Vec2 a = ScreenToCanvas(screen), b = ScreenToCanvas(st.pressPosition);
    if (Vec2::Distance(a, b) >= dragThreshold) st.dragging = true;
  }
  ev.hit = hit;
  ev.dragTarget = drag;
  ev.dragging = st.dragging;
  if (st.dragging) {
    GameObject* press = st.press.get();
    // A slider is both pressed and dragged, so it keeps its press.
    if (press && press != drag) {
      // A drag that belongs to another object (a list under a button) cancels the press.
      st.press = nullptr;
      // The old target gets its up now, and the later release can no longer click it.
      st.eligibleForClick = false;
      ev.pressTarget = press;
      Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(ev); });
    }
    ev.pressTarget = nullptr;
    // The up handler may have ended this pointer, after which the earlier iterator and reference
    // are no longer valid.
    if (auto again = pointers_.find(pointerId); again != pointers_.end())
      ev.pressTarget = again->second.press.get();
    Execute<DragHandler>(drag, [&](DragHandler& h) { h.OnDrag(ev); });
  }
  // The drag handlers may have ended the pointer as well, so the table is asked once more.
  auto now = pointers_.find(pointerId);
  return {hit, now == pointers_.end() ? nullptr : now->second.press.get(), drag, nullptr};
}

PointerResult UI::PointerUp(Vec2 screen, int pointerId) {
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return {Raycast(screen), nullptr, nullptr, nullptr};
  // Copied and erased before any handler runs, so a handler that sends an up for the same pointer
  // cannot deliver it twice.
  PointerState st = it->second;
  pointers_.erase(it);
  GameObject* hit = Raycast(screen);
  GameObject* press = st.press.get();
  PointerEvent ev;
  ev.pointerId = pointerId;
  ev.position = screen;
  ev.delta = screen - st.last;
  ev.pressPosition = st.pressPosition;
  ev.pressTarget = press;
  ev.dragTarget = st.drag.get();
  ev.hit = hit;
  ev.dragging = st.dragging;
  Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(ev); });
  GameObject* clicked = nullptr;
  // Read again, because the up handlers may have destroyed the object.
  press = st.press.get();
  // A click needs the release to lead back to the pressed object. Letting go over a label inside
  // the button counts; sliding off the button does not.
  if (press && st.eligibleForClick && FindHandler<PointerClickHandler>(hit) == press) {
    clicked = press;
    Execute<PointerClickHandler>(press, [&](PointerClickHandler& h) { h.OnPointerClick(ev); });
  }
  return {hit, press, st.drag.get(), clicked};
}

// ---------------- text entry ----------------

void UI::Focus(InputField* field) {
  InputField* old = focused_.get();
  if (old == field) return;
  // Set before the listeners run, so they see the new focus, and a focus they choose themselves is
  // not overwritten.
  focused_ = field;
  if (old) old->onEndEdit.Invoke(old->text());
}

void UI::TypeText(std::string_view utf8) {
  // The field may have been hidden or made not interactable since it got the focus; the typing is
  // then dropped.
  if (InputField* f = focused_.get(); f && f->isActiveAndEnabled() && f->interactable()) f->Append(utf8);
}

void UI::Backspace() {
  if (InputField* f = focused_.get(); f && f->isActiveAndEnabled() && f->interactable()) f->Backspace();
}

void UI::Submit() {
  if (InputField* f = focused_.get()) f->EndEdit();
}

// ---------------- by name ----------------

GameObject* UI::FindByNameOrPath(World& world, std::string_view name) {
  size_t slash = name.find('/');
  if (slash == std::string_view::npos) {
    // A plain name goes to Find first, and FindAny is asked only when that yields nothing.
    if (GameObject* o = world.Find(name)) return o;
    return world.FindAny(name);
  }
  std::string_view rootName = name.substr(0, slash), rest = name.substr(slash + 1);
  GameObject* fallback = nullptr;
  for (auto& r : world.roots()) {
    if (r->name != rootName) continue;
    // "Menu/" has an empty rest and means the root itself.
    GameObject* o = rest.empty() ? r.get() : nullptr;
    if (!o)
      if (Transform* t = r->transform().Find(rest)) o = &t->gameObject();
    if (!o) continue;
    // Several roots may share a name: the first active match wins, and the first inactive one is
    // kept so that the caller can report it as hidden.
    if (o->activeInHierarchy()) return o;
    if (!fallback) fallback = o;
  }
  return fallback;
}

std::string UI::PathOf(const GameObject& obj) {
  std::string path = obj.name;
  // Parents are put in front up to the root, which gives the slash form that FindByNameOrPath
  // reads.
  for (const GameObject* p = obj.parent(); p; p = p->parent()) path = p->name + "/" + path;
  return path;
}

PressResult UI::Check(World& world, std::string_view name, GameObject** out, bool wantClick) {
  PressResult r;
  auto fail = [&](PressFailure f, std::string message) {
    r.failure = f;
    r.message = std::move(message);
    return r;
  };
  std::string quoted = "'" + std::string(name) + "'";
  GameObject* obj = FindByNameOrPath(world, name);
  *out = obj;
  if (!obj) return fail(PressFailure::NotFound, "no object named " + quoted);
  if (!obj->activeInHierarchy()) {
    if (!obj->activeSelf()) return fail(PressFailure::Hidden, quoted + " is hidden");
    // Climbs past the ancestors that are on themselves to the nearest one that is switched off,
    // which is the one worth naming.
    const GameObject* p = obj->parent();
    while (p && p->activeSelf()) p = p->parent();
    return fail(PressFailure::Hidden,
                quoted + " is hidden (its ancestor '" + (p ? p->name : "?") + "' is hidden)");
  }
  Canvas* canvas = Canvas::RootOf(*obj);
  if (!canvas) return fail(PressFailure::NotClickable, quoted + " is not under a canvas");
  for (const GameObject* o = obj; o; o = o->parent())
    if (auto* c = o->GetComponent<Canvas>(); c && !c->enabled())
      return fail(PressFailure::Hidden,
                  quoted + " is on the canvas '" + o->name + "', which is switched off");
  bool any = false, live = false;
  for (auto& c : obj->components()) {
    // A full press needs a click handler; pressing down alone also accepts a down handler.
    bool takes = c->As<PointerClickHandler>() || (!wantClick && c->As<PointerDownHandler>());
    if (!takes) continue;
    any = true;
    // One live handler is enough, even beside disabled ones.
    live |= c->isActiveAndEnabled();
  }
  if (!any) return fail(PressFailure::NotClickable, quoted + " has no button");
  if (!live) return fail(PressFailure::Disabled, "the button of " + quoted + " is disabled");
  return r;
}

namespace {
PressResult Diagnose(UI& ui, const GameObject& obj, std::string_view name, GameObject* hit, Vec2 at) {
  PressResult r;
  std::string quoted = "'" + std::string(name) + "'";
  std::ostringstream where;
  where << "(" << at.x << ", " << at.y << ")";
  // No hit means nothing there takes the pointer; otherwise the object in the way is named by its
  // full path.
  if (!hit) {
    r.failure = PressFailure::OutsideView;
    r.message = "nothing takes the pointer at the centre of " + quoted + " " + where.str() +
                ": it is off screen, outside its mask, or not a raycast target";
  } else {
    r.failure = PressFailure::Covered;
    r.message = quoted + " is covered by '" + UI::PathOf(*hit) + "' at " + where.str();
  }
  return r;
}

PressResult OffScreen(const GameObject&, std::string_view name, Vec2 at) {
  PressResult r;
  std::ostringstream msg;
  msg << "the centre of '" << name << "' (" << at.x << ", " << at.y << ") is off screen";
  r.failure = PressFailure::OutsideView;
  r.message = msg.str();
  return r;
}

/// Whether the control of `obj` takes presses now (read before a press: its handlers may change it).
bool Interactable(const GameObject& obj) {
  auto* sel = obj.GetComponent<Selectable>();
  // An object without a Selectable has no such switch and counts as interactable.
  return !sel || sel->interactable();
}

PressResult Fired(const GameObject& obj, std::string_view name, bool interactable) {
  PressResult r;
  // The events were delivered, but a control that is not interactable ignores them, so the press
  // is reported as not fired.
  if (!interactable) {
    r.failure = PressFailure::NotInteractable;
    r.message = "'" + std::string(name) + "' is not interactable";
    return r;
  }
  r.fired = true;
  return r;
}
}  // namespace

PressResult UI::Press(World& world, std::string_view name) {
  UI& ui = world.Get<UI>();
  GameObject* obj = nullptr;
  // The centre is read below, so the layouts must have placed the object first.
  ui.UpdateLayout();
  PressResult r = ui.Check(world, name, &obj, true);
  if (r.failure != PressFailure::None) return r;
  Vec2 at;
  ui.ScreenCenterOf(*obj, &at);
  if (!ui.OnScreen(at)) return OffScreen(*obj, name, at);
  // A new number for each press keeps it apart from the state of earlier ones.
  int id = ui.nextTestPointer_++;
  // The press may destroy its own target, so it is held by Ref and tested before the object is
  // used again.
  Ref<GameObject> target(obj);
  const bool interactable = Interactable(*obj);
  PointerResult down = ui.PointerDown(at, id);
  PointerResult up = ui.PointerUp(at, id);
  if (!target) {
    r.failure = PressFailure::NotFound;
    r.message = "'" + std::string(name) + "' was destroyed by its own press";
    return r;
  }
  // Only a click on this very object counts. If a child with its own click handler took it, the
  // child is reported as covering.
  if (up.clicked == obj) return Fired(*obj, name, interactable);
  return Diagnose(ui, *obj, name, down.hit, at);
}

PressResult UI::PressDown(World& world, std::string_view name) {
  UI& ui = world.Get<UI>();
  // Pressing a held name again releases it first, so a name never has two pointers down.
  if (ui.held_.count(name)) Release(world, name);
  GameObject* obj = nullptr;
  ui.UpdateLayout();
  PressResult r = ui.Check(world, name, &obj, false);
  if (r.failure != PressFailure::None) return r;
  Vec2 at;
  ui.ScreenCenterOf(*obj, &at);
  if (!ui.OnScreen(at)) return OffScreen(*obj, name, at);
  int id = ui.nextTestPointer_++;
  // Recorded even when the press turns out to land on something else, so that a Release can still
  // lift the pointer.
  ui.held_[std::string(name)] = {id, at};
  const bool interactable = Interactable(*obj);
  PointerResult down = ui.PointerDown(at, id);
  if (down.pressTarget == obj) return Fired(*obj, name, interactable);
  return Diagnose(ui, *obj, name, down.hit, at);
}

PressResult UI::Release(World& world, std::string_view name) {
  UI& ui = world.Get<UI>();
  PressResult r;
  auto it = ui.held_.find(name);
  if (it == ui.held_.end()) {
    r.failure = PressFailure::NotHeld;
    r.message = "'" + std::string(name) + "' is not held";
    return r;
  }
  Held h = it->second;
  // Erased before the up is sent, so a handler that presses the same name again makes a fresh
  // entry.
  ui.held_.erase(it);
  // Looked up before the up, whose handlers may hide, rename or destroy the object. The pointer is
  // afterwards only compared.
  GameObject* obj = FindByNameOrPath(world, name);
  PointerResult up = ui.PointerUp(h.position, h.pointerId);
  // A drag that went over to another object has cleared the press, which ends in the failure
  // below.
  if (obj && up.pressTarget == obj) {
    r.fired = true;
    return r;
  }
  r.failure = PressFailure::Covered;
  r.message = "the pointer on '" + std::string(name) + "' was not held by it";
  return r;
}

PressResult UI::Hold(World& world, std::string_view name) {
  PressResult down = PressDown(world, name);
  // A press that failed before its pointer went down left nothing to release. The result returned
  // is that of the press.
  if (world.Get<UI>().held_.count(name)) Release(world, name);
  return down;
}

std::string UI::Dump(World& world) {
  std::ostringstream out;
  for (const UIElementView& e : world.Get<UI>().Elements()) {
    std::string path = PathOf(*e.object);
    // An object with several controls gives a line for each. A toggle that is on, named Sound
    // under Menu, prints "toggle", "Menu/Sound" and "1", parted by tabs.
    if (e.button) out << "button\t" << path << "\t" << (e.button->interactable() ? 1 : 0) << "\n";
    if (e.toggle) out << "toggle\t" << path << "\t" << (e.toggle->isOn() ? 1 : 0) << "\n";
    if (e.inputField) out << "input\t" << path << "\t" << Escape(e.inputField->text()) << "\n";
    if (e.text) out << "text\t" << path << "\t" << Escape(e.text->PlainText()) << "\n";
  }
  return out.str();
}

}  // namespace engine
