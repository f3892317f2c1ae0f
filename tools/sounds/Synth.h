#pragma once
// The little synthesiser behind make_sounds: sample buffers, tones, noise,
// envelopes and a few filters. Everything is deterministic (our own noise
// generator with a fixed seed), so the committed WAV files can be rebuilt
// bit for bit and the build can check that they were.
#include <cstdint>
#include <string>
#include <vector>

namespace sounds {

inline constexpr int SAMPLE_RATE = 22050;

using Buffer = std::vector<float>;

Buffer Silence(double seconds);
// Adds src into dst starting at time `at` (dst grows as needed).
void Mix(Buffer& dst, const Buffer& src, double at, float gain = 1.0f);

// A sine glide from startHz to endHz (exponential, so it sounds even),
// with optional harmonics given as relative amplitudes of 2x, 3x, ...
Buffer Tone(double seconds, double startHz, double endHz, const std::vector<float>& harmonics = {});
// A bell-like note: inharmonic partials that die away faster the higher they are.
Buffer Bell(double seconds, double hz);
// White noise from a fixed-seed generator.
Buffer Noise(double seconds, uint32_t seed);

// Envelopes applied in place.
void AttackDecay(Buffer& b, double attack, double decayRate);  // linear rise, exponential fall
void FadeOut(Buffer& b, double seconds);
// Filters applied in place (one-pole low-pass / high-pass, two-pole band-pass).
void LowPass(Buffer& b, double hz);
void HighPass(Buffer& b, double hz);
void BandPass(Buffer& b, double hz, double q);

// Scales to the given peak (0..1) so no file clips and all sit at one loudness.
void Normalise(Buffer& b, float peak);
// 16-bit mono PCM WAV; false when the file cannot be written.
bool WriteWav(const std::string& path, const Buffer& b);

}  // namespace sounds
