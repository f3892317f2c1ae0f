/*
 * Builds sounds as mono float buffers at SAMPLE_RATE and stores them as 16-bit PCM. Tone, Bell and
 * Noise return new buffers, the envelopes and filters reshape one in place, and Mix layers one
 * onto another. Sums may pass 1.0 along the way, so Normalise belongs after the last Mix and
 * before WriteWav, which clamps whatever is still too loud. No state survives between calls:
 * filters start from zero each time.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace sounds {
namespace {

constexpr double PI = 3.14159265358979323846;

// Rounds to the nearest sample: 0.004 s is 88.2, so 88. Seconds must not be negative, since the
// result is unsigned.
size_t Samples(double seconds) { return static_cast<size_t>(std::lround(seconds * SAMPLE_RATE)); }

// Shifting out the low byte first gives WAV's byte order on any host: 22050 (0x5622) in four bytes
// becomes 22 56 00 00.
void PutLe(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

Buffer Silence(double seconds) { return Buffer(Samples(seconds), 0.0f); }

// dst and src must be different buffers, because growing dst would also change the size the loop
// reads from src.
void Mix(Buffer& dst, const Buffer& src, double at, float gain) {
    const size_t offset = Samples(at);
    if (dst.size() < offset + src.size()) dst.resize(offset + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[offset + i] += src[i] * gain;
}

Buffer Tone(double seconds, double startHz, double endHz, const std::vector<float>& harmonics) {
    Buffer b(Samples(seconds));
    double phase = 0;
    // Needs a non-zero startHz. Equal steps in time multiply the pitch equally: 420 to 820 Hz
    // passes about 587 at the midpoint, not 620.
    const double ratio = endHz / startHz;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = b.size() > 1 ? static_cast<double>(i) / static_cast<double>(b.size() - 1) : 0;
        // Phase is summed step by step because the frequency moves; sin(2 * PI * f * t) with a
        // changing f would bend the pitch wrongly.
        phase += 2 * PI * startHz * std::pow(ratio, t) / SAMPLE_RATE;
        double v = std::sin(phase);
        for (size_t h = 0; h < harmonics.size(); ++h) v += harmonics[h] * std::sin(phase * static_cast<double>(h + 2));
        b[i] = static_cast<float>(v);
    }
    return b;
}

Buffer Bell(double seconds, double hz) {
    // Partial ratios of a small struck bar; the high ones fade first.
    static const double RATIOS[] = {1.0, 2.76, 5.40, 8.93};
    static const float GAINS[] = {1.0f, 0.45f, 0.22f, 0.1f};
    Buffer b(Samples(seconds), 0.0f);
    for (int p = 0; p < 4; ++p) {
        const double f = hz * RATIOS[p];
        // The limit is 9922.5 Hz, just under half the sample rate; higher partials would fold back
        // as false tones. Bell at 2093 Hz keeps two partials, since 2093 * 5.40 is about 11302.
        if (f > SAMPLE_RATE * 0.45) continue;  // above what the file can hold
        const double decay = 4.0 + 3.0 * p;
        for (size_t i = 0; i < b.size(); ++i) {
            const double t = static_cast<double>(i) / SAMPLE_RATE;
            b[i] += static_cast<float>(GAINS[p] * std::sin(2 * PI * f * t) * std::exp(-decay * t));
        }
    }
    // A decay rate of 0 leaves only the attack and the short end fade, as each partial already has
    // its own decay.
    AttackDecay(b, 0.002, 0.0);
    FadeOut(b, seconds * 0.3);  // cut short, a ringing note would click
    return b;
}

Buffer Noise(double seconds, uint32_t seed) {
    Buffer b(Samples(seconds));
    // Xorshift never leaves zero, so a zero seed is swapped for a non-zero one.
    uint32_t state = seed ? seed : 0x9E3779B9u;
    for (float& s : b) {
        // xorshift32: tiny, and the same on every machine.
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        s = static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
    return b;
}

void AttackDecay(Buffer& b, double attack, double decayRate) {
    // At least one sample, so a zero attack cannot divide by zero below.
    const double attackSamples = std::max(1.0, attack * SAMPLE_RATE);
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        const double rise = std::min(1.0, static_cast<double>(i) / attackSamples);
        const double fall = t > attack ? std::exp(-decayRate * (t - attack)) : 1.0;
        b[i] *= static_cast<float>(rise * fall);
    }
    FadeOut(b, 0.004);  // end on silence, whatever the decay left
}

void FadeOut(Buffer& b, double seconds) {
    const size_t n = std::min(b.size(), Samples(seconds));
    // Walks back from the end: the last sample is multiplied by 0, the earliest faded one by (n -
    // 1) / n.
    for (size_t i = 0; i < n; ++i) b[b.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
}

void LowPass(Buffer& b, double hz) {
    const double a = 1.0 - std::exp(-2 * PI * hz / SAMPLE_RATE);
    double y = 0;
    for (float& s : b) s = static_cast<float>(y += a * (s - y));
}

void HighPass(Buffer& b, double hz) {
    Buffer low = b;
    LowPass(low, hz);
    for (size_t i = 0; i < b.size(); ++i) b[i] -= low[i];
}

void BandPass(Buffer& b, double hz, double q) {
    // The usual biquad band-pass with 0 dB peak gain.
    const double w = 2 * PI * hz / SAMPLE_RATE;
    const double alpha = std::sin(w) / (2 * q);
    const double a0 = 1 + alpha;
    const double b0 = alpha / a0, b2 = -alpha / a0;
    const double a1 = -2 * std::cos(w) / a0, a2 = (1 - alpha) / a0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (float& s : b) {
        const double x = s;
        // The x1 term is absent because its coefficient is zero in this filter; x1 is kept only to
        // become x2.
        const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        s = static_cast<float>(y);
    }
}

void Normalise(Buffer& b, float peak) {
    float most = 0;
    for (float s : b) most = std::max(most, std::fabs(s));
    // A silent or empty buffer stays as it is, avoiding a division by zero.
    if (most <= 0) return;
    const float gain = peak / most;
    for (float& s : b) s *= gain;
}

bool WriteWav(const std::string& path, const Buffer& b) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    const uint32_t dataBytes = static_cast<uint32_t>(b.size() * 2);
    out.write("RIFF", 4);
    PutLe(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    PutLe(out, 16, 4);               // format chunk size
    PutLe(out, 1, 2);                // PCM
    PutLe(out, 1, 2);                // mono
    PutLe(out, SAMPLE_RATE, 4);
    PutLe(out, SAMPLE_RATE * 2, 4);  // bytes per second
    PutLe(out, 2, 2);                // bytes per frame
    PutLe(out, 16, 2);               // bits per sample
    out.write("data", 4);
    PutLe(out, dataBytes, 4);
    for (float s : b) {
        // Clamping comes before scaling so that the result fits in 16 bits; -1.0 becomes -32767.
        const auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        PutLe(out, static_cast<uint16_t>(v), 2);
    }
    return static_cast<bool>(out);
}

}  // namespace sounds
