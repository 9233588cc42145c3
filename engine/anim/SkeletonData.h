#pragma once
// Skeleton data: the bones, skins and animations a SkeletonAnimation plays. Immutable once loaded,
// shared by every skeleton made from it.
//
// ---------------------------------------------------------------------------------------------
// File format: JSON, one skeleton per file (content/anim/<name>.json). An example (the test suite
// parses it from this comment, so it stays valid):
//
// BEGIN EXAMPLE
// {
//   "kind": "skeleton",
//   "name": "Enemy_e1",
//   "bones": [
//     {"name": "root"},
//     {"name": "hip", "parent": "root", "x": 0, "y": 1.1},
//     {"name": "gun", "parent": "hip", "x": 0.6, "y": 0.2}
//   ],
//   "skins": ["default", "kiem1"],
//   "skin": "default",
//   "animations": [
//     {"name": "idle", "duration": 1.0},
//     {"name": "run", "duration": 0.5,
//      "bones": {"hip": [{"time": 0, "y": 0}, {"time": 0.25, "y": 0.1}, {"time": 0.5, "y": 0}]}},
//     {"name": "Hit", "duration": 0.4,
//      "events": [{"time": 0.1, "name": "hit", "int": 1, "float": 0.5, "string": "left"}],
//      "bones": {"hip": [{"time": 0, "x": 0}, {"time": 0.2, "x": -0.2}]}}
//   ]
// }
// END EXAMPLE
//
// Keys (every object may hold only its keys; an unknown key is a load error):
//   top level   "name" (required, the registry name), "kind" ("skeleton"; optional here, required
//               by LoadAnimationFolder), "bones", "skins" (skin names; default ["default"]),
//               "skin" (the skin a new skeleton wears; default "default" when listed, else the
//               first), "animations" (required, at least one)
//   bone        "name" (unique); "parent" (a bone listed before it; none for a root); "x", "y":
//               the rest position relative to the parent in units, art facing its own way
//               (default 0)
//   animation   "name" (unique; "<empty>" is reserved); "duration" in seconds, required, > 0;
//               "events"; "bones": translate keys per bone name
//   event       "time" 0..duration; "name"; optional "int", "float", "string" values
//   key         "time" 0..duration, in order; "x", "y": offset from the rest position (default
//               0). Linear between keys, held before the first key and after the last.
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
  float duration = 0;                 ///< seconds, > 0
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
std::shared_ptr<const SkeletonData> ParseSkeletonData(std::string_view json,
                                                      const std::string& source = "<text>");
std::shared_ptr<const SkeletonData> LoadSkeletonData(const std::string& path);

/// The process-wide registry of skeleton data by name; registering a name again replaces it.
void RegisterSkeletonData(std::shared_ptr<const SkeletonData> data);
/// nullptr when none of that name is registered.
std::shared_ptr<const SkeletonData> FindSkeletonData(std::string_view name);

}  // namespace engine
