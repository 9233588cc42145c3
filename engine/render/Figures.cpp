/*
 * Reads a game object's subtree into a FigureSketch that can be drawn without further lookups.
 * SketchFigure finds the body, measures the colliders, then derives facing, pose and joints; later
 * steps use the feet, height and facing found earlier, so their order matters. Looks, shapes and
 * the status probe sit in one process-wide registry filled through FigureLooks.
 */
#include "engine/render/Figures.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/Collider.h"
#include "engine/ui/UIImage.h"

namespace engine {

namespace {

struct Registry {
  // The transparent comparator lets Find search by string_view without building a string.
  std::map<std::string, FigureLook, std::less<>> looks;
  std::map<std::string, ShapeKind, std::less<>> shapes;
  FigureLooks::Probe probe;
};

Registry& Reg() {
  // Built on the first call, so registrations made during static initialisation find it ready.
  static Registry r;
  return r;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  // tolower is undefined for negative values, which a plain char can hold for non-ASCII bytes.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool Has(const std::string& s, std::initializer_list<const char*> words) {
  for (const char* w : words)
    if (s.find(w) != std::string::npos) return true;
  return false;
}

void Bounds(const ColliderShape& s, Vec2* mn, Vec2* mx) {
  switch (s.kind) {
    case ColliderShape::Kind::Box: {
      *mn = *mx = s.corners[0];
      // All corners are scanned because a rotated box has no fixed lowest or highest one.
      for (const Vec2& c : s.corners) {
        mn->x = std::min(mn->x, c.x), mn->y = std::min(mn->y, c.y);
        mx->x = std::max(mx->x, c.x), mx->y = std::max(mx->y, c.y);
      }
      break;
    }
    case ColliderShape::Kind::Circle:
      *mn = {s.center.x - s.radius, s.center.y - s.radius};
      *mx = {s.center.x + s.radius, s.center.y + s.radius};
      break;
    case ColliderShape::Kind::Capsule:
      *mn = {std::min(s.a.x, s.b.x) - s.radius, std::min(s.a.y, s.b.y) - s.radius};
      *mx = {std::max(s.a.x, s.b.x) + s.radius, std::max(s.a.y, s.b.y) + s.radius};
      break;
  }
}

/// A renderer that is a bar or a small shape, never a fighter's body.
bool IsBodyRenderer(const GameObject& o, const Renderer& r) {
  if (o.GetComponent<UIImage>()) return false;
  return FigureLooks::ShapeOf(o) == ShapeKind::Plain && r.size.x * r.size.y > 0;
}

// The first animated renderer in tree order wins over the largest one. The root is the last
// resort, so the result is never null but may have no Renderer.
const GameObject* FindBody(const GameObject& root) {
  const GameObject* animated = nullptr;
  const GameObject* largest = nullptr;
  float best = 0;
  // Pre-order over the whole subtree, hidden objects too: a blinking body is still the body.
  std::vector<const GameObject*> stack{&root};
  while (!stack.empty()) {
    const GameObject* o = stack.back();
    stack.pop_back();
    if (const Renderer* r = o->GetComponent<Renderer>(); r && IsBodyRenderer(*o, *r)) {
      bool moves = o->GetComponent<Animator>() || o->GetComponent<SkeletonAnimation>();
      if (moves && !animated) animated = o;
      Vec3 s = o->transform().lossyScale();
      // Mirrored objects have a negative scale, so the area needs its absolute value.
      float area = std::fabs(r->size.x * s.x * r->size.y * s.y);
      if (area > best) best = area, largest = o;
    }
    // Pushed in reverse so that the first child is popped first, which keeps the walk in tree
    // order.
    for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(it->get());
  }
  if (animated) return animated;
  return largest ? largest : &root;
}

}  // namespace

// Setting a tag again overwrites the look in place, so pointers returned by Find stay valid and
// show the new values.
void FigureLooks::Set(const std::string& tag, FigureLook look) { Reg().looks[tag] = look; }

const FigureLook* FigureLooks::Find(std::string_view tag) {
  auto it = Reg().looks.find(tag);
  return it == Reg().looks.end() ? nullptr : &it->second;
}

void FigureLooks::SetShape(const std::string& prefix, ShapeKind kind) { Reg().shapes[prefix] = kind; }

ShapeKind FigureLooks::ShapeOf(const GameObject& obj) {
  ShapeKind kind = ShapeKind::Plain;
  size_t longest = 0;
  for (const auto& [prefix, k] : Reg().shapes) {
    // Only a strictly longer prefix can replace a match: with "Boss" and "BossStone" registered,
    // an object named "BossStone2" takes the shape of "BossStone".
    if (prefix.size() <= longest) continue;
    bool byTag = obj.tag.compare(0, prefix.size(), prefix) == 0;
    bool byName = obj.name.compare(0, prefix.size(), prefix) == 0;
    if (byTag || byName) kind = k, longest = prefix.size();
  }
  return kind;
}

void FigureLooks::SetProbe(Probe probe) { Reg().probe = std::move(probe); }

FigureStatus FigureLooks::Status(const GameObject& root) {
  // Without a probe a figure counts as neither dead nor flashing.
  return Reg().probe ? Reg().probe(root) : FigureStatus{};
}

// Matches substrings regardless of case, and the order of the tests settles names that fit
// several: "Jump_Attack" is an Attack because attacks are tested before jumps.
Pose PoseOfState(std::string_view state) {
  std::string s = Lower(state);
  if (s.empty()) return Pose::Idle;
  if (Has(s, {"die", "dead", "death", "chet"})) return Pose::Dead;
  if (Has(s, {"atk", "attack", "kich", "kick", "punch", "dam", "danh", "skill", "chem", "shoot", "slash"}))
    return Pose::Attack;
  if (Has(s, {"hit", "hurt", "nga", "stun", "knock"})) return Pose::Hurt;
  if (Has(s, {"jump", "fly", "nhay", "fall"})) return Pose::Jump;
  if (Has(s, {"run", "walk", "move", "chay"})) return Pose::Run;
  return Pose::Idle;
}

FigureSketch SketchFigure(const GameObject& root, const FigureLook& look) {
  FigureSketch f;
  f.root = &root;
  f.look = &look;
  f.body = FindBody(root);
  const Renderer* bodyLook = f.body->GetComponent<Renderer>();
  f.shown = f.body->activeInHierarchy() && (!bodyLook || bodyLook->enabled());

  // Size and feet from the tallest collider that is not a hit box; hit boxes are the live triggers
  // on the Default layer.
  Vec3 rootPos = root.transform().position();
  f.feet = {rootPos.x, rootPos.y};
  float tallest = 0, wide = 0;
  bool sized = false;
  // A hurt box (a trigger on a layer of its own) is the fighter's body; a solid collider sizes the
  // figure only when there is none, since a blocking body may stand far above the fighter.
  bool hurtSized = false;
  for (const Collider* c : root.GetComponentsInChildren<Collider>(false)) {
    if (!c->isActiveAndEnabled()) continue;
    Vec2 mn, mx;
    Bounds(c->worldShape(), &mn, &mx);
    if (c->isTrigger() && c->gameObject().layer == 0) {
      // The first live box seeds the union; otherwise the default corners would be merged into it.
      if (!f.hitLive) f.hitMin = mn, f.hitMax = mx;
      f.hitMin = {std::min(f.hitMin.x, mn.x), std::min(f.hitMin.y, mn.y)};
      f.hitMax = {std::max(f.hitMax.x, mx.x), std::max(f.hitMax.y, mx.y)};
      f.hitLive = true;
      continue;
    }
    // Walls and wide ground pieces a fighter may carry are not its body.
    if (mx.x - mn.x > 4 * (mx.y - mn.y) + 2) continue;
    const bool hurt = c->isTrigger();
    if (hurtSized && !hurt) continue;
    // The first hurt box replaces any solid size, even a taller one: after a solid of height 6, a
    // hurt box of height 2 sets tallest to 2. From then on only taller hurt boxes count, so the
    // order of colliders doesn't decide between the two kinds.
    if ((hurt && !hurtSized) || mx.y - mn.y > tallest) {
      tallest = mx.y - mn.y, wide = mx.x - mn.x;
      f.feet.y = mn.y;
      sized = true;
      hurtSized = hurtSized || hurt;
    }
  }
  if (!sized && bodyLook) {
    Vec2 mn, mx;
    bodyLook->Bounds(&mn, &mx);
    tallest = mx.y - mn.y, wide = mx.x - mn.x;
    f.feet.y = mn.y;
  }
  // Covers figures with nothing to measure, and keeps tallest above zero for the division in the
  // joints step.
  if (tallest <= 0) tallest = 2, wide = 1;
  f.height = tallest * look.sizeClass;
  f.width = wide * look.sizeClass;

  // Facing: the body's mirror.
  float sx = f.body->transform().lossyScale().x;
  const Animator* anim = f.body->GetComponent<Animator>();
  // The animator may sit on the root while the renderer is on a child.
  if (!anim || !anim->isActiveAndEnabled()) anim = root.GetComponent<Animator>();
  const SkeletonAnimation* skeleton = f.body->GetComponent<SkeletonAnimation>();
  if (skeleton && skeleton->flipX()) sx = -sx;
  f.facing = sx < 0 ? -1 : 1;
  // An animated body is taken to show its facing by its scale even when that is currently
  // positive.
  f.mirrored = sx < 0 || anim || skeleton;

  // The pose by the state's name; a live hit box is an attack whatever the state says.
  if (anim && anim->controller()) {
    f.state = anim->GetCurrentStateName();
    float t = anim->normalizedTime();
    // normalizedTime counts whole passes, so 2.25 gives 0.25. A finished clip that doesn't loop
    // would wrap to 0 at t = 1, so it is held at 1 below.
    f.phase = t - std::floor(t);
    if (t >= 1 && anim->currentClip() && !anim->currentClip()->loop) f.phase = 1;
  } else if (skeleton && skeleton->isActiveAndEnabled()) {
    if (TrackEntry* e = skeleton->GetCurrent(0)) f.state = e->animationName();
  }
  f.pose = PoseOfState(f.state);
  if (f.hitLive && f.pose != Pose::Dead) f.pose = Pose::Attack;

  // The skeleton's joints, when it names them.
  if (skeleton && skeleton->isActiveAndEnabled() && tallest > 0) {
    FigureJoints j;
    int found = 0;
    // Multiplying by the facing turns x into "forward". With feet at (3, 0), facing -1 and tallest
    // 2, a bone at (2, 1) becomes (0.5, 0.5). The unscaled height is used, so sizeClass doesn't
    // alter the proportions.
    auto local = [&](const Bone& b) {
      Vec3 w = skeleton->BoneWorldPosition(b);
      return Vec2{(w.x - f.feet.x) * static_cast<float>(f.facing) / tallest, (w.y - f.feet.y) / tallest};
    };
    for (const Bone& b : skeleton->bones()) {
      std::string n = Lower(b.name());
      // Hands and feet matching neither "front" nor "_r" count as back ones.
      bool front = n.find("front") != std::string::npos || n.find("_r") != std::string::npos;
      if (n == "hip" || n == "hips" || n == "pelvis") j.hip = local(b), found |= 1;
      else if (n == "chest" || n == "spine" || n == "body") j.chest = local(b), found |= 2;
      else if (n == "head") j.head = local(b), found |= 4;
      else if (n.find("hand") != std::string::npos) (front ? j.handFront : j.handBack) = local(b), found |= front ? 8 : 16;
      else if (n.find("foot") != std::string::npos) (front ? j.footFront : j.footBack) = local(b), found |= front ? 32 : 64;
    }
    // Each joint has its own bit, and 127 is all seven together. A partial skeleton keeps the
    // joints it found but is not marked present.
    j.present = found == 127;
    f.joints = j;
  }
  f.status = FigureLooks::Status(root);
  // Comes last so that the game's word on death overrides both the state name and a live hit box.
  if (f.status.dead) f.pose = Pose::Dead;
  return f;
}

}  // namespace engine
