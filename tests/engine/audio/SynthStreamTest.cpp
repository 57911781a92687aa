#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioClipBank.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SynthStream.h"
#include "engine/audio/Synthesizer.h"
#include "engine/core/Engine.h"

namespace {

constexpr int kRate = engine::AudioClip::SampleRate;

engine::SynthPatch Tone(float seconds) {
    engine::SynthPatch patch;
    engine::SynthLayer layer;
    layer.wave = engine::Waveform::Triangle;
    layer.duration = seconds;
    patch.layers.push_back(layer);
    return patch;
}

// Every running state a layer carries from sample to sample (phase, filter, noise, glide, vibrato),
// notes whose rounded sample spans touch, rests, repeats and a delay, summed loud enough to clip.
engine::SynthPatch Busy() {
    engine::SynthLayer lead;
    lead.wave = engine::Waveform::Square;
    lead.notes = {{440, 0.0101f}, {0, 0.0133f}, {523, 0.0171f}, {660, 0.0093f}};
    lead.repeat = 3;
    lead.delay = 0.0037f;
    lead.noise = 0.3f;
    lead.vibratoHz = 6;
    lead.vibratoSemitones = 0.5f;
    lead.lowpassHz = 3000;
    lead.volume = 0.9f;
    engine::SynthLayer kick;
    kick.wave = engine::Waveform::Sine;
    kick.notes = {{110, 0.0211f}, {0, 0.0049f}};
    kick.repeat = 5;
    kick.glide = 0.5f;
    kick.volume = 0.9f;
    engine::SynthLayer hats;
    hats.wave = engine::Waveform::Noise;
    hats.duration = 0.05f;
    return engine::SynthPatch{{lead, kick, hats}, 1.3f, 0};
}

std::vector<float> ReadAll(engine::SynthStream& stream, size_t block) {
    std::vector<float> out(stream.Length(), 7.0f);
    for (size_t at = 0; at < out.size();) at += stream.Read(out.data() + at, block);
    return out;
}

TEST(SynthStream, BlocksOfAnySizeGiveExactlyTheWholeRender) {
    const engine::SynthPatch patch = Busy();
    const std::vector<float> whole = engine::Synthesizer::Render(patch, kRate);
    ASSERT_GT(whole.size(), 1000u);
    for (size_t block : {size_t{1}, size_t{7}, size_t{480}, whole.size()}) {
        engine::SynthStream stream(patch, kRate);
        EXPECT_EQ(ReadAll(stream, block), whole) << "blocks of " << block;
        EXPECT_TRUE(stream.AtEnd());
        float past = 5;
        EXPECT_EQ(stream.Read(&past, 1), 0u);  // nothing past the end
        EXPECT_EQ(past, 5);
    }
}

TEST(SynthStream, RestartAndSkipLandOnTheSameSamples) {
    const engine::SynthPatch patch = Busy();
    const std::vector<float> whole = engine::Synthesizer::Render(patch, kRate);
    engine::SynthStream stream(patch, kRate);
    ReadAll(stream, 333);
    stream.Restart();
    EXPECT_EQ(ReadAll(stream, 1024), whole);

    stream.Restart();
    stream.Skip(1234);
    std::vector<float> tail(whole.size() - 1234);
    ASSERT_EQ(stream.Read(tail.data(), tail.size()), tail.size());
    EXPECT_EQ(tail, std::vector<float>(whole.begin() + 1234, whole.end()));
    stream.Skip(10);  // past the end stays at the end
    EXPECT_EQ(stream.Position(), whole.size());
}

TEST(ClipStream, OnlyLongPatchClipsStreamAndTheirSamplesStayAvailableWhole) {
    engine::Engine e;
    auto& bank = e.GetSystem<engine::AudioClipBank>();
    for (float seconds : {0.2f, engine::AudioClip::StreamSeconds + 1}) {
        const std::string name = "tone" + std::to_string(seconds);
        ASSERT_TRUE(bank.Add(std::make_shared<engine::AudioClip>(name, Tone(seconds))));
        auto clip = bank.Find(name);
        EXPECT_EQ(clip->Streams(), seconds > engine::AudioClip::StreamSeconds) << name;
        EXPECT_FALSE(clip->IsRendered()) << name;  // nothing is rendered ahead
        const auto& data = clip->Data();
        ASSERT_TRUE(data);
        EXPECT_EQ(*data, engine::Synthesizer::Render(Tone(seconds), kRate)) << name;
    }
    const std::vector<float> samples(static_cast<size_t>(3 * kRate), 0.1f);
    EXPECT_FALSE(engine::AudioClip("given", samples).Streams());
}

// The stream played through the mixer sounds as its whole samples do: in both channels, looping
// without a seam, from where the source is when the output comes on late.
TEST(ClipStream, AStreamedTrackMixesLikeItsWholeSamplesLoopedAndPickedUpLate) {
    engine::SynthPatch patch = Busy();
    patch.length = engine::AudioClip::StreamSeconds;
    const std::vector<float> whole = engine::Synthesizer::Render(patch, kRate);
    engine::Engine e;
    auto& mixer = e.GetSystem<engine::AudioMixer>();
    auto* music = e.CreateGameObject("Music")->AddComponent<engine::AudioSource>();
    music->SetClip(std::make_shared<const engine::AudioClip>("Track", patch));
    ASSERT_TRUE(music->GetClip()->Streams());
    music->loop = true;
    music->volume = 0.5f;
    music->Play();
    e.StepFrames(6);  // a tenth of a second before the sound device is there
    const size_t offset = static_cast<size_t>(static_cast<double>(music->GetTime()) * kRate);
    ASSERT_GT(offset, 0u);
    mixer.SetOutputEnabled(true);

    const int frames = static_cast<int>(whole.size());  // past the loop's end and round again
    std::vector<float> out(static_cast<size_t>(frames) * 2);
    for (int at = 0; at < frames; at += 1000) mixer.Pull(out.data() + 2 * at, std::min(1000, frames - at));
    for (size_t i = 0; i < static_cast<size_t>(frames); ++i) {
        const float expected = whole[(offset + i) % whole.size()] * 0.5f;
        ASSERT_EQ(out[2 * i], expected) << "sample " << i;
        ASSERT_EQ(out[2 * i + 1], expected) << "sample " << i;
    }
}

}  // namespace
