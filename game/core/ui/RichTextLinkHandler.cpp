#include "game/core/ui/RichTextLinkHandler.h"

#include <algorithm>
#include <cctype>

namespace game {

void RichTextLinkHandler::Awake() {
    _text = engine::Ref<engine::Label>(GetComponent<engine::Label>());
    engine::Canvas* canvas = GetGameObject().GetComponentInParent<engine::Canvas>();
    _canvas = engine::Ref<engine::Canvas>(canvas);
    if (canvas && canvas->EffectiveRenderMode() != engine::RenderMode::ScreenSpaceOverlay)
        _camera = engine::Ref<engine::Camera>(canvas->EventCamera());
}

std::optional<std::string> RichTextLinkHandler::WebAddressOf(const std::string& linkId) {
    if (linkId.find("www") == std::string::npos) return std::nullopt;
    std::string lower(linkId.size(), '\0');
    std::transform(linkId.begin(), linkId.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    std::string address = linkId;
    if (lower.rfind("www.", 0) == 0) address = "https://" + linkId;
    if (!engine::Platform::IsOpenableUrl(address)) return std::nullopt;
    return address;
}

void RichTextLinkHandler::OnPointerClick(engine::PointerEventData& e) {
    engine::Label* label = _text.Get();
    if (!label) return;
    engine::Camera* camera = _camera.Get();
    glm::vec2 at = camera ? e.position : e.canvasPosition;
    int link = label->FindIntersectingLink(at, camera);
    if (link < 0) return;
    if (auto address = WebAddressOf(label->LinkId(link))) GetEngine().GetPlatform().OpenURL(*address);
}

}  // namespace game
