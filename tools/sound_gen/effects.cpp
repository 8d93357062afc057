/*
 * Builds each of the eight feedback sounds by mixing a few Tones into a Buffer, plus one noise
 * burst for the stamp. Each buffer is sized to end at or just after its last tone ends. Each
 * effect is then normalised to its own peak, so its loudness is set there and not by the summed
 * gains. renderEffects calls the effects in a fixed order, pairs each with its file name and
 * passes the caller's sample rate through. Pitches are MIDI note numbers converted by midiToHz.
 */
#include "effects.h"

namespace lumora::soundgen {

namespace {

// Each effect is short and soft: sines and triangles with quick attacks, so
// that repeated answers never tire the ear. Rising figures mean "good",
// falling ones "not quite"; the wrong sound stays gentle on purpose.

Buffer select(int rate) {
    Buffer b(rate, 0.09);
    renderTone(b, {.durationSeconds = 0.07, .frequency = midiToHz(81), .gain = 0.6, .attackSeconds = 0.002,
                   .decaySeconds = 0.02, .wave = Wave::Triangle});
    renderTone(b, {.durationSeconds = 0.04, .frequency = midiToHz(93), .gain = 0.15, .attackSeconds = 0.001,
                   .decaySeconds = 0.012});
    // Whatever the two gains add up to, the loudest sample ends at 0.5, so the gains only set the
    // balance between the tones.
    b.normalise(0.5);
    return b;
}

Buffer correct(int rate) {
    Buffer b(rate, 0.55);
    renderTone(b, {.durationSeconds = 0.2, .frequency = midiToHz(79), .gain = 0.5, .decaySeconds = 0.12,
                   .harmonic2 = 0.2, .harmonic3 = 0.05});
    // The second note starts at 0.09 s, while the first still rings, and ends at 0.54 s, inside
    // the 0.55 s buffer. These tones don't wrap, so anything past the end would be dropped.
    renderTone(b, {.startSeconds = 0.09, .durationSeconds = 0.45, .frequency = midiToHz(84), .gain = 0.55,
                   .decaySeconds = 0.2, .harmonic2 = 0.2, .harmonic3 = 0.05});
    b.normalise(0.7);
    return b;
}

Buffer wrong(int rate) {
    Buffer b(rate, 0.6);
    renderTone(b, {.durationSeconds = 0.2, .frequency = midiToHz(62), .gain = 0.45, .attackSeconds = 0.01,
                   .decaySeconds = 0.15, .wave = Wave::Triangle});
    // Glides from MIDI 58 down to 57, a one-semitone sag over the note's 0.42 s.
    renderTone(b, {.startSeconds = 0.16, .durationSeconds = 0.42, .frequency = midiToHz(58),
                   .endFrequency = midiToHz(57), .gain = 0.45, .attackSeconds = 0.01, .decaySeconds = 0.2,
                   .wave = Wave::Triangle});
    b.normalise(0.6);
    return b;
}

Buffer success(int rate) {
    Buffer b(rate, 1.0);
    const double notes[] = {72, 76, 79};
    // The three arpeggio notes start at 0, 0.08 and 0.16 s. The top note and a quiet third then
    // enter at 0.24 s, while the last arpeggio note is still sounding.
    for (int i = 0; i < 3; ++i)
        renderTone(b, {.startSeconds = 0.08 * i, .durationSeconds = 0.32, .frequency = midiToHz(notes[i]),
                       .gain = 0.4, .decaySeconds = 0.16, .harmonic2 = 0.15});
    renderTone(b, {.startSeconds = 0.24, .durationSeconds = 0.74, .frequency = midiToHz(84), .gain = 0.5,
                   .decaySeconds = 0.35, .harmonic2 = 0.2, .harmonic3 = 0.05, .vibratoCents = 6});
    renderTone(b, {.startSeconds = 0.24, .durationSeconds = 0.7, .frequency = midiToHz(76), .gain = 0.2,
                   .attackSeconds = 0.04, .decaySeconds = 0.4});
    b.normalise(0.7);
    return b;
}

Buffer unlock(int rate) {
    Buffer b(rate, 0.75);
    renderTone(b, {.durationSeconds = 0.2, .frequency = 600, .endFrequency = 1400, .gain = 0.25,
                   .attackSeconds = 0.03, .decaySeconds = 0.3});
    renderTone(b, {.startSeconds = 0.16, .durationSeconds = 0.58, .frequency = midiToHz(88), .gain = 0.45,
                   .attackSeconds = 0.002, .decaySeconds = 0.22, .harmonic3 = 0.15});
    renderTone(b, {.startSeconds = 0.2, .durationSeconds = 0.54, .frequency = midiToHz(95), .gain = 0.25,
                   .attackSeconds = 0.002, .decaySeconds = 0.18});
    b.normalise(0.65);
    return b;
}

Buffer coin(int rate) {
    Buffer b(rate, 0.42);
    renderTone(b, {.durationSeconds = 0.075, .frequency = midiToHz(83), .gain = 0.35, .attackSeconds = 0.002,
                   .decaySeconds = 0.2, .wave = Wave::SoftSquare});
    renderTone(b, {.startSeconds = 0.07, .durationSeconds = 0.34, .frequency = midiToHz(88), .gain = 0.35,
                   .attackSeconds = 0.002, .decaySeconds = 0.12, .wave = Wave::SoftSquare});
    b.normalise(0.6);
    return b;
}

Buffer stamp(int rate) {
    Buffer b(rate, 0.3);
    renderTone(b, {.durationSeconds = 0.24, .frequency = 140, .endFrequency = 55, .gain = 0.9,
                   .attackSeconds = 0.002, .decaySeconds = 0.07});
    // The noise runs from 0 to 0.09 s with a 0.02 s decay. Its seed is fixed, so each run writes
    // the same bytes.
    renderNoise(b, 0.0, 0.09, 0.8, 0.02, 0x5eed1234u);
    b.normalise(0.75);
    return b;
}

Buffer levelUp(int rate) {
    Buffer b(rate, 1.35);
    const double run[] = {67, 72, 76, 79};
    for (int i = 0; i < 4; ++i)
        renderTone(b, {.startSeconds = 0.1 * i, .durationSeconds = 0.26, .frequency = midiToHz(run[i]),
                       .gain = 0.35, .decaySeconds = 0.14, .wave = Wave::Triangle, .harmonic2 = 0.1});
    const double chord[] = {72, 76, 79, 84};
    // All four chord notes start together at 0.42 s, 0.12 s after the last run note begins at 0.3
    // s.
    for (double note : chord)
        renderTone(b, {.startSeconds = 0.42, .durationSeconds = 0.9, .frequency = midiToHz(note), .gain = 0.25,
                       .attackSeconds = 0.01, .decaySeconds = 0.45, .harmonic2 = 0.15, .vibratoCents = 8});
    b.normalise(0.7);
    return b;
}

} // namespace

std::vector<NamedSound> renderEffects(int sampleRate) {
    std::vector<NamedSound> out;
    out.push_back({"select.wav", select(sampleRate)});
    out.push_back({"correct.wav", correct(sampleRate)});
    out.push_back({"wrong.wav", wrong(sampleRate)});
    out.push_back({"success.wav", success(sampleRate)});
    out.push_back({"unlock.wav", unlock(sampleRate)});
    out.push_back({"coin.wav", coin(sampleRate)});
    out.push_back({"stamp.wav", stamp(sampleRate)});
    out.push_back({"level_up.wav", levelUp(sampleRate)});
    return out;
}

} // namespace lumora::soundgen
