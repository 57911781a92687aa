#include "game/core/ui/GameHelper.h"

namespace game {

PanelType GameHelper::GetPanelType(const std::string& key) {
    if (key.find("Screen") != std::string::npos) return PanelType::Screen;
    if (key.find("Popup") != std::string::npos) return PanelType::Popup;
    if (key.find("Noti") != std::string::npos) return PanelType::Notification;
    return PanelType::None;
}

void GameHelper::SetActive(const std::vector<engine::GameObject*>* list, bool on) {
    if (!list) return;
    for (engine::GameObject* go : *list)
        if (go) go->SetActive(on);
}

void GameHelper::SetActive(const std::vector<engine::Ref<engine::GameObject>>* list, bool on) {
    if (!list) return;
    for (auto& r : *list)
        if (engine::GameObject* go = r.Get()) go->SetActive(on);
}

void GameHelper::SetChildActive(engine::Transform* parent, bool on, int exception) {
    if (!parent) return;
    std::vector<engine::Ref<engine::GameObject>> children = parent->GetChildren();
    for (size_t i = 0; i < children.size(); ++i)
        if (engine::GameObject* go = children[i].Get())
            go->SetActive(static_cast<int>(i) == exception ? !on : on);
}

}  // namespace game
