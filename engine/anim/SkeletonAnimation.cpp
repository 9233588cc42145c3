/*
 * Plays named skeleton clips on numbered tracks and turns them into bone positions. Each track
 * owns a current entry, a queue of later ones and, through the current entry, the one still mixing
 * out. Update advances the tracks, rebuilds the pose from rest, delivers notices and then runs the
 * UpdateLocal hook. Changes to tracks only append to pending_; the outermost call drains that
 * list, so no start, end, complete or event listener runs while a track is half changed. Pending
 * notices hold raw entry pointers, so ended entries wait in retired_ and are reused only by a
 * later Update that finds nothing pending.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/anim/Animation.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// A chain of queued entries may start and end within one frame; the cap bounds the work.
constexpr int kMaxEntriesPerUpdate = 16;
}  // namespace

// --- TrackEntry ---

const std::string& TrackEntry::animationName() const {
  // Static, because the function returns a reference that must outlive the call.
  static const std::string empty = "<empty>";
  return clip_ ? clip_->name : empty;
}

float TrackEntry::animationTime() const {
  if (!clip_) return static_cast<float>(trackTime_);
  double d = clip_->duration;
  // With a duration of 2 and a track time of 5, a loop gives 1 and a one-shot stays at 2.
  return static_cast<float>(loop ? std::fmod(trackTime_, d) : std::min(trackTime_, d));
}

// Entries are recycled, so every field has to be set again here, listeners included; a field left
// out would carry over from the entry's previous use.
void TrackEntry::Reset(int track, const SkeletonClip* clip, bool loopFlag) {
  timeScale = 1;
  attachmentThreshold = 0;
  mixDuration = 0;
  delay = 0;
  loop = loopFlag;
  clip_ = clip;
  track_ = track;
  trackTime_ = 0;
  mixTime_ = 0;
  updated_ = false;
  fresh_ = true;
  from_.reset();
  Start.Clear();
  End.Clear();
  Complete.Clear();
  Event.Clear();
}

// --- SkeletonAnimation ---

/// Counts nested calls, so that notices are delivered once, by the outermost call.
class SkeletonAnimation::Scope {
 public:
  // The destructor undoes the count even when a listener throws, so a later call can still be
  // outermost.
  explicit Scope(SkeletonAnimation& s) : s_(s) { ++s_.depth_; }
  ~Scope() { --s_.depth_; }
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
  // Stays true for the outer call while it drains; a call made by a listener sees depth 2 and
  // leaves its notices to that running drain.
  bool outermost() const { return s_.depth_ == 1; }

 private:
  SkeletonAnimation& s_;
};

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data) { Bind(std::move(data)); }

SkeletonAnimation::SkeletonAnimation(std::string_view dataName) {
  auto data = FindSkeletonData(dataName);
  if (!data)
    throw std::logic_error("SkeletonAnimation: no skeleton data named '" + std::string(dataName) + "'");
  Bind(std::move(data));
}

void SkeletonAnimation::Bind(std::shared_ptr<const SkeletonData> data) {
  // Throws directly instead of through Fail, which reads data_->name and data_ is not set yet.
  if (!data) throw std::logic_error("SkeletonAnimation: no skeleton data");
  data_ = std::move(data);
  bones_.clear();
  for (const BoneData& b : data_->bones) {
    Bone bone;
    // Points into data_->bones, which the shared pointer in data_ keeps alive as long as this
    // component.
    bone.data = &b;
    bone.local = b.rest;
    bones_.push_back(bone);
  }
  skin_ = data_->defaultSkin;
}

void SkeletonAnimation::OnCreate() {
  // From here on Fail may ask for the game object's name; before that it prints "?".
  attached_ = true;
  world().Get<Animation>().Add(this);
}

void SkeletonAnimation::Fail(const std::string& what) const {
  std::string where = "SkeletonAnimation on '" + (attached_ ? gameObject().name : std::string("?")) +
                      "' (skeleton '" + data_->name + "')";
  throw std::logic_error(where + ": " + what);
}

const SkeletonClip& SkeletonAnimation::Clip(std::string_view name) const {
  const SkeletonClip* c = data_->FindAnimation(name);
  if (!c) Fail("no animation named '" + std::string(name) + "'");
  return *c;
}

SkeletonAnimation::Track& SkeletonAnimation::TrackAt(int track) {
  if (track < 0) Fail("track " + std::to_string(track) + " does not exist");
  // Growing may move the tracks, so a Track reference must not be held across a call that can add
  // one.
  if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(track + 1);
  return tracks_[track];
}

std::unique_ptr<TrackEntry> SkeletonAnimation::NewEntry(int track, const SkeletonClip* clip, bool loop) {
  std::unique_ptr<TrackEntry> e;
  if (!free_.empty()) {
    e = std::move(free_.back());
    free_.pop_back();
  } else {
    e = std::make_unique<TrackEntry>();
  }
  e->Reset(track, clip, loop);
  return e;
}

void SkeletonAnimation::Notify(NoticeKind kind, TrackEntry* entry, const SkeletonEvent* event) {
  pending_.push_back({kind, entry, event});
}

void SkeletonAnimation::Retire(std::unique_ptr<TrackEntry> entry, bool notify) {
  if (!entry) return;
  // The entry it was mixing from goes first, so End notices come oldest first.
  if (entry->from_) Retire(std::move(entry->from_), notify);
  if (notify) Notify(NoticeKind::End, entry.get());
  // Ownership moves to retired_ instead of ending here, because pending_ may still point to the
  // entry.
  retired_.push_back(std::move(entry));
}

TrackEntry* SkeletonAnimation::Replace(Track& tr, std::unique_ptr<TrackEntry> entry) {
  while (!tr.queue.empty()) {
    Retire(std::move(tr.queue.front()), false);  // never started: no notices
    tr.queue.pop_front();
  }
  if (std::unique_ptr<TrackEntry> old = std::move(tr.current)) {
    if (!old->updated_) {
      // Never shown: it goes at once, and the new entry takes over what it was mixing from.
      entry->from_ = std::move(old->from_);
      Retire(std::move(old), true);
    } else {
      // Ends any earlier mix before starting the new one, so an entry that is mixing out never has
      // a from_ of its own and ApplyPose needs to blend only two.
      Retire(std::move(old->from_), true);
      entry->from_ = std::move(old);
    }
  }
  tr.current = std::move(entry);
  Notify(NoticeKind::Start, tr.current.get());
  return tr.current.get();
}

TrackEntry* SkeletonAnimation::Queue(Track& tr, std::unique_ptr<TrackEntry> entry, float delay) {
  TrackEntry* last = tr.queue.empty() ? tr.current.get() : tr.queue.back().get();
  if (!last) {
    // Here the delay is a wait in game seconds, so a negative one becomes 0. Start is raised now,
    // before the wait is over.
    entry->delay = std::max(0.f, delay);
    tr.current = std::move(entry);
    Notify(NoticeKind::Start, tr.current.get());
    return tr.current.get();
  }
  if (delay <= 0) {
    // Turns a delay <= 0 into a track time of the previous entry. For a loop of duration 2 at time
    // 5, the current loop ends at 2 * (1 + 2) = 6, so a delay of -0.5 becomes 5.5. A one-shot
    // already past its end counts from its present time. A previous entry with no duration gives
    // its own track time, whatever delay was passed.
    double d = last->duration();
    double t = last->trackTime_;
    if (d > 0)
      delay += static_cast<float>(last->loop ? d * (1 + std::floor(t / d)) : std::max(d, t));
    else
      delay = static_cast<float>(t);
  }
  entry->delay = delay;
  tr.queue.push_back(std::move(entry));
  return tr.queue.back().get();
}

TrackEntry* SkeletonAnimation::SetAnimation(int track, std::string_view animation, bool loop) {
  // Looked up before anything changes, so an unknown name throws with the track untouched.
  const SkeletonClip& clip = Clip(animation);
  Scope scope(*this);
  TrackEntry* e = Replace(TrackAt(track), NewEntry(track, &clip, loop));
  if (scope.outermost()) Drain();
  return e;
}

TrackEntry* SkeletonAnimation::AddAnimation(int track, std::string_view animation, bool loop, float delay) {
  const SkeletonClip& clip = Clip(animation);
  Scope scope(*this);
  TrackEntry* e = Queue(TrackAt(track), NewEntry(track, &clip, loop), delay);
  if (scope.outermost()) Drain();
  return e;
}

TrackEntry* SkeletonAnimation::SetEmptyAnimation(int track, float mixDuration) {
  Scope scope(*this);
  Track& tr = TrackAt(track);
  auto entry = NewEntry(track, nullptr, false);
  entry->mixDuration = mixDuration;
  TrackEntry* e = Replace(tr, std::move(entry));
  if (scope.outermost()) Drain();
  return e;
}

TrackEntry* SkeletonAnimation::AddEmptyAnimation(int track, float mixDuration, float delay) {
  Scope scope(*this);
  Track& tr = TrackAt(track);
  // With a mix of 0.2 after a one-shot of duration 1, a delay of 0 becomes -0.2 and Queue makes it
  // 0.8.
  if (delay <= 0) delay -= mixDuration;  // the mix is over when the previous animation ends
  auto entry = NewEntry(track, nullptr, false);
  entry->mixDuration = mixDuration;
  TrackEntry* e = Queue(tr, std::move(entry), delay);
  if (scope.outermost()) Drain();
  return e;
}

void SkeletonAnimation::ClearTrack(int track) {
  // A track that does not exist is ignored here, while SetAnimation creates or rejects it.
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
  Scope scope(*this);
  Track& tr = tracks_[track];
  while (!tr.queue.empty()) {
    Retire(std::move(tr.queue.front()), false);
    tr.queue.pop_front();
  }
  Retire(std::move(tr.current), true);
  if (scope.outermost()) Drain();
}

void SkeletonAnimation::ClearTracks() {
  // The outer scope holds back the notices of the nested ClearTrack calls until all tracks are
  // cleared.
  Scope scope(*this);
  for (size_t i = 0; i < tracks_.size(); ++i) ClearTrack(static_cast<int>(i));
  if (scope.outermost()) Drain();
}

TrackEntry* SkeletonAnimation::GetCurrent(int track) const {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
  return tracks_[track].current.get();
}

void SkeletonAnimation::SetFlipX(bool flip) {
  // Keeps the size of the scale and changes only its sign: -0.5 unflipped is 0.5. A scale of 0 has
  // no size to keep and counts as 1.
  float magnitude = scaleX_ == 0 ? 1.f : std::fabs(scaleX_);
  scaleX_ = flip ? -magnitude : magnitude;
}

void SkeletonAnimation::SetSkin(std::string_view skin) {
  if (!data_->HasSkin(skin)) {
    std::string list;
    for (const std::string& s : data_->skins) list += (list.empty() ? "" : ", ") + s;
    Fail("no skin named '" + std::string(skin) + "' (skins: " + (list.empty() ? "none" : list) + ")");
  }
  skin_ = std::string(skin);
}

// The pointer stays good for the component's life, since bones_ is filled only during
// construction.
Bone* SkeletonAnimation::FindBone(std::string_view name) {
  for (Bone& b : bones_)
    if (b.data->name == name) return &b;
  return nullptr;
}

Vec2 SkeletonAnimation::UnflippedPosition(const Bone& bone) const {
  Vec2 p = bone.local;
  // Bones carry offsets only, so a position is the sum of the local values up to the root, whose
  // parent is negative.
  for (int parent = bone.data->parent; parent >= 0; parent = bones_[parent].data->parent)
    p += bones_[parent].local;
  return p;
}

Vec2 SkeletonAnimation::BoneSkeletonPosition(const Bone& bone) const {
  Vec2 p = UnflippedPosition(bone);
  return {p.x * scaleX_, p.y};
}

Vec3 SkeletonAnimation::BoneWorldPosition(const Bone& bone) const {
  return SkeletonToWorld(BoneSkeletonPosition(bone));
}

void SkeletonAnimation::SetBoneSkeletonPosition(Bone& bone, Vec2 skeletonPosition) {
  // Undoes the flip before taking off the parent's position. With ScaleX -1, a target of (3, 1)
  // and an unflipped parent at (-1, 0), the bone's local value becomes (-2, 1). A scale of 0
  // cannot be divided out, so x is used as given.
  Vec2 unflipped{scaleX_ != 0 ? skeletonPosition.x / scaleX_ : skeletonPosition.x, skeletonPosition.y};
  Vec2 parent = bone.data->parent >= 0 ? UnflippedPosition(bones_[bone.data->parent]) : Vec2{};
  bone.local = unflipped - parent;
}

Vec2 SkeletonAnimation::WorldToSkeleton(Vec3 world) const {
  return static_cast<Vec2>(gameObject().transform().InverseTransformPoint(world));
}

Vec3 SkeletonAnimation::SkeletonToWorld(Vec2 skeleton) const {
  return gameObject().transform().TransformPoint(Vec3(skeleton.x, skeleton.y, 0));
}

// --- update ---

void SkeletonAnimation::Update(float deltaTime) {
  Scope scope(*this);
  // Notices raised by an UpdateLocal listener are still pending at this point, as that hook runs
  // after the drain. Recycling is then put off, because their entries would be reset before
  // delivery.
  if (scope.outermost() && pending_.empty()) {
    for (auto& e : retired_) free_.push_back(std::move(e));
    retired_.clear();
  }
  if (deltaTime > 0)  // at time scale 0 the tracks stand still, queued entries included
    for (Track& tr : tracks_) AdvanceTrack(tr, deltaTime);
  // Posed before the drain, so listeners see this frame's bones; an animation they set shows from
  // the next update.
  ApplyPose();
  if (scope.outermost()) Drain();
  UpdateLocal.Fire(*this);
}

// Spends the frame's time on the current entry and on any queued ones that start within it. Only
// raises notices, so tracks_ cannot change under the loop in Update.
void SkeletonAnimation::AdvanceTrack(Track& tr, float delta) {
  double left = delta;
  for (int guard = 0; guard < kMaxEntriesPerUpdate; ++guard) {
    TrackEntry* cur = tr.current.get();
    if (!cur) return;
    // Set even while the entry is still waiting out its delay, so Replace will mix it out from now
    // on.
    cur->updated_ = true;
    if (cur->delay > 0) {
      if (left < cur->delay) {
        cur->delay -= static_cast<float>(left);
        return;
      }
      left -= cur->delay;
      cur->delay = 0;
    }
    // Track time runs at this rate, while left, delays of a current entry and mix times stay in
    // game seconds.
    const double scale = std::max(0.f, cur->timeScale);
    const double before = cur->trackTime_;
    const double after = before + left * scale;
    TrackEntry* next = tr.queue.empty() ? nullptr : tr.queue.front().get();
    if (next && after >= next->delay) {
      // The next entry starts inside this frame: play up to its start, hand it the rest.
      double at = std::max(before, static_cast<double>(next->delay));
      double used = scale > 0 ? (at - before) / scale : 0;
      Play(*cur, before, at);
      cur->trackTime_ = at;
      AdvanceMix(*cur, static_cast<float>(used));
      left = std::max(0.0, left - used);
      std::unique_ptr<TrackEntry> promoted = std::move(tr.queue.front());
      tr.queue.pop_front();
      // Its delay was a track time of the previous entry; left in place, it would now be read as
      // seconds to wait.
      promoted->delay = 0;
      std::unique_ptr<TrackEntry> old = std::move(tr.current);
      Retire(std::move(old->from_), true);
      promoted->from_ = std::move(old);
      tr.current = std::move(promoted);
      Notify(NoticeKind::Start, tr.current.get());
      continue;
    }
    Play(*cur, before, after);
    cur->trackTime_ = after;
    AdvanceMix(*cur, static_cast<float>(left));
    // An empty entry has done its work once what it mixed out is gone.
    if (cur->isEmptyAnimation() && !cur->from_ && cur->trackTime_ >= cur->mixDuration && tr.queue.empty())
      Retire(std::move(tr.current), true);
    return;
  }
}

void SkeletonAnimation::AdvanceMix(TrackEntry& entry, float seconds) {
  TrackEntry* from = entry.from_.get();
  if (!from) return;
  entry.mixTime_ += seconds;
  // The outgoing entry's time moves on without Play, so its pose keeps moving but it raises no
  // events or completions.
  from->trackTime_ += seconds * std::max(0.f, from->timeScale);
  if (entry.mixTime_ >= entry.mixDuration) Retire(std::move(entry.from_), true);
}

// Raises what lies after t0 and up to t1, so an event on the border of two frames is raised once.
// Looping with duration 1 from 0.9 to 2.1 visits loops 0, 1 and 2 and completes at 1 and 2.
void SkeletonAnimation::Play(TrackEntry& entry, double t0, double t1) {
  if (!entry.clip_ || t1 <= t0) return;
  // An event at time 0 lies on the first interval's open end and would be lost without this. The
  // flag is used up only when time really advances.
  const bool includeStart = entry.fresh_;
  entry.fresh_ = false;
  const SkeletonClip& clip = *entry.clip_;
  const double d = clip.duration;
  long first = 0, last = 0;
  if (entry.loop) {
    first = static_cast<long>(std::floor(t0 / d));
    last = static_cast<long>(std::floor(t1 / d));
  }
  for (long k = first; k <= last; ++k) {
    const double base = k * d;
    for (const SkeletonEvent& ev : clip.events) {
      double at = base + ev.time;
      // Relies on the clip's events being sorted by time.
      if (at > t1) break;
      if (at < t0 || (at == t0 && !includeStart)) continue;
      Notify(NoticeKind::Event, &entry, &ev);
    }
    // Raised after the loop's own events, so an event at the very end comes before Complete.
    double end = base + d;
    if (end > t0 && end <= t1) Notify(NoticeKind::Complete, &entry);
  }
}

void SkeletonAnimation::ApplyEntry(const TrackEntry& entry, float alpha) {
  if (!entry.clip_ || alpha <= 0) return;
  const float t = entry.animationTime();
  for (const BoneTimeline& tl : entry.clip_->bones) {
    Bone& b = bones_[tl.bone];
    Vec2 target = b.data->rest + tl.Sample(t);
    // Moves the bone from what lower tracks or the outgoing entry left towards this clip's value.
    // Bones the clip has no timeline for keep theirs.
    b.local = b.local + (target - b.local) * std::min(alpha, 1.f);
  }
}

void SkeletonAnimation::ApplyPose() {
  // Starting from rest each time keeps offsets and hand-made moves from adding up over frames.
  for (Bone& b : bones_) b.local = b.data->rest;
  for (const Track& tr : tracks_) {
    const TrackEntry* cur = tr.current.get();
    if (!cur || cur->delay > 0) continue;
    float w = 1;
    if (cur->from_) {
      // Halfway through a mix, with rest 0, an old target of 4 and a new one of 8, the bone goes
      // to 2 and then to 5.
      w = cur->mixDuration > 0 ? std::min(1.f, cur->mixTime_ / cur->mixDuration) : 1.f;
      ApplyEntry(*cur->from_, 1 - w);
    }
    ApplyEntry(*cur, w);
  }
}

void SkeletonAnimation::Drain() {
  try {
    // Listeners may append notices while this runs, so the size is read again each round and the
    // notice is copied, as growth can move the elements.
    for (size_t i = 0; i < pending_.size(); ++i) {
      Pending p = pending_[i];
      TrackEntry& e = *p.entry;
      switch (p.kind) {
        case NoticeKind::Start:
          e.Start.Fire(e);
          Start.Fire(e);
          break;
        case NoticeKind::End:
          e.End.Fire(e);
          End.Fire(e);
          break;
        case NoticeKind::Complete:
          e.Complete.Fire(e);
          Complete.Fire(e);
          break;
        case NoticeKind::Event:
          e.Event.Fire(e, *p.event);
          Event.Fire(e, *p.event);
          break;
      }
    }
  } catch (...) {
    // Drops the notices not yet delivered too; if the list were kept, the next drain would repeat
    // those already sent.
    pending_.clear();
    throw;
  }
  pending_.clear();
}

}  // namespace engine
