/*
 * Brings a run up in a fixed order: settings, configuration, sound patches, animator controllers,
 * stage content, and only then features, scenes and the first load. Each step that fails ends Boot
 * with ok false and the messages gathered so far, so the later steps can count on what the earlier
 * ones loaded. CheckStageContent is one of those steps and can also be called by itself with a
 * list that already holds errors. RegisterScenes ties build indexes to scene names and builders,
 * and has to run before a scene is loaded by index.
 */
#include "content/Boot.h"

#include <filesystem>

#include "content/anim/AnimatorControllerFiles.h"
#include "content/audio/SoundPatchFile.h"
#include "content/config/ConfigLoader.h"
#include "content/config/StageConfig.h"
#include "content/scenes/ArenaScene.h"
#include "content/scenes/AvatarTemplates.h"
#include "content/scenes/DateScene.h"
#include "content/scenes/FighterTemplates.h"
#include "content/scenes/HubScene.h"
#include "content/scenes/LogoScene.h"
#include "content/scenes/PetTemplates.h"
#include "content/scenes/SkillTemplates.h"
#include "content/scenes/SplashScene.h"
#include "content/scenes/WaveScene.h"
#include "engine/audio/AudioClipBank.h"
#include "game/core/config/ConfigError.h"
#include "game/core/config/SceneIndex.h"
#include "game/core/framework/QVGameSetting.h"
#include "game/core/haptics/QVVibrate.h"
#include "game/hub/HubFeatures.h"
#include "game/hud/HudFeatures.h"
#include "game/services/ServiceFeatures.h"
#include "sdk/haptics/IHaptics.h"

namespace content {

void RegisterScenes(engine::Engine& engine) {
    engine.RegisterScene(0, "Logo", BuildLogoScene);
    engine.RegisterScene(1, "Splash", BuildSplashScene);
    engine.RegisterScene(2, "Gameplay", BuildHubScene);
    engine.RegisterScene(3, "FightTourament", ArenaScene::Build);
    engine.RegisterScene(4, "Date", BuildDateScene);
    const engine::SceneBuilder stages[] = {BuildWave1, BuildWave2, BuildWave3, BuildWave4, BuildWave5};
    for (int i = 0; i < 5; ++i) {
        // The stages' indexes are counted up from Wave1, so the enum must keep the five waves next
        // to each other and in the order of the array: i = 2 gives Wave1 + 2, which is paired with
        // BuildWave3.
        auto index = static_cast<game::SceneIndex>(static_cast<int>(game::SceneIndex::Wave1) + i);
        engine.RegisterScene(static_cast<int>(index), std::string(game::NameOf(index)), stages[i]);
    }
}

bool CheckStageContent(engine::Engine& engine, std::vector<std::string>& errors) {
    // The result goes by whether the list grew, not by whether it is empty. A caller that comes
    // with two errors still gets true if there are two at the end.
    const size_t before = errors.size();
    try {
        const StageConfig& stage = StageConfig::Shipped(engine);
        FighterTemplates::EnsureControllers(engine, stage, errors);
        stage.CheckControllers(engine, errors);
    } catch (const game::ConfigError& e) {
        // A stage file that cannot be used becomes one more entry, and the function goes on, so
        // the arena's and the pets' problems are reported in the same run.
        errors.push_back(e.what());
    }
    FighterTemplates::AttachNumberBuilders();
    AvatarTemplates::AttachWeaponBuilders();
    ArenaScene::AttachOpponentBuilders(engine, errors);
    SkillTemplates::AttachSkillBuilders();
    SkillTemplates::SetLayers(engine);
    PetTemplates::AttachPetBuilders();
    PetTemplates::CheckContent(engine, errors);
    return errors.size() == before;
}

BootResult Boot(engine::Engine& engine) {
    BootResult result;
    // The build's game setting, then the data folder's (where deployments put their identifiers).
    std::vector<std::string> settingErrors;
    game::QVGameSetting::ForRun().LoadFrom(
        {std::filesystem::path(REHEARSAL_CONTENT_DIR) / "settings" / "game_setting.json",
         engine.DataDir() / "settings.json"},
        settingErrors);
    if (!settingErrors.empty()) {
        result.ok = false;
        result.errors = settingErrors;
        return result;
    }
    // Bad configuration stops start-up before anything reads it.
    try {
        game::ConfigLoader::LoadDefault(*game::ConfigManager::Instance());
    } catch (const game::ConfigError& e) {
        result.ok = false;
        result.errors.push_back(e.what());
        return result;
    }
    // So do bad sound patches; every clip the configuration names must have one.
    auto& bank = engine.GetSystem<engine::AudioClipBank>();
    const auto audioDir = std::filesystem::path(REHEARSAL_CONTENT_DIR) / "audio";
    if (!LoadSoundPatches(audioDir, bank, result.errors)) {
        result.ok = false;
        return result;
    }
    const game::SoundConfig& sound = game::ConfigManager::Instance()->audioCfg;
    // Records a missing patch without stopping, so one start lists every clip that lacks one; the
    // check of result.ok after both loops is what ends Boot. The bank must already be filled by
    // LoadSoundPatches, or each clip would count as missing.
    auto needPatch = [&](const std::string& clip, const std::string& usedBy) {
        if (bank.Find(clip)) return;
        result.ok = false;
        result.errors.push_back(audioDir.string() + ": no sound patch for the clip \"" + clip + "\" of " +
                                usedBy);
    };
    for (const auto& sfx : sound.listSfx)
        needPatch(sfx.audioClip, "listSfx " + std::string(game::NameOf(sfx.typeSound)));
    for (const auto& bgm : sound.listBgm) needPatch(bgm.track, "listBgm \"" + bgm.name + "\"");
    if (!result.ok) return result;
    // And bad animator controllers, and stage content that names what is not there.
    if (!LoadAnimatorControllers(engine, result.errors) || !CheckStageContent(engine, result.errors)) {
        // The || above stops at the first failure: stage content is checked only once the animator
        // controllers have loaded. Either way the messages are already in result.errors.
        result.ok = false;
        return result;
    }
    // The layers above the core join the game's start before anything of it runs.
    game::RegisterServiceFeatures();
    game::RegisterHubFeatures();
    game::RegisterHudFeatures();
    // Scenes are registered only after every check has passed, and before the load below, which
    // asks for its scene by index.
    RegisterScenes(engine);
    game::QVVibrate::SetHaptics(sdk::IHaptics::Of(engine));
    // The logo is on the first frame shown.
    engine.LoadSceneNow(static_cast<int>(game::SceneIndex::Logo));
    return result;
}

}  // namespace content
