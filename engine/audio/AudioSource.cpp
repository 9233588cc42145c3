/*
 * Plays one main clip and any overlapping one-shots through the world's Audio system, remembering
 * just the id of the main voice. A Play on an inactive source is kept and carried out on enabling.
 * Disabling or destroying ends all its voices, and enabling again does not resume them.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

namespace engine {

void AudioSource::SetVolume(float v) {
  volume_ = std::clamp(v, 0.f, 1.f);
  if (auto* a = world().Find<Audio>()) a->RefreshVolume(*this);
}

void AudioSource::SetMute(bool m) {
  mute_ = m;
  if (auto* a = world().Find<Audio>()) a->RefreshVolume(*this);
}

float AudioSource::effectiveVolume() const {
  if (mute_) return 0;
  const Audio* a = world().Find<Audio>();
  return (a && !a->Switch(kind)) ? 0.f : volume_;
}

void AudioSource::Play() {
  if (clip.empty()) return;
  if (!isActiveAndEnabled()) {
    pendingPlay_ = true;
    return;
  }
  Audio& audio = Sound();
  // The id may belong to a voice that has already ended; StopVoice then finds nothing and returns.
  if (mainVoice_) audio.StopVoice(mainVoice_);
  mainVoice_ = audio.StartVoice(*this, clip, loop, false, 1);
}

void AudioSource::Stop() {
  pendingPlay_ = false;
  mainVoice_ = 0;
  if (auto* a = world().Find<Audio>()) a->StopVoicesOf(*this);
}

void AudioSource::PlayOneShot(std::string_view oneShot, float volumeScale) {
  if (oneShot.empty() || !isActiveAndEnabled()) return;
  Sound().StartVoice(*this, oneShot, false, true, volumeScale);
}

bool AudioSource::isPlaying() const {
  const Audio* a = world().Find<Audio>();
  return a && a->IsPlaying(*this);
}

// The Audio system exists from the first source on, so that no sound creates it in mid-frame.
void AudioSource::OnCreate() { Sound(); }

void AudioSource::OnEnable() {
  if (pendingPlay_) {
    // Cleared before the call, because Play sets it again if the source is still not active.
    pendingPlay_ = false;
    Play();
  }
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
