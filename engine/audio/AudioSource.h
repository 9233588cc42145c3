#pragma once
// A sound source on an object: a clip to play once or looped, one-shots that overlap on it, a volume
// and a mute flag, and whether it is music or an effect (which switch reaches it).
#include <string>
#include <string_view>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"

namespace engine {

class AudioSource : public Behaviour {
 public:
  AudioSource() = default;
  explicit AudioSource(std::string clip, AudioKind kind = AudioKind::Effect, bool loop = false)
      : clip(std::move(clip)), kind(kind), loop(loop) {}

  /// The clip Play starts.
  std::string clip;
  AudioKind kind = AudioKind::Effect;
  /// Read when Play starts the clip.
  bool loop = false;

  /// 0..1; applies at once to what is playing.
  float volume() const { return volume_; }
  void SetVolume(float v);
  bool mute() const { return mute_; }
  void SetMute(bool m);
  /// The volume voices of this source play at: 0 when muted or when the source's switch is off.
  float effectiveVolume() const;

  /// (Re)starts the clip from its beginning; one-shots keep playing. On a hidden or disabled source
  /// the clip starts when the source is next enabled.
  void Play();
  /// Ends the clip and every one-shot of this source.
  void Stop();
  /// Plays a clip once over whatever plays (effects never cut each other off). Ignored on a hidden
  /// or disabled source.
  void PlayOneShot(std::string_view clip, float volumeScale = 1);
  /// The clip or a one-shot is sounding (looped clips until stopped).
  bool isPlaying() const;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Audio& Sound() const { return world().Get<Audio>(); }
  float volume_ = 1;
  bool mute_ = false;
  bool pendingPlay_ = false;
  uint64_t mainVoice_ = 0;
};

}  // namespace engine
