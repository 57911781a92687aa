/*
 * Builds a grid with one cell per skill level and shows the details of whichever cell is chosen.
 * Init creates the cells through LoadSkill and then opens on the newest unlocked one. Each cell is
 * given its flat index and this popup, so a click on it comes back to LoadSkillChoose, which looks
 * the level up with SkillAt. Locks here and in the cells follow from the saved skillUnlock count.
 * OnDisappear destroys the listed cells.
 */
#include "game/hub/PopupSkillSort.h"

#include <charconv>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/config/ConfigManager.h"
#include "game/hub/SkillPreview.h"

namespace game {

namespace {

// A negative precision picks the to_chars overload without one, which writes the shortest digits
// that read back as the same double. If the text does not fit the buffer, the result is "?".
std::string Chars(double value, std::chars_format format, int precision) {
    char digits[48];
    auto [end, ec] = precision < 0 ? std::to_chars(digits, digits + sizeof digits, value, format)
                                   : std::to_chars(digits, digits + sizeof digits, value, format, precision);
    return ec == std::errc() ? std::string(digits, end) : std::string("?");
}

// Rows of five from the top left of the grid, the cell's own size apart plus a gap.
void PlaceInGrid(engine::GameObject& cell, int index) {
    constexpr float kGap = 14;
    auto& rect = engine::RectTransform::Of(cell);
    glm::vec2 step = rect.sizeDelta + glm::vec2(kGap);
    int column = index % PopupSkillSort::kColumns;
    int row = index / PopupSkillSort::kColumns;
    // Centres the five columns on x = 0. With a cell 100 wide the step is 114 and left is -228, so
    // the columns sit at -228, -114, 0, 114 and 228. Index 7 is column 2 of row 1: x = 0, one step
    // down.
    float left = -step.x * (PopupSkillSort::kColumns - 1) / 2;
    rect.SetAnchoredPosition({left + step.x * column, -step.y * row});
}

}  // namespace

std::string PopupSkillSort::DamageText(float dmg) {
    return Chars(static_cast<double>(dmg) * 100, std::chars_format::fixed, 0) + "%";
}

std::string PopupSkillSort::CooldownText(float seconds) {
    return Chars(seconds, std::chars_format::general, -1) + "S";
}

const Skill* PopupSkillSort::SkillAt(int index) const {
    auto* cfg = ConfigManager::Existing();
    // A negative index must be turned away here, because the arithmetic below is unsigned, and an
    // empty list would make it divide by zero.
    if (!cfg || index < 0 || cfg->skillConfig.empty()) return nullptr;
    const auto& skills = cfg->skillConfig;
    // The remainder picks the skill and the quotient its level. With five skills, index 7 is level
    // 1 of skill 2, both counted from 0.
    const auto& levels = skills[index % skills.size()].skill;
    size_t level = index / skills.size();
    return level < levels.size() ? &levels[level] : nullptr;
}

int PopupSkillSort::GetTotalSkill() const {
    auto* cfg = ConfigManager::Existing();
    if (!cfg) return 0;
    int total = 0;
    for (const auto& s : cfg->skillConfig) total += static_cast<int>(s.skill.size());
    return total;
}

void PopupSkillSort::Init() {
    LoadSkill();
    auto* gm = Gm();
    int unlocked = gm ? gm->data.skillData.skillUnlock : 0;
    // skillUnlock is a count and cells are counted from 0, so a count of 3 opens on cell 2. With
    // nothing unlocked no cell is chosen.
    if (unlocked >= 1) LoadSkillChoose(unlocked - 1);
}

void PopupSkillSort::LoadSkill() {
    int total = GetTotalSkill();
    for (int i = 0; i < total; ++i) {
        engine::GameObject* go = GetEngine().Instantiate(skillIconTemplate, content.Get());
        go->SetName("Skill" + std::to_string(i));
        PlaceInGrid(*go, i);
        auto* cell = go->GetComponent<SkillPreview>();
        if (!cell) continue;
        cell->LoadInfor(i, this);
        skillPreviews.emplace_back(cell);
    }
}

void PopupSkillSort::LoadSkillChoose(int index) {
    const Skill* s = SkillAt(index);
    auto* gm = Gm();
    if (!s || !gm) return;
    if (auto* l = currentSkillInfor.Get()) l->SetText(s->description);
    if (auto* l = currentSkillCooldown.Get()) l->SetText(CooldownText(s->countdownTime));
    if (auto* l = currentSkilllDamage.Get()) l->SetText(DamageText(s->dmg));
    // The same rule as the cell's own lock icon: a count of 3 unlocks cells 0 to 2.
    bool unlocked = gm->data.skillData.skillUnlock - 1 >= index;
    if (auto* u = unlockBg.Get()) u->SetActive(unlocked);
    if (auto* k = lockBg.Get()) k->SetActive(!unlocked);
    if (auto* l = lvUnlock.Get()) l->SetText(std::to_string(s->levelUnlock) + " LEVEL POWER");
    // Visits every listed cell, so the border of the previous choice is cleared in the same pass
    // that sets the new one.
    for (auto& ref : skillPreviews)
        if (SkillPreview* cell = ref.Get()) cell->SetSelectBorder(cell->Index() == index);
}

// The flag is ignored: an OnShowPopup of either value closes this panel.
void PopupSkillSort::ShowSkillSort(bool /*show*/) {
    Close();
}

void PopupSkillSort::Close() {
    TypedPanel::Close();
    if (auto* evm = EventGlobalManager::Existing()) evm->OnShowPopup.Dispatch(true);
    GetEngine().SetTimeScale(1);
}

void PopupSkillSort::OnDisappear() {
    TypedPanel::OnDisappear();
    // The list holds the references needed to find the cells, so it is cleared only after their
    // objects are destroyed.
    for (auto& ref : skillPreviews)
        if (SkillPreview* cell = ref.Get()) GetEngine().Destroy(&cell->GetGameObject());
    skillPreviews.clear();
}

void PopupSkillSort::RegisterEvent() {
    if (auto* evm = Evm()) evm->OnShowPopup.Add(this, &PopupSkillSort::ShowSkillSort);
    if (auto* b = btnClose.Get()) b->onClick.AddListener(this, &PopupSkillSort::Close);
}

void PopupSkillSort::UnregisterEvent() {
    if (auto* evm = EventGlobalManager::Existing())
        evm->OnShowPopup.Remove(this, &PopupSkillSort::ShowSkillSort);
    if (auto* b = btnClose.Get()) b->onClick.RemoveListener(this, &PopupSkillSort::Close);
}

}  // namespace game
