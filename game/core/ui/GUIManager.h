// The panel manager: builds each panel from its template on first use, keeps it for the run, and
// tracks the screen stack, the shown popups and notifications, and popups waiting their turn. It
// also owns the loading overlay and the tutorial hole overlay.
//
// A template's name is the name of the panel type it builds ("PopupSetting"); the panel built
// from it must report that type from GetId.
#pragma once

#include <deque>
#include <functional>
#include <glm/vec3.hpp>
#include <map>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/core/framework/Singleton.h"
#include "game/core/ui/PanelType.h"
#include "game/core/ui/UiPanelType.h"

namespace game {

class UIPanel;
class UILoading;
class TutorialPanel;

class GUIManager : public Singleton<GUIManager> {
public:
    engine::Ref<engine::Canvas> layerLoading;
    engine::Ref<engine::Canvas> layerNotify;
    engine::Ref<engine::Canvas> layerPopup;
    engine::Ref<engine::Canvas> layerScreen;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<TutorialPanel> tutorialPanel;
    engine::Ref<engine::Canvas> root;
    engine::Ref<UILoading> loadingUi;
    engine::Ref<engine::RectTransform> rootRect;

    // The templates panels are built from; a later one of the same type wins.
    void SetPanelTemplates(std::vector<engine::Template> templates) {
        _panelTemplates = std::move(templates);
    }
    const std::vector<engine::Template>& PanelTemplates() const;

    // Once, by the game manager when it is created.
    void Init();
    // The panel of `id`, built on first use, made active, brought to the front of its layer and
    // registered as showing. Its appearance is the caller's (the panel's Show). Nothing, with an
    // error logged, for a type without a template or a layer.
    UIPanel* NewPanel(UiPanelType id);
    // Builds the panel of `id` ahead of its first show, inactive and not registered as showing.
    void Prebuild(UiPanelType id);
    const engine::Template* GetTemplate(UiPanelType id) const;
    void Dismiss(UIPanel* panel);
    void CheckPopupQueue();
    void AddPopupQueue(std::function<void()> action);
    void CloseAllPopup();
    UIPanel* GetTopPopup() const;
    void DismissTopPopup();
    UIPanel* GetPanel(UiPanelType id) const;
    void DismissPanelById(UiPanelType id);
    UIPanel* GetCurrentScreen() const;
    void GoBackLastScreen();
    engine::Canvas* GetRootByType(PanelType kind) const;

    void StartLoading();
    void FinishLoading();
    void ReloadCamera();

    // Stops the hub avatar too.
    void CreateHole(const glm::vec3& position, const glm::vec3& handTutRotation);
    void CreateHole(const glm::vec3& position);
    void CreateHole(const glm::vec3& holePosition, float holeScale);
    void CreateHole(const glm::vec3& holePosition, const glm::vec3& holePosition2, int holeScale,
                    int holeScale2);
    // Lets the hub avatar move again, and hides the overlay when it shows.
    void HideTutorial();

    void ClearGui();
    void ShowGui();
    void HideGui();

    // Step a grouped number or an image's fill from one value to another, one step a frame.
    static constexpr int kAnimSteps = 10;
    static engine::Routine TextAnim(engine::Ref<engine::Label> label, int64_t oldValue, int64_t newValue);
    static engine::Routine ProgressAnim(engine::Ref<engine::Image> image, float oldValue, float newValue);

    // For automation: the shown panels, top first (notifications, then popups, then screens).
    std::vector<UIPanel*> ShownPanels() const;
    bool IsShown(UiPanelType id) const;
    std::vector<UIPanel*> ShowingPopups() const;
    std::vector<UIPanel*> ScreenStack() const;  // bottom first
    std::vector<UIPanel*> ShowingNotifications() const;
    size_t QueuedPopupCount() const { return _queuePopup.size(); }

protected:
    void Awake() override;

private:
    // The panel of `id`, cached or built inactive; nothing, with an error logged, when it cannot be.
    UIPanel* BuiltPanel(UiPanelType id);
    bool Showing(const std::vector<engine::Ref<UIPanel>>& list, const UIPanel* panel) const;
    void ActivateTutorial();

    std::vector<engine::Template> _panelTemplates;
    std::map<UiPanelType, engine::Ref<UIPanel>> _initiedPanels;
    std::deque<std::function<void()>> _queuePopup;
    std::vector<engine::Ref<UIPanel>> _showingNotifications;
    std::vector<engine::Ref<UIPanel>> _showingPopups;
    std::vector<engine::Ref<UIPanel>> _screenStack;  // back is the top
};

}  // namespace game
