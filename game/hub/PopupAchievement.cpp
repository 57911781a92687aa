/*
 * Builds the achievement rows from the config when none exist yet and refreshes their progress at
 * every opening, with game time stopped until Close. The rows are kept in listAchievment, where a
 * row's position is also its index in the config list.
 */
#include "game/hub/PopupAchievement.h"

#include "engine/ui/RectTransform.h"
#include "game/core/config/ConfigManager.h"

namespace game {

void PopupAchievement::Init() {
    GetEngine().SetTimeScale(0);
    auto* cfg = ConfigManager::Instance();
    auto* parent = content.Get();
    if (!cfg || !parent || !achievmentTemplate.build) return;
    const auto& list = cfg->gameCfg.extraFeatureConfig.achievmentConfig;
    if (listAchievment.empty())
        for (std::size_t i = 0; i < list.size(); ++i) {
            engine::GameObject* row = GetEngine().Instantiate(achievmentTemplate, parent);
            row->SetName("Achievement" + std::to_string(i));
            // Row 0 sits at y 300, row 1 at 50 and row 2 at -200.
            engine::RectTransform::Of(*row).SetAnchoredPosition(
                {0, RowTop - RowStep * static_cast<float>(i)});
            auto* element = row->GetComponent<AchievementElement>();
            if (element) element->BindButtons();
            // Stored even when the component is missing, so later rows keep the index that
            // SetProcess receives below.
            listAchievment.emplace_back(element);
        }
    for (std::size_t i = 0; i < listAchievment.size(); ++i)
        if (auto* row = listAchievment[i].Get()) row->SetProcess(static_cast<int>(i));
}

void PopupAchievement::Close() {
    TypedPanel::Close();
    // Undoes the zero set at the top of Init, which applies even when Init returns early for want
    // of config or content.
    GetEngine().SetTimeScale(1);
}

void PopupAchievement::RegisterEvent() {
    if (auto* b = closeButton.Get()) b->onClick.AddListener<PopupAchievement>(this, &PopupAchievement::Close);
}

void PopupAchievement::UnregisterEvent() {
    if (auto* b = closeButton.Get())
        b->onClick.RemoveListener<PopupAchievement>(this, &PopupAchievement::Close);
}

}  // namespace game
