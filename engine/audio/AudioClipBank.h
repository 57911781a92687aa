// The run's clips by name, filled from the sound patches at start-up.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/System.h"

namespace engine {

class Engine;

class AudioClipBank : public EngineSystem {
public:
    SystemOrder Order() const override { return SystemOrder::AudioClips; }
    explicit AudioClipBank(Engine&) {}

    // Returns false (and keeps the first) when a clip of that name is already there.
    bool Add(AudioClipPtr clip);
    AudioClipPtr Find(const std::string& name) const;
    std::vector<std::string> Names() const;
    size_t Count() const { return _clips.size(); }
    // Frees the rendered samples of clips no source is playing.
    void ReleaseUnused();

private:
    std::map<std::string, AudioClipPtr> _clips;
};

}  // namespace engine
