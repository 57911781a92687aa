#include <gtest/gtest.h>

#include "engine/audio/AudioClipBank.h"
#include "engine/audio/Synthesizer.h"
#include "engine/core/Engine.h"

namespace {

engine::SynthPatch Tone(float seconds) {
    engine::SynthPatch patch;
    engine::SynthLayer layer;
    layer.wave = engine::Waveform::Triangle;
    layer.duration = seconds;
    patch.layers.push_back(layer);
    return patch;
}

TEST(ClipRenderAhead, MusicRenderedAheadSoundsTheSameAsOneRenderedAtFirstPlay) {
    engine::Engine e;
    auto& bank = e.GetSystem<engine::AudioClipBank>();
    for (float seconds : {0.2f, engine::AudioClipBank::RenderAheadSeconds + 1}) {
        const std::string name = "tone" + std::to_string(seconds);
        ASSERT_TRUE(bank.Add(std::make_shared<engine::AudioClip>(name, Tone(seconds))));
        bank.ReleaseUnused();  // a render still going is not dropped
        const auto& data = bank.Find(name)->Data();
        ASSERT_TRUE(data);
        EXPECT_EQ(*data, engine::Synthesizer::Render(Tone(seconds), engine::AudioClip::SampleRate)) << name;
    }
}

}  // namespace
