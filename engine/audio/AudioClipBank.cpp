/*
 * Stores shared clips under their names, so Find hands out shared ownership and ReleaseUnused can
 * ask each clip to drop its render.
 */
#include "engine/audio/AudioClipBank.h"

namespace engine {

bool AudioClipBank::Add(AudioClipPtr clip) {
    if (!clip) return false;
    return _clips.emplace(clip->GetName(), std::move(clip)).second;
}

AudioClipPtr AudioClipBank::Find(const std::string& name) const {
    auto it = _clips.find(name);
    return it == _clips.end() ? nullptr : it->second;
}

std::vector<std::string> AudioClipBank::Names() const {
    std::vector<std::string> out;
    for (auto& [name, clip] : _clips) out.push_back(name);
    return out;
}

void AudioClipBank::ReleaseUnused() {
    // A voice still holding a clip's samples raises their use count, so that clip keeps them.
    for (auto& [name, clip] : _clips) clip->ReleaseRendered();
}

}  // namespace engine
