#include "game/core/ui/GUIManager.h"

#include <algorithm>

#include "engine/ui/Slider.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/ui/GameHelper.h"
#include "game/core/ui/TutorialPanel.h"
#include "game/core/ui/UILoading.h"
#include "game/core/ui/UIPanel.h"
#include "game/core/utils/Utils.h"

namespace game {
namespace {
std::vector<UIPanel*> Live(const std::vector<engine::Ref<UIPanel>>& list) {
    std::vector<UIPanel*> out;
    for (auto& r : list)
        if (UIPanel* p = r.Get()) out.push_back(p);
    return out;
}

void Remove(std::vector<engine::Ref<UIPanel>>& list, const UIPanel* panel) {
    std::erase_if(list, [&](const engine::Ref<UIPanel>& r) { return !r.Alive() || r.Get() == panel; });
}
}  // namespace

void GUIManager::Awake() {
    Singleton<GUIManager>::Awake();
    // The layers hold the editor's placeholders; the run starts with them empty.
    ClearGui();
}

const std::vector<engine::Template>& GUIManager::PanelTemplates() const {
    // The configuration's panel list, once it carries one, replaces this.
    return _panelTemplates;
}

void GUIManager::Init() {
    ReloadCamera();
    if (EventGlobalManager* evm = EventGlobalManager::Instance()) {
        evm->OnStartLoadScene.Add(this, &GUIManager::StartLoading);
        evm->OnFinishLoadScene.Add(this, &GUIManager::FinishLoading);
        evm->OnFinishLoadScene.Add(this, &GUIManager::ReloadCamera);
    }
}

const engine::Template* GUIManager::GetTemplate(UiPanelType id) const {
    const std::string name = ToString(id);
    const auto& list = PanelTemplates();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

engine::Canvas* GUIManager::GetRootByType(PanelType kind) const {
    switch (kind) {
        case PanelType::Screen:
            return layerScreen.Get();
        case PanelType::Popup:
            return layerPopup.Get();
        case PanelType::Notification:
            return layerNotify.Get();
        case PanelType::Loading:
            return layerLoading.Get();
        default:
            return nullptr;
    }
}

UIPanel* GUIManager::BuiltPanel(UiPanelType id) {
    auto cached = _initiedPanels.find(id);
    UIPanel* panel = cached != _initiedPanels.end() ? cached->second.Get() : nullptr;
    if (panel && !panel->GetGameObject().IsDestroyRequested()) return panel;
    // Built inactive: it wakes when it is first shown, not while it is made.
    const engine::Template* tmpl = GetTemplate(id);
    engine::Canvas* layer = GetRootByType(GameHelper::GetPanelType(id));
    if (!tmpl || !layer) {
        GetEngine().GetLog().Error("No panel can be shown for " + ToString(id) +
                                   (tmpl ? ": its name selects no layer" : ": there is no template for it"));
        return nullptr;
    }
    engine::GameObject* go = GetEngine().InstantiateInactive(*tmpl, &layer->GetGameObject());
    panel = go->GetComponent<UIPanel>();
    if (!panel || panel->GetId() != id) {
        GetEngine().GetLog().Error("The template " + tmpl->name + " does not build a panel of that type");
        GetEngine().Destroy(go);
        return nullptr;
    }
    _initiedPanels[id] = engine::Ref<UIPanel>(panel);
    return panel;
}

void GUIManager::Prebuild(UiPanelType id) {
    // One that cannot be built says so when it is shown, not here.
    if (GetTemplate(id) && GetRootByType(GameHelper::GetPanelType(id))) BuiltPanel(id);
}

UIPanel* GUIManager::NewPanel(UiPanelType id) {
    UIPanel* panel = BuiltPanel(id);
    if (!panel) return nullptr;
    const PanelType kind = GameHelper::GetPanelType(id);
    switch (kind) {
        case PanelType::Notification:
            if (!Showing(_showingNotifications, panel)) _showingNotifications.emplace_back(panel);
            break;
        case PanelType::Popup:
            Remove(_showingPopups, panel);
            _showingPopups.emplace_back(panel);
            break;
        case PanelType::Screen:
        case PanelType::Loading: {
            UIPanel* top = GetCurrentScreen();
            if (top && top->GetId() != id && top->GetGameObject().ActiveSelf()) top->Close();
            // Pushed, or moved to the top with the others kept in their order.
            Remove(_screenStack, panel);
            _screenStack.emplace_back(panel);
            break;
        }
        case PanelType::None:
            break;
    }
    panel->GetTransform().SetAsLastSibling();
    panel->GetGameObject().SetActive(true);
    return panel;
}

bool GUIManager::Showing(const std::vector<engine::Ref<UIPanel>>& list, const UIPanel* panel) const {
    return std::any_of(list.begin(), list.end(),
                       [&](const engine::Ref<UIPanel>& r) { return r.Get() == panel; });
}

void GUIManager::Dismiss(UIPanel* panel) {
    if (!panel) return;
    Remove(_showingPopups, panel);
    Remove(_showingNotifications, panel);
    std::erase_if(_screenStack, [](const engine::Ref<UIPanel>& r) { return !r.Alive(); });
    if (!_screenStack.empty() && _screenStack.back().Get() == panel) _screenStack.pop_back();
}

void GUIManager::CheckPopupQueue() {
    std::erase_if(_showingPopups, [](const engine::Ref<UIPanel>& r) { return !r.Alive(); });
    if (!_showingPopups.empty() || _queuePopup.empty()) return;
    auto action = std::move(_queuePopup.front());
    _queuePopup.pop_front();
    if (action) action();
}

void GUIManager::AddPopupQueue(std::function<void()> action) {
    _queuePopup.push_back(std::move(action));
    CheckPopupQueue();
}

void GUIManager::CloseAllPopup() {
    for (UIPanel* p : Live(_showingPopups)) p->Close();
}

UIPanel* GUIManager::GetTopPopup() const {
    for (auto it = _showingPopups.rbegin(); it != _showingPopups.rend(); ++it)
        if (UIPanel* p = it->Get()) return p;
    return nullptr;
}

void GUIManager::DismissTopPopup() {
    if (UIPanel* top = GetTopPopup()) {
        engine::Ref<UIPanel> keep(top);
        top->Close();
        Dismiss(keep.Get());
    }
}

UIPanel* GUIManager::GetPanel(UiPanelType id) const {
    auto it = _initiedPanels.find(id);
    return it == _initiedPanels.end() ? nullptr : it->second.Get();
}

void GUIManager::DismissPanelById(UiPanelType id) {
    if (UIPanel* p = GetPanel(id)) {
        engine::Ref<UIPanel> keep(p);
        p->Close();
        Dismiss(keep.Get());
    }
}

UIPanel* GUIManager::GetCurrentScreen() const {
    for (auto it = _screenStack.rbegin(); it != _screenStack.rend(); ++it)
        if (UIPanel* p = it->Get()) return p;
    return nullptr;
}

void GUIManager::GoBackLastScreen() {
    std::erase_if(_screenStack, [](const engine::Ref<UIPanel>& r) { return !r.Alive(); });
    if (!_screenStack.empty()) {
        UIPanel* top = _screenStack.back().Get();
        _screenStack.pop_back();
        top->Close();
    }
    UIPanel* next = GetCurrentScreen();
    UiPanelType id =
        (!next || next->GetId() == UiPanelType::MainScreen) ? UiPanelType::MainScreen : next->GetId();
    if (UIPanel* p = NewPanel(id)) p->OnAppear();
}

void GUIManager::StartLoading() {
    // A tutorial points at this scene's controls; the next scene shows its own when it wants one.
    HideTutorial();
    if (UILoading* l = loadingUi.Get()) {
        if (engine::Canvas* c = l->root.Get()) c->GetGameObject().SetActive(true);
        if (engine::Slider* bar = l->progressBar.Get()) bar->SetValue(0);
    }
}

void GUIManager::FinishLoading() {
    if (UILoading* l = loadingUi.Get())
        if (engine::Canvas* c = l->root.Get()) c->GetGameObject().SetActive(false);
}

void GUIManager::ReloadCamera() {
    if (!mainCamera) mainCamera = engine::Ref<engine::Camera>(engine::Camera::Main(GetEngine()));
    if (engine::Canvas* c = root.Get()) c->worldCamera = mainCamera;
}

void GUIManager::ActivateTutorial() {
    if (TutorialPanel* t = tutorialPanel.Get()) t->GetGameObject().SetActive(true);
}

void GUIManager::CreateHole(const glm::vec3& position, const glm::vec3& handTutRotation) {
    if (GameManager* gm = GameManager::Instance()) gm->playerCanMove = false;
    ActivateTutorial();
    if (TutorialPanel* t = tutorialPanel.Get()) t->CreateHole(position, handTutRotation);
}

void GUIManager::CreateHole(const glm::vec3& position) {
    ActivateTutorial();
    if (TutorialPanel* t = tutorialPanel.Get()) t->CreateHole(position);
}

void GUIManager::CreateHole(const glm::vec3& holePosition, float holeScale) {
    ActivateTutorial();
    if (TutorialPanel* t = tutorialPanel.Get()) t->CreateHole(holePosition, holeScale);
}

void GUIManager::CreateHole(const glm::vec3& holePosition, const glm::vec3& holePosition2, int holeScale,
                            int holeScale2) {
    ActivateTutorial();
    if (TutorialPanel* t = tutorialPanel.Get())
        t->CreateHole(holePosition, holePosition2, holeScale, holeScale2);
}

void GUIManager::HideTutorial() {
    if (GameManager* gm = GameManager::Instance()) gm->playerCanMove = true;
    if (TutorialPanel* t = tutorialPanel.Get())
        if (t->GetGameObject().ActiveSelf()) t->GetGameObject().SetActive(false);
}

void GUIManager::ClearGui() {
    for (auto& [id, ref] : _initiedPanels)
        if (UIPanel* p = ref.Get()) p->Hide();
    for (engine::Canvas* layer : {layerScreen.Get(), layerPopup.Get(), layerNotify.Get()}) {
        if (!layer) continue;
        auto children = layer->GetTransform().GetChildren();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (engine::GameObject* go = it->Get()) GetEngine().Destroy(go);
    }
}

void GUIManager::ShowGui() {
    for (engine::Canvas* c : {layerPopup.Get(), layerScreen.Get()})
        if (c) c->SetEnabled(true);
}

void GUIManager::HideGui() {
    for (engine::Canvas* c : {layerPopup.Get(), layerScreen.Get()})
        if (c) c->SetEnabled(false);
}

engine::Routine GUIManager::TextAnim(engine::Ref<engine::Label> label, int64_t oldValue, int64_t newValue) {
    int64_t diff = newValue - oldValue;
    for (int i = 1; i < kAnimSteps; ++i) {
        if (engine::Label* l = label.Get()) l->text = Utils::ToFormatString(oldValue + diff * i / kAnimSteps);
        co_await engine::WaitForNextFrame{};
    }
    if (engine::Label* l = label.Get()) l->text = Utils::ToFormatString(newValue);
}

engine::Routine GUIManager::ProgressAnim(engine::Ref<engine::Image> image, float oldValue, float newValue) {
    for (int i = 1; i < kAnimSteps; ++i) {
        float t = static_cast<float>(i) / kAnimSteps;
        if (engine::Image* img = image.Get()) img->SetFillAmount(oldValue + (newValue - oldValue) * t);
        co_await engine::WaitForNextFrame{};
    }
    if (engine::Image* img = image.Get()) img->SetFillAmount(newValue);
}

std::vector<UIPanel*> GUIManager::ShowingPopups() const {
    return Live(_showingPopups);
}
std::vector<UIPanel*> GUIManager::ScreenStack() const {
    return Live(_screenStack);
}
std::vector<UIPanel*> GUIManager::ShowingNotifications() const {
    return Live(_showingNotifications);
}

std::vector<UIPanel*> GUIManager::ShownPanels() const {
    std::vector<UIPanel*> out;
    auto addTopFirst = [&](const std::vector<engine::Ref<UIPanel>>& list) {
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            if (UIPanel* p = it->Get(); p && p->GetGameObject().ActiveInHierarchy() &&
                                        std::find(out.begin(), out.end(), p) == out.end())
                out.push_back(p);
    };
    addTopFirst(_showingNotifications);
    addTopFirst(_showingPopups);
    addTopFirst(_screenStack);
    return out;
}

bool GUIManager::IsShown(UiPanelType id) const {
    UIPanel* p = GetPanel(id);
    return p && p->GetGameObject().ActiveInHierarchy();
}

}  // namespace game
