#include "effects.h"

#include <array>

namespace lumora::soundgen {

namespace {

struct Chord {
    int bass;
    std::array<int, 4> pad;
};

// Cmaj7 – Am7 – Fmaj7 – G6 at 60 beats a minute, eight beats each: 32 s.
constexpr std::array<Chord, 4> kChords{{
    {48, {60, 64, 67, 71}},
    {45, {57, 60, 64, 67}},
    {41, {53, 57, 60, 64}},
    {43, {55, 59, 62, 64}},
}};
constexpr double kBeat = 1.0;
constexpr int kBeatsPerChord = 8;
// Chord tones, one octave up, in a slow rising and falling figure.
constexpr std::array<int, 8> kFigure{0, 1, 2, 3, 2, 1, 2, 0};

} // namespace

NamedSound renderMusicLoop(int sampleRate) {
    const double loopSeconds = kBeat * kBeatsPerChord * static_cast<double>(kChords.size());
    Buffer b(sampleRate, static_cast<std::size_t>(loopSeconds * sampleRate));
    // Every tone is mixed with wrap-around: whatever rings past the end sounds
    // again at the start, so the repeated file is exactly an endless piece.
    for (std::size_t c = 0; c < kChords.size(); ++c) {
        const Chord &chord = kChords[c];
        const double start = static_cast<double>(c) * kBeatsPerChord * kBeat;
        renderTone(b, {.startSeconds = start, .durationSeconds = 9.0, .frequency = midiToHz(chord.bass),
                       .gain = 0.16, .attackSeconds = 0.4, .decaySeconds = 5.0, .harmonic2 = 0.25}, true);
        for (int note : chord.pad)
            renderTone(b, {.startSeconds = start, .durationSeconds = 9.5, .frequency = midiToHz(note),
                           .gain = 0.06, .attackSeconds = 1.8, .decaySeconds = 14.0, .harmonic2 = 0.1,
                           .vibratoCents = 3}, true);
        for (int beat = 0; beat < kBeatsPerChord; ++beat) {
            const int note = chord.pad[static_cast<std::size_t>(kFigure[static_cast<std::size_t>(beat)])] + 12;
            renderTone(b, {.startSeconds = start + beat * kBeat, .durationSeconds = 1.8,
                           .frequency = midiToHz(note), .gain = 0.11, .attackSeconds = 0.008,
                           .decaySeconds = 0.45, .wave = Wave::Triangle}, true);
            // A quiet echo on the off-beat of every second beat keeps it moving.
            if (beat % 2 == 1)
                renderTone(b, {.startSeconds = start + (beat + 0.5) * kBeat, .durationSeconds = 1.2,
                               .frequency = midiToHz(note + 7), .gain = 0.045, .attackSeconds = 0.008,
                               .decaySeconds = 0.3}, true);
        }
    }
    b.normalise(0.6);
    return {"music_loop.wav", std::move(b)};
}

} // namespace lumora::soundgen
