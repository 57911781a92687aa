// The listener list of a UI control (a click, a changed value): called oldest first.
//
// A listener bound to an owner and a method (or an owner and a tag) can be removed again, and
// adding the same one twice is refused, so a panel that registers its close button on every
// appearance still closes once. Listeners whose owner object is gone are dropped.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Signal.h"

namespace engine {

template <class... Args>
class UiEvent {
public:
    using Fn = std::function<void(Args...)>;

    template <class C>
    bool AddListener(C* owner, void (C::*method)(Args...)) {
        return Add(
            detail::MethodKey(owner, method), [owner, method](Args... a) { (owner->*method)(a...); }, owner);
    }
    template <class C>
    bool RemoveListener(C* owner, void (C::*method)(Args...)) {
        return Remove(detail::MethodKey(owner, method));
    }
    template <class O>
    bool AddListener(O* owner, uintptr_t tag, Fn fn) {
        return Add(detail::TagKey(owner, tag), std::move(fn), owner);
    }
    template <class O>
    bool RemoveListener(O* owner, uintptr_t tag) {
        return Remove(detail::TagKey(owner, tag));
    }
    // A listener with no owner (bound once when a template is built); it stays for good.
    void AddListener(Fn fn) {
        auto e = std::make_shared<Entry>();
        e->fn = std::move(fn);
        _entries.push_back(std::move(e));
    }
    void RemoveAllListeners() {
        for (auto& e : _entries) e->removed = true;
        _entries.clear();
    }
    size_t Count() const { return _entries.size(); }

    void Invoke(Args... args) {
        auto snapshot = _entries;
        for (auto& e : snapshot) {
            if (e->removed) continue;
            if (e->watches && !e->owner.Alive()) {
                e->removed = true;
                std::erase(_entries, e);
                continue;
            }
            e->fn(args...);
        }
    }

private:
    struct Entry {
        detail::ListenerKey key;
        bool keyed = false;
        Fn fn;
        Ref<Object> owner;
        bool watches = false;
        bool removed = false;
    };

    template <class O>
    bool Add(const detail::ListenerKey& key, Fn fn, O* owner) {
        for (auto it = _entries.begin(); it != _entries.end(); ++it) {
            if (!(*it)->keyed || !((*it)->key == key)) continue;
            // One left behind by a destroyed owner is no duplicate of a new owner at its address.
            if (!(*it)->watches || (*it)->owner.Alive()) return false;
            (*it)->removed = true;
            _entries.erase(it);
            break;
        }
        auto e = std::make_shared<Entry>();
        e->key = key;
        e->keyed = true;
        e->fn = std::move(fn);
        if constexpr (std::is_base_of_v<Object, O>) {
            if (owner && owner->IsRegistered()) {
                e->owner = Ref<Object>(owner);
                e->watches = true;
            }
        }
        _entries.push_back(std::move(e));
        return true;
    }
    bool Remove(const detail::ListenerKey& key) {
        for (auto it = _entries.begin(); it != _entries.end(); ++it)
            if ((*it)->keyed && (*it)->key == key) {
                (*it)->removed = true;
                _entries.erase(it);
                return true;
            }
        return false;
    }

    std::vector<std::shared_ptr<Entry>> _entries;
};

}  // namespace engine
