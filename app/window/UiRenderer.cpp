#include "app/window/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/camera/Camera.h"
#include "engine/render/SpriteShape.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycast.h"

namespace app {

bool UiRenderer::ToScreen(engine::Engine& engine, engine::Canvas& root, const glm::vec3& world,
                          glm::vec2& out) const {
    const engine::Platform& p = engine.GetPlatform();
    if (root.renderMode == engine::RenderMode::ScreenSpaceOverlay) {
        out = engine::Canvas::CanvasToScreen(glm::vec2(world), p);
        return true;
    }
    engine::Camera* cam = root.EventCamera();
    if (!cam) return false;
    glm::vec3 at = world;
    if (root.faceCamera) {
        const engine::Transform& t = root.GetTransform();
        const glm::vec3 origin = t.GetPosition();
        at = origin + cam->GetTransform().GetRotation() * (glm::inverse(t.GetRotation()) * (world - origin));
    }
    glm::vec3 s =
        cam->WorldToScreenPoint(at, static_cast<float>(p.screenWidth), static_cast<float>(p.screenHeight));
    if (s.z <= 0) return false;
    out = glm::vec2(s);
    return true;
}

void UiRenderer::DrawImage(engine::Engine& engine, Painter2D& painter, engine::Canvas& root,
                           const engine::Image& image, float alpha) {
    // Shape sprites are drawn as their outline; other sprites as their tint, since the game's
    // pictures are flat colours here.
    glm::mat4 m = image.GetTransform().LocalToWorld();
    glm::vec4 c = image.color;
    c.a = alpha;
    auto draw = [&](const std::vector<glm::vec2>& local) {
        std::vector<glm::vec2> fan;
        for (const glm::vec2& p : local) {
            glm::vec2 s;
            if (!ToScreen(engine, root, glm::vec3(m * glm::vec4(p, 0, 1)), s)) return;
            fan.push_back(s);
        }
        painter.FillPolygon(fan, c);
    };
    auto shape = engine::SpriteShapes::Parse(image.sprite);
    if (shape && image.type != engine::Image::Type::Filled) {
        for (const auto& fan : engine::SpriteShapes::Fans(*shape, image.GetRectTransform().GetRect()))
            draw(fan);
        return;
    }
    draw(image.VisiblePolygon());
}

void UiRenderer::DrawLabel(engine::Engine& engine, Painter2D& painter, engine::Canvas& root,
                           const engine::Label& label, float alpha) {
    FontCache* fonts = painter.Fonts();
    if (!fonts || !fonts->IsOpen()) return;
    const engine::Label::Layout& layout = label.LayOut();
    if (layout.glyphs.empty()) return;
    glm::mat4 m = label.GetTransform().LocalToWorld();
    float ascentRatio = static_cast<float>(fonts->Ascent(100)) / static_cast<float>(fonts->LineHeight(100));
    for (const auto& pg : layout.glyphs) {
        const auto& g = pg.glyph;
        glm::vec2 top, bottom, right;
        if (!ToScreen(engine, root, glm::vec3(m * glm::vec4(pg.box.x, pg.box.y + pg.box.height, 0, 1)), top))
            continue;
        if (!ToScreen(engine, root, glm::vec3(m * glm::vec4(pg.box.x, pg.box.y, 0, 1)), bottom)) continue;
        if (!ToScreen(engine, root, glm::vec3(m * glm::vec4(pg.box.x + pg.box.width, pg.box.y, 0, 1)), right))
            continue;
        // Screen pixels per layout unit, from the line's height on screen.
        float scale = pg.box.height > 0 ? glm::distance(top, bottom) / pg.box.height : 0.0f;
        int px = static_cast<int>(std::lround(g.size * scale));
        if (px < 2) continue;
        glm::vec4 c = g.color;
        c.a *= alpha;
        // Glyphs of different sizes share the line's baseline.
        float lineAscent = pg.box.height * ascentRatio * scale;
        float baseline = top.y - lineAscent;
        if (g.codepoint != U' ') {
            int style = (g.bold ? FontCache::Bold : 0) | (g.italic ? FontCache::Italic : 0);
            const FontCache::Glyph& glyph = fonts->GetGlyph(static_cast<uint32_t>(g.codepoint), px, style);
            painter.DrawGlyph(glyph, {top.x, baseline + static_cast<float>(fonts->Ascent(px))}, c);
        }
        float thickness = std::max(1.0f, static_cast<float>(px) / 14.0f);
        float width = right.x - bottom.x;
        if (g.underline) painter.FillRect(Rect{bottom.x, baseline - thickness * 2, width, thickness}, c);
        if (g.strikethrough)
            painter.FillRect(Rect{bottom.x, baseline + static_cast<float>(px) * 0.3f, width, thickness}, c);
    }
}

int UiRenderer::Draw(engine::Engine& engine, Painter2D& painter, int width, int height) {
    int drawn = 0;
    engine::Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
    std::optional<engine::Rect> clip;  // the scissor in force; changed only when it must be
    auto setClip = [&](std::optional<engine::Rect> want) {
        bool same = clip.has_value() == want.has_value() &&
                    (!clip || (clip->x == want->x && clip->y == want->y && clip->width == want->width &&
                               clip->height == want->height));
        if (same) return;
        if (clip) painter.PopClip();
        if (want) painter.PushClip(*want);
        clip = want;
    };
    for (const auto& item : engine::UiRaycast::DrawList(engine)) {
        if (item.alpha <= 0 || !item.rootCanvas) continue;
        bool overlay = item.rootCanvas->renderMode == engine::RenderMode::ScreenSpaceOverlay;
        std::optional<engine::Rect> want;
        if (overlay && !item.clips.empty()) {
            // Masks clip; overlays report their visible part in canvas pixels.
            engine::Rect visible = engine::UiRaycast::VisibleRect(engine, item);
            if (visible.IsEmpty()) continue;
            glm::vec2 lo = engine::Canvas::CanvasToScreen(visible.Min(), engine.GetPlatform());
            glm::vec2 hi = engine::Canvas::CanvasToScreen(visible.Max(), engine.GetPlatform());
            want = engine::Rect::FromMinMax(glm::floor(lo), glm::ceil(hi)).Intersect(screen);
        }
        setClip(want);
        if (auto* image = dynamic_cast<engine::Image*>(item.graphic)) {
            DrawImage(engine, painter, *item.rootCanvas, *image, item.alpha);
            ++drawn;
        } else if (auto* label = dynamic_cast<engine::Label*>(item.graphic)) {
            DrawLabel(engine, painter, *item.rootCanvas, *label, item.alpha);
            ++drawn;
        }
    }
    setClip(std::nullopt);
    return drawn;
}

}  // namespace app
