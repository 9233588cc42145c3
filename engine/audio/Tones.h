#pragma once
// Placeholder sounds made from clip names, since the game ships no sound files: each effect name
// gives a short distinct blip, buzz or noise burst, each music name a soft tune that loops cleanly.
// The same name always gives the same sound.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/audio/Audio.h"

namespace engine::Tones {

constexpr int kSampleRate = 44100;

/// Seconds the clip lasts (a music clip is one turn of its loop).
float ClipLength(std::string_view clip, AudioKind kind);
/// Mono 16-bit samples of the clip at the given rate.
std::vector<int16_t> Synthesize(std::string_view clip, AudioKind kind, int sampleRate = kSampleRate);

}  // namespace engine::Tones
