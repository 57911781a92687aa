#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "content/audio/SoundPatchFile.h"
#include "engine/core/Engine.h"
#include "game/core/config/ConfigManager.h"

namespace {

std::vector<std::string> ErrorsOf(const std::string& text, std::vector<content::NamedPatch>* out = nullptr) {
    std::vector<content::NamedPatch> patches;
    std::vector<std::string> errors;
    const bool ok = content::ParseSoundPatches(text, "sfx.json", patches, errors);
    EXPECT_EQ(ok, errors.empty());
    if (!ok) {
        EXPECT_TRUE(patches.empty()) << "a file with errors must add nothing";
    }
    if (out) *out = patches;
    return errors;
}

}  // namespace

TEST(SoundPatchFile, NoteNamesGiveEqualTemperedFrequencies) {
    struct Case {
        const char* name;
        double hz;
    } cases[] = {{"A4", 440.0},     {"A5", 880.0},   {"C4", 261.6256}, {"A#4", 466.1638},
                 {"Bb4", 466.1638}, {"E2", 82.4069}, {"c5", 523.2511}, {"C-1", 8.1758}};
    for (auto& c : cases) EXPECT_NEAR(content::NoteFrequency(c.name), c.hz, 1e-3) << c.name;
    for (const char* bad : {"", "H4", "A", "A#", "A4x", "A10", "4A"})
        EXPECT_LT(content::NoteFrequency(bad), 0) << bad;
}

TEST(SoundPatchFile, ReadsInlineLayersAndLayerListsWithNotesAndHolds) {
    std::vector<content::NamedPatch> patches;
    auto errors = ErrorsOf(R"({
        "_comment": "ignored",
        "Button": {"wave": "square", "pitch": "A5", "glide": -12, "duration": 0.06},
        "Tune": {"gain": 0.5, "length": 2, "layers": [
            {"wave": "triangle", "notes": "C4 - E4*2", "step": 0.25, "repeat": 2}]}})",
                           &patches);
    ASSERT_TRUE(errors.empty()) << errors.front();
    ASSERT_EQ(patches.size(), 2u);
    const auto& button = patches[0].name == "Button" ? patches[0].patch : patches[1].patch;
    const auto& tune = patches[0].name == "Tune" ? patches[0].patch : patches[1].patch;
    ASSERT_EQ(button.layers.size(), 1u);
    EXPECT_EQ(button.layers[0].wave, engine::Waveform::Square);
    EXPECT_NEAR(button.layers[0].frequency, 880, 1e-3);
    EXPECT_NEAR(button.layers[0].glide, 0.5, 1e-6);
    EXPECT_FLOAT_EQ(tune.gain, 0.5f);
    EXPECT_FLOAT_EQ(tune.length, 2);
    ASSERT_EQ(tune.layers[0].notes.size(), 3u);
    EXPECT_FLOAT_EQ(tune.layers[0].notes[1].frequency, 0);  // the rest
    EXPECT_FLOAT_EQ(tune.layers[0].notes[2].seconds, 0.5f);
    EXPECT_EQ(tune.layers[0].repeat, 2);
}

TEST(SoundPatchFile, EachBadValueIsNamedWithItsFileClipAndField) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {R"({"A": {"wave": "organ"}})", "sfx.json: clip \"A\": field \"wave\""},
        {R"({"A": {"volume": "loud"}})", "field \"volume\" must be a number"},
        {R"({"A": {"sustain": 1.5}})", "field \"sustain\" must be between 0 and 1"},
        {R"({"A": {"pitch": "Q9"}})", "field \"pitch\" is not a note name"},
        {R"({"A": {"notes": "C4 E4"}})", "field \"step\" is needed"},
        {R"({"A": {"notes": "C4 X4", "step": 0.1}})", "\"X4\", which is not a note"},
        {R"({"A": {"notes": "C4*0", "step": 0.1}})", "bad hold in \"C4*0\""},
        {R"({"A": {"repeat": 0}})", "field \"repeat\" must be a whole number"},
        {R"({"A": {"colour": 3}})", "field \"colour\" is not a layer field"},
        {R"({"A": {"layers": []}})", "field \"layers\" must be a non-empty array"},
        {R"({"A": {"layers": [{"wave": "sine"}, {"decay": -1}]}})", "field \"layers[1].decay\""},
        {R"({"A": {"layers": [{}], "tempo": 90}})", "field \"tempo\" is not a patch field"},
        {R"({"A": 3})", "clip \"A\" must be an object"},
        {R"([1, 2])", "sfx.json: expected an object"},
        {R"({"A": )", "sfx.json: not valid JSON"},
    };
    for (auto& c : cases) {
        auto errors = ErrorsOf(c.text);
        ASSERT_FALSE(errors.empty()) << c.text;
        EXPECT_NE(errors.front().find(c.expected), std::string::npos) << errors.front();
    }
}

TEST(SoundPatchFile, EveryClipTheSoundConfigurationNamesHasAPatchThatSounds) {
    engine::Engine engine;
    auto& bank = engine.GetSystem<engine::AudioClipBank>();
    std::vector<std::string> errors;
    ASSERT_TRUE(
        content::LoadSoundPatches(std::filesystem::path(REHEARSAL_CONTENT_DIR) / "audio", bank, errors))
        << errors.front();
    auto* cfg = engine.CreateGameObject("ConfigManager")->AddComponent<game::ConfigManager>();
    cfg->LoadFrom(std::filesystem::path(REHEARSAL_CONTENT_DIR) / "config");
    auto peak = [](const engine::AudioClip& clip) {
        float p = 0;
        for (float s : *clip.Data()) p = std::max(p, std::abs(s));
        return p;
    };
    for (const auto& [type, name] : game::EnumNames<game::TypeSound>::entries) {
        if (type == game::TypeSound::None) continue;
        const std::string clipName = cfg->audioCfg.GetAudio(type);
        auto clip = bank.Find(clipName);
        ASSERT_TRUE(clip) << name << " plays \"" << clipName << "\", which has no patch";
        if (type != game::TypeSound::Button) {
            EXPECT_NE(clipName, cfg->audioCfg.GetAudio(game::TypeSound::Button))
                << name << " has no entry of its own";
        }
        EXPECT_GT(peak(*clip), 0.05f) << clipName;
        EXPECT_LT(clip->Length(), 2.0f) << clipName;
    }
    for (const char* track : {"Background", "Farm", "Boss Fight", "Date"}) {
        auto it = std::find_if(cfg->audioCfg.listBgm.begin(), cfg->audioCfg.listBgm.end(),
                               [&](const game::Bgm& b) { return b.name == track; });
        ASSERT_NE(it, cfg->audioCfg.listBgm.end()) << track;
        auto clip = bank.Find(it->track);
        ASSERT_TRUE(clip) << track << " plays \"" << it->track << "\", which has no patch";
        EXPECT_GT(clip->Length(), 5.0f) << track;
        EXPECT_GT(peak(*clip), 0.2f) << track;
    }
}

TEST(SoundPatchFile, AMissingFolderAndAClipDefinedTwiceAreErrors) {
    engine::Engine engine;
    auto& bank = engine.GetSystem<engine::AudioClipBank>();
    std::vector<std::string> errors;
    EXPECT_FALSE(content::LoadSoundPatches("/nonexistent/audio", bank, errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("missing"), std::string::npos);

    auto dir = std::filesystem::temp_directory_path() / ("rehearsal-patches-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "a.json") << R"({"Hit": {"duration": 0.1}})";
    std::ofstream(dir / "b.json") << R"({"Hit": {"duration": 0.2}, "Other": {"duration": 0.1}})";
    errors.clear();
    EXPECT_FALSE(content::LoadSoundPatches(dir, bank, errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("clip \"Hit\" is defined twice"), std::string::npos);
    EXPECT_FLOAT_EQ(bank.Find("Hit")->Length(), 0.1f);  // the first definition stays
    std::filesystem::remove_all(dir);
}
