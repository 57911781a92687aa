/*
 * Runs the duel's screen around FightManager, which owns the fighters. Init starts the countdown,
 * whose end sets canFight; from then on a tap attacks and charges the power bar, while Update
 * drains the bar and turns its fill into mulDmg. Health events redraw both sides through
 * UpdateHealth, and the finish event hides the tap area and closes the screen shortly after.
 * FightManager may be absent, so each use checks it.
 */
#include "game/modes/duel/ScreenFightTouramentMain.h"

#include <cstdio>
#include <cstdlib>

#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/audio/AudioAssistant.h"
#include "game/core/config/ConfigManager.h"
#include "game/core/ui/Context.h"
#include "game/modes/duel/DuelRules.h"
#include "game/modes/duel/DuelUi.h"
#include "game/modes/duel/FightManager.h"
#include "game/modes/duel/NPCFight.h"
#include "game/modes/duel/PlayerFight.h"

namespace game {

namespace {
// The bounds are checked before the cast to size_t, where -1 would turn into a huge index; a miss
// gives an empty string.
template <class T>
std::string At(const std::vector<T>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return {};
    return list[static_cast<size_t>(index)];
}
// The default text form of a double: shortest round-trip digits, no grouping, no suffix.
std::string Plain(double v) {
    char buf[32];
    // 0.1 reads back equal at 15 digits and stops there; 0.1 + 0.2 fails at 15 and 16 and needs
    // 17, which is enough for any finite double.
    for (int digits = 15; digits <= 17; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, v);
        if (std::strtod(buf, nullptr) == v) break;
    }
    return buf;
}
}  // namespace

void ScreenFightTouramentMain::Init() {
    if (auto* audio = AudioAssistant::Instance()) audio->Pause();
    DuelUi::SetShown(battleText, false);
    if (auto* s = playerHealthSlider.Get()) s->SetValueWithoutNotify(1);
    if (auto* s = enemyHealthSlider.Get()) s->SetValueWithoutNotify(1);
    DuelUi::SetShown(tap, true);
    auto* gm = Gm();
    if (gm) {
        if (auto* l = playerName.Get()) l->SetText(gm->data.user.name);
        if (auto* i = playerAvatar.Get()) i->sprite = At(playerSprite, gm->data.armor.currentSelectedIndex);
        if (auto* i = enemyAvatar.Get()) i->sprite = EnemySprite();
        if (auto* l = enemyName.Get()) l->SetText(gm->pvpCurrentName);
    }
    UpdateHealth();
    StartCoroutine(CountDown());
}

std::string ScreenFightTouramentMain::EnemySprite() {
    auto* gm = Gm();
    auto* cfg = Cfg();
    if (!gm) return {};
    // pvpCurrentArmorLv counts from 1, so level 1 takes sprite 0, and level 0 falls out of range
    // to an empty string.
    if (!gm->tourament) return At(playerSprite, gm->pvpCurrentArmorLv - 1);
    if (!cfg) return {};
    const int i =
        DuelRules::OpponentIndex(gm->data.user.currentFight, static_cast<int>(cfg->fightNPCConfig.size()));
    return i < 0 ? std::string() : cfg->fightNPCConfig[static_cast<size_t>(i)].avatar;
}

// Releases the fight after 4.1 s: 1.1 s of battle text, then three counts of one second. The
// "FIGHT" text goes 0.25 s later, when taps already work.
engine::Routine ScreenFightTouramentMain::CountDown() {
    DuelUi::SetShown(battleText, true);
    DuelUi::SetShown(countDownFight, false);
    co_await engine::WaitForSeconds{kBattleSeconds};
    DuelUi::SetShown(countDownFight, true);
    for (const char* n : {"3", "2", "1"}) {
        if (auto* l = countDownFight.Get()) l->SetText(n);
        AudioAssistant::Shot(TypeSound::CooldownFight);
        co_await engine::WaitForSeconds{kCountSeconds};
    }
    DuelUi::SetShown(battleText, false);
    AudioAssistant::Shot(TypeSound::Whistle);
    if (auto* l = countDownFight.Get()) l->SetText("FIGHT");
    if (auto* fm = FightManager::Existing()) fm->canFight = true;
    co_await engine::WaitForSeconds{kFightTextSeconds};
    DuelUi::SetShown(countDownFight, false);
}

void ScreenFightTouramentMain::Tap() {
    auto* fm = FightManager::Existing();
    // Stands ahead of the fill too, so taps during the countdown can't charge the bar.
    if (!fm || !fm->canFight) return;
    fm->PlayerAttack();
    if (auto* bar = powerBar.Get()) bar->SetFillAmount(bar->GetFillAmount() + kTapFill);
}

float ScreenFightTouramentMain::UpdateDmgMul(float fill) {
    return DuelRules::DamageMultiplier(fill);
}

// Drains first and derives the multiplier afterwards, so mulDmg reflects the fill left after this
// frame. The fill is a fraction but the multiplier takes a percentage: 0.51 drains to 0.50 and is
// passed on as 50.
void ScreenFightTouramentMain::Update() {
    auto* bar = powerBar.Get();
    if (!bar) return;
    const float fill = bar->GetFillAmount();
    bar->SetFillAmount(fill > 0 ? fill - kDrainPerFrame : 0);
    if (auto* fm = FightManager::Existing()) fm->mulDmg = UpdateDmgMul(bar->GetFillAmount() * 100.0f);
}

// Runs on the health event and once from Init. A missing fighter leaves its side as drawn, and a
// maxHealth of 0 gives an empty bar instead of a division by zero.
void ScreenFightTouramentMain::UpdateHealth() {
    auto* fm = FightManager::Existing();
    HumanFight* player = fm ? fm->playerFight.Get() : nullptr;
    HumanFight* enemy = fm ? fm->npcFight.Get() : nullptr;
    auto show = [](HumanFight* f, engine::Ref<engine::Label>& hp, engine::Ref<engine::Slider>& bar,
                   engine::Ref<engine::Label>& taken) {
        if (!f) return;
        if (auto* l = hp.Get()) l->SetText(Context::CompactString(f->health));
        if (auto* s = bar.Get())
            s->SetValueWithoutNotify(f->maxHealth > 0 ? static_cast<float>(f->health / f->maxHealth) : 0);
        if (auto* l = taken.Get()) {
            l->SetText(Plain(f->damageDecrease));
            // A label shows again for a second after each hit it reports.
            if (f->damageDecrease != 0) l->GetGameObject().SetActive(true);
        }
    };
    show(enemy, enemyHealth, enemyHealthSlider, enemyTakeDmg);
    show(player, playerHealth, playerHealthSlider, playerTakeDmg);
    // Both labels share one deadline, which every update moves. With updates at 10.0 s and 10.4 s
    // it stands at 11.4 s: the routine waking at 11.0 s finds it is early and leaves, and the
    // second one hides the labels.
    _hideDamageAt = GetEngine().GetTime().time + kDamageLabelSeconds;
    StartCoroutine(HideDamageLabels());
}

engine::Routine ScreenFightTouramentMain::HideDamageLabels() {
    co_await engine::WaitForSeconds{kDamageLabelSeconds};
    // The small tolerance keeps rounding in the time sum from making the last routine look early,
    // which would leave the labels on screen.
    if (GetEngine().GetTime().time + 1e-4 < _hideDamageAt) co_return;
    DuelUi::SetShown(playerTakeDmg, false);
    DuelUi::SetShown(enemyTakeDmg, false);
}

// Hiding the tap area stops further attacks from this screen. The result isn't used; the parameter
// is there to match OnFightFinish.
void ScreenFightTouramentMain::EndFight(bool) {
    DuelUi::SetShown(tap, false);
    StartCoroutine(CloseSoon());
}

engine::Routine ScreenFightTouramentMain::CloseSoon() {
    // Counts real time, so a slowed or stopped time scale can't hold the screen open.
    co_await engine::WaitForSecondsRealtime{kCloseSeconds};
    Close();
}

void ScreenFightTouramentMain::RegisterEvent() {
    if (auto* b = tap.Get())
        b->onClick.AddListener<ScreenFightTouramentMain>(this, &ScreenFightTouramentMain::Tap);
    if (auto* evm = Evm()) {
        evm->OnUpdateHealthInTourament.Add(this, &ScreenFightTouramentMain::UpdateHealth);
        evm->OnFightFinish.Add(this, &ScreenFightTouramentMain::EndFight);
    }
}

void ScreenFightTouramentMain::UnregisterEvent() {
    if (auto* b = tap.Get())
        b->onClick.RemoveListener<ScreenFightTouramentMain>(this, &ScreenFightTouramentMain::Tap);
    if (auto* evm = Evm()) {
        evm->OnUpdateHealthInTourament.Remove(this, &ScreenFightTouramentMain::UpdateHealth);
        evm->OnFightFinish.Remove(this, &ScreenFightTouramentMain::EndFight);
    }
}

}  // namespace game
