/*
 * Holds a small synthesizer. renderTone and renderNoise compute each sample from a running phase
 * or a generator state and accumulate it into a Buffer through add, which drops or wraps frames
 * outside the buffer. normalise rescales the finished mix. writeWav converts it to 16-bit
 * little-endian PCM behind a 44-byte header.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <stdexcept>

namespace lumora::soundgen {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

double waveAt(Wave wave, double phase) {
    // Only the fractional part of the phase matters, so a phase that keeps counting up still maps
    // into 0 … 1; for example, 3.25 gives 0.25.
    const double p = phase - std::floor(phase);
    switch (wave) {
    case Wave::Sine:
        return std::sin(kTwoPi * p);
    case Wave::Triangle:
        // At p = 0 the value is -1, at 0.25 it is 0, at 0.5 it is 1 and at 0.75 it is 0 again.
        return p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p;
    // Dividing by tanh(2) brings the peak back to exactly ±1, where the sine peaks.
    case Wave::SoftSquare:
        // A square rounded by tanh: the brightness of a chip tune without its harshness.
        return std::tanh(2.0 * std::sin(kTwoPi * p)) / std::tanh(2.0);
    }
    return 0.0;
}

// Emits the low `bytes` bytes of value, least significant first; for example, 16 written as 4
// bytes gives 10 00 00 00.
void writeLe(std::ofstream &out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

} // namespace

// The length is seconds times rate, rounded to the nearest frame: 0.09 s at 44100 Hz is 3969
// frames.
Buffer::Buffer(int sampleRate, double seconds)
    : _rate(sampleRate), _samples(static_cast<std::size_t>(std::llround(seconds * sampleRate)), 0.0) {}

Buffer::Buffer(int sampleRate, std::size_t frames) : _rate(sampleRate), _samples(frames, 0.0) {}

void Buffer::add(std::int64_t index, double value, bool wrap) {
    const auto n = static_cast<std::int64_t>(_samples.size());
    if (n == 0)
        return;
    if (wrap)
        index = ((index % n) + n) % n;
    if (index >= 0 && index < n)
        _samples[static_cast<std::size_t>(index)] += value;
}

void Buffer::normalise(double peak) {
    double loudest = 0.0;
    for (double s : _samples)
        loudest = std::max(loudest, std::abs(s));
    // A silent buffer is left unchanged, which avoids dividing by zero.
    if (loudest <= 0.0)
        return;
    const double factor = peak / loudest;
    for (double &s : _samples)
        s *= factor;
}

void Buffer::writeWav(const std::string &path) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        throw std::runtime_error("cannot write " + path);
    // Each mono 16-bit sample takes two bytes. The RIFF size of 36 + data counts every byte after
    // the first eight.
    const auto dataBytes = static_cast<std::uint32_t>(_samples.size() * 2);
    out.write("RIFF", 4);
    writeLe(out, 36 + dataBytes, 4);
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    writeLe(out, 16, 4);
    writeLe(out, 1, 2); // PCM
    writeLe(out, 1, 2); // mono
    writeLe(out, static_cast<std::uint32_t>(_rate), 4);
    writeLe(out, static_cast<std::uint32_t>(_rate * 2), 4);
    writeLe(out, 2, 2);
    writeLe(out, 16, 2);
    out.write("data", 4);
    writeLe(out, dataBytes, 4);
    for (double s : _samples) {
        // Clamping first keeps mixes that sum past ±1 within the int16 range; 1.0 becomes 32767.
        const double clamped = std::clamp(s, -1.0, 1.0);
        const auto value = static_cast<std::int16_t>(std::lround(clamped * 32767.0));
        writeLe(out, static_cast<std::uint16_t>(value), 2);
    }
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

void renderTone(Buffer &out, const Tone &tone, bool wrap) {
    const double rate = out.sampleRate();
    const auto start = static_cast<std::int64_t>(std::llround(tone.startSeconds * rate));
    const auto frames = static_cast<std::int64_t>(std::llround(tone.durationSeconds * rate));
    // The fade covers a tenth of the tone and at least one frame: a 0.2 s tone at 44100 Hz has
    // 8820 frames and fades over its last 882.
    const double fadeFrames = std::max(1.0, 0.1 * static_cast<double>(frames));
    double phase = 0.0;
    for (std::int64_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double progress = static_cast<double>(i) / static_cast<double>(frames);
        double freq = tone.frequency;
        if (tone.endFrequency > 0.0)
            freq = tone.frequency * std::pow(tone.endFrequency / tone.frequency, progress);
        if (tone.vibratoCents > 0.0)
            freq *= std::pow(2.0, tone.vibratoCents * std::sin(kTwoPi * 5.0 * t) / 1200.0);
        // The phase is accumulated frame by frame, so glides and vibrato bend the pitch without
        // jumps in the waveform.
        phase += freq / rate;

        // The attack rises linearly from 0 to 1; decay then starts where the attack ends. An
        // attack of 0 starts at full level.
        double env = tone.attackSeconds > 0.0 ? std::min(1.0, t / tone.attackSeconds) : 1.0;
        if (t > tone.attackSeconds && tone.decaySeconds > 0.0)
            env *= std::exp(-(t - tone.attackSeconds) / tone.decaySeconds);
        const double remaining = static_cast<double>(frames - i);
        if (remaining < fadeFrames)
            env *= remaining / fadeFrames;

        double value = waveAt(tone.wave, phase);
        if (tone.harmonic2 > 0.0)
            value += tone.harmonic2 * waveAt(Wave::Sine, 2.0 * phase);
        if (tone.harmonic3 > 0.0)
            value += tone.harmonic3 * waveAt(Wave::Sine, 3.0 * phase);
        out.add(start + i, tone.gain * env * value, wrap);
    }
}

void renderNoise(Buffer &out, double startSeconds, double durationSeconds, double gain, double decaySeconds,
                 std::uint32_t seed) {
    const double rate = out.sampleRate();
    const auto start = static_cast<std::int64_t>(std::llround(startSeconds * rate));
    const auto frames = static_cast<std::int64_t>(std::llround(durationSeconds * rate));
    std::uint32_t state = seed;
    double low = 0.0;
    for (std::int64_t i = 0; i < frames; ++i) {
        state = state * 1664525u + 1013904223u;
        const double white = static_cast<double>(state >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
        low += 0.18 * (white - low); // one-pole low-pass: a dull knock, not a hiss
        const double t = static_cast<double>(i) / rate;
        const double fade = std::min(1.0, static_cast<double>(frames - i) / (0.1 * static_cast<double>(frames) + 1.0));
        const double attack = std::min(1.0, t / 0.002);
        // Noise never wraps, because add's default drops frames past the end.
        out.add(start + i, gain * low * attack * std::exp(-t / decaySeconds) * fade);
    }
}

// For example, note 81 gives 880 Hz and note 57 gives 220 Hz.
double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

} // namespace lumora::soundgen
