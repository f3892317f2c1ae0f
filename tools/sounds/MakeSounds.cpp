// make_sounds: writes every sound effect of the game as a WAV file.
//   make_sounds [OUTPUT_FOLDER]      (default: assets/sounds)
// Each effect is a short recipe of tones, noise and envelopes below. They are
// kept soft and round: the players are small children, so nothing shrill,
// nothing harsh, and the "no" sound is a friendly bonk rather than a buzzer.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Synth.h"

using namespace sounds;

namespace {

// Notes used by the jingles (Hz).
constexpr double C5 = 523.25, D5 = 587.33, E5 = 659.25, G5 = 783.99, A5 = 880.0, C6 = 1046.5, E6 = 1318.5,
                 G4 = 392.0;

Buffer PickUp() {
    // A quick upward "bip": the piece leaves the table.
    Buffer b = Tone(0.09, 420, 820, {0.15f});
    AttackDecay(b, 0.004, 28);
    return b;
}

Buffer Turn() {
    // A soft swish with a tiny wooden tick at its start.
    Buffer swish = Noise(0.12, 11);
    BandPass(swish, 1800, 1.2);
    AttackDecay(swish, 0.03, 30);
    Buffer tick = Tone(0.03, 1400, 1100);
    AttackDecay(tick, 0.001, 120);
    Mix(swish, tick, 0, 0.6f);
    return swish;
}

Buffer Land() {
    // The piece clicks into its place on the picture: a warm two-note knock.
    Buffer b = Bell(0.25, E5);
    Mix(b, Bell(0.2, A5), 0.045, 0.7f);
    Buffer knock = Noise(0.02, 5);
    LowPass(knock, 1500);
    AttackDecay(knock, 0.001, 200);
    Mix(b, knock, 0, 0.8f);
    AttackDecay(b, 0.001, 9);
    return b;
}

Buffer Drop() {
    // Back on the table: a low, dull thud.
    Buffer b = Tone(0.14, 190, 120, {0.3f});
    AttackDecay(b, 0.002, 30);
    Buffer thump = Noise(0.06, 7);
    LowPass(thump, 600);
    AttackDecay(thump, 0.001, 60);
    Mix(b, thump, 0, 1.2f);
    return b;
}

Buffer Click() {
    Buffer b = Tone(0.05, 1250, 900, {0.2f});
    AttackDecay(b, 0.001, 90);
    Buffer body = Tone(0.05, 380, 300);
    AttackDecay(body, 0.001, 70);
    Mix(b, body, 0, 0.6f);
    return b;
}

Buffer Toggle() {
    // Two ticks, low then high: something switched.
    Buffer b = Silence(0.13);
    Buffer first = Tone(0.05, 760, 700);
    AttackDecay(first, 0.001, 90);
    Buffer second = Tone(0.06, 1150, 1100);
    AttackDecay(second, 0.001, 80);
    Mix(b, first, 0);
    Mix(b, second, 0.06);
    return b;
}

Buffer WindowOpen() {
    // A rising whoosh with a glide under it, as a panel slides up.
    Buffer air = Noise(0.28, 13);
    BandPass(air, 1200, 0.8);
    AttackDecay(air, 0.12, 14);
    Buffer glide = Tone(0.28, 300, 900, {0.1f});
    AttackDecay(glide, 0.05, 10);
    Mix(air, glide, 0, 0.35f);
    FadeOut(air, 0.06);
    return air;
}

Buffer CashRegister() {
    // "Ka-ching": a drawer's rattle, then two bright bells.
    Buffer b = Noise(0.09, 17);
    BandPass(b, 3000, 1.5);
    AttackDecay(b, 0.002, 35);
    Mix(b, Bell(0.7, 2093), 0.07, 0.9f);
    Mix(b, Bell(0.6, 2637), 0.13, 0.7f);
    FadeOut(b, 0.1);
    return b;
}

Buffer Refusal() {
    // Two falling soft notes: "uh-oh", never a buzzer.
    Buffer b = Silence(0.38);
    Buffer first = Tone(0.16, 330, 320, {0.35f, 0.1f});
    AttackDecay(first, 0.006, 16);
    Buffer second = Tone(0.2, 247, 235, {0.35f, 0.1f});
    AttackDecay(second, 0.006, 13);
    Mix(b, first, 0);
    Mix(b, second, 0.17);
    LowPass(b, 2500);
    return b;
}

Buffer Arpeggio(const std::vector<double>& notes, double step, double tail) {
    Buffer b = Silence(step * static_cast<double>(notes.size()) + tail);
    for (size_t i = 0; i < notes.size(); ++i) {
        const bool last = i + 1 == notes.size();
        Mix(b, Bell(last ? tail + step : 0.5, notes[i]), step * static_cast<double>(i), last ? 1.0f : 0.8f);
    }
    return b;
}

Buffer Victory1() {
    // Up the major chord and ring.
    Buffer b = Arpeggio({C5, E5, G5, C6}, 0.11, 0.8);
    FadeOut(b, 0.2);
    return b;
}

Buffer Victory2() {
    // A little fanfare: pick-up notes, then a full chord.
    Buffer b = Arpeggio({G4, C5, D5, E5}, 0.12, 0.3);
    const double chordAt = 0.12 * 4;
    for (double note : {C5, E5, G5, C6}) Mix(b, Bell(1.0, note), chordAt, 0.6f);
    Mix(b, Bell(0.9, E6), chordAt + 0.05, 0.25f);
    FadeOut(b, 0.25);
    return b;
}

Buffer Applause() {
    // Many hands: short band-passed noise claps at random times, swelling
    // in and dying away.
    const double length = 1.8;
    Buffer b = Silence(length);
    uint32_t state = 23;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / 16777216.0;
    };
    for (int i = 0; i < 260; ++i) {
        const double at = next() * (length - 0.05);
        Buffer clap = Noise(0.03, static_cast<uint32_t>(i) * 7919u + 1u);
        BandPass(clap, 900 + next() * 1600, 1.4);
        AttackDecay(clap, 0.001, 140);
        const double swell = at < 0.25 ? at / 0.25 : 1.0 - 0.6 * (at - 0.25) / (length - 0.25);
        Mix(b, clap, at, static_cast<float>(swell * (0.5 + 0.5 * next())));
    }
    FadeOut(b, 0.3);
    return b;
}

Buffer Stars() {
    // Twinkles: high bells falling into place one after another.
    Buffer b = Silence(0.9);
    const double notes[] = {C6 * 2, G5 * 2, E6, C6 * 2, E6 * 2};
    for (int i = 0; i < 5; ++i) Mix(b, Bell(0.5, notes[i]), 0.075 * i, 0.7f - 0.08f * static_cast<float>(i));
    FadeOut(b, 0.15);
    return b;
}

Buffer BalloonPop() {
    // A sharp crack with a low thump under it.
    Buffer crack = Noise(0.1, 29);
    HighPass(crack, 900);
    AttackDecay(crack, 0.0005, 70);
    Buffer thump = Tone(0.08, 160, 70);
    AttackDecay(thump, 0.001, 45);
    Mix(crack, thump, 0, 0.8f);
    return crack;
}

Buffer BubblePop() {
    // "Bloop": a sine that shoots upwards and is gone.
    Buffer b = Tone(0.07, 500, 1500);
    AttackDecay(b, 0.003, 45);
    Buffer drip = Tone(0.04, 1500, 2200);
    AttackDecay(drip, 0.001, 90);
    Mix(b, drip, 0.05, 0.4f);
    return b;
}

struct Recipe {
    const char* file;
    std::function<Buffer()> make;
};

const std::vector<Recipe>& Recipes() {
    static const std::vector<Recipe> recipes = {
        {"pick_up.wav", PickUp},         {"turn.wav", Turn},
        {"land.wav", Land},              {"drop.wav", Drop},
        {"click.wav", Click},            {"toggle.wav", Toggle},
        {"window_open.wav", WindowOpen}, {"cash_register.wav", CashRegister},
        {"refusal.wav", Refusal},        {"victory_1.wav", Victory1},
        {"victory_2.wav", Victory2},     {"applause.wav", Applause},
        {"stars.wav", Stars},            {"balloon_pop.wav", BalloonPop},
        {"bubble_pop.wav", BubblePop},
    };
    return recipes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2 || (argc == 2 && std::string(argv[1]).starts_with("-"))) {
        std::fprintf(stderr, "usage: make_sounds [OUTPUT_FOLDER]\n");
        return 2;
    }
    const std::filesystem::path folder = argc == 2 ? argv[1] : "assets/sounds";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (const Recipe& recipe : Recipes()) {
        Buffer b = recipe.make();
        FadeOut(b, 0.008);  // no file stops on a non-zero sample: that would click
        Normalise(b, 0.85f);  // about -1.4 dBFS: loud enough, never clipped
        const std::string path = (folder / recipe.file).string();
        if (!WriteWav(path, b)) {
            std::fprintf(stderr, "make_sounds: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    std::printf("make_sounds: wrote %zu sounds to %s\n", Recipes().size(), folder.string().c_str());
    return 0;
}
