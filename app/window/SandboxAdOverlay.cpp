#include "app/window/SandboxAdOverlay.h"

#include <algorithm>

#include "app/window/Painter2D.h"
#include "sdk/mediation/MediationSandbox.h"

namespace app {
namespace {
bool Inside(const Rect& r, glm::vec2 p) {
    return p.x >= r.x && p.y >= r.y && p.x <= r.x + r.width && p.y <= r.y + r.height;
}
}  // namespace

Rect SandboxAdOverlay::CloseButton(int width, int height) {
    float side = std::max(48.0f, static_cast<float>(width) * 0.12f);
    return Rect{static_cast<float>(width) - side - 16, static_cast<float>(height) - side - 16, side, side};
}

Rect SandboxAdOverlay::Banner(int width, int height) {
    float h = std::max(40.0f, static_cast<float>(height) * 0.06f);
    return Rect{0, 0, static_cast<float>(width), h};
}

void SandboxAdOverlay::Draw(engine::Engine& engine, Painter2D& painter, int width, int height) {
    _width = width;
    _height = height;
    auto* ads = engine.FindSystem<sdk::MediationSandbox>();
    if (!ads) return;
    if (ads->IsBannerShown() && !ads->IsShowingFullscreen()) {
        Rect strip = Banner(width, height);
        painter.FillRect(strip, {0.15f, 0.15f, 0.15f, 1});
        TextStyle style;
        style.pixelSize = strip.height * 0.45f;
        style.horizontal = TextAlign::Centre;
        painter.Text("test banner", strip, style);
    }
    if (!ads->IsShowingFullscreen()) return;
    Rect all{0, 0, static_cast<float>(width), static_cast<float>(height)};
    painter.FillRect(all, ads->IsShowingRewarded() ? glm::vec4(0.10f, 0.25f, 0.45f, 1)
                                                   : glm::vec4(0.30f, 0.12f, 0.35f, 1));
    TextStyle title;
    title.pixelSize = static_cast<float>(width) * 0.09f;
    title.horizontal = TextAlign::Centre;
    painter.Text(ads->IsShowingRewarded() ? "test ad (rewarded)" : "test ad", all, title);
    Rect close = CloseButton(width, height);
    painter.FillRect(close, {0.9f, 0.9f, 0.9f, 1});
    TextStyle x;
    x.pixelSize = close.height * 0.6f;
    x.color = {0.1f, 0.1f, 0.1f, 1};
    x.horizontal = TextAlign::Centre;
    painter.Text("X", close, x);
}

bool SandboxAdOverlay::WantsPointer(engine::Engine& engine, glm::vec2 /*position*/) {
    // A full-screen ad takes every press, as it would on the phone.
    auto* ads = engine.FindSystem<sdk::MediationSandbox>();
    return ads && ads->IsShowingFullscreen();
}

void SandboxAdOverlay::OnPointer(engine::Engine& engine, const engine::PointerEvent& event) {
    auto* ads = engine.FindSystem<sdk::MediationSandbox>();
    if (!ads || !ads->IsShowingFullscreen()) return;
    Rect close = CloseButton(_width, _height);
    // A press and release both on the close button closes the ad.
    if (event.type == engine::PointerEventType::Down) _pressedClose = Inside(close, event.position);
    if (event.type == engine::PointerEventType::Up) {
        if (_pressedClose && Inside(close, event.position)) ads->CloseFullscreen();
        _pressedClose = false;
    }
}

}  // namespace app
