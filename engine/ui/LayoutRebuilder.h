// Rebuilds layouts: at once on request, or at the end of the frame for those marked dirty.
#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class LayoutRebuilder : public EngineSystem {
public:
    SystemOrder Order() const override { return SystemOrder::Layout; }
    explicit LayoutRebuilder(Engine& /*engine*/) {}
    static LayoutRebuilder& Of(Engine& engine) { return engine.GetSystem<LayoutRebuilder>(); }

    // Fits and places this rectangle's layout, then its children's, top down.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    void MarkDirty(RectTransform& rect);
    void OnPhase(FramePhase phase) override;

private:
    std::vector<Ref<RectTransform>> _dirty;
};

}  // namespace engine
