// Mixes every audio source of a run into 48 kHz stereo for the front end, and records what the
// sources were asked to play (clip, source, frame, volume) for headless runs and tests.
//
// The front end enables the output and then calls Pull from its audio callback thread. Until the
// output is enabled nothing is queued for it, so headless runs only keep the records.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/core/System.h"

namespace engine {

class Engine;
class AudioSource;

enum class AudioRecordKind { Play, OneShot, Pause, UnPause, Stop };

struct AudioRecord {
    int64_t frame = 0;
    std::string source;  // the source's object name
    std::string clip;
    float volume = 0;  // the volume the sound starts at
    AudioRecordKind kind = AudioRecordKind::Play;
};

class AudioMixer : public EngineSystem {
public:
    SystemOrder Order() const override { return SystemOrder::Audio; }
    static constexpr int SampleRate = AudioClip::SampleRate;
    static constexpr int Channels = 2;
    static constexpr size_t MaxVoices = 64;
    static constexpr size_t MaxRecords = 65536;

    explicit AudioMixer(Engine& engine);
    ~AudioMixer() override;

    // Audio thread: writes frames × 2 interleaved floats (left, right) in [-1, 1].
    void Pull(float* out, int frames);

    // Main thread.
    void SetOutputEnabled(bool enabled);
    bool IsOutputEnabled() const { return _outputEnabled.load(); }
    void SetMasterVolume(float volume) { _masterVolume.store(volume < 0 ? 0 : volume); }
    float GetMasterVolume() const { return _masterVolume.load(); }

    const std::vector<AudioRecord>& Records() const { return _records; }
    void ClearRecords() { _records.clear(); }
    void SetRecording(bool on) { _recording = on; }
    // How many times a clip was started (played or shot) since the records were cleared.
    size_t CountStarts(const std::string& clip) const;

    void OnPhase(FramePhase phase) override;

private:
    friend class AudioSource;
    struct Command {
        enum class Kind { Start, Gain, Pause, Resume, Stop, StopAll } kind = Kind::Start;
        uint64_t source = 0;
        std::shared_ptr<const std::vector<float>> data;
        std::shared_ptr<SynthStream> stream;  // instead of data, already at offset
        size_t offset = 0;
        float scale = 1;
        bool main = false;
        bool loop = false;
        float volume = 1;
    };
    struct Voice {
        uint64_t source = 0;
        std::shared_ptr<const std::vector<float>> data;
        std::shared_ptr<SynthStream> stream;
        size_t position = 0;
        float scale = 1;
        bool main = false;
        bool loop = false;
        bool Finished() const { return stream ? stream->AtEnd() : position >= data->size(); }
    };
    struct SourceGain {
        float volume = 1;
        bool loop = false;
        bool paused = false;
    };

    // What a start command plays: the clip's samples, or its stream, from offset.
    static void SetSound(Command& command, const AudioClip& clip, size_t offset);
    static void MixSamples(Voice& voice, float* out, int frames, float gain, bool loops);
    static void MixStream(Voice& voice, float* out, int frames, float gain, bool loops);
    void Register(AudioSource& source);
    void Record(const AudioSource& source, const AudioClip* clip, float volume, AudioRecordKind kind);
    void Send(Command command);
    void SendFullState(AudioSource& source);
    void ApplyOnAudioThread(const Command& c);

    Engine& _engine;
    std::vector<Ref<AudioSource>> _sources;
    std::vector<AudioRecord> _records;
    bool _recording = true;
    std::atomic<bool> _outputEnabled{false};
    std::atomic<float> _masterVolume{1};

    std::mutex _queueMutex;  // guards _queue between the main thread and the audio thread
    std::vector<Command> _queue;

    // Audio thread only.
    std::vector<Command> _applying;
    std::vector<Voice> _voices;
    std::unordered_map<uint64_t, SourceGain> _gains;
};

}  // namespace engine
