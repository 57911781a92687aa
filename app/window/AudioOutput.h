// The sound device: SDL's audio thread pulls 48 kHz stereo from the game's mixer.
#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace app {

// Fills frames × channels interleaved float samples in [-1, 1] at sampleRate. Runs on SDL's audio
// thread, so it may only touch what is safe from there (the engine's mixer is).
using AudioPull = std::function<void(float* samples, int frames, int channels, int sampleRate)>;

class AudioOutput {
public:
    static constexpr int SampleRate = 48000;
    static constexpr int Channels = 2;

    AudioOutput() = default;
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Opens the default device (SDL converts to whatever it really plays). Having no sound device is
    // not an error: the game runs silent and message says so.
    bool Open(AudioPull pull, std::string& message);
    // Open on a worker thread: finding and opening a device can take a tenth of a second, far more
    // than a frame. TakeOpenResult hands the outcome to the caller's thread once it is known.
    void OpenInBackground(AudioPull pull);
    // Once, after a background open finished: whether sound is on, with Open's message.
    std::optional<bool> TakeOpenResult(std::string& message);
    bool IsOpen() const { return _device != 0; }
    void SetPaused(bool paused);
    // Stops the device; the pull is never called again after this returns.
    void Close();
    // Waits for a background open still under way.
    void WaitForOpen();

    // Hard-limits samples to [-1, 1]; NaN becomes silence.
    static void Clip(float* samples, size_t count);

private:
    static void Callback(void* self, unsigned char* stream, int bytes);
    void CloseDevice();

    AudioPull _pull;
    std::thread _opener;
    std::atomic<bool> _openDone{false};
    bool _openOk = false;
    bool _resultTaken = false;
    std::string _openMessage;
    unsigned _device = 0;
    bool _audioInit = false;
};

}  // namespace app
