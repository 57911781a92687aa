#include "engine/audio/Synthesizer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/SynthStream.h"

namespace engine {
std::vector<SynthNote> Synthesizer::NotesOf(const SynthLayer& layer) {
    if (!layer.notes.empty()) return layer.notes;
    return {SynthNote{layer.frequency, layer.duration}};
}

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
    SynthStream stream(patch, sampleRate);
    std::vector<float> out(stream.Length());
    stream.Read(out.data(), out.size());
    return out;
}

}  // namespace engine
