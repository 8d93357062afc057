#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lumora::soundgen {

/// Mono samples in -1 … 1 at a fixed rate; everything the generator renders
/// is mixed into one of these and then written as 16-bit PCM.
class Buffer {
public:
    Buffer(int sampleRate, double seconds);
    Buffer(int sampleRate, std::size_t frames);

    int sampleRate() const { return _rate; }
    std::size_t size() const { return _samples.size(); }
    double &operator[](std::size_t i) { return _samples[i]; }
    double operator[](std::size_t i) const { return _samples[i]; }

    /// Adds `value` at frame `index`; with `wrap` an index past the end
    /// continues at the start, so tails of a loop's last notes sound in its
    /// first bars and the loop joins without a seam.
    void add(std::int64_t index, double value, bool wrap = false);

    /// Scales so the loudest sample reaches `peak`.
    void normalise(double peak);

    /// Writes a RIFF/WAVE file, 16-bit signed PCM, one channel. Throws
    /// std::runtime_error when the file cannot be written.
    void writeWav(const std::string &path) const;

private:
    int _rate;
    std::vector<double> _samples;
};

enum class Wave { Sine, Triangle, SoftSquare };

/// One tone: a waveform at a pitch, shaped by an attack/decay envelope and
/// an optional pitch glide.
struct Tone {
    double startSeconds = 0.0;
    double durationSeconds = 0.2;
    double frequency = 440.0;
    double endFrequency = 0.0; ///< 0: no glide
    double gain = 0.5;
    double attackSeconds = 0.005;
    /// Exponential decay time constant; the tone also fades to zero over its
    /// last 10 % so it never ends on a click.
    double decaySeconds = 0.15;
    Wave wave = Wave::Sine;
    /// Level of the second and third harmonic relative to the fundamental.
    double harmonic2 = 0.0;
    double harmonic3 = 0.0;
    /// Slow vibrato depth in cents.
    double vibratoCents = 0.0;
};

/// Mixes `tone` into `out`; with `wrap` the tone may run past the end and
/// continue at the start.
void renderTone(Buffer &out, const Tone &tone, bool wrap = false);

/// Short filtered noise burst (the paper of a stamp), deterministic.
void renderNoise(Buffer &out, double startSeconds, double durationSeconds, double gain, double decaySeconds,
                 std::uint32_t seed);

/// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double midiToHz(double note);

} // namespace lumora::soundgen
