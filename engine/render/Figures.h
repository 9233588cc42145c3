#pragma once
// Fighters as the window draws them. There is no art: a shown object whose tag has a look is drawn
// as a figure (a body, a head, limbs and the facing), read from what its template has:
//  - the body: the object under it that carries an Animator or a SkeletonAnimation, else its largest
//    Renderer; the figure is shown while that body is shown and its renderer (if any) enabled;
//  - the size: the tallest hurt box (or, without one, the tallest solid body that is not a wall), times
//    the look's size class;
//  - the facing: the sign of the body's horizontal scale, or, for a body that never mirrors, toward
//    the hero;
//  - the pose: the animator's current state or the skeleton's clip by its name (attacks, jumps,
//    hurts, deaths, runs) and the hit boxes, triggers on the Default layer, that are switched on;
//  - the joints: the skeleton's bones when it names them (hip, chest, head, hands, feet).
// What only the game knows (dead, flashing) comes from a probe that content sets.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace engine {

struct FigureLook {
  /// The main colour of the figure.
  RenderColor color{0.8f, 0.3f, 0.2f, 1};
  /// Drawn height over the height of the hurt box (above 1 for the larger classes).
  float sizeClass = 1;
  /// 0 a plain fighter, 1 a mini-boss (horns), 2 a boss (a crown).
  int rank = 0;
  /// The player's own fighter (other figures without a mirrored body face it).
  bool hero = false;
};

/// What the game tells the view about a fighter.
struct FigureStatus {
  bool dead = false;
  bool flashing = false;
};

/// Small shapes for the other things of a fight, chosen by tag or name prefix.
enum class ShapeKind { Plain, Coin, Stone, Projectile, Effect, Marker, Shadow, Hidden };

class FigureLooks {
 public:
  static void Set(const std::string& tag, FigureLook look);
  static const FigureLook* Find(std::string_view tag);
  /// The shape of objects whose tag or name starts with `prefix` (the longest prefix wins).
  static void SetShape(const std::string& prefix, ShapeKind kind);
  static ShapeKind ShapeOf(const GameObject& obj);
  using Probe = std::function<FigureStatus(const GameObject& root)>;
  static void SetProbe(Probe probe);
  static FigureStatus Status(const GameObject& root);
};

enum class Pose { Idle, Run, Attack, Jump, Hurt, Dead };

/// The joints a skeleton names, in figure space (origin at the feet, x forward, in heights).
struct FigureJoints {
  bool present = false;
  Vec2 hip, chest, head, handFront, handBack, footFront, footBack;
};

/// One fighter read for drawing. Transient: valid for the frame it was read in.
struct FigureSketch {
  const GameObject* root = nullptr;
  const GameObject* body = nullptr;
  const FigureLook* look = nullptr;
  bool shown = false;
  /// World position of the feet.
  Vec2 feet;
  /// Drawn height and width in world units.
  float height = 2, width = 1;
  /// +1 facing right, -1 facing left.
  int facing = 1;
  /// The body mirrors (its facing comes from its scale).
  bool mirrored = false;
  Pose pose = Pose::Idle;
  /// The animator state or skeleton clip, and how far it has played (0..1 of one pass).
  std::string state;
  float phase = 0;
  /// The union of the live hit boxes, in world units.
  bool hitLive = false;
  Vec2 hitMin, hitMax;
  FigureJoints joints;
  FigureStatus status;
};

/// Reads the figure of `root` (which must have a look).
FigureSketch SketchFigure(const GameObject& root, const FigureLook& look);
/// The pose a state name stands for (Idle when it names none).
Pose PoseOfState(std::string_view state);

}  // namespace engine
