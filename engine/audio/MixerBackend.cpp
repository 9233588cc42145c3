// The SDL_mixer backend: placeholder tones (Tones.h) played on mixer channels.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/Tones.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int kChannels = 32;

// Maps voices to mixer channels and back. A channel whose sound has ended may go to a newer voice,
// so the old voice's entry in channelOf_ can be stale; owner_ tells which voice the channel was
// last given to.
class MixerBackend : public AudioBackend {
 public:
  ~MixerBackend() override {
    if (!open_) return;
    // Playback halts before the chunks it reads are freed, and the chunks are freed while the
    // mixer is still open.
    Mix_HaltChannel(-1);
    for (auto& [name, clip] : clips_) Mix_FreeChunk(clip.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void Start(const VoiceStart& v) override {
    if (!Open()) return;
    Mix_Chunk* chunk = Chunk(v.clip, v.kind);
    if (!chunk) return;
    int channel = Mix_PlayChannel(-1, chunk, v.loop ? -1 : 0);
    if (channel < 0) return;  // every channel busy: the sound is dropped
    // A channel keeps the volume of its previous sound, so it has to be set at each start.
    Mix_Volume(channel, Level(v.volume));
    owner_[channel] = v.voice;
    channelOf_[v.voice] = channel;
  }

  void SetVolume(uint64_t voice, float volume) override {
    if (int c = ChannelOf(voice); c >= 0) Mix_Volume(c, Level(volume));
  }

  void Stop(uint64_t voice) override {
    if (int c = ChannelOf(voice); c >= 0) Mix_HaltChannel(c);
    if (auto it = channelOf_.find(voice); it != channelOf_.end()) {
      // If voice 7 ended on channel 3 and voice 9 took that channel over, stopping 7 removes only
      // 7's own entry and leaves 9 playing.
      if (owner_[it->second] == voice) owner_.erase(it->second);
      channelOf_.erase(it);
    }
  }

 private:
  struct Clip {
    std::vector<int16_t> samples;  // interleaved stereo
    Mix_Chunk* chunk = nullptr;
  };

  static int Level(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME));
  }

  // The channel still playing this voice, or -1 (it ended, or another voice took the channel).
  int ChannelOf(uint64_t voice) {
    auto it = channelOf_.find(voice);
    if (it == channelOf_.end()) return -1;
    auto own = owner_.find(it->second);
    if (own == owner_.end() || own->second != voice) return -1;
    return it->second;
  }

  bool Open() {
    if (open_) return true;
    if (failed_) return false;
    // The final 0 allows no format changes, so the mixer accepts the 16-bit stereo that Chunk
    // builds, whatever the device itself uses.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudioDevice(Tones::kSampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
      Log::Warning(std::string("no sound: the audio device could not be opened (") + SDL_GetError() + ")");
      failed_ = true;
      return false;
    }
    Mix_AllocateChannels(kChannels);
    open_ = true;
    return true;
  }

  Mix_Chunk* Chunk(const std::string& name, AudioKind kind) {
    // The prefix keeps music and effects apart, as the same name sounds different for each kind.
    std::string key = (kind == AudioKind::Music ? "m:" : "e:") + name;
    auto it = clips_.find(key);
    if (it != clips_.end()) return it->second.chunk;
    std::vector<int16_t> mono = Tones::Synthesize(name, kind, Tones::kSampleRate);
    Clip clip;
    clip.samples.resize(mono.size() * 2);
    for (size_t i = 0; i < mono.size(); ++i) clip.samples[2 * i] = clip.samples[2 * i + 1] = mono[i];
    // The chunk points into clip.samples without copying, so that buffer must stay in place as
    // long as the chunk is used. A chunk that could not be made is not cached and is tried again
    // next time.
    clip.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip.samples.data()),
                                   static_cast<Uint32>(clip.samples.size() * sizeof(int16_t)));
    Mix_Chunk* chunk = clip.chunk;
    if (chunk) clips_.emplace(key, std::move(clip));  // the samples' buffer moves, not its storage
    return chunk;
  }

  bool open_ = false;
  bool failed_ = false;
  std::map<std::string, Clip> clips_;
  std::map<int, uint64_t> owner_;
  std::map<uint64_t, int> channelOf_;
};

}  // namespace

std::unique_ptr<AudioBackend> MakeMixerBackend() { return std::make_unique<MixerBackend>(); }

}  // namespace engine
