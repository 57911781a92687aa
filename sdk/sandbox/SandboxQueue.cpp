#include "sdk/sandbox/SandboxQueue.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace sdk {

void SandboxQueue::Schedule(double delaySeconds, std::function<void()> fn) {
    const auto& t = _engine.GetTime();
    _items.push_back(
        Item{t.unscaledTime + std::max(0.0, delaySeconds), t.frameCount, _nextOrder++, std::move(fn)});
}

void SandboxQueue::Pump() {
    const auto& t = _engine.GetTime();
    std::vector<Item> due;
    for (auto it = _items.begin(); it != _items.end();) {
        if (it->frame < t.frameCount && it->due <= t.unscaledTime + 1e-9) {
            due.push_back(std::move(*it));
            it = _items.erase(it);
        } else {
            ++it;
        }
    }
    std::stable_sort(due.begin(), due.end(), [](const Item& a, const Item& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (auto& item : due) _engine.MainThread().Post(std::move(item.fn));
}

}  // namespace sdk
