// Showing and hiding the duel panels' optional parts, which a template may leave out.
#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Label.h"

namespace game {

class DuelUi {
public:
    static void SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
        if (auto* g = go.Get()) g->SetActive(on);
    }
    template <class T>
    static void SetShown(const engine::Ref<T>& c, bool on) {
        if (auto* p = c.Get()) p->GetGameObject().SetActive(on);
    }
    static void SetText(const engine::Ref<engine::Label>& l, const std::string& text) {
        if (auto* label = l.Get()) label->SetText(text);
    }
};

}  // namespace game
