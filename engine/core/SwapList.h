// A list of pointers whose items keep their own place in it (a `_registryIndex` member, with
// SwapList as a friend), so leaving is a swap with the last item: no search, whatever the length.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

struct SwapList {
    static constexpr size_t NotListed = static_cast<size_t>(-1);

    template <class T>
    static void Insert(std::vector<T*>& list, T& item) {
        if (item._registryIndex != NotListed) return;
        item._registryIndex = list.size();
        list.push_back(&item);
    }
    template <class T>
    static void Erase(std::vector<T*>& list, T& item) {
        const size_t i = item._registryIndex;
        if (i == NotListed || i >= list.size() || list[i] != &item) return;
        list[i] = list.back();
        list[i]->_registryIndex = i;
        list.pop_back();
        item._registryIndex = NotListed;
    }
};

}  // namespace engine
