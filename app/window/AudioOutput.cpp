#include "app/window/AudioOutput.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

namespace app {

AudioOutput::~AudioOutput() {
    Close();
}

bool AudioOutput::Open(AudioPull pull, std::string& message) {
    _pull = std::move(pull);
    if (!_pull) {
        message = "no mixer to play";
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        message = std::string("no sound device, playing silent: ") + SDL_GetError();
        return false;
    }
    _audioInit = true;
    SDL_AudioSpec want{}, have{};
    want.freq = SampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = Channels;
    want.samples = 1024;  // about 21 ms a callback
    want.callback = &AudioOutput::Callback;
    want.userdata = this;
    // No changes allowed: SDL converts to the device's own format, so the mixer always gets its rate.
    _device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (_device == 0) {
        message = std::string("no sound device, playing silent: ") + SDL_GetError();
        CloseDevice();
        return false;
    }
    SDL_PauseAudioDevice(_device, 0);
    message = "sound on";
    return true;
}

void AudioOutput::OpenInBackground(AudioPull pull) {
    WaitForOpen();
    _openDone = false;
    _resultTaken = false;
    _opener = std::thread([this, pull = std::move(pull)]() mutable {
        _openOk = Open(std::move(pull), _openMessage);
        _openDone = true;
    });
}

std::optional<bool> AudioOutput::TakeOpenResult(std::string& message) {
    if (!_opener.joinable() || _resultTaken || !_openDone) return std::nullopt;
    WaitForOpen();
    _resultTaken = true;
    message = _openMessage;
    return _openOk;
}

void AudioOutput::WaitForOpen() {
    if (_opener.joinable()) _opener.join();
}

void AudioOutput::Callback(void* self, unsigned char* stream, int bytes) {
    auto* out = static_cast<AudioOutput*>(self);
    auto* samples = reinterpret_cast<float*>(stream);
    int frames = bytes / static_cast<int>(sizeof(float) * Channels);
    std::fill(samples, samples + static_cast<size_t>(frames) * Channels, 0.0f);
    out->_pull(samples, frames, Channels, SampleRate);
    Clip(samples, static_cast<size_t>(frames) * Channels);
}

void AudioOutput::Clip(float* samples, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        float s = samples[i];
        samples[i] = std::isnan(s) ? 0.0f : std::clamp(s, -1.0f, 1.0f);
    }
}

void AudioOutput::SetPaused(bool paused) {
    WaitForOpen();
    if (_device) SDL_PauseAudioDevice(_device, paused ? 1 : 0);
}

void AudioOutput::Close() {
    WaitForOpen();
    CloseDevice();
}

void AudioOutput::CloseDevice() {
    if (_device) SDL_CloseAudioDevice(_device);  // waits for a callback in progress
    _device = 0;
    if (_audioInit) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    _audioInit = false;
}

}  // namespace app
