/*
 * Turns the state of the audio sources into commands on the main thread and into sound on the
 * audio thread. Commands are queued through Send under a mutex; Pull takes the whole queue,
 * applies it in order to the voices and per-source gains, then mixes the voices into the buffer.
 * Voices and gains belong to the audio thread alone, so the main thread changes them only by
 * command. Enabling the output sends the current state afresh, since nothing is queued while it is
 * off.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

namespace engine {

AudioMixer::AudioMixer(Engine& engine) : _engine(engine) {}

AudioMixer::~AudioMixer() = default;

void AudioMixer::Register(AudioSource& source) {
    _sources.emplace_back(&source);
    if (IsOutputEnabled()) SendFullState(source);
}

void AudioMixer::Record(const AudioSource& source, const AudioClip* clip, float volume,
                        AudioRecordKind kind) {
    if (!_recording) return;
    // Dropping 16384 of the 65536 records at once spares shifting the whole vector on each later
    // call. CountStarts sees only what is left.
    if (_records.size() >= MaxRecords)  // a long window session keeps the newest three quarters
        _records.erase(_records.begin(), _records.begin() + static_cast<std::ptrdiff_t>(MaxRecords / 4));
    _records.push_back(AudioRecord{_engine.GetTime().frameCount, source.GetGameObject().GetName(),
                                   clip ? clip->GetName() : std::string(), volume, kind});
}

size_t AudioMixer::CountStarts(const std::string& clip) const {
    return static_cast<size_t>(std::count_if(_records.begin(), _records.end(), [&](const AudioRecord& r) {
        return r.clip == clip && (r.kind == AudioRecordKind::Play || r.kind == AudioRecordKind::OneShot);
    }));
}

void AudioMixer::Send(Command command) {
    if (!IsOutputEnabled()) return;
    std::lock_guard lock(_queueMutex);
    _queue.push_back(std::move(command));
}

void AudioMixer::SendFullState(AudioSource& source) {
    Command gain;
    gain.kind = Command::Kind::Gain;
    gain.source = source.GetInstanceId();
    gain.volume = source.EffectiveVolume();
    gain.loop = source.loop;
    // Sent by copy, since the volume is read again below. The _sent fields note what the audio
    // thread was told, so OnPhase queues a new Gain only on a change.
    Send(gain);
    source._sentVolume = gain.volume;
    source._sentLoop = gain.loop;
    if (source._playing && source._clip) {
        Command c;
        c.kind = Command::Kind::Start;
        c.source = source.GetInstanceId();
        // At 1.5 s the offset is 1.5 × 48000 = 72000 samples, so a sound under way is picked up
        // where it stands.
        SetSound(c, *source._clip, static_cast<size_t>(source._time * SampleRate));
        c.main = true;
        c.loop = source.loop;
        c.volume = gain.volume;
        Send(c);
        // A Start leaves the source's paused flag as it was, so a paused source needs its own
        // Pause command.
        if (source._paused) {
            Command p;
            p.kind = Command::Kind::Pause;
            p.source = source.GetInstanceId();
            Send(p);
        }
    }
    for (auto& shot : source._oneShots) {
        Command c;
        c.kind = Command::Kind::Start;
        c.source = source.GetInstanceId();
        SetSound(c, *shot.clip, static_cast<size_t>(shot.time * SampleRate));
        c.loop = source.loop;
        c.volume = gain.volume;
        Send(c);
    }
}

void AudioMixer::SetSound(Command& c, const AudioClip& clip, size_t offset) {
    c.offset = offset;
    if (!clip.Streams()) {
        c.data = clip.Data();
        return;
    }
    c.stream = clip.OpenStream();
    // The offset is consumed here: mixing reads a stream from where it stands and ignores the
    // voice's position.
    c.stream->Skip(offset);
}

void AudioMixer::SetOutputEnabled(bool enabled) {
    if (enabled == IsOutputEnabled()) return;
    if (!enabled) {
        Command c;
        c.kind = Command::Kind::StopAll;
        // Must go out before the flag is cleared, because Send drops commands while the output is
        // off; for the same reason the flag is set first when enabling.
        Send(c);
        _outputEnabled.store(false);
        return;
    }
    _outputEnabled.store(true);
    for (auto& ref : _sources)
        if (AudioSource* s = ref.Get()) SendFullState(*s);
}

void AudioMixer::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Input) return;
    const double dt = _engine.GetTime().unscaledDeltaTime;
    std::erase_if(_sources, [](const Ref<AudioSource>& r) { return !r.Alive(); });
    const bool output = IsOutputEnabled();
    for (auto& ref : _sources) {
        AudioSource* s = ref.Get();
        if (!s) continue;
        s->Advance(dt);
        if (output && (s->EffectiveVolume() != s->_sentVolume || s->loop != s->_sentLoop)) {
            Command c;
            c.kind = Command::Kind::Gain;
            c.source = s->GetInstanceId();
            c.volume = s->EffectiveVolume();
            c.loop = s->loop;
            Send(c);
            s->_sentVolume = c.volume;
            s->_sentLoop = c.loop;
        }
    }
}

void AudioMixer::ApplyOnAudioThread(const Command& c) {
    switch (c.kind) {
        case Command::Kind::Start: {
            auto& g = _gains[c.source];
            g.volume = c.volume;
            g.loop = c.loop;
            if (c.main)
                std::erase_if(_voices, [&](const Voice& v) { return v.source == c.source && v.main; });
            // At 64 voices one is dropped. Voices are appended, so the first one-shot found is the
            // oldest; a main voice goes only when there are no one-shots.
            if (_voices.size() >= MaxVoices) {
                auto oldest =
                    std::find_if(_voices.begin(), _voices.end(), [](const Voice& v) { return !v.main; });
                _voices.erase(oldest != _voices.end() ? oldest : _voices.begin());
            }
            // Empty or already finished sounds get no voice. This also ensures that a voice
            // without a stream has samples, which Finished and MixSamples dereference.
            if ((c.data && c.offset < c.data->size()) || (c.stream && !c.stream->AtEnd()))
                _voices.push_back(
                    Voice{c.source, c.data, c.stream, c.offset, c.scale, c.main, c.main && c.loop});
            break;
        }
        case Command::Kind::Gain: {
            auto& g = _gains[c.source];
            g.volume = c.volume;
            g.loop = c.loop;
            break;
        }
        case Command::Kind::Pause:
            _gains[c.source].paused = true;
            break;
        case Command::Kind::Resume:
            _gains[c.source].paused = false;
            break;
        case Command::Kind::Stop:
            if (c.main)
                std::erase_if(_voices, [&](const Voice& v) { return v.source == c.source && v.main; });
            else
                std::erase_if(_voices, [&](const Voice& v) { return v.source == c.source; });
            _gains[c.source].paused = false;
            break;
        case Command::Kind::StopAll:
            _voices.clear();
            _gains.clear();
            break;
    }
}

void AudioMixer::MixSamples(Voice& v, float* out, int frames, float gain, bool loops) {
    const std::vector<float>& data = *v.data;
    for (int i = 0; i < frames && v.position < data.size(); ++i) {
        const float s = data[v.position] * gain;
        out[2 * i] += s;
        out[2 * i + 1] += s;
        // With 3 samples and position 2, a looping voice plays the last sample and goes on at 0;
        // otherwise position stays at 3, which Finished takes as the end.
        if (++v.position >= data.size() && loops) v.position = 0;
    }
}

void AudioMixer::MixStream(Voice& v, float* out, int frames, float gain, bool loops) {
    float block[256];
    for (size_t done = 0, want = static_cast<size_t>(frames); done < want;) {
        const size_t got = v.stream->Read(block, std::min(std::size(block), want - done));
        for (size_t i = 0; i < got; ++i) {
            out[2 * (done + i)] += block[i] * gain;
            out[2 * (done + i) + 1] += block[i] * gain;
        }
        done += got;
        // Restarting at once lets a loop fill the rest of the same buffer. The break below keeps a
        // stream that yields nothing from spinning forever.
        if (v.stream->AtEnd() && loops) v.stream->Restart();
        if (got == 0) break;
    }
}

void AudioMixer::Pull(float* out, int frames) {
    if (!out || frames <= 0) return;
    {
        std::lock_guard lock(_queueMutex);
        // Swapping keeps the lock short and hands the emptied vector back to the main thread for
        // reuse.
        _applying.swap(_queue);
    }
    for (const Command& c : _applying) ApplyOnAudioThread(c);
    _applying.clear();

    std::fill(out, out + static_cast<size_t>(frames) * Channels, 0.0f);
    const float master = _masterVolume.load();
    for (Voice& v : _voices) {
        auto it = _gains.find(v.source);
        SourceGain g = it != _gains.end() ? it->second : SourceGain{};
        // Skipped voices keep their position, so they resume where they stopped.
        if (g.paused) continue;
        const float gain = g.volume * v.scale * master;
        const bool loops = v.main && g.loop;
        if (v.stream)
            MixStream(v, out, frames, gain, loops);
        else
            MixSamples(v, out, frames, gain, loops);
    }
    std::erase_if(_voices, [](const Voice& v) { return v.Finished(); });
    // Many loud voices at once are squeezed rather than wrapped.
    for (size_t i = 0; i < static_cast<size_t>(frames) * Channels; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace engine
