#pragma once
// Skeleton data: the bones, skins and animations a SkeletonAnimation plays. Immutable once loaded,
// shared by every skeleton made from it.
//
// ---------------------------------------------------------------------------------------------
// File format: JSON, one skeleton per file (content/anim/<name>.json). Every object may hold only
// the keys listed here; an unknown key is a load error.
//
// {
//   "kind": "skeleton",              optional here, required by LoadAnimationFolder
//   "name": "Enemy_e1",              required; the registry name (FindSkeletonData)
//   "bones": [                       optional; a parent must come before its children
//     {"name": "root"},                             x, y default 0
//     {"name": "hip",  "parent": "root", "x": 0,   "y": 1.1},
//     {"name": "gun",  "parent": "hip",  "x": 0.6, "y": 0.2}
//   ],                               x, y: the rest position relative to the parent, in units,
//                                    with the art facing its natural way (not flipped)
//   "skins": ["default", "kiem1"],   optional, default ["default"]
//   "skin": "default",               optional; the skin a new skeleton wears (default: "default"
//                                    when listed, else the first skin)
//   "animations": [                  required, at least one; names unique
//     {"name": "idle", "duration": 1.0},            seconds, > 0
//     {"name": "Hit", "duration": 0.4,
//      "events": [{"time": 0.1, "name": "hit", "int": 1, "float": 0.5, "string": "left"}],
//                                    optional; time 0..duration; int, float, string optional
//      "bones": {                    optional translate keys per bone: offsets from the rest
//        "hip": [{"time": 0, "x": 0, "y": 0}, {"time": 0.2, "x": -0.2}]       position, linear
//      }}                            between keys, held before the first and after the last;
//   ]                                keys in time order, times 0..duration; x, y default 0
// }
// ---------------------------------------------------------------------------------------------
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimJson.h"
#include "engine/core/Math.h"

namespace engine {

struct BoneData {
  std::string name;
  int parent = -1;  ///< index of the parent bone, -1 for a root
  Vec2 rest;        ///< rest position relative to the parent
};

/// An event of a skeleton animation, handed to the skeleton's and the entry's Event listeners.
struct SkeletonEvent {
  std::string name;
  float time = 0;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

struct BoneKey {
  float time = 0;
  Vec2 offset;
};

/// Translate keys of one bone in one animation.
struct BoneTimeline {
  int bone = 0;
  std::vector<BoneKey> keys;  ///< by time, at least one
  Vec2 Sample(float time) const;
};

struct SkeletonClip {
  std::string name;
  float duration = 0;                ///< seconds, > 0
  std::vector<SkeletonEvent> events;  ///< by time
  std::vector<BoneTimeline> bones;
};

class SkeletonData {
 public:
  std::string name;
  std::string source;
  std::vector<BoneData> bones;
  std::vector<std::string> skins;
  std::string defaultSkin;
  std::vector<SkeletonClip> animations;

  int FindBone(std::string_view bone) const;
  const SkeletonClip* FindAnimation(std::string_view animation) const;
  bool HasSkin(std::string_view skin) const;
};

/// Reads and checks skeleton data; AnimationLoadError naming `source` and the fault.
std::shared_ptr<const SkeletonData> ParseSkeletonData(std::string_view json, const std::string& source = "<text>");
std::shared_ptr<const SkeletonData> LoadSkeletonData(const std::string& path);

/// The process-wide registry of skeleton data by name; registering a name again replaces it.
void RegisterSkeletonData(std::shared_ptr<const SkeletonData> data);
/// nullptr when none of that name is registered.
std::shared_ptr<const SkeletonData> FindSkeletonData(std::string_view name);

}  // namespace engine
