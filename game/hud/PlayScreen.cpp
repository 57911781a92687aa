/*
 * Runs the in-game screen for both the hub and a stage: it lays out the controls, spawns the
 * avatar, and answers button presses and event-hub signals. Init picks the layout from the scene
 * name, and LayOutHub or LayOutStage finishes it. Tutorials share one pattern, in which a control
 * is lifted onto a cover and later put back under its parent, often with the time scale at 0 in
 * between. Delayed work keeps a Ref to the screen and checks it, since the screen may be gone
 * before it runs.
 */
#include "game/hud/PlayScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "game/combat/Boss.h"
#include "game/combat/CharacterManager.h"
#include "game/combat/PetUnlock.h"
#include "game/combat/Player.h"
#include "game/combat/WaveManager.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/analytics/AnalyticEvent.h"
#include "game/core/analytics/AnalyticManager.h"
#include "game/core/analytics/AnalyticParam.h"
#include "game/core/audio/AudioAssistant.h"
#include "game/core/config/ConfigManager.h"
#include "game/core/save/Database.h"
#include "game/core/scene/LoadingManager.h"
#include "game/core/ui/Context.h"
#include "game/core/ui/GUIManager.h"
#include "game/core/ui/QVButton.h"
#include "game/core/utils/Utils.h"
#include "game/hub/MissionUI.h"
#include "game/hub/OpenChestButton.h"
#include "game/hud/AutoSkill.h"
#include "game/hud/BoostButton.h"
#include "game/hud/ExpClaim.h"
#include "game/hud/GemClaimFx.h"
#include "game/hud/MoneyClaimFx.h"
#include "game/hud/OptionalPanel.h"
#include "game/hud/SkillUI.h"
#include "game/hud/UnlockCard.h"
#include "game/services/AdManager.h"
#include "game/services/AdPlacement.h"

namespace game {
namespace {

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}
bool Showing(const engine::Ref<engine::GameObject>& go) {
    auto* g = go.Get();
    return g && g->ActiveSelf();
}
void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}

// Lifts a control above a tutorial's cover, as the cover's first child, and shows the cover.
void Lift(engine::GameObject* control, const engine::Ref<engine::GameObject>& cover) {
    // Without a cover nothing moves, so a control is not taken from its parent for a tutorial that
    // cannot be seen.
    engine::GameObject* c = cover.Get();
    if (!control || !c) return;
    control->GetTransform().SetParent(c);
    control->GetTransform().SetAsFirstSibling();
    c->SetActive(true);
}

// Hides the cover and puts the control back under its normal parent.
void Lower(engine::GameObject* control, const engine::Ref<engine::GameObject>& cover,
           engine::GameObject* parent, bool first) {
    // The cover is hidden even if the control or its parent is gone, so it cannot stay over the
    // screen. `first` matters for the skill bar, where ShowSkillTut expects the button at child 0.
    SetActive(cover, false);
    if (!control || !parent) return;
    control->GetTransform().SetParent(parent);
    if (first)
        control->GetTransform().SetAsFirstSibling();
    else
        control->GetTransform().SetAsLastSibling();
}

void TutorialDone(const char* name) {
    AnalyticManager::LogEvent(AnalyticEvent::TutorialDone, AnalyticParam::name, name);
}

// The card is the holder's second child (index 1), so reordering the holder's children breaks the
// unlock animations; a missing holder, child or component gives null.
UnlockCard* CardOf(const engine::Ref<engine::GameObject>& holder) {
    auto* h = holder.Get();
    engine::GameObject* card = h ? h->GetTransform().GetChild(1) : nullptr;
    return card ? card->GetComponent<UnlockCard>() : nullptr;
}

// The level entry a slot unlocks next; none when the content has no such level.
const Skill* NextEntry(const ConfigManager& cfg, const GameData& data, int slot) {
    // A slot without a saved level counts as level 0 and gets the first entry. At level 2 of 3
    // entries the result is entry 2; at level 3 nothing is left and the result is null.
    if (slot >= static_cast<int>(cfg.skillConfig.size())) return nullptr;
    const auto& levels = data.skillData.currentLv;
    const int level = slot < static_cast<int>(levels.size()) ? levels[slot] : 0;
    const auto& entries = cfg.skillConfig[slot].skill;
    return level >= 0 && level < static_cast<int>(entries.size()) ? &entries[level] : nullptr;
}

// The hub is recognised by its scene name alone, so renaming that scene would give the hub the
// stage layout.
bool InHub(engine::Engine& e) {
    engine::Scene* scene = e.GetActiveScene();
    return scene && scene->GetName() == "Gameplay";
}

// The avatar of the scene: driven by the stick in the hub, fighting by itself at a stage's gate.
void SpawnAvatar(bool hub, int armor) {
    auto* cm = CharacterManager::Existing();
    if (!cm) return;
    if (hub)
        cm->SpawnPlayer(armor);
    else
        cm->SpawnPlayerInFarm(armor);
}

// Whether the avatar is after the stage's boss; nothing when there is no avatar.
std::optional<bool> AvatarFightsBoss() {
    // The optional separates "no avatar" from "not after the boss": CheckShowBossButton leaves its
    // button alone for the first and may show it for the second.
    engine::GameObject* avatar = CharacterManager::GetCurrentPlayer();
    Player* player = avatar ? avatar->GetComponent<Player>() : nullptr;
    if (!player) return std::nullopt;
    auto* stage = WaveManager::Existing();
    Boss* boss = stage ? stage->boss.Get() : nullptr;
    return boss && player->target.Get() == static_cast<CharacterBase*>(boss);
}

}  // namespace

PlayScreen* PlayScreen::Show() {
    if (auto* evm = EventGlobalManager::Instance()) evm->OnStartGame.Dispatch();
    return TypedPanel::Show();
}

// Seconds left of the NPC cooldown; zero or less means it is over. If the cooldown were 600 and
// 450 seconds had passed, 150 would remain; after 700 the result is -100. Without a game manager
// the answer is 0, which callers read as ready.
int PlayScreen::RemainOf(const engine::DateTime& last) {
    auto* gm = GameManager::Existing();
    if (!gm) return 0;
    int64_t elapsed = engine::DateTime::WholeSecondsBetween(gm->GetEngine().Clock().Now(), last);
    // A stamp never set lies ages back: clamp before narrowing, so it reads as long over.
    int64_t remain = kNpcCooldownSeconds - std::clamp<int64_t>(elapsed, INT32_MIN / 2, INT32_MAX / 2);
    return static_cast<int>(remain);
}

int PlayScreen::GetRemainFightNPC() {
    auto* gm = GameManager::Existing();
    return gm ? RemainOf(gm->data.user.lastFightNPC) : 0;
}

int PlayScreen::GetRemainDateNPC() {
    auto* gm = GameManager::Existing();
    return gm ? RemainOf(gm->data.user.lastDateNPC) : 0;
}

double PlayScreen::TimeShowAdsOffer() const {
    auto* gm = GameManager::Existing();
    if (!gm) return 0;
    return engine::DateTime::SecondsBetween(gm->GetEngine().Clock().Now(), gm->data.user.lastOfferAds);
}

bool PlayScreen::ShowOfferAds() {
    auto* gm = GameManager::Existing();
    if (!gm) return false;
    return engine::DateTime::SecondsBetween(gm->GetEngine().Clock().Now(), gm->data.user.lastOfferAds) >=
           kOfferAdsSeconds;
}

// One table serves both registering and unregistering, so a control added here is hooked and
// unhooked together.
std::vector<PlayScreen::Bound> PlayScreen::Controls() const {
    return {{backToHomeButton, &PlayScreen::BackToHome},
            {buttonBoss, &PlayScreen::BossButton},
            {pvpInteractButton, &PlayScreen::GoToFight},
            {pvpInteractButtonAd, &PlayScreen::GoToFightAd},
            {girlInteractButton, &PlayScreen::GoToDate},
            {girlInteractButtonAd, &PlayScreen::GoToDateAd},
            {btnRename, &PlayScreen::Rename},
            {btnSetting, &PlayScreen::ShowSetting}};
}

// Each Add here needs its Remove in UnregisterEvent, or the event hub would keep a handler of a
// screen that has closed.
void PlayScreen::RegisterEvent() {
    for (auto& c : Controls())
        if (auto* go = c.control.Get())
            if (auto* b = go->GetComponent<engine::Button>()) b->onClick.AddListener(this, c.press);
    auto* evm = Evm();
    if (!evm) return;
    evm->OnCompleteLevel.Add(this, &PlayScreen::Win);
    evm->OnUpdatePlayerInformation.Add(this, &PlayScreen::UpdatePlayerInformation);
    evm->OnKillEnemy.Add(this, &PlayScreen::UpdateIncomeInFarm);
    evm->OnClaimMoney.Add(this, &PlayScreen::ClaimMoney);
    evm->OnClaimGem.Add(this, &PlayScreen::ClaimGem);
    evm->OnClaimGem3D.Add(this, &PlayScreen::ClaimGem3D);
    evm->OnUseSkill.Add(this, &PlayScreen::SetInteractSkillButton);
    evm->OnFightBoss.Add(this, &PlayScreen::ShowWarningBoss);
    evm->OnEverySecondTick.Add(this, &PlayScreen::OnEverySecondTick);
    evm->OnInteractPvPNPC.Add(this, &PlayScreen::SetFightButtonState);
    evm->OnInteractGirlNPC.Add(this, &PlayScreen::SetDateButtonState);
    evm->OnShowChestButton.Add(this, &PlayScreen::ShowButtonOpenChess);
    evm->OnShowPopup.Add(this, &PlayScreen::SetActiveBottom);
    evm->OnEndUseSkill.Add(this, &PlayScreen::CheckShowBossButton);
    evm->OnChangeName.Add(this, &PlayScreen::SetTextButtonChangeName);
    evm->OnTutorialUpgrade.Add(this, &PlayScreen::ShowHandTurorial);
    evm->OnTutorialSkill.Add(this, &PlayScreen::ShowSkillTut);
}

void PlayScreen::UnregisterEvent() {
    for (auto& c : Controls())
        if (auto* go = c.control.Get())
            if (auto* b = go->GetComponent<engine::Button>()) b->onClick.RemoveListener(this, c.press);
    // Only while the hub still exists: asking for it here would build a new one during teardown.
    auto* evm = EventGlobalManager::Existing();
    if (!evm) return;
    evm->OnCompleteLevel.Remove(this, &PlayScreen::Win);
    evm->OnUpdatePlayerInformation.Remove(this, &PlayScreen::UpdatePlayerInformation);
    evm->OnKillEnemy.Remove(this, &PlayScreen::UpdateIncomeInFarm);
    evm->OnClaimMoney.Remove(this, &PlayScreen::ClaimMoney);
    evm->OnClaimGem.Remove(this, &PlayScreen::ClaimGem);
    evm->OnClaimGem3D.Remove(this, &PlayScreen::ClaimGem3D);
    evm->OnUseSkill.Remove(this, &PlayScreen::SetInteractSkillButton);
    evm->OnFightBoss.Remove(this, &PlayScreen::ShowWarningBoss);
    evm->OnEverySecondTick.Remove(this, &PlayScreen::OnEverySecondTick);
    evm->OnInteractPvPNPC.Remove(this, &PlayScreen::SetFightButtonState);
    evm->OnInteractGirlNPC.Remove(this, &PlayScreen::SetDateButtonState);
    evm->OnShowChestButton.Remove(this, &PlayScreen::ShowButtonOpenChess);
    evm->OnShowPopup.Remove(this, &PlayScreen::SetActiveBottom);
    evm->OnEndUseSkill.Remove(this, &PlayScreen::CheckShowBossButton);
    evm->OnChangeName.Remove(this, &PlayScreen::SetTextButtonChangeName);
    evm->OnTutorialUpgrade.Remove(this, &PlayScreen::ShowHandTurorial);
    evm->OnTutorialSkill.Remove(this, &PlayScreen::ShowSkillTut);
}

void PlayScreen::Init() {
    if (auto* evm = Evm()) evm->OnShowPopup.Dispatch(true);
    SetActive(winText, false);
    auto* gm = Gm();
    if (gm) gm->playerCanMove = true;
    CheckFightNPCState();
    CheckGirlNPCState();
    CheckScene();
    HideButtonTut();
    if (auto* audio = AudioAssistant::Instance()) audio->PlayAgain();
    // What follows belongs to the hub; a stage gets its tutorials from the delayed check in
    // LayOutStage.
    if (!InHub(GetEngine()) || !gm) return;
    // Hub tutorials wait for the first rename, and while a step is showing no offer or rating
    // popup is opened over it.
    if (gm->data.user.firstRename && ShowTutSafeHouse()) return;
    OfferInHub();
}

// Sets two control groups to opposite states, with `active` meaning the hub. For a stage, the
// boost, boss, preview and auto-skill buttons are left alone here, because LayOutStage decides
// them from the player's progress.
void PlayScreen::CheckScene(bool active) {
    SetActive(warningText, false);
    for (auto* hubOnly : {&joystick, &moveTut, &emojiButton, &btnRename, &btnSetting})
        SetActive(*hubOnly, active);
    for (auto* stageOnly : {&infor, &gymLevel, &gymItemView, &homeButton, &skill})
        SetActive(*stageOnly, !active);
    SetActive(buttonOpenChess, false);
    if (active)
        for (auto* b : {&buttonX2Speed, &buttonX2Power, &buttonBoss, &buttonSkillPreview, &autoSkillButton})
            SetActive(*b, false);
}

void PlayScreen::CheckScene() {
    const bool hub = InHub(GetEngine());
    CheckScene(hub);
    SetTextButtonChangeName();
    ShowButtonHome(hub, false);
    CheckMission(hub);
    if (hub)
        LayOutHub();
    else
        LayOutStage();
}

void PlayScreen::CheckMission(bool hub) {
    auto* mission = missionUI.Get();
    if (!mission) return;
    mission->GetGameObject().SetActive(!hub);
    if (!hub) mission->Init();
}

void PlayScreen::LayOutHub() {
    auto* gm = Gm();
    if (!gm) return;
    SpawnAvatar(true, gm->data.armor.currentSelectedIndex);
    if (auto* audio = AudioAssistant::Instance()) audio->PlayMusic("Background", 0.3f, 0);
    // Until firstRename is set, each hub layout brings up the rename popup again.
    if (!gm->data.user.firstRename) ShowRenameTut();
}

void PlayScreen::OfferInHub() {
    auto* gm = Gm();
    if (!gm) return;
    auto& user = gm->data.user;
    // The ad offer wins over the rating request. Both need two or more presses of the home button;
    // the offer also needs the gate tutorial done and enough time since the last one. Stamping
    // lastOfferAds restarts that wait, so the next hub visit can reach the rating branch.
    if (user.timeClickButtonHome >= 2 && gm->data.tutorialData.firstBackToHome && ShowOfferAds()) {
        user.lastOfferAds = GetEngine().Clock().Now();  // saved with the next save
        OptionalPanel::Show(UiPanelType::PopupOfferReward);
    } else if (user.timeClickButtonHome >= 2 && !user.rated) {
        OptionalPanel::Show(UiPanelType::PopupRate);
    }
}

void PlayScreen::LayOutStage() {
    auto* gm = Gm();
    if (!gm) return;
    SpawnAvatar(false, gm->data.armor.currentSelectedIndex);
    if (auto* audio = AudioAssistant::Instance()) audio->PlayMusic("Farm", 0.3f, 0);
    const auto& user = gm->data.user;
    // A boost button appears from its level on, 2 for speed and 4 for power, and stays hidden
    // while that boost's countdown is set.
    SetActive(buttonX2Speed, !gm->X2CountDown && user.totalLv >= 2);
    SetActive(buttonX2Power, !gm->X2CountDownPower && user.totalLv >= 4);
    SetActive(buttonBoss, false);
    UpdatePlayerInformation();
    // Killed before it is replaced, so a layout run twice leaves one pending check.
    buttonBossTween.Kill();
    engine::Ref<PlayScreen> self(this);
    // The timer is unscaled but divided by the game speed, so a delay of 10 would take 5 at speed
    // 2. A speed of 0 or less counts as 1, which avoids dividing by zero.
    float speed = gm->GetGameSpeed() > 0 ? gm->GetGameSpeed() : 1.0f;
    buttonBossTween = engine::Tween::DelayedCall(*this, kBossButtonDelay / speed, [self] {
                          if (auto* p = self.Get()) p->CheckShowBossButton();
                      }).SetUnscaled();
    if (auto* exp = expClaim.Get()) exp->AwakeWave();
    LoadActiveSkill();
    SetActive(backToHomeButton, user.totalLv > 1);
    SetActive(buttonSkillPreview, gm->data.skillData.skillUnlock > 0);
    SetActive(autoSkillButton, gm->data.tutorialData.autoSkill);
    x2PowerTutTween.Kill();
    x2PowerTutTween = engine::Tween::DelayedCall(*this, kStageTutorialDelay, [self] {
                          if (auto* p = self.Get()) p->CheckToShowTut();
                      }).SetUnscaled();
}

// The hub buttons stay hidden until the weapon-upgrade tutorial is done; before that,
// ShowTutSafeHouse reveals the one button its step needs.
void PlayScreen::ShowButtonHome(bool show, bool instant) {
    auto* gm = Gm();
    if (!gm || !gm->data.tutorialData.upgradeWeapon || !show) {
        for (auto& b : _groupButtonHome)
            if (auto* button = b.Get()) button->Hide(true);
        return;
    }
    for (size_t i = 0; i < _groupButtonHome.size(); ++i) {
        QVButton* button = _groupButtonHome[i].Get();
        if (!button) continue;
        if (instant) {
            button->Show(true);
            continue;
        }
        // Hidden at once, then shown 0.1 s apart by index: button 0 after 0 s, button 3 after 0.3
        // s. An empty entry keeps its place and leaves a gap. The Ref covers a button destroyed in
        // between.
        button->Hide(true);
        engine::Ref<QVButton> keep(button);
        engine::Tween::DelayedCall(*button, static_cast<float>(i) * 0.1f, [keep] {
            if (auto* b = keep.Get()) b->Show(false);
        }).SetUnscaled();
    }
}

void PlayScreen::UpdatePlayerInformation() {
    auto* gm = Gm();
    if (!gm) return;
    // An information update is taken as the sign that the player has upgraded, so it also ends the
    // upgrade tutorial.
    EndHandTurorial();
    const auto& p = gm->data.playerData;
    const auto& user = gm->data.user;
    SetText(health, Context::CompactString(p.health * user.multiplierArmor));
    SetText(damage, Context::CompactString(p.damage * user.multiplierWeapon));
    char crit[32];
    std::snprintf(crit, sizeof crit, "%.1f%%", static_cast<double>(p.criticalChance));
    SetText(critChance, crit);
    SetText(recovery, Context::CompactString(p.healPerSecond * user.multiplierArmor) + "/s");
    // May start a skill unlock, so it comes after the tutorial has ended: both change the time
    // scale.
    CheckNewSkill();
}

void PlayScreen::SetTextButtonChangeName() {
    auto* gm = Gm();
    if (gm) SetText(renameText, gm->data.user.firstTimeRename ? "Rename" : "Your Name");
}

void PlayScreen::UpdateIncomeInFarm() {
    auto* gm = Gm();
    if (!gm) return;
    // The point is added before the bar is refreshed, so the bar can show the new count.
    gm->AddExp(1);
    if (auto* exp = expClaim.Get()) exp->UpdateProcessLevel();
    if (auto* fx = moneyClaimFx.Get()) fx->SpawnMoneyInKillEnemy(gm->data.playerData.income);
    if (gm->GetProbability(1))
        if (auto* fx = gemClaimFx.Get()) fx->SpawnGemInKillEnemy(1);
}

void PlayScreen::ClaimMoney(double value, engine::Transform* spawn) {
    if (auto* fx = moneyClaimFx.Get()) fx->ClaimMoney(value, spawn, kClaimIcons, kClaimInterval);
}

void PlayScreen::ClaimGem(int value, engine::Transform* spawn) {
    // At most kClaimIcons gems fly, and no more than the reward holds: 3 gems get 3 icons if the
    // limit is higher. The clamp also turns a negative reward into 0 loops. Coins can be split
    // into fractions, so ClaimMoney passes the full icon count.
    if (auto* fx = gemClaimFx.Get())
        fx->ClaimGem(value, spawn, std::clamp(value, 0, kClaimIcons), kClaimInterval);
}

void PlayScreen::ClaimGem3D(int value, glm::vec3 position) {
    if (auto* fx = gemClaimFx.Get())
        fx->ClaimGem(value, position, std::clamp(value, 0, kClaimIcons), kClaimInterval);
}

void PlayScreen::SetInteractSkillButton(int skillType) {
    // Skill type 0 also takes away the boss button; CheckShowBossButton decides on it again when
    // the skill-end event arrives.
    if (skillType == 0) SetActive(buttonBoss, false);
    for (auto& b : skillUI)
        if (auto* button = b.Get()) button->SetCannotInteractButton();
}

void PlayScreen::ShowWarningBoss() {
    StartCoroutine(WarningBoss());
}

engine::Routine PlayScreen::WarningBoss() {
    SetActive(warningText, true);
    co_await engine::WaitForSeconds{kBossWarningSeconds};
    SetActive(warningText, false);
}

void PlayScreen::OnEverySecondTick() {
    CheckFightNPCState();
    CheckGirlNPCState();
    // Runs on below zero. SetFightButtonState acts again once the value is negative, so a block of
    // 3 lasts four ticks: 2, 1, 0, -1.
    timeDisableButtonChallenge -= 1;
}

void PlayScreen::CheckButtonState() {
    CheckFightNPCState();
    CheckGirlNPCState();
}

void PlayScreen::CheckFightNPCState() {
    int r = GetRemainFightNPC();
    // While the cooldown runs, just the countdown text changes. Once it is over, the ad button is
    // swapped for the free one, but only if the ad button is showing, so that neither appears away
    // from the NPC.
    if (r > 0) {
        SetText(challenge, Utils::ToTimeFormat(r));
    } else if (Showing(pvpInteractButtonAd)) {
        SetActive(pvpInteractButton, true);
        SetActive(pvpInteractButtonAd, false);
    }
}

void PlayScreen::CheckGirlNPCState() {
    int r = GetRemainDateNPC();
    if (r > 0) {
        SetText(date, Utils::ToTimeFormat(r));
    } else if (Showing(girlInteractButtonAd)) {
        SetActive(girlInteractButton, true);
        SetActive(girlInteractButtonAd, false);
    }
}

void PlayScreen::SetFightButtonState(bool active) {
    // While blocked, a request to hide is dropped too; the methods that start a block hide both
    // buttons themselves.
    if (timeDisableButtonChallenge >= 0) return;
    // At exactly 0 seconds left the fight is free again. The two buttons exclude each other: one
    // shows when active and free, the other when active and cooling down, and neither when
    // inactive.
    bool free = GetRemainFightNPC() <= 0;
    SetActive(pvpInteractButton, active && free);
    SetActive(pvpInteractButtonAd, active && !free);
}

void PlayScreen::SetDateButtonState(bool active) {
    bool free = GetRemainDateNPC() <= 0;
    SetActive(girlInteractButton, active && free);
    SetActive(girlInteractButtonAd, active && !free);
}

void PlayScreen::OnCamTutorial(int disableSeconds) {
    timeDisableButtonChallenge = disableSeconds;
    SetActive(pvpInteractButton, false);
    SetActive(pvpInteractButtonAd, false);
}

void PlayScreen::ShowButtonOpenChess(int type, bool active) {
    if (auto* open = buttonOpenChess ? buttonOpenChess->GetComponent<OpenChestButton>() : nullptr;
        open && active)
        open->Show(type == 0 ? RewardType::Coin : RewardType::Gem);
    SetActive(buttonOpenChess, active);
    if (active) {
        // The chest button takes the place of the fight buttons, and the block keeps the NPC event
        // from bringing them back over it for the next few ticks.
        timeDisableButtonChallenge = 3;
        SetActive(pvpInteractButton, false);
        SetActive(pvpInteractButtonAd, false);
    }
    SetActive(coinRewardIcon, type == 0);
    if (auto* l = coinReward.Get()) l->GetGameObject().SetActive(type == 0);
    SetActive(gemRewardIcon, type == 2);
    if (auto* l = gemReward.Get()) l->GetGameObject().SetActive(type == 2);
    auto* gm = Gm();
    if (!gm) return;
    // The coin chest is worth ten times the income of a kill, rounded up: an income of 1.25 gives
    // 12.5, raised to 13 before formatting.
    if (type != 0)
        SetText(gemReward, "+" + std::to_string(gm->data.user.gemInChest));
    else
        SetText(coinReward, "+" + Context::CompactString(std::ceil(gm->data.playerData.income * 10)));
}

void PlayScreen::SetActiveBottom(bool active) {
    SetActive(bottom, active);
}

void PlayScreen::CheckShowBossButton() {
    auto fightsBoss = AvatarFightsBoss();
    if (!fightsBoss) return;
    auto* gm = Gm();
    if (!gm) return;
    // On a boss stage or with the boss active the button has no use; otherwise it shows as long as
    // the avatar is not after the boss.
    if (gm->data.user.bossActive || gm->OnBossStage) {
        SetActive(buttonBoss, false);
        return;
    }
    SetActive(buttonBoss, !*fightsBoss);
}

void PlayScreen::BossButton() {
    SetActive(buttonBoss, false);
    // ShowWarningBoss listens to this same event, so the boss warning starts from here.
    if (auto* evm = Evm()) evm->OnFightBoss.Dispatch();
    if (auto* audio = AudioAssistant::Instance()) audio->PlayMusic("Boss Fight", 0.3f, 0);
    auto* gm = Gm();
    if (gm && !gm->data.user.firstButtonBoss) {
        gm->data.user.firstButtonBoss = true;
        AnalyticManager::LogEvent(AnalyticEvent::fightAgainBossFirstTime);
    }
}

void PlayScreen::Win() {
    SetActive(infor, false);
    AudioAssistant::Shot(TypeSound::UnlockNewPet);
    SetActive(winText, true);
    if (auto* banner = winText.Get()) {
        engine::Transform& t = banner->GetTransform();
        // An earlier grow still running has to stop before the scale is set to zero, or both
        // tweens would write it.
        engine::Tween::KillTweensOf(t);
        t.localScale = glm::vec3(0.0f);
        engine::Ref<PlayScreen> self(this);
        engine::Tween::Scale(t, 1.0f, 0.3f).OnComplete([self] {
            auto* p = self.Get();
            auto* gm = GameManager::Existing();
            // This runs 0.3 s later, after NextLevel has been called below, so it reads the level
            // as it stands after the win. The pet card follows at level 2.
            if (!p || !gm || gm->data.user.totalLv != 2) return;
            engine::Tween::DelayedCall(*p, kPetCardDelay, [self] {
                if (auto* screen = self.Get()) screen->ShowUnlockPet();
            }).SetUnscaled();
        });
    }
    if (auto* gm = Gm()) gm->NextLevel();
}

void PlayScreen::BackToHome() {
    auto* gm = Gm();
    if (!gm) return;
    gm->data.user.timeClickButtonHome += 1;
    if (Showing(backToHomeHandTurorial)) EndBackToHomeTut();
    // Both stage timers are stopped before leaving; fired later, they would change the controls of
    // a screen that has closed.
    buttonBossTween.Kill();
    x2PowerTutTween.Kill();
    engine::Ref<PlayScreen> keep(this);
    Close();
    // From here on the code works with gm and the managers instead of members, because the panel
    // has been closed. The interstitial is asked for from level 3 on.
    if (gm->data.user.totalLv > 2)
        if (auto* ads = AdManager::Instance()) ads->ShowInterstitialAd(AdPlacement::homeButton, false);
    if (auto* loading = LoadingManager::Instance())
        loading->LoadScene(SceneIndex::Gameplay, [] { PlayScreen::Show(); });
}

void PlayScreen::Rename() {
    OptionalPanel::Show(UiPanelType::PopupRename);
}

void PlayScreen::ShowSetting() {
    AudioAssistant::Shot(TypeSound::Button);
    OptionalPanel::Show(UiPanelType::PopupSetting);
}

void PlayScreen::ShowSkillPreview() {
    OptionalPanel::Show(UiPanelType::PopupSkillSort);
    // An OnShowPopup event with true brings the bar back through SetActiveBottom.
    SetActive(bottom, false);
}

void PlayScreen::GoToFightAd() {
    engine::Ref<PlayScreen> self(this);
    // The reward runs the same GoToFight as the free button, so a fight paid for with an ad
    // restarts the cooldown too.
    if (auto* ads = AdManager::Instance())
        ads->ShowRewardedAds(AdPlacement::fightNPC, [self] {
            if (auto* p = self.Get()) p->GoToFight();
        });
}

void PlayScreen::GoToFight() {
    auto* gm = Gm();
    if (!gm) return;
    // While a block runs, the buttons have already been hidden by the method that started it.
    if (timeDisableButtonChallenge < 0) {
        SetActive(pvpInteractButton, false);
        SetActive(pvpInteractButtonAd, false);
    }
    gm->tourament = false;
    // The cooldown is stamped and saved before the scene loads, so quitting during the fight does
    // not give the free one back.
    gm->data.user.lastFightNPC = GetEngine().Clock().Now();
    Database::SaveData();
    gm->resetSpawn = false;
    AnalyticManager::LogEvent(AnalyticEvent::ChallengeNPC);
    if (auto* loading = LoadingManager::Instance())
        loading->LoadScene(SceneIndex::FightTourament,
                           [] { OptionalPanel::Show(UiPanelType::ScreenFightTouramentMain); });
}

void PlayScreen::GoToDateAd() {
    engine::Ref<PlayScreen> self(this);
    if (auto* ads = AdManager::Instance())
        ads->ShowRewardedAds(AdPlacement::goTodate, [self] {
            if (auto* p = self.Get()) p->GoToDate();
        });
}

void PlayScreen::GoToDate() {
    auto* gm = Gm();
    if (!gm) return;
    SetActive(girlInteractButton, false);
    SetActive(girlInteractButtonAd, false);
    // Stamped and saved on leaving, not on return, as with the fight.
    gm->data.user.lastDateNPC = GetEngine().Clock().Now();
    Database::SaveData();
    gm->resetSpawn = false;
    AnalyticManager::LogEvent(AnalyticEvent::DatingNPC);
    if (auto* loading = LoadingManager::Instance())
        loading->LoadScene(SceneIndex::Date, [] { OptionalPanel::Show(UiPanelType::ScreenDate); });
}

// Keeps the hub's button for a tutorial step; a later registration for the same step replaces it.
// HideButtonTut and ShowTutSafeHouse work from these references.
void PlayScreen::RegisterHubTarget(HubTutorialStep step, QVButton* button) {
    engine::Ref<QVButton> ref(button);
    switch (step) {
        case HubTutorialStep::ChestGem:
            _buttonChestGem = ref;
            break;
        case HubTutorialStep::ChestCoin:
            _buttonChestCoin = ref;
            break;
        case HubTutorialStep::UpgradeWeapon:
            _buttonUpgradeWeapon = ref;
            break;
        case HubTutorialStep::Gate:
            _buttonGate = ref;
            break;
    }
}

void PlayScreen::LoadActiveSkill() {
    auto* gm = Gm();
    auto* cfg = Cfg();
    if (!gm || !cfg) return;
    const int configured = static_cast<int>(cfg->skillConfig.size());
    // skillUnlock is a running count that may exceed the slots, hence the modulo in CheckNewSkill;
    // here it is capped to a number of slots.
    const int n = std::min(gm->data.skillData.skillUnlock, kSkillSlots);
    for (int i = 0; i < static_cast<int>(skillUI.size()); ++i) {
        SkillUI* button = skillUI[i].Get();
        if (!button) continue;
        // Buttons beyond the slot count fold back onto a slot to find the level they ask for. With
        // 5 slots, button 6 would read slot 1, yet stay locked, since n is at most 5.
        const int slot = i % kSkillSlots;
        if (i < n && slot < configured) {
            button->LoadUI(cfg->skillConfig[slot]);
        } else {
            // Every slot not yet unlocked: a stale load from an earlier stage must not stay pressable.
            const Skill* next = NextEntry(*cfg, gm->data, slot);
            // A lock level of 0 stands for no further entry in the content.
            button->Lock(next ? next->levelUnlock : 0);
        }
        button->GetPlayer();
    }
}

void PlayScreen::HideButtonTut() {
    auto* gm = Gm();
    if (!gm) return;
    const auto& t = gm->data.tutorialData;
    const std::pair<const engine::Ref<QVButton>*, bool> steps[] = {{&_buttonChestGem, t.rewardChestDiamond},
                                                                   {&_buttonChestCoin, t.rewardChestCoin},
                                                                   {&_buttonUpgradeWeapon, t.upgradeWeapon},
                                                                   {&_buttonGate, t.firstBackToHome}};
    // Hiding the targets of unfinished steps keeps later ones out of reach; ShowTutSafeHouse
    // brings back the one that is due.
    for (auto& [button, done] : steps)
        if (QVButton* b = button->Get(); b && !done) b->Hide(false);
}

// Walks the steps in a fixed order and stops at the first that is not done. With the gem chest
// done and the coin chest not, the coin button is revealed and the later steps are not looked at.
// True means a step is on screen, which makes Init hold back its offers.
bool PlayScreen::ShowTutSafeHouse() {
    auto* gm = Gm();
    if (!gm || !InHub(GetEngine())) return false;
    const auto& t = gm->data.tutorialData;
    struct Step {
        bool done;
        QVButton* button;
        glm::vec3 handRotation;
    };
    const Step steps[] = {{t.rewardChestDiamond, _buttonChestGem.Get(), {0, 0, -90}},
                          {t.rewardChestCoin, _buttonChestCoin.Get(), {0, 0, -90}},
                          {t.upgradeWeapon, _buttonUpgradeWeapon.Get(), {0, 0, 0}},
                          {t.firstBackToHome, _buttonGate.Get(), {0, 0, -90}}};
    for (const Step& step : steps) {
        if (step.done) continue;
        // Without its control the step waits for a hub that has it, and nothing is stopped.
        if (!step.button) return false;
        step.button->Show(false);
        SetActive(moveTut, false);
        if (auto* gui = GUIManager::Existing()) {
            // Popups are closed before the hole is made, so that none covers the button it points
            // to.
            gui->CloseAllPopup();
            gui->CreateHole(step.button->GetTransform().GetPosition(), step.handRotation);
        }
        return true;
    }
    return false;
}

// ShowTutSafeHouse tests the scene again after the delay, since the player may have left the hub
// by then.
void PlayScreen::CheckTutSafeHouse() {
    engine::Ref<PlayScreen> self(this);
    engine::Tween::DelayedCall(*this, kHubTutorialDelay, [self] {
        if (auto* p = self.Get()) p->ShowTutSafeHouse();
    }).SetUnscaled();
}

void PlayScreen::ShowRenameTut() {
    // Time stops only under a rename popup that is there to start it again.
    if (OptionalPanel::Show(UiPanelType::PopupRename)) GetEngine().SetTimeScale(0);
}

void PlayScreen::CheckToShowTut() {
    auto* gm = Gm();
    if (!gm || InHub(GetEngine())) return;
    const auto& t = gm->data.tutorialData;
    const int totalLv = gm->data.user.totalLv;
    // Auto-skill goes first and needs two unlocked skills. A call starts one tutorial at most: a
    // due boost ends the loop even if its button is hidden or its boost is running, so the power
    // step waits for the speed step.
    if (!t.autoSkill && gm->data.skillData.skillUnlock > 1) {
        ShowAutoSkillTut();
        return;
    }
    // At or past its stage: a stage won while another step showed must not leave it locked for good.
    const std::pair<const engine::Ref<engine::GameObject>*, bool> boosts[] = {
        {&buttonX2Speed, !t.x2Speed && totalLv >= 2}, {&buttonX2Power, !t.x2Power && totalLv >= 4}};
    for (auto& [control, due] : boosts) {
        if (!due) continue;
        engine::GameObject* go = control->Get();
        auto* boost = go && go->ActiveInHierarchy() ? go->GetComponent<BoostButton>() : nullptr;
        if (boost && !boost->Running()) boost->ShowTutorial();
        return;
    }
}

void PlayScreen::ShowAutoSkillTut() {
    engine::GameObject* toggle = autoSkillButton.Get();
    // Checked before time stops: without the toggle and its cover, the player would have no press
    // to start it again.
    if (!toggle || !autoSkillTurorial.Get()) return;
    // Has to come before Lift changes the parent; EndAutoSkillTut uses OriginParent to put the
    // toggle back.
    if (auto* a = toggle->GetComponent<AutoSkill>()) a->RememberParent();
    GetEngine().SetTimeScale(0);
    Lift(toggle, autoSkillTurorial);
    toggle->SetActive(true);
}

void PlayScreen::EndAutoSkillTut(AutoSkill& toggle) {
    auto* gm = Gm();
    if (!gm) return;
    TutorialDone("TutorialAutoSkill");
    // Set and saved, this flag keeps CheckToShowTut from repeating the step and lets LayOutStage
    // show the toggle in later stages.
    gm->data.tutorialData.autoSkill = true;
    if (auto* hand = toggle.handTut.Get()) hand->SetActive(false);
    GetEngine().SetTimeScale(1);
    Lower(&toggle.GetGameObject(), autoSkillTurorial, toggle.OriginParent(), false);
    Database::SaveData();
}

void PlayScreen::ShowHandTurorial() {
    engine::GameObject* widget = gymLevel.Get();
    if (!widget || !handTurorial.Get()) return;
    GetEngine().SetTimeScale(0);
    Lift(widget, handTurorial);
}

void PlayScreen::EndHandTurorial() {
    engine::GameObject* widget = gymLevel.Get();
    // The parent is restored even when no tutorial is showing, so the widget cannot stay behind on
    // a hidden cover.
    if (widget && gymItemView.Get() && widget->GetTransform().GetParent() != gymItemView.Get()) {
        widget->GetTransform().SetParent(gymItemView.Get());
        widget->GetTransform().SetAsLastSibling();
    }
    // Without this test each information update would set the time scale to 1 and restart a game
    // stopped for something else, such as the unlock card.
    if (!Showing(handTurorial)) return;
    GetEngine().SetTimeScale(1);
    TutorialDone("TutorialUpgradePlayer");
    SetActive(handTurorial, false);
}

void PlayScreen::ShowSkillTut() {
    engine::GameObject* bar = skill.Get();
    // The first skill button is found by position, as child 0 of the bar; EndSkillTut puts it back
    // as first sibling so that this holds next time.
    engine::GameObject* first = bar ? bar->GetTransform().GetChild(0) : nullptr;
    if (!first || !skillTurorial.Get()) return;
    GetEngine().SetTimeScale(0);
    Lift(first, skillTurorial);
}

void PlayScreen::EndSkillTut(SkillUI& button) {
    TutorialDone("TutorialUseSkill");
    if (auto* hand = button.handTut.Get()) hand->SetActive(false);
    GetEngine().SetTimeScale(1);
    Lower(&button.GetGameObject(), skillTurorial, skill.Get(), true);
}

void PlayScreen::ShowBackToHomeTut() {
    engine::GameObject* home = backToHomeButton.Get();
    if (!home || !backToHomeTurorial.Get()) return;
    // LayOutStage leaves this button hidden at level 1, so it is switched on here before it is
    // lifted.
    home->SetActive(true);
    SetActive(backToHomeHandTurorial, true);
    Lift(home, backToHomeTurorial);
}

void PlayScreen::EndBackToHomeTut() {
    TutorialDone("TutorialGoHome");
    // BackToHome reads the hand's visibility as the sign that this tutorial is running, so hiding
    // it keeps the end from being logged twice.
    SetActive(backToHomeHandTurorial, false);
    GetEngine().SetTimeScale(1);
    Lower(backToHomeButton.Get(), backToHomeTurorial, center.Get(), false);
}

void PlayScreen::CheckNewSkill() {
    auto* gm = Gm();
    auto* cfg = Cfg();
    // _unlockingSkill blocks a second start while a card is on its way, because skillUnlock does
    // not rise until FinishUnlockSkill.
    if (!gm || !cfg || _unlockingSkill || gm->data.skillData.skillUnlock > kLastSkillUnlock) return;
    // The running count picks the slot in turn: with 5 slots, a count of 7 would point to slot 2
    // and the next entry of that skill.
    const Skill* next = NextEntry(*cfg, gm->data, gm->data.skillData.skillUnlock % kSkillSlots);
    // Equality: a save already past the requirement keeps that slot as it is.
    if (!next || next->levelUnlock != gm->data.weapon.currentLevel || !CardOf(unlockSkill)) return;
    _unlockingSkill = true;
    StartCoroutine(DelayForShowUnlockNewSkill());
}

engine::Routine PlayScreen::DelayForShowUnlockNewSkill() {
    // The frame's wait takes the unlock out of the stat update that triggered it before time is
    // stopped.
    co_await engine::WaitForNextFrame{};
    ShowUnlockSkill();
}

void PlayScreen::ShowUnlockSkill() {
    auto* gm = Gm();
    auto* cfg = Cfg();
    UnlockCard* card = CardOf(unlockSkill);
    const int slot = gm ? gm->data.skillData.skillUnlock % kSkillSlots : 0;
    const Skill* next = gm && cfg ? NextEntry(*cfg, gm->data, slot) : nullptr;
    // Looked up again because a frame has passed. The flag has to be cleared on this way out, or
    // it would block later unlocks.
    if (!card || !next) {
        _unlockingSkill = false;
        return;
    }
    GetEngine().SetTimeScale(0);
    SetActive(notiNewSkillUnlock, true);
    SetActive(unlockSkill, true);
    _rootUnlockSkillImgTransform = card->GetTransform().GetPosition();
    engine::Ref<PlayScreen> self(this);
    // Three stages chained by callbacks: Play reveals the card, FlyTo carries it to the skill
    // button, and FinishUnlockSkill records the unlock. The slot is captured at the start, so they
    // work on the same one. Without a skill button the card flies to its own position, and the
    // chain still reaches its end.
    card->Play(next->icon, next->skillName, kSkillCardGrow, kSkillCardReveal, [self, slot] {
        auto* p = self.Get();
        UnlockCard* c = p ? CardOf(p->unlockSkill) : nullptr;
        if (!c) return;
        SkillUI* target = slot < static_cast<int>(p->skillUI.size()) ? p->skillUI[slot].Get() : nullptr;
        glm::vec3 to = target ? target->GetTransform().GetPosition() : c->GetTransform().GetPosition();
        c->FlyTo(to, kSkillCardHold, kSkillCardFlight, [self, slot] {
            if (auto* screen = self.Get()) screen->FinishUnlockSkill(slot);
        });
    });
}

void PlayScreen::FinishUnlockSkill(int slot) {
    _unlockingSkill = false;
    if (UnlockCard* c = CardOf(unlockSkill)) c->Restore();
    SetActive(unlockSkill, false);
    // Time starts again before the managers are checked, so play goes on even if the unlock cannot
    // be recorded.
    GetEngine().SetTimeScale(1);
    auto* gm = Gm();
    auto* cfg = Cfg();
    if (!gm || !cfg) return;
    auto& sk = gm->data.skillData;
    // Level and count rise together: a slot going from level 0 to 1 makes NextEntry return entry 1
    // from then on, while the higher skillUnlock moves CheckNewSkill to the next slot.
    if (slot < static_cast<int>(sk.currentLv.size())) sk.currentLv[slot] += 1;
    sk.skillUnlock += 1;
    if (slot < static_cast<int>(skillUI.size()) && slot < static_cast<int>(cfg->skillConfig.size()))
        if (SkillUI* button = skillUI[slot].Get()) {
            button->LoadUIUnlockSkill(cfg->skillConfig[slot]);
            button->GetPlayer();
        }
    // Tested after the increase, so the second unlock leads straight into the auto-skill step,
    // which stops time again.
    if (sk.skillUnlock == 2) ShowAutoSkillTut();
}

void PlayScreen::ShowUnlockPet() {
    auto* cfg = Cfg();
    UnlockCard* card = CardOf(unlockPet);
    if (!card) return;
    SetActive(winText, false);
    SetActive(unlockPet, true);
    // An empty pet list does not stop the sequence: the card plays without an icon and name, and
    // RevealPet still follows.
    const bool known = cfg && !cfg->petConfig.empty();
    const std::string icon = known ? cfg->petConfig[0].icon : std::string();
    const std::string name = known ? cfg->petConfig[0].petName : std::string();
    engine::Ref<PlayScreen> self(this);
    card->Play(icon, name, kPetCardGrow, kPetCardReveal, [self] {
        if (auto* p = self.Get()) p->RevealPet();
    });
}

// Starts two timers side by side: one removes the card and grants pet 0, the other asks for the
// interstitial. The grant does not depend on the ad.
void PlayScreen::RevealPet() {
    engine::Ref<PlayScreen> self(this);
    engine::Tween::DelayedCall(*this, kPetCardHold, [self] {
        auto* p = self.Get();
        if (!p) return;
        if (UnlockCard* c = CardOf(p->unlockPet)) c->Restore();
        SetActive(p->unlockPet, false);
        GrantFirstPet();
    }).SetUnscaled();
    engine::Tween::DelayedCall(*this, kPetCardAd, [self] {
        auto* ads = AdManager::Instance();
        bool shown = ads && ads->ShowInterstitialAd(AdPlacement::completedWave, true, {}, [self] {
            if (auto* p = self.Get()) p->ShowBackToHomeTut();
        });
        // The go-home tutorial is led to either way: it is handed over as the callback when an ad
        // was shown, and called directly when none was.
        if (!shown)
            if (auto* p = self.Get()) p->ShowBackToHomeTut();
    }).SetUnscaled();
}

void PlayScreen::GrantFirstPet() {
    if (auto* gm = GameManager::Existing()) PetUnlock::GrantPet(*gm, 0);
}

}  // namespace game
