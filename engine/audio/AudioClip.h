// A sound the sources play: mono samples at the mixer's rate, rendered from a synth patch when first
// needed (and dropped again when the loader releases unused assets) or given directly.
#pragma once

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SynthPatch.h"

namespace engine {

class AudioClip {
public:
    static constexpr int SampleRate = 48000;

    AudioClip(std::string name, SynthPatch patch);
    AudioClip(std::string name, std::vector<float> samples);

    const std::string& GetName() const { return _name; }
    size_t SampleCount() const { return _sampleCount; }
    float Length() const { return static_cast<float>(_sampleCount) / SampleRate; }

    // The samples, rendered on first use (or taken from a render started by RenderSoon, waiting
    // for it if it is still going). Main thread only; the mixer's voices share the result.
    const std::shared_ptr<const std::vector<float>>& Data() const;
    // Starts rendering the patch on a worker thread, so the first play does not render it on the
    // main thread. Main thread only.
    void RenderSoon() const;
    bool IsRendered() const { return static_cast<bool>(_data); }
    // Drops rendered samples nobody else holds; a patch clip renders again on its next use.
    void ReleaseRendered() const;

private:
    std::string _name;
    SynthPatch _patch;
    bool _fromPatch = false;
    size_t _sampleCount = 0;
    mutable std::shared_ptr<const std::vector<float>> _data;
    mutable std::future<std::shared_ptr<const std::vector<float>>> _rendering;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
