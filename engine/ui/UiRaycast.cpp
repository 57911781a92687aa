#include "engine/ui/UiRaycast.h"

#include <algorithm>
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

struct Batch {
    Canvas* canvas;
    Canvas* root;
    int found;  // discovery order, to keep sorting stable
    std::vector<UiRaycast::DrawItem> items;
};

struct GroupState {
    float alpha = 1.0f;
    bool raycasts = true;
};

void Walk(GameObject& go, Canvas* root, size_t batch, std::vector<Batch>& batches,
          std::vector<RectMask2D*>& clips, GroupState groups) {
    if (!go.ActiveSelf()) return;
    Canvas* canvas = go.GetComponent<Canvas>();
    if (canvas && !canvas->IsEnabled()) return;  // a disabled canvas hides all below it
    if (canvas && (root == nullptr || canvas->overrideSorting)) {
        if (!root) {
            root = canvas;
            canvas->FitToScreen();
        }
        batches.push_back(Batch{canvas, root, static_cast<int>(batches.size()), {}});
        batch = batches.size() - 1;
    }
    for (CanvasGroup* cg : go.GetComponents<CanvasGroup>()) {
        if (!cg->IsEnabled()) continue;
        if (cg->ignoreParentGroups) groups = GroupState{};
        groups.alpha *= cg->alpha;
        groups.raycasts = groups.raycasts && cg->blocksRaycasts;
    }
    if (root && go.GetComponent<RectTransform>()) {
        for (Graphic* g : go.GetComponents<Graphic>()) {
            if (!g->IsEnabled()) continue;
            UiRaycast::DrawItem item;
            item.graphic = g;
            item.canvas = batches[batch].canvas;
            item.rootCanvas = root;
            item.alpha = g->color.a * groups.alpha;
            item.raycastable = g->raycastTarget && groups.raycasts;
            item.clips = clips;
            batches[batch].items.push_back(std::move(item));
        }
    }
    RectMask2D* mask = root ? go.GetComponent<RectMask2D>() : nullptr;
    if (mask && !mask->IsEnabled()) mask = nullptr;
    if (mask) clips.push_back(mask);
    for (auto& child : go.GetTransform().GetChildren())
        if (GameObject* c = child.Get()) Walk(*c, root, batch, batches, clips, groups);
    if (mask) clips.pop_back();
}

// Where a pointer at a screen position meets a canvas: reference pixels for overlays.
glm::vec2 CanvasPoint(Engine& engine, Canvas* root, glm::vec2 screen) {
    if (root->renderMode == RenderMode::ScreenSpaceOverlay)
        return Canvas::ScreenToCanvas(screen, engine.GetPlatform());
    return screen;
}

}  // namespace

std::vector<UiRaycast::DrawItem> UiRaycast::DrawList(Engine& engine) {
    std::vector<Batch> batches;
    for (Scene* scene : {engine.GetPersistentScene(), engine.GetActiveScene()}) {
        if (!scene) continue;
        for (GameObject* go : scene->RootObjects()) {
            if (go->IsDestroyRequested()) continue;
            std::vector<RectMask2D*> clips;
            Walk(*go, nullptr, 0, batches, clips, GroupState{});
        }
    }
    std::stable_sort(batches.begin(), batches.end(), [](const Batch& a, const Batch& b) {
        bool ao = a.root->renderMode == RenderMode::ScreenSpaceOverlay;
        bool bo = b.root->renderMode == RenderMode::ScreenSpaceOverlay;
        if (ao != bo) return !ao;
        return a.canvas->sortingOrder < b.canvas->sortingOrder;
    });
    std::vector<DrawItem> out;
    for (auto& b : batches)
        for (auto& i : b.items) out.push_back(std::move(i));
    return out;
}

std::optional<glm::vec2> UiRaycast::ToLocal(const RectTransform& rect, glm::vec2 position, Camera* camera) {
    glm::vec3 origin, dir;
    if (!camera) {
        origin = glm::vec3(position, -1.0f);
        dir = glm::vec3(0, 0, 1);
    } else {
        const Platform& p = rect.GetEngine().GetPlatform();
        float w = static_cast<float>(p.screenWidth), h = static_cast<float>(p.screenHeight);
        glm::mat4 inv = glm::inverse(camera->ProjectionMatrix(w / h) * camera->ViewMatrix());
        glm::vec2 ndc{position.x / w * 2 - 1, position.y / h * 2 - 1};
        glm::vec4 n = inv * glm::vec4(ndc, -1, 1), f = inv * glm::vec4(ndc, 1, 1);
        origin = glm::vec3(n) / n.w;
        dir = glm::vec3(f) / f.w - origin;
    }
    glm::mat4 toLocal = glm::inverse(rect.GetTransform().LocalToWorld());
    glm::vec3 o = glm::vec3(toLocal * glm::vec4(origin, 1)), d = glm::vec3(toLocal * glm::vec4(dir, 0));
    if (std::abs(d.z) < 1e-9f) return std::nullopt;
    float t = -o.z / d.z;
    if (camera && t < 0) return std::nullopt;  // behind the camera
    return glm::vec2(o + d * t);
}

bool UiRaycast::Contains(const DrawItem& item, glm::vec2 position, Camera* camera) {
    RectTransform& rt = item.graphic->GetRectTransform();
    auto local = ToLocal(rt, position, camera);
    if (!local || !rt.GetRect().Contains(*local)) return false;
    for (RectMask2D* m : item.clips) {
        auto* mr = m->GetGameObject().GetComponent<RectTransform>();
        if (!mr) continue;
        auto ml = ToLocal(*mr, position, camera);
        if (!ml || !mr->GetRect().Contains(*ml)) return false;
    }
    return true;
}

std::optional<UiRaycast::Hit> UiRaycast::Raycast(Engine& engine, glm::vec2 screen) {
    auto list = DrawList(engine);
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (!it->raycastable) continue;
        Camera* cam =
            it->rootCanvas->renderMode == RenderMode::WorldSpace ? it->rootCanvas->EventCamera() : nullptr;
        if (it->rootCanvas->renderMode == RenderMode::WorldSpace && !cam) continue;
        glm::vec2 p = CanvasPoint(engine, it->rootCanvas, screen);
        if (Contains(*it, p, cam)) return Hit{it->graphic, it->canvas, cam, p};
    }
    return std::nullopt;
}

Rect UiRaycast::VisibleRect(Engine& engine, const DrawItem& item) {
    if (item.rootCanvas->renderMode == RenderMode::WorldSpace) {
        Camera* cam = item.rootCanvas->EventCamera();
        if (!cam) return Rect{};
        const Platform& p = engine.GetPlatform();
        float w = static_cast<float>(p.screenWidth), h = static_cast<float>(p.screenHeight);
        glm::vec2 lo{1e30f}, hi{-1e30f};
        for (auto& c : item.graphic->GetRectTransform().GetWorldCorners()) {
            glm::vec3 s = cam->WorldToScreenPoint(c, w, h);
            if (s.z <= 0) return Rect{};
            lo = glm::min(lo, glm::vec2(s));
            hi = glm::max(hi, glm::vec2(s));
        }
        return Rect::FromMinMax(lo, hi).Intersect(Rect{0, 0, w, h});
    }
    Rect r = item.graphic->GetRectTransform().GetWorldRect();
    for (RectMask2D* m : item.clips)
        if (auto* mr = m->GetGameObject().GetComponent<RectTransform>()) r = r.Intersect(mr->GetWorldRect());
    return r.Intersect(Rect{0, 0, Canvas::kReferenceResolution.x, Canvas::kReferenceResolution.y});
}

}  // namespace engine
