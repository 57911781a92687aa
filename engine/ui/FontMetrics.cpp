#include "engine/ui/FontMetrics.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {
struct FontSlot {
    std::unique_ptr<FontMetrics> metrics = std::make_unique<FontMetrics>();
};
}  // namespace

const FontMetrics& FontMetrics::Of(Engine& engine) {
    return *engine.SingletonState<FontSlot>().metrics;
}

void FontMetrics::Install(Engine& engine, std::unique_ptr<FontMetrics> metrics) {
    if (metrics) engine.SingletonState<FontSlot>().metrics = std::move(metrics);
}

}  // namespace engine
