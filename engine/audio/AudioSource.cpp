#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"

namespace engine {

AudioMixer& AudioSource::Mixer() const {
    return GetEngine().GetSystem<AudioMixer>();
}

void AudioSource::Awake() {
    Mixer().Register(*this);
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

float AudioSource::EffectiveVolume() const {
    return std::clamp(volume, 0.0f, 1.0f);
}

bool AudioSource::CanPlay(const char* what) const {
    if (IsActiveAndEnabled()) return true;
    GetEngine().GetLog().Warning(std::string("Can not ") + what + " a disabled audio source (" +
                                 GetGameObject().GetName() + ")");
    return false;
}

void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip == _clip) return;
    if (_playing) {
        _playing = false;
        _paused = false;
        _time = 0;
        Mixer().Record(*this, _clip.get(), EffectiveVolume(), AudioRecordKind::Stop);
        AudioMixer::Command c;
        c.kind = AudioMixer::Command::Kind::Stop;
        c.source = GetInstanceId();
        c.main = true;
        Mixer().Send(c);
    }
    _clip = std::move(clip);
}

void AudioSource::Play() {
    if (!_clip || !CanPlay("play")) return;
    _playing = true;
    _paused = false;
    _time = 0;
    Mixer().Record(*this, _clip.get(), EffectiveVolume(), AudioRecordKind::Play);
    SendStart(*_clip, true, 1);
}

void AudioSource::SendStart(const AudioClip& clip, bool main, float scale) {
    auto& mixer = Mixer();
    if (!mixer.IsOutputEnabled()) return;  // rendered only when someone listens
    AudioMixer::Command c;
    c.kind = AudioMixer::Command::Kind::Start;
    c.source = GetInstanceId();
    AudioMixer::SetSound(c, clip, 0);
    c.main = main;
    c.scale = scale;
    c.loop = loop;
    c.volume = EffectiveVolume();
    mixer.Send(std::move(c));
    _sentVolume = c.volume;
    _sentLoop = loop;
}

void AudioSource::Pause() {
    if (!_playing || _paused) return;
    _paused = true;
    Mixer().Record(*this, _clip.get(), EffectiveVolume(), AudioRecordKind::Pause);
    AudioMixer::Command c;
    c.kind = AudioMixer::Command::Kind::Pause;
    c.source = GetInstanceId();
    Mixer().Send(c);
}

void AudioSource::UnPause() {
    if (!_playing || !_paused) return;
    _paused = false;
    Mixer().Record(*this, _clip.get(), EffectiveVolume(), AudioRecordKind::UnPause);
    AudioMixer::Command c;
    c.kind = AudioMixer::Command::Kind::Resume;
    c.source = GetInstanceId();
    Mixer().Send(c);
}

void AudioSource::Stop() {
    if (!_playing && _oneShots.empty()) return;
    const AudioClip* stopped = _playing ? _clip.get() : nullptr;
    _playing = false;
    _paused = false;
    _time = 0;
    _oneShots.clear();
    Mixer().Record(*this, stopped, EffectiveVolume(), AudioRecordKind::Stop);
    AudioMixer::Command c;
    c.kind = AudioMixer::Command::Kind::Stop;
    c.source = GetInstanceId();
    Mixer().Send(c);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!clip || !CanPlay("play a one-shot on")) return;
    const float scale = std::max(0.0f, volumeScale);
    _oneShots.push_back(OneShot{clip, 0});
    Mixer().Record(*this, clip.get(), EffectiveVolume() * scale, AudioRecordKind::OneShot);
    SendStart(*clip, false, scale);
}

void AudioSource::Advance(double seconds) {
    if (_paused) return;
    if (_playing && _clip) {
        _time += seconds;
        const double length = _clip->Length();
        if (_time >= length) {
            if (loop && length > 0) {
                _time = std::fmod(_time, length);
            } else {
                _playing = false;
                _time = 0;
            }
        }
    }
    for (auto& s : _oneShots) s.time += seconds;
    std::erase_if(_oneShots, [](const OneShot& s) { return s.time >= s.clip->Length(); });
}

}  // namespace engine
