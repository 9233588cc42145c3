/*
 * Tracks the voices that sources start, works out how loud each is and when it is over, and passes
 * this on to a replaceable backend. The list kept here decides what counts as playing: end times
 * come from the computed clip length and the world's unscaled clock, not from the backend. Volumes
 * are worked out again from the source when its volume, mute flag or switch changes, and the end
 * of each frame clears out voices that are over. The default backend is silent and records the
 * calls.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Tones.h"

namespace engine {

// ---------------- null backend ----------------

NullAudioBackend::NullAudioBackend() {
  // Entries for as many voices as play at once, made now with room for their texts, so that a
  // steady run allocates nothing even when more voices overlap than ever before.
  constexpr size_t kTextRoom = 48;
  spare_.reserve(2 * kVoiceRoom);
  // Map nodes can only be made inside a map, so the entries are built in a temporary one and then
  // extracted as loose nodes.
  std::map<uint64_t, Live> made;
  for (uint64_t i = 0; i < kVoiceRoom; ++i) made[i].start.clip.reserve(kTextRoom);
  for (auto& [id, l] : made) l.start.source.reserve(kTextRoom);
  while (!made.empty()) spare_.push_back(made.extract(made.begin()));
}

void NullAudioBackend::Start(const VoiceStart& v) {
  if (record) {
    // A long run keeps only the newest starts: the oldest half goes when the list is full.
    if (played_.size() >= 2 * kKeptStarts) played_.erase(played_.begin(), played_.begin() + kKeptStarts);
    played_.push_back(v);
  }
  if (spare_.empty()) {
    live_[v.voice] = {v, v.volume};
    return;
  }
  auto node = std::move(spare_.back());
  spare_.pop_back();
  node.key() = v.voice;
  // Assigning into the old entry reuses the buffers of its strings. The voice id must not be live
  // already, or the insert below would discard the node.
  node.mapped().start = v;
  node.mapped().volume = v.volume;
  live_.insert(std::move(node));
}

void NullAudioBackend::Stop(uint64_t voice) {
  // For an unknown or already stopped voice the extracted node is empty and nothing happens.
  if (auto node = live_.extract(voice)) spare_.push_back(std::move(node));
}

void NullAudioBackend::SetVolume(uint64_t voice, float volume) {
  if (auto it = live_.find(voice); it != live_.end()) it->second.volume = volume;
}

std::vector<std::string> NullAudioBackend::clipsPlayed() const {
  std::vector<std::string> out;
  for (const VoiceStart& v : played_) out.push_back(v.clip);
  return out;
}

float NullAudioBackend::LiveVolume(std::string_view source, std::string_view clip) const {
  // The map runs by ascending id, so among several matches the voice with the lowest id answers.
  for (const auto& [id, l] : live_)
    if (l.start.source == source && l.start.clip == clip) return l.volume;
  return -1;
}

// ---------------- system ----------------

Audio::Audio(World& world) : world_(world), backend_(std::make_unique<NullAudioBackend>()) {
  voices_.reserve(kVoiceRoom);
}

Audio::~Audio() {
  for (const Voice& v : voices_) backend_->Stop(v.id);
}

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
  // Voices must be stopped on the backend that started them, before it is replaced. Ids go on
  // counting, so an old id still held by a source matches no later voice.
  for (const Voice& v : voices_) backend_->Stop(v.id);
  voices_.clear();
  backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

void Audio::SetMusicOn(bool on) { World::Current().Get<Audio>().SetSwitch(AudioKind::Music, on); }
void Audio::SetEffectsOn(bool on) { World::Current().Get<Audio>().SetSwitch(AudioKind::Effect, on); }
bool Audio::MusicOn() { return World::Current().Get<Audio>().Switch(AudioKind::Music); }
bool Audio::EffectsOn() { return World::Current().Get<Audio>().Switch(AudioKind::Effect); }

void Audio::SetSwitch(AudioKind kind, bool on) {
  (kind == AudioKind::Music ? musicOn_ : effectsOn_) = on;
  // The flag is set first because VolumeOf reads it through the source. Voices are silenced, not
  // stopped: a loop switched off runs on at volume 0 and is heard again when the switch comes
  // back.
  for (const Voice& v : voices_)
    if (const AudioSource* s = v.source.get(); s && s->kind == kind) backend_->SetVolume(v.id, VolumeOf(v));
}

double Audio::Now() const { return world_.time().unscaledTime; }

float Audio::VolumeOf(const Voice& v) const {
  const AudioSource* s = v.source.get();
  // A source volume of 0.5 with a scale of 0.5 gives 0.25.
  return s ? s->effectiveVolume() * v.scale : 0.f;
}

// A loop is over only when its source is gone; other voices also when the clock reaches their end.
bool Audio::Over(const Voice& v) const { return !v.source || (!v.loop && Now() >= v.end); }

uint64_t Audio::StartVoice(const AudioSource& source, std::string_view clip, bool loop, bool oneShot,
                           float scale) {
  // Ids start at 1, which leaves 0 to mean "no voice" in AudioSource. The raw pointer is only
  // compared, while the Ref tells whether the source still exists.
  Voice v{nextVoice_++, Ref<const AudioSource>(&source), &source, std::clamp(scale, 0.f, 1.f), loop, 0};
  v.end = Now() + Tones::ClipLength(clip, source.kind);
  voices_.push_back(v);
  VoiceStart& start = starting_;
  start.voice = v.id;
  start.clip.assign(clip);
  start.kind = source.kind;
  start.loop = loop;
  start.oneShot = oneShot;
  start.volume = VolumeOf(v);
  start.source.assign(source.gameObject().name);
  backend_->Start(start);
  return v.id;
}

void Audio::StopVoice(uint64_t voice) {
  auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voice; });
  if (it == voices_.end()) return;
  backend_->Stop(voice);
  voices_.erase(it);
}

void Audio::StopVoicesOf(const AudioSource& source) {
  std::erase_if(voices_, [&](const Voice& v) {
    // Matching by address does not depend on the Ref still resolving.
    if (v.sourceKey != &source) return false;
    backend_->Stop(v.id);
    return true;
  });
}

void Audio::RefreshVolume(const AudioSource& source) {
  for (const Voice& v : voices_)
    if (v.sourceKey == &source && v.source) backend_->SetVolume(v.id, VolumeOf(v));
}

bool Audio::IsPlaying(const AudioSource& source) const {
  return std::any_of(voices_.begin(), voices_.end(),
                     [&](const Voice& v) { return v.sourceKey == &source && !Over(v); });
}

bool Audio::IsVoicePlaying(uint64_t voice) const {
  return std::any_of(voices_.begin(), voices_.end(),
                     [&](const Voice& v) { return v.id == voice && !Over(v); });
}

void Audio::FrameEnd() {
  // A voice past its end already counts as not playing before this runs; here its record goes and
  // the backend can release its own entry.
  std::erase_if(voices_, [&](const Voice& v) {
    if (!Over(v)) return false;
    backend_->Stop(v.id);
    return true;
  });
}

}  // namespace engine
