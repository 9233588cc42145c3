#pragma once
// Skeleton tracks: a component that plays the animations of a SkeletonData (SkeletonData.h) on
// numbered tracks, the way the map-3 enemies and the effects drive their skeletons.
//
// Time: updated once a frame in the Animation system's Animate hook, on game time (at time scale 0
// the tracks stand still; the pose and the UpdateLocal hook still run). A hidden object or a disabled
// component is not updated; its tracks stay as they were (nothing is cleared by hiding) and go on when it is
// shown again.
//
// Tracks: 0, 1 and any higher index. Each has a current entry and a queue. Higher tracks are laid
// over lower ones: a bone keyed by a track's animation takes that track's value.
//   SetAnimation   replaces the current entry (and drops the queue). The old entry mixes out over
//                  the new entry's mixDuration (0: at the next update) and then ends. An entry
//                  replaced before it was ever updated ends at once and is not mixed.
//   AddAnimation   queues an entry. It becomes current when the previous entry's track time
//                  reaches its delay; a delay <= 0 counts from the end of the previous entry's
//                  animation (looping: the end of its current loop), so 0 means "right after it".
//                  On an empty track it becomes current at once and waits out its delay (game
//                  seconds) before it plays.
//   SetEmptyAnimation / AddEmptyAnimation  an empty entry ("<empty>") that mixes the track's pose
//                  out over its mix duration; when that mix is over the track is empty again
//                  (GetCurrent returns nullptr). AddEmptyAnimation with a delay <= 0 starts the mix
//                  so that it is over when the previous animation ends.
//   A one-shot entry that has finished stays current and named, holding its last pose. A looping
//   entry plays on. An entry's timeScale (>= 0; 2 plays twice as fast, so its animation completes
//   in half its duration) scales its own track time.
// Notices, on the entry and on the component (entry's listeners first): Start (the entry became
// current), Complete (a one-shot reached its end; a looping entry ended a loop), End (the entry is
// no longer applied: replaced and mixed out, cleared, or an empty entry's mix is over) and Event
// (an animation event crossed, exactly once per crossing, long frames and loops included; an entry
// that is mixing out fires no more events). Notices are delivered after the call or update that
// caused them, in order; listeners may set animations.
// Entry pointers: valid while the entry is current, queued or mixing out, and until the next
// update after it ended. Do not keep them past that.
// Pose: a bone's local position is its rest position plus the keyed offsets of the tracks (an
// entry mixing out fades its offsets out over the mix). The UpdateLocal notice runs after those
// local values are set and before anything reads skeleton or world positions, so a listener may
// move a bone by hand; positions are computed from the local values whenever they are read. Skeleton space is
// the object's local space; the horizontal flip (ScaleX -1) mirrors skeleton x.
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Notice.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"

namespace engine {

class SkeletonAnimation;

class TrackEntry {
 public:
  /// Multiplies this entry's track time (>= 0; negative values count as 0).
  float timeScale = 1;
  /// Stored for the renderer: below it, a mixing-out entry's attachments still show.
  float attachmentThreshold = 0;
  /// Seconds over which the previous entry mixes out into this one (0: at once).
  float mixDuration = 0;
  /// Queued: the previous entry's track time at which this one becomes current. Current: game
  /// seconds still to wait before it plays.
  float delay = 0;
  bool loop = false;

  const std::string& animationName() const;
  /// The animation's duration in its own seconds (0 for the empty animation).
  float duration() const { return clip_ ? clip_->duration : 0.f; }
  const SkeletonClip* animation() const { return clip_; }
  bool isEmptyAnimation() const { return clip_ == nullptr; }
  int trackIndex() const { return track_; }
  /// Seconds of this entry's own time played so far (scaled by timeScale).
  float trackTime() const { return static_cast<float>(trackTime_); }
  /// The time within the animation: wrapped for a loop, held at the duration for a one-shot.
  float animationTime() const;
  /// A one-shot has reached its end, or a loop has completed at least once.
  bool isComplete() const { return clip_ && trackTime_ >= clip_->duration; }
  /// The entry this one is mixing from, or nullptr; mix progress in seconds.
  TrackEntry* mixingFrom() const { return from_.get(); }
  float mixTime() const { return mixTime_; }

  Notice<TrackEntry&> Start;
  Notice<TrackEntry&> End;
  Notice<TrackEntry&> Complete;
  Notice<TrackEntry&, const SkeletonEvent&> Event;

 private:
  friend class SkeletonAnimation;
  void Reset(int track, const SkeletonClip* clip, bool loop);
  const SkeletonClip* clip_ = nullptr;
  int track_ = 0;
  double trackTime_ = 0;
  float mixTime_ = 0;
  bool updated_ = false;  ///< has been current at an update
  bool fresh_ = true;     ///< the next advance includes the animation's very start
  std::unique_ptr<TrackEntry> from_;
};

/// A bone of a skeleton instance.
struct Bone {
  const BoneData* data = nullptr;
  /// Position relative to the parent, set from the animation each update (writable in UpdateLocal).
  Vec2 local;
  const std::string& name() const { return data->name; }
  int parent() const { return data->parent; }
};

class SkeletonAnimation : public Behaviour {
 public:
  explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data);
  /// The registered skeleton data of that name; std::logic_error when none is registered.
  explicit SkeletonAnimation(std::string_view dataName);

  const SkeletonData& skeletonData() const { return *data_; }

  // Tracks. An animation name the data lacks, or a negative track, is std::logic_error.
  TrackEntry* SetAnimation(int track, std::string_view animation, bool loop);
  TrackEntry* AddAnimation(int track, std::string_view animation, bool loop, float delay);
  TrackEntry* SetEmptyAnimation(int track, float mixDuration);
  TrackEntry* AddEmptyAnimation(int track, float mixDuration, float delay);
  void ClearTracks();
  void ClearTrack(int track);
  /// The current entry of a track, or nullptr when it has none.
  TrackEntry* GetCurrent(int track) const;

  // Horizontal flip: ScaleX -1 mirrors the skeleton (the flip), 1 is the art's own facing.
  bool flipX() const { return scaleX_ < 0; }
  void SetFlipX(bool flip);
  float ScaleX() const { return scaleX_; }
  void SetScaleX(float scaleX) { scaleX_ = scaleX; }

  // Bones.
  Bone* FindBone(std::string_view name);
  const std::vector<Bone>& bones() const { return bones_; }
  /// Skeleton-space position (the object's local space, flip applied). Reads the current local
  /// values, so it is right inside an UpdateLocal listener too.
  Vec2 BoneSkeletonPosition(const Bone& bone) const;
  Vec3 BoneWorldPosition(const Bone& bone) const;
  /// Moves a bone to a skeleton-space position by setting its local position.
  void SetBoneSkeletonPosition(Bone& bone, Vec2 skeletonPosition);
  Vec2 WorldToSkeleton(Vec3 world) const;
  Vec3 SkeletonToWorld(Vec2 skeleton) const;

  /// Wears a skin of the data; an unknown name is std::logic_error.
  void SetSkin(std::string_view skin);
  const std::string& skinName() const { return skin_; }

  /// After the animation has set the bones' local values, before world positions are computed.
  Notice<SkeletonAnimation&> UpdateLocal;
  Notice<TrackEntry&> Start;
  Notice<TrackEntry&> End;
  Notice<TrackEntry&> Complete;
  Notice<TrackEntry&, const SkeletonEvent&> Event;

  /// Advances every track by `deltaTime` game seconds and poses the bones. The Animation system
  /// calls it once a frame.
  void Update(float deltaTime);

  void OnCreate() override;

 private:
  struct Track {
    std::unique_ptr<TrackEntry> current;
    std::deque<std::unique_ptr<TrackEntry>> queue;
  };
  enum class NoticeKind { Start, End, Complete, Event };
  struct Pending {
    NoticeKind kind;
    TrackEntry* entry;
    const SkeletonEvent* event;
  };
  class Scope;

  void Bind(std::shared_ptr<const SkeletonData> data);
  const SkeletonClip& Clip(std::string_view name) const;
  Track& TrackAt(int track);
  std::unique_ptr<TrackEntry> NewEntry(int track, const SkeletonClip* clip, bool loop);
  TrackEntry* Replace(Track& tr, std::unique_ptr<TrackEntry> entry);
  TrackEntry* Queue(Track& tr, std::unique_ptr<TrackEntry> entry, float delay);
  void Retire(std::unique_ptr<TrackEntry> entry, bool notify);
  void AdvanceTrack(Track& tr, float delta);
  void AdvanceMix(TrackEntry& entry, float seconds);
  void Play(TrackEntry& entry, double t0, double t1);
  void ApplyPose();
  void ApplyEntry(const TrackEntry& entry, float alpha);
  Vec2 UnflippedPosition(const Bone& bone) const;
  void Notify(NoticeKind kind, TrackEntry* entry, const SkeletonEvent* event = nullptr);
  void Drain();
  [[noreturn]] void Fail(const std::string& what) const;

  std::shared_ptr<const SkeletonData> data_;
  std::vector<Track> tracks_;
  std::vector<Bone> bones_;
  std::string skin_;
  float scaleX_ = 1;
  std::vector<Pending> pending_;
  std::vector<std::unique_ptr<TrackEntry>> retired_;  ///< ended this frame; kept readable
  std::vector<std::unique_ptr<TrackEntry>> free_;     ///< reused, so steady play allocates nothing
  int depth_ = 0;
  bool attached_ = false;
};

}  // namespace engine
