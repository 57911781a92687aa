#include "game/core/audio/AudioAssistant.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClipBank.h"
#include "engine/core/RoutineScheduler.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/config/ConfigManager.h"
#include "game/core/framework/PerRun.h"
#include "game/core/framework/QVDebug.h"

namespace game {
namespace {

struct AssistantStatics {
    AssistantStatics() { mixBuffer.reserve(32); }
    engine::Ref<AudioAssistant> instance;
    std::vector<TypeSound> mixBuffer;
};

AssistantStatics& Statics() {
    return PerRun<AssistantStatics>();
}

// The player's sound settings; nothing while there is no game manager.
const GameData::SettingData* Settings() {
    auto* gm = GameManager::Existing();
    return gm ? &gm->data.setting : nullptr;
}

}  // namespace

AudioAssistant* AudioAssistant::Instance() {
    return Statics().instance.Get();
}

std::vector<TypeSound>& AudioAssistant::MixBuffer() {
    return Statics().mixBuffer;
}

int AudioAssistant::FadeFrames(float delay) {
    if (!(delay > 0)) return 0;
    // Counted in whole steps so that 0.3 is 15 frames, not the 16 that summing floats would give.
    return static_cast<int>(std::ceil(static_cast<double>(delay) / TimeUnScaleDentaTime - 1e-4));
}

void AudioAssistant::OnEnable() {
    auto& statics = Statics();
    if (!statics.instance) {
        statics.instance = engine::Ref<AudioAssistant>(this);
        GetEngine().DontDestroyOnLoad(&GetGameObject());
    } else if (statics.instance.Get() != this) {
        GetEngine().Destroy(&GetGameObject());  // a later copy: the first one stays
    }
    if (auto* cfg = ConfigManager::Instance()) _soundCfg = &cfg->audioCfg;
    if (!GetEngine().Routines().IsRunning(_mixWindow)) _mixWindow = StartCoroutine(MixWindow());
    if (auto* evm = EventGlobalManager::Instance())
        evm->OnUpdateSetting.Add(this, &AudioAssistant::UpdateSoundSetting);
}

void AudioAssistant::OnDestroy() {
    if (auto* evm = EventGlobalManager::Existing())
        evm->OnUpdateSetting.Remove(this, &AudioAssistant::UpdateSoundSetting);
}

engine::AudioClipPtr AudioAssistant::ClipNamed(const std::string& name) const {
    if (name.empty()) return nullptr;
    return GetEngine().GetSystem<engine::AudioClipBank>().Find(name);
}

float AudioAssistant::MusicVolume() const {
    const float base = _soundCfg ? _soundCfg->volumeBgm : 0.5f;
    if (auto* setting = Settings()) return base * setting->musicVolume;
    return base;
}

void AudioAssistant::UpdateSoundSetting() {
    auto* setting = Settings();
    if (!setting || !_soundCfg) return;
    if (auto* s = sfx.Get()) s->volume = _soundCfg->volumeSfx * setting->soundVolume;
    if (auto* m = music.Get()) m->volume = _soundCfg->volumeBgm * setting->musicVolume;
}

void AudioAssistant::Shot(TypeSound typeSound) {
    if (typeSound == TypeSound::None) return;
    auto& buffer = MixBuffer();
    if (std::find(buffer.begin(), buffer.end(), typeSound) != buffer.end()) return;
    buffer.push_back(typeSound);  // marked even when nothing can play it
    AudioAssistant* self = Instance();
    if (!self || !self->_soundCfg) return;
    engine::AudioSource* source = self->sfx.Get();
    if (!source) return;
    if (auto clip = self->ClipNamed(self->_soundCfg->GetAudio(typeSound))) source->PlayOneShot(clip, 1);
}

engine::Routine AudioAssistant::MixWindow() {
    const int framesPerWindow = FadeFrames(MixBufferClearDelay);
    int frames = 0;
    while (true) {
        co_await engine::WaitForNextFrame{};
        if (++frames >= framesPerWindow) {
            MixBuffer().clear();
            frames = 0;
        }
    }
}

void AudioAssistant::PlayMusic(const std::string& trackName, float delay, float delayStartFadeOut) {
    engine::AudioClipPtr clip;
    if (!trackName.empty()) {
        currentTrack = trackName;
        std::vector<std::string> matches;
        if (_soundCfg)
            for (auto& bgm : _soundCfg->listBgm)
                if (bgm.name == trackName) matches.push_back(bgm.track);
        if (!matches.empty()) {
            const auto& pick =
                matches[static_cast<size_t>(GetEngine().Rng().Range(0, static_cast<int>(matches.size())))];
            clip = ClipNamed(pick);
            if (!clip)
                QVDebug::LogWarning("No sound patch for the clip \"" + pick + "\" of track \"" + trackName +
                                    "\"");
        } else {
            // Every name the game passes is in the list; a missing one keeps the music as it is.
            QVDebug::LogWarning("No music track named \"" + trackName + "\"");
        }
    }
    AudioAssistant* self = Instance();
    if (self && clip) self->StartCrossFade(clip, delay, delayStartFadeOut);
}

void AudioAssistant::StartCrossFade(engine::AudioClipPtr to, float delay, float delayStartFadeOut) {
    StartCoroutine(CrossFade(std::move(to), delay, delayStartFadeOut));
}

engine::Routine AudioAssistant::CrossFade(engine::AudioClipPtr to, float delay, float delayStartFadeOut) {
    const int steps = FadeFrames(delay);
    if (engine::AudioSource* m = music.Get(); m && m->IsPlaying()) {
        for (int k = 0; k < steps; ++k) {
            if (auto* src = music.Get()) src->volume = (delay - k * TimeUnScaleDentaTime) * MusicVolume();
            co_await engine::WaitForNextFrame{};
        }
    }
    engine::AudioSource* src = music.Get();
    if (!src) co_return;
    src->SetClip(to);
    if (!to) {
        src->Stop();
        co_return;
    }
    co_await engine::WaitForSeconds{delayStartFadeOut};
    if (auto* s = music.Get(); s && !s->IsPlaying()) s->Play();
    for (int k = 0; k < steps; ++k) {
        if (auto* s = music.Get()) s->volume = k * TimeUnScaleDentaTime * MusicVolume();
        co_await engine::WaitForNextFrame{};
    }
    if (auto* s = music.Get()) s->volume = MusicVolume();
}

void AudioAssistant::Pause() {
    if (auto* m = music.Get()) m->Pause();
}

void AudioAssistant::PlayAgain() {
    if (auto* m = music.Get()) m->UnPause();
}

void AudioAssistant::PlayRandomMusic() {
    if (!_soundCfg || _soundCfg->listBgm.empty()) return;
    const auto& list = _soundCfg->listBgm;
    const auto& pick = list[static_cast<size_t>(GetEngine().Rng().Range(0, static_cast<int>(list.size())))];
    if (auto clip = ClipNamed(pick.track)) StartCrossFade(clip, 0.3f, 0);
}

void AudioAssistant::FadeOutMusic() {
    if (auto* m = music.Get()) m->volume = 0.1f;
}

void AudioAssistant::FadeInMusic() {
    if (auto* m = music.Get()) m->volume = MusicVolume();
}

}  // namespace game
