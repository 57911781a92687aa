#include "app/window/NoticeOverlay.h"

#include <algorithm>

namespace app {

void NoticeOverlay::Add(const std::string& text) {
    _notices.push_back({text});
}

void NoticeOverlay::Draw(engine::Engine& engine, Painter2D& painter, int width, int height) {
    const double now = engine.GetTime().unscaledTime;
    for (Notice& n : _notices)
        if (n.shownUntil < 0) n.shownUntil = now + ShownSeconds;
    std::erase_if(_notices, [&](const Notice& n) { return n.shownUntil < now; });
    if (_notices.empty()) return;
    TextStyle style;
    style.pixelSize = std::max(14.0f, static_cast<float>(width) * 0.032f);
    style.vertical = TextAlign::Start;
    const float margin = style.pixelSize * 0.6f;
    const float textWidth = static_cast<float>(width) - 2 * margin;
    float top = static_cast<float>(height);  // the origin is bottom-left
    for (const Notice& n : _notices) {
        glm::vec2 size = painter.MeasureText(n.text, style.pixelSize, textWidth);
        Rect box{0, top - size.y - 2 * margin, static_cast<float>(width), size.y + 2 * margin};
        // White on near-black keeps the text readable over any scene.
        painter.FillRect(box, {0.08f, 0.08f, 0.10f, 0.92f});
        painter.Text(n.text, Rect{margin, box.y + margin, textWidth, size.y}, style);
        top = box.y;
    }
}

}  // namespace app
