// The coin and gem counters along the top of a screen, and the bursts of coins and gems that fly
// into them; the play screen and the date screen show both.
#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "content/ui/Theme.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiFactory.h"

namespace content {

// A counter: its icon at the left of a dark plate and its amount ("<name>Text") beside it.
engine::Label* CurrencyCounter(engine::GameObject& parent, const std::string& name, ThemeIcon icon,
                               glm::vec2 position, engine::GameObject*& iconOut);
// A flying icon: the icon alone, or with its amount on a plate below it ("Text").
engine::Template FlyingIcon(const std::string& name, ThemeIcon icon, float size, bool labelled);
// The amount a burst shows while it flies, hidden until then.
engine::Label* BurstLabel(engine::GameObject& parent, const std::string& name, glm::vec2 position);

// Where a burst's icons appear ("<kind>Spawn") and the corners of the box they spread over
// ("<kind>SpreadMin", "<kind>SpreadMax"), in the burst's group.
struct BurstArea {
    glm::vec2 spawn, spreadMin, spreadMax;
};

template <class Fx>
void PlaceBurst(Fx& fx, engine::GameObject& group, const std::string& kind, const BurstArea& area) {
    engine::Engine& e = group.GetEngine();
    auto point = [&](const std::string& name, glm::vec2 at) {
        return engine::Ref<engine::GameObject>(
            engine::UiFactory::CreateObject(e, name, &group, {10, 10}, at));
    };
    fx.spawnTrans = point(kind + "Spawn", area.spawn);
    fx.minRdTrans = point(kind + "SpreadMin", area.spreadMin);
    fx.maxRdTrans = point(kind + "SpreadMax", area.spreadMax);
}

}  // namespace content
