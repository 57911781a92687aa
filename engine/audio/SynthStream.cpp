#include "engine/audio/SynthStream.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Synthesizer.h"

namespace engine {
namespace {

constexpr double kTwoPi = 6.283185307179586;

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

}  // namespace

SynthStream::SynthStream(SynthPatch patch, int sampleRate)
    : _patch(std::move(patch)),
      _sampleRate(sampleRate),
      _length(Synthesizer::LengthInSamples(_patch, sampleRate)) {
    for (size_t i = 0; i < _patch.layers.size(); ++i) _cursors.push_back(MakeCursor(i));
    Restart();
}

SynthStream::Cursor SynthStream::MakeCursor(size_t layer) const {
    const SynthLayer& l = _patch.layers[layer];
    Cursor c;
    c.layer = layer;
    c.notes = Synthesizer::NotesOf(l);
    c.repeats = std::max(1, l.repeat);
    c.duty = std::clamp(double(l.duty), 0.01, 0.99);
    c.noiseMix = std::clamp(double(l.noise), 0.0, 1.0);
    c.lowpass = l.lowpassHz > 0 ? 1.0 - std::exp(-kTwoPi * l.lowpassHz / _sampleRate) : 1.0;
    c.glide = l.glide > 0 ? std::log(double(l.glide)) : 0.0;
    return c;
}

void SynthStream::Restart() {
    _position = 0;
    for (Cursor& c : _cursors) {
        c.repeat = 0;
        c.note = 0;
        c.inNote = c.done = false;
        c.start = std::max(0.0, double(_patch.layers[c.layer].delay));
        c.length = 0;
        c.first = c.count = c.i = 0;
        c.phase = c.filtered = 0;
        c.noiseState = 0x9E3779B9u;  // fixed seed: a patch sounds the same every time
    }
}

// Steps to the layer's next sounding note (rests only move the start on); false after the last.
bool SynthStream::NextNote(Cursor& c) const {
    while (!c.done) {
        if (c.note == c.notes.size()) {
            c.note = 0;
            if (++c.repeat >= c.repeats) break;
        }
        const SynthNote& n = c.notes[c.note];
        c.length = std::max(0.0, double(n.seconds));
        c.first = static_cast<size_t>(std::llround(c.start * _sampleRate));
        c.count = static_cast<size_t>(std::llround(c.length * _sampleRate));
        c.start += c.length;
        c.i = 0;
        if (n.frequency > 0) {  // noise layers sound on any positive frequency
            c.inNote = true;
            return true;
        }
        ++c.note;
    }
    c.done = true;
    return false;
}

// Adds the layer's samples [from, to) into out (out[0] is sample from), in the order a whole render
// adds them, so the running state sees the same sequence.
void SynthStream::RenderLayer(Cursor& c, float* out, size_t from, size_t to) const {
    const SynthLayer& l = _patch.layers[c.layer];
    const double sr = _sampleRate;
    const float gain = _patch.gain;
    while (c.inNote || NextNote(c)) {
        const SynthNote& note = c.notes[c.note];
        for (; c.i < c.count && c.first + c.i < _length; ++c.i) {
            const size_t at = c.first + c.i;
            if (at >= to) return;
            const double t = static_cast<double>(c.i) / sr;
            double f = note.frequency * std::exp(c.glide * t / std::max(c.length, 1e-9));
            if (l.vibratoHz > 0)
                f *= std::pow(2.0, l.vibratoSemitones * std::sin(kTwoPi * l.vibratoHz * t) / 12.0);
            c.phase += f / sr;
            c.phase -= std::floor(c.phase);
            double x = Oscillator(l.wave, c.phase, c.duty, c.noiseState);
            if (c.noiseMix > 0 && l.wave != Waveform::Noise)
                x = (1.0 - c.noiseMix) * x +
                    c.noiseMix * Oscillator(Waveform::Noise, 0, c.duty, c.noiseState);
            c.filtered += c.lowpass * (x - c.filtered);
            if (at >= from)
                out[at - from] += static_cast<float>(c.filtered * Envelope(l, t, c.length) * l.volume * gain);
        }
        c.inNote = false;
        ++c.note;
    }
}

size_t SynthStream::Read(float* out, size_t count) {
    const size_t n = std::min(count, _length - std::min(_position, _length));
    std::fill(out, out + n, 0.0f);
    for (Cursor& c : _cursors) RenderLayer(c, out, _position, _position + n);
    for (size_t i = 0; i < n; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
    _position += n;
    return n;
}

void SynthStream::Skip(size_t count) {
    float block[512];
    while (count > 0 && !AtEnd()) count -= Read(block, std::min(count, std::size(block)));
}

}  // namespace engine
