#pragma once
// Sound: the Audio system of a world keeps the voices its sources play and hands them to a backend:
// the null backend (silent; records what played, for tests and headless runs) or the SDL_mixer
// backend of the window, which plays placeholder tones made from the clip names.
//
// Each source is music or an effect; the music switch and the effects switch silence every voice
// of their kind, in every scene, now and as new sources play. A voice's volume is its source's
// volume (0 when muted or when its switch is off) times the one-shot's own scale. Voices run on real
// time, so sound goes on at time scale 0.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {

class AudioSource;

enum class AudioKind { Effect, Music };

/// A voice as the backend sees it when it starts.
struct VoiceStart {
  uint64_t voice = 0;
  std::string clip;
  AudioKind kind = AudioKind::Effect;
  bool loop = false;
  bool oneShot = false;
  float volume = 1;
  /// The name of the source's object.
  std::string source;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void Start(const VoiceStart& v) = 0;
  virtual void SetVolume(uint64_t voice, float volume) = 0;
  /// Ends a voice (also called for a voice that ended by itself; must then do nothing).
  virtual void Stop(uint64_t voice) = 0;
};

/// Voices a world plays at once that the audio keeps room for from the start.
inline constexpr size_t kVoiceRoom = 64;

/// Plays nothing; records every start and keeps the live voices with their volumes.
class NullAudioBackend : public AudioBackend {
 public:
  struct Live {
    VoiceStart start;
    float volume;
  };
  NullAudioBackend();
  void Start(const VoiceStart& v) override;
  void SetVolume(uint64_t voice, float volume) override;
  void Stop(uint64_t voice) override;

  /// The newest starts kept: a long run keeps between this many and twice as many.
  static constexpr size_t kKeptStarts = 1024;
  /// Every start since the last Clear (the newest ones of a long run), in order.
  const std::vector<VoiceStart>& played() const { return played_; }
  /// The clip names of played(), in order.
  std::vector<std::string> clipsPlayed() const;
  const std::map<uint64_t, Live>& live() const { return live_; }
  /// The current volume of the live voice playing `clip` from the object `source` (-1 if none).
  float LiveVolume(std::string_view source, std::string_view clip) const;
  void Clear() { played_.clear(); }
  /// Off: starts are not kept in played() (long runs).
  bool record = true;

 private:
  std::vector<VoiceStart> played_;
  std::map<uint64_t, Live> live_;
  // Entries of ended voices, reused by the next starts so that a steady run allocates nothing.
  std::vector<std::map<uint64_t, Live>::node_type> spare_;
};

/// The SDL_mixer backend. The device opens at the first sound; if it cannot, one warning is logged
/// and the backend stays silent.
std::unique_ptr<AudioBackend> MakeMixerBackend();

class Audio : public System {
 public:
  explicit Audio(World& world);
  ~Audio() override;

  /// Replaces the backend (the voices playing now end).
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() { return *backend_; }
  /// The null backend when it is the one in use, else nullptr.
  NullAudioBackend* recording() { return dynamic_cast<NullAudioBackend*>(backend_.get()); }

  // The switches of the running world.
  static void SetMusicOn(bool on);
  static void SetEffectsOn(bool on);
  static bool MusicOn();
  static bool EffectsOn();
  void SetSwitch(AudioKind kind, bool on);
  bool Switch(AudioKind kind) const { return kind == AudioKind::Music ? musicOn_ : effectsOn_; }

  // For AudioSource.
  uint64_t StartVoice(const AudioSource& source, std::string_view clip, bool loop, bool oneShot, float scale);
  void StopVoice(uint64_t voice);
  void StopVoicesOf(const AudioSource& source);
  void RefreshVolume(const AudioSource& source);
  bool IsPlaying(const AudioSource& source) const;
  bool IsVoicePlaying(uint64_t voice) const;
  size_t voiceCount() const { return voices_.size(); }

  /// Ends voices whose clip has finished or whose source is gone.
  void FrameEnd() override;

 private:
  struct Voice {
    uint64_t id;
    Ref<const AudioSource> source;
    const AudioSource* sourceKey;
    float scale;
    bool loop;
    double end;  // real time; unused for loops
  };
  double Now() const;
  float VolumeOf(const Voice& v) const;
  bool Over(const Voice& v) const;

  World& world_;
  std::unique_ptr<AudioBackend> backend_;
  std::vector<Voice> voices_;
  VoiceStart starting_;  // kept, so that its texts keep their room from one start to the next
  uint64_t nextVoice_ = 1;
  bool musicOn_ = true;
  bool effectsOn_ = true;
};

}  // namespace engine
