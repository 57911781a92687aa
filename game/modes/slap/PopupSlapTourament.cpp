/*
 * Fills the popup from the player's currentSlapFight, which is both the index of the next opponent
 * in slapNPCConfig and the state handed to the ladder steps. Init stops the engine's time, then
 * either shows that opponent's details or a completed text with the details hidden. Close and
 * OnDisappear both set the time scale to 1, and setting it twice does no harm.
 */
#include "game/modes/slap/PopupSlapTourament.h"

#include "game/core/GameManager.h"
#include "game/core/config/ConfigManager.h"
#include "game/core/ui/Context.h"

namespace game {

namespace {

void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}

// A GameObject is switched directly, a component through the object it sits on. The constexpr test
// keeps the unused branch from being instantiated for the other type.
template <class T>
void SetShown(const engine::Ref<T>& ref, bool shown) {
    if (auto* c = ref.Get()) {
        if constexpr (std::is_same_v<T, engine::GameObject>)
            c->SetActive(shown);
        else
            c->GetGameObject().SetActive(shown);
    }
}

}  // namespace

std::string PopupSlapTourament::RequireText(int level) {
    const std::string l = std::to_string(level);
    return "*REQUIRE ARM LV." + l + ". LEG LV." + l + ". BODY LV." + l;
}

void PopupSlapTourament::Init() {
    GetEngine().SetTimeScale(0);
    auto* gm = Gm();
    auto* cfg = Cfg();
    const int next = gm ? gm->data.user.currentSlapFight : 0;
    // A missing configuration counts as no opponents and so ends in the completed state. With 8
    // opponents configured, index 4 is the last one offered because of kSteps; with 3 configured,
    // it is index 2.
    const int opponents = cfg ? static_cast<int>(cfg->slapNPCConfig.size()) : 0;
    // Past the last step, or past the configured ladder, there is nobody left to fight.
    if (next > kSteps - 1 || next >= opponents || next < 0) {
        SetText(reward, "COMPLETE");
        ShowDetails(false);
        return;
    }
    SetText(reward, "Next opponent");
    CheckProcess();
    LoadEnemyInfor();
    ShowDetails(true);
}

void PopupSlapTourament::ShowDetails(bool shown) {
    SetShown(fightButton, shown);
    SetShown(avatarEnemy, shown);
    SetShown(money, shown);
    SetShown(diffcult, shown);
    SetShown(lvRequire, shown);
}

// Every step receives the same progress number, not its own index. Without a game manager that
// number is 0.
void PopupSlapTourament::CheckProcess() {
    auto* gm = Gm();
    const int state = gm ? gm->data.user.currentSlapFight : 0;
    for (const auto& step : process)
        if (auto* s = step.Get()) s->SetStatus(state);
}

void PopupSlapTourament::LoadEnemyInfor() {
    auto* gm = Gm();
    auto* cfg = Cfg();
    if (!gm || !cfg) return;
    const int next = gm->data.user.currentSlapFight;
    // The range is checked here again because this method is public and can be called without
    // going through Init.
    if (next < 0 || next >= static_cast<int>(cfg->slapNPCConfig.size())) return;
    const SlapNPCConfig& e = cfg->slapNPCConfig[static_cast<size_t>(next)];
    SetText(avatar, e.npcName);
    SetText(moneyReward, "+" + Context::CompactString(e.moneyReward));
    SetText(diffcult, e.diffcult);
    SetText(lvRequire, RequireText(e.lvRequire));
}

void PopupSlapTourament::Close() {
    TypedPanel::Close();
    GetEngine().SetTimeScale(1);
}

void PopupSlapTourament::OnDisappear() {
    TypedPanel::OnDisappear();
    // However the popup goes (a scene change closes every popup), the hub must not stay frozen.
    GetEngine().SetTimeScale(1);
}

void PopupSlapTourament::RegisterEvent() {
    if (auto* b = fightButton.Get())
        b->onClick.AddListener<PopupSlapTourament>(this, &PopupSlapTourament::GoToSlapTourament);
    if (auto* b = closeButton.Get())
        b->onClick.AddListener<PopupSlapTourament>(this, &PopupSlapTourament::Close);
}

void PopupSlapTourament::UnregisterEvent() {
    if (auto* b = fightButton.Get())
        b->onClick.RemoveListener<PopupSlapTourament>(this, &PopupSlapTourament::GoToSlapTourament);
    if (auto* b = closeButton.Get())
        b->onClick.RemoveListener<PopupSlapTourament>(this, &PopupSlapTourament::Close);
}

}  // namespace game
