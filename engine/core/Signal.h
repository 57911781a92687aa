// Typed multicast signal. A listener is identified by its owner and method, so adding the same
// one twice is refused. Dispatch runs listeners newest first over a snapshot of the list: one
// removed during the walk is skipped, one added during the walk is not called.
#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

namespace detail {
struct ListenerKey {
    const void* owner = nullptr;
    unsigned char method[2 * sizeof(void*)] = {};
    size_t methodSize = 0;
    uintptr_t tag = 0;
    bool operator==(const ListenerKey& o) const {
        return owner == o.owner && tag == o.tag && methodSize == o.methodSize &&
               std::memcmp(method, o.method, methodSize) == 0;
    }
};

// The key of a member-function listener: its owner and the method's bits.
template <class C, class M>
ListenerKey MethodKey(const C* owner, M method) {
    static_assert(sizeof(M) <= sizeof(ListenerKey::method));
    ListenerKey k;
    k.owner = owner;
    std::memcpy(k.method, &method, sizeof(M));
    k.methodSize = sizeof(M);
    return k;
}

// The key of a callable listener: its owner and a tag chosen by the caller.
inline ListenerKey TagKey(const void* owner, uintptr_t tag) {
    ListenerKey k;
    k.owner = owner;
    k.tag = tag;
    return k;
}
}  // namespace detail

template <class... Args>
class Signal {
public:
    using Fn = std::function<void(Args...)>;

    // Member function listener.
    template <class C>
    bool Add(C* owner, void (C::*method)(Args...)) {
        return AddEntry(
            detail::MethodKey(owner, method), [owner, method](Args... a) { (owner->*method)(a...); },
            WeakOf(owner));
    }
    template <class C>
    bool Remove(C* owner, void (C::*method)(Args...)) {
        return RemoveKey(detail::MethodKey(owner, method));
    }
    // Callable listener identified by its owner and a tag chosen by the caller.
    template <class O>
    bool Add(O* owner, uintptr_t tag, Fn fn) {
        return AddEntry(detail::TagKey(owner, tag), std::move(fn), WeakOf(owner));
    }
    template <class O>
    bool Remove(O* owner, uintptr_t tag) {
        return RemoveKey(detail::TagKey(owner, tag));
    }
    // Removes every listener of an owner.
    void RemoveAllOf(const void* owner) {
        for (auto it = _entries.begin(); it != _entries.end();) {
            if ((*it)->key.owner == owner) {
                (*it)->removed = true;
                it = _entries.erase(it);
            } else {
                ++it;
            }
        }
    }
    void RemoveAll() {
        for (auto& e : _entries) e->removed = true;
        _entries.clear();
    }
    template <class C>
    bool Has(C* owner, void (C::*method)(Args...)) const {
        auto k = detail::MethodKey(owner, method);
        for (auto& e : _entries)
            if (e->key == k) return true;
        return false;
    }
    size_t Count() const { return _entries.size(); }

    void Dispatch(Args... args) {
        if (_entries.empty()) return;
        auto snapshot = _entries;
        for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
            auto& e = *it;
            if (e->removed) continue;
            if (e->watchesObject && !e->ownerRef.Alive()) {
                // The owner is gone: drop the listener instead of calling into a dead object.
                RemoveEntry(e);
                continue;
            }
            e->fn(args...);
        }
    }

private:
    struct Entry {
        detail::ListenerKey key;
        Fn fn;
        Ref<Object> ownerRef;
        bool watchesObject = false;
        bool removed = false;
    };
    struct Weak {
        Ref<Object> ref;
        bool watches = false;
    };

    template <class O>
    static Weak WeakOf(O* owner) {
        if constexpr (std::is_base_of_v<Object, O>) {
            if (owner && owner->IsRegistered()) return Weak{Ref<Object>(owner), true};
        }
        return Weak{};
    }
    bool AddEntry(const detail::ListenerKey& key, Fn fn, Weak weak) {
        for (auto it = _entries.begin(); it != _entries.end(); ++it) {
            if (!((*it)->key == key)) continue;
            // A listener left behind by a destroyed owner is no duplicate of a new owner that took its
            // address.
            if (!(*it)->watchesObject || (*it)->ownerRef.Alive()) return false;
            (*it)->removed = true;
            _entries.erase(it);
            break;
        }
        auto e = std::make_shared<Entry>();
        e->key = key;
        e->fn = std::move(fn);
        e->ownerRef = weak.ref;
        e->watchesObject = weak.watches;
        _entries.push_back(std::move(e));
        return true;
    }
    bool RemoveKey(const detail::ListenerKey& key) {
        for (auto it = _entries.begin(); it != _entries.end(); ++it) {
            if ((*it)->key == key) {
                (*it)->removed = true;
                _entries.erase(it);
                return true;
            }
        }
        return false;
    }
    void RemoveEntry(const std::shared_ptr<Entry>& e) {
        e->removed = true;
        for (auto it = _entries.begin(); it != _entries.end(); ++it)
            if (*it == e) {
                _entries.erase(it);
                return;
            }
    }

    std::vector<std::shared_ptr<Entry>> _entries;
};

}  // namespace engine
