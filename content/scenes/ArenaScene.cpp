#include "content/scenes/ArenaScene.h"

#include <algorithm>

#include "content/scenes/AvatarTemplates.h"
#include "content/scenes/FighterTemplates.h"
#include "content/scenes/StageSet.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/config/ConfigManager.h"
#include "game/modes/duel/FightManager.h"
#include "game/modes/duel/NPCFight.h"

namespace content {

namespace {

constexpr float kGap = 1.3f;  // each fighter's distance from the ring's centre
constexpr int kWeaponTiers = 10;

glm::vec4 OpponentColor(int index) {
    static const glm::vec4 colors[] = {{0.85f, 0.35f, 0.25f, 1}, {0.55f, 0.3f, 0.7f, 1},
                                       {0.2f, 0.6f, 0.45f, 1},   {0.75f, 0.6f, 0.2f, 1},
                                       {0.35f, 0.35f, 0.4f, 1},  {0.9f, 0.2f, 0.45f, 1}};
    return colors[static_cast<size_t>(std::max(index, 0)) % std::size(colors)];
}

void BuildDuelFighter(engine::GameObject& go, glm::vec4 color, bool challenger) {
    engine::Engine& e = go.GetEngine();
    engine::GameObject* model = e.CreateGameObject("Model", &go);
    auto* body = e.CreateGameObject("Body", model);
    body->GetTransform().localPosition = {0, 1, 0};
    body->GetTransform().localScale = {0.9f, 1.05f, 0.9f};
    body->AddComponent<engine::MeshRenderer>(engine::PrimitiveShape::Capsule, color);
    auto* hand = e.CreateGameObject("HandSocket", model);
    hand->GetTransform().localPosition = {0.55f, 1.1f, 0.3f};
    auto* hit = e.CreateGameObject("HitSpawn", &go);
    hit->GetTransform().localPosition = {0, 1.2f, 0.3f};
    auto* animator = go.AddComponent<engine::Animator>();
    animator->SetController(engine::AnimatorControllerLibrary::Get(ArenaScene::kFightController));
    auto* fighter = go.AddComponent<game::NPCFight>();
    fighter->weaponTrans = engine::Ref<engine::GameObject>(hand);
    fighter->fightAnimator = ArenaScene::kFightController;
    fighter->hitSpwan = engine::Ref<engine::GameObject>(hit);
    for (int t = 0; t < kWeaponTiers; ++t) {
        engine::GameObject* w = e.Instantiate(AvatarTemplates::Weapon(t), hand);
        w->SetActive(t == 0);
        fighter->weapons.emplace_back(w);
    }
    if (challenger) {
        // The marker the challenger wears in the hub; the duel hides it.
        auto* icon = e.CreateGameObject("LocationIcon", &go);
        icon->GetTransform().localPosition = {0, 2.8f, 0};
        icon->AddComponent<engine::MeshRenderer>(engine::PrimitiveShape::Sphere,
                                                 glm::vec4(1, 0.85f, 0.2f, 1));
    }
}

std::vector<engine::GameObject*> Spots(engine::Engine& e) {
    engine::GameObject* root = e.CreateGameObject("SpawnPoints");
    std::vector<engine::GameObject*> spots;
    // Index 0 is where a challenger duel starts, 1 the tournament's; both face the opponent.
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* s = e.CreateGameObject("Spawn" + std::to_string(i), root);
        s->GetTransform().localPosition = {0, 0, -kGap};
        spots.push_back(s);
    }
    return spots;
}

}  // namespace

engine::Template ArenaScene::Opponent(const std::string& name, int index) {
    return {name, [index](engine::GameObject& go) { BuildDuelFighter(go, OpponentColor(index), false); }};
}

engine::Template ArenaScene::Challenger(int tier) {
    return {"Challenger" + std::to_string(tier + 1),
            [tier](engine::GameObject& go) { BuildDuelFighter(go, OpponentColor(tier + 2), true); }};
}

bool ArenaScene::AttachOpponentBuilders(engine::Engine& engine, std::vector<std::string>& errors) {
    const bool events = engine.GetSystem<engine::AnimatorControllerLibrary>().RequireEvents(
        kFightController, {"OnStartAttack", "OnEndAttack", "OnEndDeath", "OnEndVictory"}, "the duel fighters",
        errors);
    auto* cfg = game::ConfigManager::Existing();
    if (!cfg || !cfg->IsLoaded()) return events;
    game::ConfigRecords records = cfg->Records();
    for (size_t i = 0; i < records.fightNPCConfig.size(); ++i) {
        engine::Template& model = records.fightNPCConfig[i].model;
        model = Opponent(model.name, static_cast<int>(i));
    }
    cfg->Apply(std::move(records));
    return events;
}

void ArenaScene::Build(engine::Engine& e) {
    StageSetLook look;
    look.groundSize = {24, 24};
    look.tileColor = {0.78f, 0.64f, 0.46f, 1};
    look.tileColorAlt = {0.7f, 0.56f, 0.4f, 1};
    look.navMesh = false;
    // From the side and a little above, the avatar on the left as the screen shows it.
    look.cameraFocus = {0, 1, 0};
    look.cameraOffset = {9, 3, 0};
    look.cameraAim = {0, 0, 0};
    look.fieldOfView = 50;
    StageSet::Build(e, look);
    game::CharacterManager* cm = AvatarTemplates::AddCharacterManager(e, false, Spots(e));
    cm->fightAnimator = kFightController;
    auto* ring = e.CreateGameObject("Ring");
    ring->GetTransform().localPosition = {0, 0.02f, 0};  // just above the tiles, never through them
    ring->GetTransform().localScale = {5.5f, 1, 5.5f};
    auto* mark =
        ring->AddComponent<engine::MeshRenderer>(engine::PrimitiveShape::Ring, glm::vec4(1, 1, 1, 1));
    mark->unlit = true;
    engine::GameObject* anchor = e.CreateGameObject("NpcAnchor");
    anchor->GetTransform().localPosition = {0, 0, kGap};
    anchor->GetTransform().SetEulerAngles({0, 180, 0});
    engine::GameObject* confetti = e.CreateGameObject("Confetti");
    confetti->SetActive(false);
    auto* fm = e.CreateGameObject("FightManager")->AddComponent<game::FightManager>();
    fm->npc = engine::Ref<engine::GameObject>(anchor);
    fm->confetti = engine::Ref<engine::GameObject>(confetti);
    for (int t = 0; t < kChallengerTiers; ++t) fm->pvpTemplates.push_back(Challenger(t));
}

}  // namespace content
