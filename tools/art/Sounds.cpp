// Sound effects and music synthesised from formulas. Effects are short,
// soft-edged, and at a level that leaves room for several to overlap (pours
// in flight, a coin on a win); the music loops and sits below them.

#include "Art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

namespace art {

namespace {

constexpr int kRate = 44100;
constexpr float kTau = 6.2831853f;

using Samples = std::vector<float>;

Samples Silence(float seconds) { return Samples(static_cast<std::size_t>(seconds * kRate), 0.f); }

// A struck bell-like note: a sine with a quieter octave, decaying exponentially.
void AddNote(Samples& s, float start, float freq, float decay, float gain) {
    const std::size_t from = static_cast<std::size_t>(start * kRate);
    for (std::size_t i = from; i < s.size(); ++i) {
        const float t = float(i - from) / kRate;
        const float attack = std::min(1.f, t / 0.004f);
        const float env = attack * std::exp(-t / decay);
        s[i] += gain * env * (std::sin(kTau * freq * t) + 0.3f * std::sin(kTau * 2.f * freq * t) * std::exp(-t / (decay * 0.4f)));
    }
}

// Fade in and out so no effect starts or ends with a click.
void Edges(Samples& s, float in, float out) {
    const std::size_t a = static_cast<std::size_t>(in * kRate), b = static_cast<std::size_t>(out * kRate);
    for (std::size_t i = 0; i < std::min(a, s.size()); ++i) s[i] *= float(i) / a;
    for (std::size_t i = 0; i < std::min(b, s.size()); ++i) s[s.size() - 1 - i] *= float(i) / b;
}

void Normalise(Samples& s, float peak) {
    float m = 0.f;
    for (float v : s) m = std::max(m, std::fabs(v));
    if (m > 0.f)
        for (float& v : s) v *= peak / m;
}

Samples Tap() {
    Samples s = Silence(0.09f);
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> noise(-1.f, 1.f);
    float phase = 0.f;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = float(i) / kRate;
        const float f = 1250.f - 500.f * std::min(1.f, t / 0.05f);
        phase += kTau * f / kRate;
        s[i] = std::sin(phase) * std::exp(-t / 0.018f) + 0.25f * noise(rng) * std::exp(-t / 0.002f);
    }
    Edges(s, 0.0005f, 0.01f);
    Normalise(s, 0.6f);
    return s;
}

Samples Pour() {
    Samples s = Silence(1.3f);
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> u(0.f, 1.f);
    // A low rushing stream: noise through two one-pole low-passes.
    float lp1 = 0.f, lp2 = 0.f;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = float(i) / kRate;
        lp1 += 0.08f * ((u(rng) * 2.f - 1.f) - lp1);
        lp2 += 0.08f * (lp1 - lp2);
        const float swell = 0.7f + 0.3f * std::sin(kTau * 3.1f * t);
        s[i] = 2.2f * lp2 * swell;
    }
    // Glugs: short rising chirps, like air bubbles through the neck.
    for (float at = 0.03f; at < 1.15f; at += 0.06f + u(rng) * 0.07f) {
        const float f0 = 280.f + u(rng) * 260.f, len = 0.05f + u(rng) * 0.04f;
        const std::size_t from = static_cast<std::size_t>(at * kRate);
        float phase = 0.f;
        for (std::size_t i = from; i < std::min(s.size(), from + static_cast<std::size_t>(len * kRate)); ++i) {
            const float t = float(i - from) / kRate;
            phase += kTau * f0 * (1.f + 2.5f * t / len) / kRate;
            s[i] += 0.45f * std::sin(phase) * std::sin(3.14159f * t / len);
        }
    }
    Edges(s, 0.05f, 0.25f);
    Normalise(s, 0.55f);
    return s;
}

Samples Win() {
    Samples s = Silence(1.6f);
    const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
    for (int i = 0; i < 4; ++i) AddNote(s, 0.11f * i, notes[i], 0.35f, 0.5f);
    for (float f : {523.25f, 659.25f, 783.99f, 1046.5f}) AddNote(s, 0.5f, f, 0.6f, 0.3f);
    Edges(s, 0.001f, 0.2f);
    Normalise(s, 0.7f);
    return s;
}

Samples Coin() {
    Samples s = Silence(0.45f);
    AddNote(s, 0.f, 987.77f, 0.06f, 0.6f);
    AddNote(s, 0.07f, 1318.5f, 0.16f, 0.7f);
    Edges(s, 0.001f, 0.05f);
    Normalise(s, 0.6f);
    return s;
}

// A chest lid: a low knock, then a bright rising sparkle.
Samples ChestOpen() {
    Samples s = Silence(1.1f);
    AddNote(s, 0.f, 130.81f, 0.12f, 0.6f);
    const float sparkle[] = {783.99f, 987.77f, 1174.66f, 1567.98f, 1975.53f};
    for (int i = 0; i < 5; ++i) AddNote(s, 0.14f + 0.06f * i, sparkle[i], 0.3f, 0.35f);
    Edges(s, 0.001f, 0.25f);
    Normalise(s, 0.6f);
    return s;
}

// A level starting: three quick notes climbing to a held one.
Samples Start() {
    Samples s = Silence(0.7f);
    const float notes[] = {392.f, 523.25f, 659.25f};
    for (int i = 0; i < 3; ++i) AddNote(s, 0.07f * i, notes[i], i == 2 ? 0.25f : 0.09f, 0.55f);
    Edges(s, 0.001f, 0.1f);
    Normalise(s, 0.6f);
    return s;
}

// A reward icon popping in.
Samples RewardPop() {
    Samples s = Silence(0.22f);
    AddNote(s, 0.f, 659.25f, 0.05f, 0.5f);
    AddNote(s, 0.04f, 1046.5f, 0.1f, 0.5f);
    Edges(s, 0.001f, 0.04f);
    Normalise(s, 0.5f);
    return s;
}

Samples Fireworks() {
    Samples s = Silence(1.4f);
    std::mt19937 rng(9);
    std::uniform_real_distribution<float> u(0.f, 1.f);
    for (float at : {0.f, 0.28f, 0.55f}) {
        const std::size_t from = static_cast<std::size_t>(at * kRate);
        float lp = 0.f;
        for (std::size_t i = from; i < s.size(); ++i) {
            const float t = float(i - from) / kRate;
            lp += 0.3f * ((u(rng) * 2.f - 1.f) - lp);
            const float crackle = u(rng) < 0.002f * std::exp(-t / 0.3f) ? (u(rng) * 2.f - 1.f) * 2.f : 0.f;
            s[i] += lp * std::exp(-t / 0.12f) + crackle * std::exp(-t / 0.5f);
        }
    }
    Edges(s, 0.001f, 0.3f);
    Normalise(s, 0.5f);
    return s;
}

// A star landing on the win screen: a bright two-note sparkle.
Samples Star() {
    Samples s = Silence(0.6f);
    AddNote(s, 0.f, 1567.98f, 0.12f, 0.5f);
    AddNote(s, 0.05f, 2093.f, 0.25f, 0.45f);
    Edges(s, 0.001f, 0.1f);
    Normalise(s, 0.45f);
    return s;
}

// A win-screen bar filling: a soft rising sweep with a gentle tremolo.
Samples BarFill() {
    Samples s = Silence(0.7f);
    float phase = 0.f;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = float(i) / kRate;
        const float f = 440.f + 660.f * (t / 0.7f);
        phase += kTau * f / kRate;
        const float tremolo = 0.75f + 0.25f * std::sin(kTau * 18.f * t);
        s[i] = (std::sin(phase) + 0.2f * std::sin(2.f * phase)) * tremolo * std::exp(-t / 0.5f);
    }
    Edges(s, 0.02f, 0.12f);
    Normalise(s, 0.35f);
    return s;
}

// A row passing in the level-end leaderboard's scroll: a short, dry wooden
// click, quiet enough to repeat every frame of a fast scroll.
Samples LeaderboardTick() {
    Samples s = Silence(0.05f);
    AddNote(s, 0.f, 1760.f, 0.008f, 0.6f);
    AddNote(s, 0.f, 880.f, 0.012f, 0.4f);
    Edges(s, 0.0005f, 0.01f);
    Normalise(s, 0.3f);
    return s;
}

// The player's row settling into its new place: a soft falling whoosh that
// lands on a low round note.
Samples LeaderboardRetract() {
    Samples s = Silence(0.5f);
    float phase = 0.f;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = float(i) / kRate;
        const float f = 900.f - 600.f * std::min(1.f, t / 0.18f);
        phase += kTau * f / kRate;
        s[i] = 0.5f * std::sin(phase) * std::exp(-t / 0.08f);
    }
    AddNote(s, 0.16f, 392.f, 0.18f, 0.6f);
    Edges(s, 0.002f, 0.08f);
    Normalise(s, 0.5f);
    return s;
}

// ---- music -----------------------------------------------------------------
// Three looping tracks, each a whole number of 4/4 bars. Every note is written
// modulo the track's length, so a tail that runs past the end sounds at the
// start: the loop has no seam. Levels stay well under the effects'.

struct Track {
    const char* name;
    float root;       // Hz of the key's tonic
    bool minor;
    float bpm;
    int bars;
    int progression[4];  // scale degrees (0-based) of the chord of each bar, repeating
    unsigned seed;
};

// Semitones of the scale degrees 0..6.
int Semitones(int degree, bool minor) {
    static const int major[] = {0, 2, 4, 5, 7, 9, 11}, natural[] = {0, 2, 3, 5, 7, 8, 10};
    const int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
    const int d = degree - octave * 7;
    return 12 * octave + (minor ? natural[d] : major[d]);
}
float Pitch(const Track& t, int degree, int octave = 0) {
    return t.root * std::pow(2.f, (Semitones(degree, t.minor) + 12 * octave) / 12.f);
}

// A voice added at `start` for `length` seconds, wrapped around the loop.
template <class Wave>
void AddWrapped(Samples& s, double start, double length, Wave wave) {
    const std::size_t n = s.size();
    const std::size_t from = static_cast<std::size_t>(start * kRate);
    const std::size_t count = static_cast<std::size_t>(length * kRate);
    for (std::size_t i = 0; i < count; ++i) s[(from + i) % n] += wave(float(i) / kRate);
}

Samples Music(const Track& t) {
    const std::size_t barSamples = static_cast<std::size_t>(std::lround(4.0 * 60.0 / t.bpm * kRate));
    const double bar = double(barSamples) / kRate, beat = bar / 4.0;
    Samples s(barSamples * static_cast<std::size_t>(t.bars), 0.f);
    std::mt19937 rng(t.seed);
    const int pentatonic[] = {0, 1, 2, 4, 5};
    for (int b = 0; b < t.bars; ++b) {
        const double at = b * bar;
        const int chord = t.progression[b % 4];
        // Pad: the triad held over the bar, a slow swell in and out, a little
        // detuned for warmth. It overlaps the next bar's a touch.
        for (int k = 0; k < 3; ++k) {
            const float f = Pitch(t, chord + 2 * k, -1);
            AddWrapped(s, at, bar * 1.1, [f, bar](float x) {
                const float env = std::min(1.f, x / 0.4f) * std::min(1.f, std::max(0.f, float(bar * 1.1) - x) / 0.5f);
                return 0.06f * env * (std::sin(kTau * f * x) + 0.6f * std::sin(kTau * f * 1.004f * x));
            });
        }
        // Bass on beats 1 and 3: the chord's root, plucked.
        for (int beatIndex : {0, 2}) {
            const float f = Pitch(t, chord, -2);
            AddWrapped(s, at + beatIndex * beat, beat * 1.8, [f](float x) {
                return 0.22f * std::min(1.f, x / 0.01f) * std::exp(-x / 0.35f) * std::sin(kTau * f * x);
            });
        }
        // Melody: eighth notes from the pentatonic scale near the chord, some rests.
        std::uniform_int_distribution<int> step(0, 4);
        std::uniform_real_distribution<float> u(0.f, 1.f);
        for (int e = 0; e < 8; ++e) {
            if (u(rng) < 0.35f) continue;
            const int degree = chord % 7 + pentatonic[step(rng)];
            const float f = Pitch(t, degree, 1), gain = e % 2 ? 0.09f : 0.13f;
            AddWrapped(s, at + e * beat / 2.0, 0.9, [f, gain](float x) {
                const float env = std::min(1.f, x / 0.005f) * std::exp(-x / 0.22f);
                return gain * env * (std::sin(kTau * f * x) + 0.25f * std::sin(kTau * 2.f * f * x) * std::exp(-x / 0.08f));
            });
        }
        // A soft tick on every beat.
        for (int q = 0; q < 4; ++q) {
            std::mt19937 noise(t.seed * 31u + static_cast<unsigned>(b * 4 + q));
            std::uniform_real_distribution<float> n(-1.f, 1.f);
            AddWrapped(s, at + q * beat, 0.05, [&noise, &n, q](float x) {
                return (q == 0 ? 0.05f : 0.03f) * std::min(1.f, x / 0.001f) * std::exp(-x / 0.012f) * n(noise);
            });
        }
    }
    Normalise(s, 0.32f);
    return s;
}

bool SaveWav(const std::string& path, const Samples& s, std::string& error) {
    std::vector<std::uint8_t> out;
    auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(v >> (8 * i))); };
    auto u16 = [&](std::uint16_t v) { out.push_back(std::uint8_t(v)); out.push_back(std::uint8_t(v >> 8)); };
    auto tag = [&](const char* t) { for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(t[i])); };
    const std::uint32_t bytes = static_cast<std::uint32_t>(s.size() * 2);
    tag("RIFF"); u32(36 + bytes); tag("WAVE");
    tag("fmt "); u32(16); u16(1); u16(1); u32(kRate); u32(kRate * 2); u16(2); u16(16);
    tag("data"); u32(bytes);
    for (float v : s) u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(std::clamp(v, -1.f, 1.f) * 32767.f))));
    std::FILE* f = std::fopen(path.c_str(), "wb");
    const bool ok = f && std::fwrite(out.data(), 1, out.size(), f) == out.size();
    if (f && std::fclose(f) != 0) error = "cannot write " + path;
    if (!ok) error = "cannot write " + path;
    return ok && error.empty();
}

}  // namespace

bool WriteSounds(const std::string& folder, std::string& error) {
    const std::pair<const char*, Samples> effects[] = {
        {"tap", Tap()}, {"pour", Pour()}, {"win", Win()}, {"coin", Coin()}, {"fireworks", Fireworks()},
        {"chest_open", ChestOpen()}, {"reward_pop", RewardPop()}, {"star", Star()}, {"bar_fill", BarFill()},
        {"start", Start()}, {"leaderboard_tick", LeaderboardTick()}, {"leaderboard_retract", LeaderboardRetract()}};
    for (const auto& [name, samples] : effects)
        if (!SaveWav(folder + "/" + name + ".wav", samples, error)) return false;
    // Different keys and tempi; each 30-45 s.
    const Track tracks[] = {
        {"music_1", 261.63f, false, 96.f, 16, {0, 5, 3, 4}, 11},   // C major, 40 s
        {"music_2", 220.00f, true, 112.f, 18, {0, 5, 2, 6}, 23},   // A minor, 38.6 s
        {"music_3", 293.66f, false, 84.f, 12, {0, 3, 4, 0}, 37},   // D major, 34.3 s
    };
    for (const Track& t : tracks)
        if (!SaveWav(folder + "/" + t.name + ".wav", Music(t), error)) return false;
    return true;
}

}  // namespace art
