#include "game/core/config/SoundConfig.h"

namespace game {

SoundConfig::SoundConfig(const SoundConfig& other)
    : listBgm(other.listBgm),
      listSfx(other.listSfx),
      volumeBgm(other.volumeBgm),
      volumeSfx(other.volumeSfx) {}

SoundConfig& SoundConfig::operator=(const SoundConfig& other) {
    listBgm = other.listBgm;
    listSfx = other.listSfx;
    volumeBgm = other.volumeBgm;
    volumeSfx = other.volumeSfx;
    _dictAudioClip.clear();
    _cacheBuilt = false;
    return *this;
}

std::string SoundConfig::GetAudio(TypeSound type) const {
    if (!_cacheBuilt) {
        // Loading refuses two entries of one kind; should records built in code have them, the
        // first one stays.
        for (const auto& sfx : listSfx) _dictAudioClip.emplace(sfx.typeSound, sfx.audioClip);
        _cacheBuilt = true;
    }
    auto it = _dictAudioClip.find(type);
    if (it == _dictAudioClip.end()) it = _dictAudioClip.find(TypeSound::Button);
    return it == _dictAudioClip.end() ? std::string() : it->second;
}

}  // namespace game
