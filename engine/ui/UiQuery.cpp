#include "engine/ui/UiQuery.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRaycast.h"

namespace engine {
namespace {

bool IsControl(const GameObject& go) {
    for (auto& c : go.Components()) {
        if (!c->IsEnabled()) continue;
        Component* p = c.get();
        if (dynamic_cast<Selectable*>(p) || dynamic_cast<PointerClickHandler*>(p) ||
            dynamic_cast<PointerDownHandler*>(p))
            return true;
    }
    return false;
}

bool IsInteractable(const GameObject& go) {
    for (auto& c : go.Components())
        if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->IsEnabled() && !s->IsInteractable())
            return false;
    return true;
}

// The control a press on this object goes to.
GameObject* PressTarget(GameObject* go) {
    if (GameObject* t = EventSystem::GetEventHandler<PointerDownHandler>(go)) return t;
    return EventSystem::GetEventHandler<PointerClickHandler>(go);
}

std::vector<GameObject*> AllLive(Engine& engine) {
    std::vector<GameObject*> out;
    for (GameObject* go : engine.AllObjects())
        if (!go->IsDestroyRequested()) out.push_back(go);
    return out;
}

}  // namespace

bool UiQuery::Matches(const GameObject& go, const std::string& name) {
    if (name.empty()) return false;
    if (name.find('/') == std::string::npos) return go.GetName() == name;
    std::string path = go.GetPath();
    if (path == name) return true;
    return path.size() > name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0 &&
           path[path.size() - name.size() - 1] == '/';
}

UiQuery::Resolved UiQuery::Evaluate(GameObject& control) const {
    Resolved r;
    r.control = &control;
    if (!IsControl(control)) {
        r.status = UiQueryStatus::NotAControl;
        return r;
    }
    // The control's visible area: the union of the visible rectangles of the graphics that
    // pass their presses to it (its own, and its children's).
    auto list = UiRaycast::DrawList(_engine);
    Rect visible;
    bool any = false;
    Canvas* root = nullptr;
    for (auto& item : list) {
        if (PressTarget(&item.graphic->GetGameObject()) != &control) continue;
        Rect v = UiRaycast::VisibleRect(_engine, item);
        if (v.IsEmpty()) continue;
        if (!any) {
            visible = v;
            root = item.rootCanvas;
        } else {
            visible = Rect::FromMinMax(glm::min(visible.Min(), v.Min()), glm::max(visible.Max(), v.Max()));
        }
        any = true;
    }
    if (!any) {
        r.status = UiQueryStatus::Hidden;
        return r;
    }
    glm::vec2 centre = visible.Center();
    r.screen = root->renderMode == RenderMode::ScreenSpaceOverlay
                   ? Canvas::CanvasToScreen(centre, _engine.GetPlatform())
                   : centre;
    if (!IsInteractable(control)) {
        r.status = UiQueryStatus::NotInteractable;
        return r;
    }
    GameObject* under = EventSystem::Of(_engine).ObjectUnder(r.screen);
    r.status = PressTarget(under) == &control ? UiQueryStatus::Ok : UiQueryStatus::Covered;
    return r;
}

UiQuery::Resolved UiQuery::Resolve(const std::string& name) const {
    // Best first: a control that can be pressed, then the likeliest reason it cannot.
    auto rank = [](UiQueryStatus s) {
        switch (s) {
            case UiQueryStatus::Ok:
                return 0;
            case UiQueryStatus::NotInteractable:
                return 1;
            case UiQueryStatus::Covered:
                return 2;
            case UiQueryStatus::Hidden:
                return 3;
            case UiQueryStatus::NotAControl:
                return 4;
            default:
                return 5;
        }
    };
    Resolved best;
    std::vector<GameObject*> candidates;
    for (GameObject* go : AllLive(_engine))
        if (Matches(*go, name)) candidates.push_back(go);
    // Front-most first among equals: later in the draw order wins.
    auto list = UiRaycast::DrawList(_engine);
    auto depth = [&](GameObject* go) {
        for (size_t i = list.size(); i-- > 0;)
            if (PressTarget(&list[i].graphic->GetGameObject()) == go) return static_cast<long>(i);
        return -1L;
    };
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](GameObject* a, GameObject* b) { return depth(a) > depth(b); });
    for (GameObject* go : candidates) {
        Resolved r = Evaluate(*go);
        if (rank(r.status) < rank(best.status)) best = r;
        if (best.status == UiQueryStatus::Ok) break;
    }
    return best;
}

std::vector<std::string> UiQuery::ListControls() const {
    std::vector<std::string> out;
    auto list = UiRaycast::DrawList(_engine);
    std::vector<GameObject*> seen;
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        GameObject* go = PressTarget(&it->graphic->GetGameObject());
        if (!go || std::find(seen.begin(), seen.end(), go) != seen.end()) continue;
        seen.push_back(go);
        if (Evaluate(*go).status == UiQueryStatus::Ok) out.push_back(go->GetPath());
    }
    return out;
}

UiQueryStatus UiQuery::Check(const std::string& name) const {
    return Resolve(name).status;
}

UiQueryStatus UiQuery::Press(const std::string& name) {
    Resolved r = Resolve(name);
    if (r.status != UiQueryStatus::Ok) return r.status;
    EventSystem::Of(_engine).PointerDown(r.screen, kPointerId);
    _pressed = Ref<GameObject>(r.control);
    _pressedAt = r.screen;
    return UiQueryStatus::Ok;
}

UiQueryStatus UiQuery::Release(const std::string& name) {
    GameObject* pressed = _pressed.Get();
    EventSystem& es = EventSystem::Of(_engine);
    if (!pressed || !Matches(*pressed, name) || !es.IsPointerDown(kPointerId))
        return UiQueryStatus::NotPressed;
    es.PointerUp(_pressedAt, kPointerId);
    _pressed = nullptr;
    return UiQueryStatus::Ok;
}

UiQueryStatus UiQuery::Tap(const std::string& name) {
    UiQueryStatus s = Press(name);
    if (s != UiQueryStatus::Ok) return s;
    EventSystem::Of(_engine).PointerUp(_pressedAt, kPointerId);
    _pressed = nullptr;
    return UiQueryStatus::Ok;
}

Label* UiQuery::FindLabel(const std::string& name) const {
    Label* fallback = nullptr;
    Label* shown = nullptr;
    auto list = UiRaycast::DrawList(_engine);
    for (auto it = list.rbegin(); it != list.rend() && !shown; ++it)
        if (auto* l = dynamic_cast<Label*>(it->graphic); l && Matches(l->GetGameObject(), name)) shown = l;
    if (shown) return shown;
    for (GameObject* go : AllLive(_engine))
        if (Matches(*go, name))
            if (auto* l = go->GetComponent<Label>()) {
                fallback = l;
                break;
            }
    return fallback;
}

std::optional<std::string> UiQuery::ReadText(const std::string& name) const {
    if (Label* l = FindLabel(name)) return l->text;
    return std::nullopt;
}

const char* UiQuery::StatusText(UiQueryStatus status) {
    switch (status) {
        case UiQueryStatus::Ok:
            return "ok";
        case UiQueryStatus::Missing:
            return "no such object";
        case UiQueryStatus::NotAControl:
            return "not a control";
        case UiQueryStatus::Hidden:
            return "hidden";
        case UiQueryStatus::NotInteractable:
            return "not interactable";
        case UiQueryStatus::Covered:
            return "covered by another control or overlay";
        case UiQueryStatus::NotPressed:
            return "not pressed";
    }
    return "unknown";
}

}  // namespace engine
