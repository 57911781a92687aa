// Renders synth patches into mono samples, whole; the same patch always gives the same samples.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/audio/SynthPatch.h"

namespace engine {

class Synthesizer {
public:
    static size_t LengthInSamples(const SynthPatch& patch, int sampleRate);
    static std::vector<float> Render(const SynthPatch& patch, int sampleRate);
    // Seconds one pass of a layer's notes takes, times its repeats, after its delay.
    static double LayerEnd(const SynthLayer& layer);
    // The layer's notes; a layer without a list plays its single note.
    static std::vector<SynthNote> NotesOf(const SynthLayer& layer);
};

}  // namespace engine
