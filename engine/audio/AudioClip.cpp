/*
 * Holds a sound as a patch or as samples, rendering a patch whole on the first Data call and
 * keeping the result until ReleaseRendered drops it.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/Synthesizer.h"

namespace engine {

AudioClip::AudioClip(std::string name, SynthPatch patch)
    : _name(std::move(name)),
      _patch(std::move(patch)),
      _fromPatch(true),
      _sampleCount(Synthesizer::LengthInSamples(_patch, SampleRate)) {}

// Members initialise in declaration order, so the size is read before the samples are moved away.
AudioClip::AudioClip(std::string name, std::vector<float> samples)
    : _name(std::move(name)),
      _sampleCount(samples.size()),
      _data(std::make_shared<const std::vector<float>>(std::move(samples))) {}

const std::shared_ptr<const std::vector<float>>& AudioClip::Data() const {
    if (!_data) _data = std::make_shared<const std::vector<float>>(Synthesizer::Render(_patch, SampleRate));
    return _data;
}

std::unique_ptr<SynthStream> AudioClip::OpenStream() const {
    return std::make_unique<SynthStream>(_patch, SampleRate);
}

void AudioClip::ReleaseRendered() const {
    // A count of one means this clip is the sole holder. Samples given directly are kept, as no
    // patch could render them again.
    if (_fromPatch && _data && _data.use_count() == 1) _data.reset();
}

}  // namespace engine
