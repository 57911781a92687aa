// A sound the sources play: mono samples at the mixer's rate, rendered from a synth patch when first
// needed (and dropped again when the loader releases unused assets) or given directly. A long patch
// (the music) is played as a stream, synthesised block by block as it sounds.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SynthPatch.h"
#include "engine/audio/SynthStream.h"

namespace engine {

class AudioClip {
public:
    static constexpr int SampleRate = 48000;
    // Patch clips this long are streamed: whole, a track of music is megabytes.
    static constexpr float StreamSeconds = 2.0f;

    AudioClip(std::string name, SynthPatch patch);
    AudioClip(std::string name, std::vector<float> samples);

    const std::string& GetName() const { return _name; }
    size_t SampleCount() const { return _sampleCount; }
    float Length() const { return static_cast<float>(_sampleCount) / SampleRate; }

    // The samples, rendered whole on first use. Main thread only; the mixer's voices share them.
    const std::shared_ptr<const std::vector<float>>& Data() const;
    bool IsRendered() const { return static_cast<bool>(_data); }
    bool Streams() const { return _fromPatch && Length() >= StreamSeconds; }
    // A stream of the patch from its first sample (a clip that Streams).
    std::unique_ptr<SynthStream> OpenStream() const;
    // Drops rendered samples nobody else holds; a patch clip renders again on its next use.
    void ReleaseRendered() const;

private:
    std::string _name;
    SynthPatch _patch;
    bool _fromPatch = false;
    size_t _sampleCount = 0;
    mutable std::shared_ptr<const std::vector<float>> _data;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
