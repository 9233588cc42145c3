/*
 * Makes sound from nothing but a clip's name and kind: a hash of the name picks pitch, length and
 * shape, so the same name gives the same tone each time. An effect is one short sound, music a
 * loop of eight notes. ClipLength has to agree with what Synthesize makes at kSampleRate, because
 * Audio uses it to tell when a voice is over.
 */
#include "engine/audio/Tones.h"

#include <algorithm>
#include <cmath>

namespace engine::Tones {

namespace {

constexpr float kTau = 6.28318530718f;
constexpr float kMusicSeconds = 4.f;
constexpr int kMusicNotes = 8;

uint64_t Hash(std::string_view s) {
  uint64_t h = 1469598103934665603ull;
  for (char c : s) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  return h;
}

// From 0.12 s to just under 0.36 s; a remainder of 500 gives 0.24 s.
float EffectSeconds(uint64_t h) { return 0.12f + static_cast<float>(h % 1000) / 1000.f * 0.24f; }

int16_t ToSample(float v) { return static_cast<int16_t>(std::clamp(v, -1.f, 1.f) * 32767.f); }

std::vector<int16_t> Effect(uint64_t h, int rate) {
  float seconds = EffectSeconds(h);
  size_t n = static_cast<size_t>(std::lround(seconds * static_cast<float>(rate)));
  int shape = static_cast<int>((h >> 10) % 3);
  // One of 24 semitone steps upward from 260 Hz; step 12 gives 520 Hz.
  float f0 = 260.f * std::pow(2.f, static_cast<float>((h >> 12) % 24) / 12.f);
  // Between -0.6 and just under 0.6: a remainder of 150 gives 0.3, a pitch that ends 30 percent
  // higher.
  float sweep = (static_cast<float>((h >> 20) % 200) / 100.f - 1.f) * 0.6f;
  uint32_t noise = static_cast<uint32_t>(h >> 32) | 1u;
  float lowpass = 0, phase = 0;
  float smoothing = std::min(1.f, f0 * 4.f / static_cast<float>(rate));
  std::vector<int16_t> out(n);
  for (size_t i = 0; i < n; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(rate);
    float u = t / seconds;
    float env = std::min(1.f, t / 0.004f) * std::exp(-u * 4.f) * std::min(1.f, (seconds - t) / 0.005f);
    // The pitch changes along the way, so the phase is summed sample by sample to keep the wave
    // continuous.
    phase += kTau * f0 * (1.f + sweep * u) / static_cast<float>(rate);
    float v;
    if (shape == 0) {
      v = std::sin(phase);
    } else if (shape == 1) {
      v = (std::sin(phase) >= 0 ? 0.6f : -0.6f);
    } else {
      noise = noise * 1664525u + 1013904223u;
      float white = static_cast<float>(noise >> 8) / static_cast<float>(1u << 24) * 2.f - 1.f;
      lowpass += (white - lowpass) * smoothing;
      v = lowpass * 1.6f;
    }
    out[i] = ToSample(v * env * 0.5f);
  }
  return out;
}

std::vector<int16_t> Music(uint64_t h, int rate) {
  static constexpr int kScale[] = {0, 2, 4, 7, 9, 12};
  size_t n = static_cast<size_t>(std::lround(kMusicSeconds * static_cast<float>(rate)));
  size_t perNote = n / kMusicNotes;
  int base = 48 + static_cast<int>(h % 12);
  std::vector<int16_t> out(n);
  for (int note = 0; note < kMusicNotes; ++note) {
    int midi = base + kScale[(h >> (4 + 3 * note)) % 6];
    // Note 69 is 440 Hz and 12 notes make an octave, so note 57 is 220 Hz.
    float f = 440.f * std::pow(2.f, static_cast<float>(midi - 69) / 12.f);
    size_t begin = static_cast<size_t>(note) * perNote;
    // The last note takes the remainder: at a rate of 11025, 44100 samples make seven notes of
    // 5512 and one of 5516.
    size_t end = note == kMusicNotes - 1 ? n : begin + perNote;
    float len = static_cast<float>(end - begin) / static_cast<float>(rate);
    for (size_t i = begin; i < end; ++i) {
      float t = static_cast<float>(i - begin) / static_cast<float>(rate);
      // Each note starts and ends at silence, so the loop has no click.
      float env = std::min(1.f, t / 0.02f) * std::clamp((len - t) / 0.15f, 0.f, 1.f);
      float v = std::sin(kTau * f * t) + 0.3f * std::sin(2 * kTau * f * t);
      out[i] = ToSample(v * env * 0.16f);
    }
  }
  return out;
}

}  // namespace

float ClipLength(std::string_view clip, AudioKind kind) {
  if (kind == AudioKind::Music) return kMusicSeconds;
  // Rounded to whole samples the way Effect does it.
  return static_cast<float>(std::lround(EffectSeconds(Hash(clip)) * kSampleRate)) / kSampleRate;
}

std::vector<int16_t> Synthesize(std::string_view clip, AudioKind kind, int sampleRate) {
  if (sampleRate <= 0) return {};
  uint64_t h = Hash(clip);
  return kind == AudioKind::Music ? Music(h, sampleRate) : Effect(h, sampleRate);
}

}  // namespace engine::Tones
