// Cost of sound: one audio callback's mix with many voices, rendering the music patches whole, and
// synthesising a streamed track block by block as the audio thread does.
#include <benchmark/benchmark.h>

#include <vector>

#include "content/audio/SoundPatchFile.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synthesizer.h"
#include "engine/core/Engine.h"

namespace {

// Three timings, each with its own engine, set up outside the timed loop so that only the audio
// work inside it counts. The first pulls blocks from the mixer by hand; the other two load the
// sound patches into the clip bank and take the same track from it. One asks that track for its
// whole sample data, the other reads it through a stream in blocks of 512.
void BM_MixerPull512Frames(benchmark::State& state) {
    engine::Engine e;
    auto& mixer = e.GetSystem<engine::AudioMixer>();
    mixer.SetOutputEnabled(true);
    auto clip = std::make_shared<const engine::AudioClip>("Loop", std::vector<float>(48000, 0.01f));
    const int voices = static_cast<int>(state.range(0));
    for (int i = 0; i < voices; ++i) {  // looping sources, so every voice lasts the whole run
        auto* source = e.CreateGameObject("Source")->AddComponent<engine::AudioSource>();
        source->loop = true;
        source->SetClip(clip);
        source->Play();
    }
    // Two floats per frame, 1024 for the 512 frames Pull is told to fill.
    std::vector<float> out(512 * 2);
    for (auto _ : state) {
        mixer.Pull(out.data(), 512);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * 512);
}
BENCHMARK(BM_MixerPull512Frames)->Arg(1)->Arg(16)->Arg(64);

void BM_RenderMusicPatches(benchmark::State& state) {
    std::vector<std::string> errors;
    engine::Engine e;
    auto& bank = e.GetSystem<engine::AudioClipBank>();
    content::LoadSoundPatches(std::filesystem::path(REHEARSAL_CONTENT_DIR) / "audio", bank, errors);
    auto track = bank.Find("music_stage");
    for (auto _ : state) {
        // Drops the samples of the pass before, so that Data has to render the track again;
        // otherwise later passes would time a finished buffer.
        track->ReleaseRendered();
        benchmark::DoNotOptimize(track->Data()->data());
    }
}
BENCHMARK(BM_RenderMusicPatches)->Unit(benchmark::kMillisecond);

void BM_StreamMusic512Frames(benchmark::State& state) {
    std::vector<std::string> errors;
    engine::Engine e;
    auto& bank = e.GetSystem<engine::AudioClipBank>();
    content::LoadSoundPatches(std::filesystem::path(REHEARSAL_CONTENT_DIR) / "audio", bank, errors);
    auto stream = bank.Find("music_stage")->OpenStream();
    std::vector<float> block(512);
    for (auto _ : state) {
        // A read shorter than 512 means the track has ended, so the stream starts over and the run
        // can go on for any number of passes.
        if (stream->Read(block.data(), block.size()) < block.size()) stream->Restart();
        benchmark::DoNotOptimize(block.data());
    }
    state.SetItemsProcessed(state.iterations() * 512);
}
BENCHMARK(BM_StreamMusic512Frames);

}  // namespace
