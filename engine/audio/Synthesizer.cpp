#include "engine/audio/Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

constexpr double kTwoPi = 6.283185307179586;

std::vector<SynthNote> NotesOf(const SynthLayer& layer) {
    if (!layer.notes.empty()) return layer.notes;
    return {SynthNote{layer.frequency, layer.duration}};
}

// Attack to full, decay to the sustain level, hold, release to silence at the note's end. When the
// note is shorter than its envelope, the envelope is squeezed to fit.
double Envelope(const SynthLayer& l, double t, double length) {
    double a = std::max(0.0, double(l.attack)), d = std::max(0.0, double(l.decay)),
           r = std::max(0.0, double(l.release));
    double s = std::clamp(double(l.sustain), 0.0, 1.0);
    double total = a + d + r;
    if (total > length && total > 0) {
        double k = length / total;
        a *= k;
        d *= k;
        r *= k;
    }
    if (t < a) return a > 0 ? t / a : 1.0;
    if (t < a + d) return d > 0 ? 1.0 - (1.0 - s) * (t - a) / d : s;
    double releaseStart = length - r;
    if (t < releaseStart) return s;
    return r > 0 ? s * std::max(0.0, (length - t) / r) : 0.0;
}

double Oscillator(Waveform wave, double phase, double duty, uint32_t& noiseState) {
    switch (wave) {
        case Waveform::Sine:
            return std::sin(kTwoPi * phase);
        case Waveform::Square:
            return phase < duty ? 1.0 : -1.0;
        case Waveform::Saw:
            return 2.0 * phase - 1.0;
        case Waveform::Triangle:
            return 4.0 * std::abs(phase - 0.5) - 1.0;
        case Waveform::Noise:
            break;
    }
    noiseState ^= noiseState << 13;
    noiseState ^= noiseState >> 17;
    noiseState ^= noiseState << 5;
    return static_cast<double>(noiseState) / 2147483648.0 - 1.0;
}

void RenderLayer(const SynthLayer& l, int sampleRate, float gain, std::vector<float>& out) {
    const auto notes = NotesOf(l);
    uint32_t noiseState = 0x9E3779B9u;  // fixed seed: a patch renders the same every time
    const double sr = sampleRate;
    const double duty = std::clamp(double(l.duty), 0.01, 0.99);
    const double noiseMix = std::clamp(double(l.noise), 0.0, 1.0);
    const double lowpass = l.lowpassHz > 0 ? 1.0 - std::exp(-kTwoPi * l.lowpassHz / sr) : 1.0;
    const double glide = l.glide > 0 ? std::log(double(l.glide)) : 0.0;
    double phase = 0, filtered = 0, start = std::max(0.0, double(l.delay));
    const int repeats = std::max(1, l.repeat);
    for (int rep = 0; rep < repeats; ++rep) {
        for (const SynthNote& note : notes) {
            const double length = std::max(0.0, double(note.seconds));
            const size_t first = static_cast<size_t>(std::llround(start * sr));
            const size_t count = static_cast<size_t>(std::llround(length * sr));
            start += length;
            if (note.frequency <= 0) continue;  // a rest (noise layers sound on any positive frequency)
            for (size_t i = 0; i < count && first + i < out.size(); ++i) {
                const double t = static_cast<double>(i) / sr;
                double f = note.frequency * std::exp(glide * t / std::max(length, 1e-9));
                if (l.vibratoHz > 0)
                    f *= std::pow(2.0, l.vibratoSemitones * std::sin(kTwoPi * l.vibratoHz * t) / 12.0);
                phase += f / sr;
                phase -= std::floor(phase);
                double x = Oscillator(l.wave, phase, duty, noiseState);
                if (noiseMix > 0 && l.wave != Waveform::Noise)
                    x = (1.0 - noiseMix) * x + noiseMix * Oscillator(Waveform::Noise, 0, duty, noiseState);
                filtered += lowpass * (x - filtered);
                out[first + i] += static_cast<float>(filtered * Envelope(l, t, length) * l.volume * gain);
            }
        }
    }
}

}  // namespace

double Synthesizer::LayerEnd(const SynthLayer& layer) {
    double pass = 0;
    for (const SynthNote& n : NotesOf(layer)) pass += std::max(0.0, double(n.seconds));
    return std::max(0.0, double(layer.delay)) + pass * std::max(1, layer.repeat);
}

size_t Synthesizer::LengthInSamples(const SynthPatch& patch, int sampleRate) {
    double seconds = patch.length;
    if (seconds <= 0)
        for (const SynthLayer& l : patch.layers) seconds = std::max(seconds, LayerEnd(l));
    return static_cast<size_t>(std::llround(std::max(0.0, seconds) * sampleRate));
}

std::vector<float> Synthesizer::Render(const SynthPatch& patch, int sampleRate) {
    std::vector<float> out(LengthInSamples(patch, sampleRate), 0.0f);
    for (const SynthLayer& l : patch.layers) RenderLayer(l, sampleRate, patch.gain, out);
    for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
    return out;
}

}  // namespace engine
