/*
 * Turns the JSON text of a skeleton into checked, shared, read-only data and keeps such data by
 * name for the whole process. One parse fills a single object in the order bones, skins,
 * animations; bones must come first because timelines store indexes looked up among the bones
 * already read. The reading helpers give up at the first fault, so data is returned only once its
 * parts have passed. Loading alone does not put the data in the registry; that takes a separate
 * call, and a mutex guards both registering and finding.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace engine {

using animjson::Fail;
using animjson::Json;

// Needs at least one key and keys in time order, which ReadAnimations enforces. Times outside the
// keys give the offset of the nearest end. In between it blends linearly: with y 0 at 0 s and y
// 0.1 at 0.25 s, time 0.1 is 0.4 of the way and gives y 0.04.
Vec2 BoneTimeline::Sample(float time) const {
  if (time <= keys.front().time) return keys.front().offset;
  if (time >= keys.back().time) return keys.back().offset;
  for (size_t i = 1; i < keys.size(); ++i) {
    // Stops at the first key that is not earlier than the time. Two inner keys may share a time
    // and so make a jump: exactly at that time the first one's offset is returned, just after it
    // the blend starts from the second.
    if (time > keys[i].time) continue;
    const BoneKey& a = keys[i - 1];
    const BoneKey& b = keys[i];
    float span = b.time - a.time;
    // Keeps the line below from dividing by zero.
    if (span <= 0) return b.offset;
    return Vec2::Lerp(a.offset, b.offset, (time - a.time) / span);
  }
  return keys.back().offset;
}

// The index found here is what BoneData::parent and BoneTimeline::bone store, so the bones must
// keep their order once those are set.
int SkeletonData::FindBone(std::string_view bone) const {
  for (size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == bone) return static_cast<int>(i);
  return -1;
}

// The result points into the animations vector: it holds only while this data lives and the vector
// is unchanged.
const SkeletonClip* SkeletonData::FindAnimation(std::string_view animation) const {
  for (const SkeletonClip& c : animations)
    if (c.name == animation) return &c;
  return nullptr;
}

bool SkeletonData::HasSkin(std::string_view skin) const {
  return std::find(skins.begin(), skins.end(), skin) != skins.end();
}

namespace {

std::string Quote(std::string_view s) { return "'" + std::string(s) + "'"; }

void ReadBones(SkeletonData& d, const Json& root, const std::string& where) {
  for (const Json& j : animjson::Array(root, "bones", where)) {
    std::string at = where + ", a bone";
    animjson::CheckKeys(j, {"name", "parent", "x", "y"}, at);
    BoneData b;
    b.name = animjson::String(j, "name", at);
    at = where + ", bone " + Quote(b.name);
    if (d.FindBone(b.name) >= 0) Fail(at, "is declared twice");
    if (j.contains("parent")) {
      std::string p = animjson::String(j, "parent", at);
      // The bone itself is not in the list yet, so naming itself or a later bone as parent is
      // refused. That rules out cycles and gives each parent a lower index than its children, so
      // one pass in list order meets parents first.
      b.parent = d.FindBone(p);
      if (b.parent < 0) Fail(at, "has parent " + Quote(p) + ", which is not declared before it");
    }
    b.rest = {animjson::Number(j, "x", at, 0), animjson::Number(j, "y", at, 0)};
    d.bones.push_back(std::move(b));
  }
}

void ReadSkins(SkeletonData& d, const Json& root, const std::string& where) {
  if (!root.contains("skins")) {
    d.skins = {"default"};
  } else {
    for (const Json& j : animjson::Array(root, "skins", where)) {
      if (!j.is_string() || j.get<std::string>().empty()) Fail(where, "\"skins\" must list skin names");
      std::string s = j.get<std::string>();
      if (d.HasSkin(s)) Fail(where, "skin " + Quote(s) + " is listed twice");
      d.skins.push_back(s);
    }
  }
  // Runs after the list is filled, since a named skin must be in it. Without a named skin,
  // "default" wins wherever it stands: red, default gives default, while red, blue gives red.
  if (root.contains("skin")) {
    d.defaultSkin = animjson::String(root, "skin", where);
    if (!d.HasSkin(d.defaultSkin)) Fail(where, "\"skin\" names unlisted skin " + Quote(d.defaultSkin));
  } else if (d.HasSkin("default")) {
    d.defaultSkin = "default";
  } else if (!d.skins.empty()) {
    d.defaultSkin = d.skins.front();
  }
}

void ReadAnimations(SkeletonData& d, const Json& root, const std::string& where) {
  if (!root.contains("animations")) Fail(where, "has no \"animations\"");
  for (const Json& j : animjson::Array(root, "animations", where)) {
    std::string at = where + ", an animation";
    animjson::CheckKeys(j, {"name", "duration", "events", "bones"}, at);
    SkeletonClip clip;
    clip.name = animjson::String(j, "name", at);
    at = where + ", animation " + Quote(clip.name);
    if (d.FindAnimation(clip.name)) Fail(at, "is declared twice");
    if (clip.name == "<empty>") Fail(at, "the name is reserved for the empty animation");
    if (!j.contains("duration")) Fail(at, "has no duration");
    clip.duration = animjson::Number(j, "duration", at);
    // Written as a negated test so that a NaN is refused as well.
    if (!(clip.duration > 0)) Fail(at, "has no duration (\"duration\" must be above 0 seconds)");
    for (const Json& e : animjson::Array(j, "events", at)) {
      std::string eat = at + ", an event";
      animjson::CheckKeys(e, {"time", "name", "int", "float", "string"}, eat);
      SkeletonEvent ev;
      ev.name = animjson::String(e, "name", eat);
      eat = at + ", event " + Quote(ev.name);
      ev.time = animjson::Number(e, "time", eat);
      if (ev.time < 0 || ev.time > clip.duration) Fail(eat, "time lies outside the animation");
      ev.intValue = animjson::Integer(e, "int", eat, 0);
      ev.floatValue = animjson::Number(e, "float", eat, 0);
      ev.stringValue = animjson::String(e, "string", eat, "");
      clip.events.push_back(std::move(ev));
    }
    // Events may stand in any order in the file, unlike bone keys. A stable sort leaves events
    // with equal times in file order.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const SkeletonEvent& a, const SkeletonEvent& b) { return a.time < b.time; });
    if (j.contains("bones")) {
      const Json& bones = j.at("bones");
      animjson::ExpectObject(bones, at + ", \"bones\"");
      for (auto it = bones.begin(); it != bones.end(); ++it) {
        std::string bat = at + ", keys of bone " + Quote(it.key());
        BoneTimeline tl;
        tl.bone = d.FindBone(it.key());
        if (tl.bone < 0) Fail(bat, "no such bone");
        // BoneTimeline::Sample reads the first and last key without asking, so an empty list must
        // not get through.
        if (!it->is_array() || it->empty()) Fail(bat, "must be a non-empty list of keys");
        for (const Json& k : *it) {
          animjson::CheckKeys(k, {"time", "x", "y"}, bat);
          BoneKey key;
          key.time = animjson::Number(k, "time", bat);
          key.offset = {animjson::Number(k, "x", bat, 0), animjson::Number(k, "y", bat, 0)};
          if (key.time < 0 || key.time > clip.duration) Fail(bat, "a key's time lies outside the animation");
          // Equal times pass on purpose of the jump that Sample allows; only going back in time is
          // refused.
          if (!tl.keys.empty() && key.time < tl.keys.back().time) Fail(bat, "keys are not in time order");
          tl.keys.push_back(key);
        }
        clip.bones.push_back(std::move(tl));
      }
    }
    d.animations.push_back(std::move(clip));
  }
  if (d.animations.empty()) Fail(where, "has no animations");
}

struct Registry {
  std::mutex mutex;
  // The transparent comparison lets FindSkeletonData search with a string_view without building a
  // string.
  std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> data;
};
// Built on first use, so it is ready even for a call made while other static objects are being
// constructed.
Registry& registry() {
  static Registry r;
  return r;
}

}  // namespace

// Until the name is read, faults can mention only the source; from then on they mention both. The
// object can be changed only in here, as it leaves as a pointer to const.
std::shared_ptr<const SkeletonData> ParseSkeletonData(std::string_view json, const std::string& source) {
  Json root = animjson::Parse(json, source);
  std::string where = "skeleton file " + source;
  animjson::CheckKeys(root, {"kind", "name", "bones", "skins", "skin", "animations"}, where);
  animjson::CheckKind(root, "skeleton", where);
  auto d = std::make_shared<SkeletonData>();
  d->source = source;
  d->name = animjson::String(root, "name", where);
  where = "skeleton " + Quote(d->name) + " (" + source + ")";
  ReadBones(*d, root, where);
  ReadSkins(*d, root, where);
  ReadAnimations(*d, root, where);
  return d;
}

std::shared_ptr<const SkeletonData> LoadSkeletonData(const std::string& path) {
  return ParseSkeletonData(animjson::ReadFile(path), path);
}

void RegisterSkeletonData(std::shared_ptr<const SkeletonData> data) {
  if (!data) throw std::invalid_argument("RegisterSkeletonData: no data");
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  std::string name = data->name;
  // Replacing an entry drops only the registry's share: whoever still holds the former data keeps
  // it alive.
  r.data[name] = std::move(data);
}

std::shared_ptr<const SkeletonData> FindSkeletonData(std::string_view name) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  auto it = r.data.find(name);
  return it == r.data.end() ? nullptr : it->second;
}

}  // namespace engine
