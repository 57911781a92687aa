/*
 * Plays effects and music through the sound assistant and checks what the mixer records and what
 * the music source's volume, clip and time become. The fixture sets up the configuration first,
 * since the clip names come from it, then the clip bank, the game manager and last the assistant
 * with its two sources. Effects go through the static Shot and are counted by clip name in the
 * mixer's records. Music goes through PlayMusic, whose fades move on as the engine is stepped, so
 * those tests count frames. Settings are written into the game manager's data and reach the
 * sources when OnUpdateSetting is dispatched.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClipBank.h"
#include "engine/audio/AudioMixer.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/audio/AudioAssistant.h"
#include "game/core/config/ConfigManager.h"

using namespace game;

namespace {

// Every sample is 0.1, so a clip is never silent data. The sample count is the seconds times the
// sample rate, cut down to a whole number.
engine::AudioClipPtr Clip(const std::string& name, float seconds = 2) {
    return std::make_shared<const engine::AudioClip>(
        name, std::vector<float>(static_cast<size_t>(seconds * engine::AudioClip::SampleRate), 0.1f));
}

// The engine must stay the first member: the mixer reference is bound from it while the fixture is
// being constructed, and members are initialised in the order they are declared.
struct AudioFixture : ::testing::Test {
    engine::Engine engine;
    engine::AudioMixer& mixer = engine.GetSystem<engine::AudioMixer>();
    AudioAssistant* audio = nullptr;
    engine::AudioSource* music = nullptr;
    engine::AudioSource* sfx = nullptr;
    GameManager* game = nullptr;

    // The shipped sound configuration (base volumes 0.5 and 1), with short clips of our own under the
    // names it lists: the effects Button, Slash1 and Slash2 and the four tracks; every other effect's
    // clip is missing from the bank.
    void SetUp() override {
        engine.CreateGameObject("EventGlobalManager")->AddComponent<EventGlobalManager>();
        auto* cfg = engine.CreateGameObject("ConfigManager")->AddComponent<ConfigManager>();
        cfg->LoadFrom(std::filesystem::path(REHEARSAL_CONTENT_DIR) / "config");
        auto& bank = engine.GetSystem<engine::AudioClipBank>();
        for (auto type : {TypeSound::Button, TypeSound::Slash1, TypeSound::Slash2})
            bank.Add(Clip(cfg->audioCfg.GetAudio(type), 0.1f));
        // Tracks keep the default length of 2 seconds, against 0.1 for the effects. The music
        // source loops, set further down, so a long run of frames does not end a track.
        for (const auto& bgm : cfg->audioCfg.listBgm) bank.Add(Clip(bgm.track));
        game = engine.CreateGameObject("GameManager")->AddComponent<GameManager>();
        audio = MakeAssistant("AudioAssistant");
        music = audio->music.Get();
        sfx = audio->sfx.Get();
        music->loop = true;
        engine.StepFrames(1);  // the game manager's first frame applies the settings
        // Drops whatever the set-up started, so the counts and record indexes in a test begin at
        // zero.
        mixer.ClearRecords();
    }

    std::string ClipOf(TypeSound type) { return ConfigManager::Instance()->audioCfg.GetAudio(type); }
    // Turns a track's name, as PlayMusic takes it, into the name of its clip, as the bank and the
    // source know it. The first match in the list wins, and an unlisted name gives an empty
    // string.
    std::string TrackOf(const std::string& name) {
        for (auto& b : ConfigManager::Instance()->audioCfg.listBgm)
            if (b.name == name) return b.track;
        return {};
    }

    // Builds an object with two child sources and the assistant on the parent. Both sources are
    // linked inside the batch, so the links are already in place when the batch ends.
    AudioAssistant* MakeAssistant(const std::string& name) {
        engine.BeginBatch();
        auto* go = engine.CreateGameObject(name);
        auto* m = engine.CreateGameObject("Music", go)->AddComponent<engine::AudioSource>();
        auto* s = engine.CreateGameObject("Sfx", go)->AddComponent<engine::AudioSource>();
        auto* a = go->AddComponent<AudioAssistant>();
        a->music = engine::Ref<engine::AudioSource>(m);
        a->sfx = engine::Ref<engine::AudioSource>(s);
        engine.EndBatch();
        return a;
    }

    size_t Starts(const std::string& clip) const { return mixer.CountStarts(clip); }
};

}  // namespace

TEST_F(AudioFixture, ShotsOfOneEffectWithinTheMixingWindowPlayOnce) {
    const std::string slash1 = ClipOf(TypeSound::Slash1);
    // No frame is stepped between these shots, so the second Slash1 meets the mark left by the
    // first. The mark is per effect, which is why Slash2 still gets through.
    AudioAssistant::Shot(TypeSound::Slash1);
    AudioAssistant::Shot(TypeSound::Slash1);
    AudioAssistant::Shot(TypeSound::Slash2);  // another effect in the same frame plays too
    EXPECT_EQ(Starts(slash1), 1u);
    EXPECT_EQ(Starts(ClipOf(TypeSound::Slash2)), 1u);

    engine.StepFrames(3);  // a window ends within any three frames
    AudioAssistant::Shot(TypeSound::Slash1);
    EXPECT_EQ(Starts(slash1), 2u);
    EXPECT_FLOAT_EQ(mixer.Records().back().volume, sfx->volume);
}

TEST_F(AudioFixture, TheWindowClearsEveryThirdFrameWhateverTheFrameTime) {
    // The window started with the assistant and the set-up ran one frame, so it clears in frames 3,
    // 6, 9 and 12 of the run: frames 2, 5, 8 and 11 of this loop.
    std::vector<int> playedAfterFrame;
    for (int frame = 1; frame <= 12; ++frame) {
        engine.Step(frame % 2 ? 0.5f : 0.001f);  // wildly uneven frames
        // The count is taken after the step and before the shot, so a rise can come from this
        // frame's shot alone.
        const size_t before = Starts(ClipOf(TypeSound::Slash1));
        AudioAssistant::Shot(TypeSound::Slash1);
        if (Starts(ClipOf(TypeSound::Slash1)) > before) playedAfterFrame.push_back(frame);
    }
    // Frame 1 plays because Slash1 is not marked yet. The clear in frame 2 lifts that mark, so
    // frame 2 plays and marks it again; frames 3 and 4 are held back until the clear in frame 5,
    // and so on in threes.
    EXPECT_EQ(playedAfterFrame, (std::vector<int>{1, 2, 5, 8, 11}));
}

TEST_F(AudioFixture, NoneAndAnEffectWhoseClipIsMissingPlayNothingButTheWindowIsMarked) {
    AudioAssistant::Shot(TypeSound::None);
    AudioAssistant::Shot(TypeSound::Hammer);
    EXPECT_TRUE(mixer.Records().empty());
    // None leaves no mark at all, while Hammer is marked although no clip was found for it.
    EXPECT_EQ(AudioAssistant::MixBuffer(), (std::vector<TypeSound>{TypeSound::Hammer}));
}

TEST_F(AudioFixture, EffectsPlayAtTheSoundSettingTimesTheBaseVolume) {
    game->data.setting.soundVolume = 0.5f;
    // Writing the setting changes data only. The dispatch makes the assistant take it over, and it
    // must come before the shot, whose record keeps the volume it started with.
    EventGlobalManager::Instance()->OnUpdateSetting.Dispatch();
    AudioAssistant::Shot(TypeSound::Button);
    ASSERT_EQ(mixer.Records().size(), 1u);
    EXPECT_EQ(mixer.Records()[0].clip, ClipOf(TypeSound::Button));
    EXPECT_FLOAT_EQ(mixer.Records()[0].volume, 1.0f * 0.5f);
}

TEST_F(AudioFixture, ASecondAssistantDestroysItsOwnObjectAndTheFirstStays) {
    auto* copy = MakeAssistant("AudioAssistant (copy)");
    // Watches the object through a Ref, because the raw pointer to the copy must not be used once
    // the frame has destroyed it.
    engine::Ref<engine::GameObject> copyObject(&copy->GetGameObject());
    engine.StepFrames(1);
    EXPECT_FALSE(copyObject.Alive());
    EXPECT_EQ(AudioAssistant::Instance(), audio);
    AudioAssistant::Shot(TypeSound::Slash1);
    EXPECT_EQ(mixer.Records().back().source, "Sfx");
    // One start for one shot: the copy has not played it a second time.
    EXPECT_EQ(Starts(ClipOf(TypeSound::Slash1)), 1u);
}

TEST_F(AudioFixture, ACrossFadeStepsTheVolumeFrameByFrameAsWritten) {
    game->data.setting.musicVolume = 0.8f;
    const float mv = 0.5f * 0.8f;
    // 0.5 times 0.8 gives 0.4. The value follows the setting here without a dispatch.
    EXPECT_FLOAT_EQ(audio->MusicVolume(), mv);
    // The old track is put on and started by hand, because a fade-out happens only when something
    // is playing.
    music->SetClip(engine.GetSystem<engine::AudioClipBank>().Find(TrackOf("Background")));
    music->Play();
    music->volume = mv;

    audio->PlayMusic("Farm", 0.3f, 0);
    // Read before any frame is stepped: PlayMusic itself takes the first fade step, so the volume
    // is already 0.3 * 0.4 = 0.12 and no longer 0.4.
    std::vector<float> seen{music->volume};
    int farmStartedAt = -1;
    for (int frame = 1; frame <= 34; ++frame) {
        engine.StepFrames(1);
        seen.push_back(music->volume);
        if (farmStartedAt < 0 && music->IsPlaying() && music->GetClip()->GetName() == TrackOf("Farm"))
            farmStartedAt = frame;
    }
    // The fade scales the volume by the seconds left or passed, not by their share of the fade.
    // Down it runs from 0.3 to 0.02 times the full volume; up it runs from 0 to 0.28 times, then
    // jumps to full. That makes 15 + 1 + 15 = 31 entries, and the last 4 of the 35 are at full
    // volume.
    std::vector<float> expected;
    for (int k = 0; k < 15; ++k) expected.push_back((0.3f - k * 0.02f) * mv);  // 15 frames down from 0.3
    expected.push_back(0.02f * mv);  // the new clip is put on; the zero-second wait takes a frame
    for (int k = 0; k < 15; ++k) expected.push_back(k * 0.02f * mv);  // 15 frames up from silence
    while (expected.size() < seen.size()) expected.push_back(mv);
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-6) << "frame " << i;
    // Entry 16 is the first of the upward steps, so the new track starts at volume 0.
    EXPECT_EQ(farmStartedAt, 16);
    EXPECT_EQ(audio->currentTrack, "Farm");
}

TEST_F(AudioFixture, WithNothingPlayingTheFadeOutIsSkipped) {
    audio->PlayMusic("Farm", 0.3f, 0);
    engine.StepFrames(1);
    ASSERT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->GetClip()->GetName(), TrackOf("Farm"));
    EXPECT_FLOAT_EQ(music->volume, 0);
    // The first frame was the upward step at 0. Fourteen more reach 0.28 of full volume and the
    // fifteenth sets it to full.
    engine.StepFrames(15);
    EXPECT_FLOAT_EQ(music->volume, audio->MusicVolume());
}

TEST_F(AudioFixture, MusicSetToZeroIsSilentAtOnceAndAfterTheNextFade) {
    engine.StepFrames(1);
    audio->PlayMusic("Farm", 0.3f, 0);
    // The fade-in is over after 16 frames, so the setting below meets a track at rest and not a
    // running fade.
    engine.StepFrames(20);
    game->data.setting.musicVolume = 0;
    game->data.setting.soundVolume = 0.5f;
    EventGlobalManager::Instance()->OnUpdateSetting.Dispatch();
    EXPECT_FLOAT_EQ(music->volume, 0);
    EXPECT_FLOAT_EQ(sfx->volume, 1.0f * 0.5f);
    audio->PlayMusic("Boss Fight", 0.3f, 0);
    // Fade-out, wait and fade-in take 31 frames together, so 40 go past the end of the fade, where
    // the full volume is set: here 0.
    engine.StepFrames(40);
    EXPECT_EQ(music->GetClip()->GetName(), TrackOf("Boss Fight"));
    EXPECT_FLOAT_EQ(music->volume, 0);
}

TEST_F(AudioFixture, AnUnknownTrackKeepsTheMusicAndSaysSo) {
    audio->PlayMusic("Farm", 0.3f, 0);
    engine.StepFrames(20);
    audio->PlayMusic("Disco", 0.3f, 0);
    // Long enough to tell: a fade to another track would have changed the clip by frame 16.
    engine.StepFrames(20);
    EXPECT_EQ(music->GetClip()->GetName(), TrackOf("Farm"));
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(engine.GetLog().Contains("No music track named \"Disco\""));
}

TEST_F(AudioFixture, PauseAndPlayAgainHoldTheTrackWhereItWas) {
    audio->PlayMusic("Date", 0.3f, 0);
    engine.StepFrames(30);
    audio->Pause();
    // Taken after the pause and compared after 30 more frames, so time that ran on while paused
    // would show.
    const float at = music->GetTime();
    engine.StepFrames(30);
    EXPECT_FALSE(music->IsPlaying());
    audio->PlayAgain();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FLOAT_EQ(music->GetTime(), at);
}
