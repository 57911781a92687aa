// A read-only view of another dictionary: reads go through to it, every change is refused.
#pragma once

#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

// The wrapped dictionary must outlive the view; changes made to it directly show through.
template <class TKey, class TValue, class Dictionary = std::unordered_map<TKey, TValue>>
class ReadOnlyDictionary {
public:
    using value_type = typename Dictionary::value_type;
    using const_iterator = typename Dictionary::const_iterator;

    explicit ReadOnlyDictionary(const Dictionary& dictionary) : _dictionary(&dictionary) {}

    bool ContainsKey(const TKey& key) const { return _dictionary->find(key) != _dictionary->end(); }
    bool TryGetValue(const TKey& key, TValue& value) const {
        auto it = _dictionary->find(key);
        if (it == _dictionary->end()) return false;
        value = it->second;
        return true;
    }
    // Throws std::out_of_range for a missing key.
    const TValue& operator[](const TKey& key) const {
        auto it = _dictionary->find(key);
        if (it == _dictionary->end())
            throw std::out_of_range("The given key was not present in the dictionary.");
        return it->second;
    }
    std::vector<TKey> Keys() const {
        std::vector<TKey> out;
        out.reserve(_dictionary->size());
        for (auto& [k, v] : *_dictionary) out.push_back(k);
        return out;
    }
    std::vector<TValue> Values() const {
        std::vector<TValue> out;
        out.reserve(_dictionary->size());
        for (auto& [k, v] : *_dictionary) out.push_back(v);
        return out;
    }
    int Count() const { return static_cast<int>(_dictionary->size()); }
    bool Contains(const std::pair<TKey, TValue>& item) const {
        auto it = _dictionary->find(item.first);
        return it != _dictionary->end() && it->second == item.second;
    }
    // Into `array` from `index` on; throws std::out_of_range when it does not fit.
    void CopyTo(std::vector<std::pair<TKey, TValue>>& array, size_t index) const {
        if (index > array.size() || array.size() - index < _dictionary->size())
            throw std::out_of_range("The destination array is too small.");
        for (auto& [k, v] : *_dictionary) array[index++] = {k, v};
    }
    const_iterator begin() const { return _dictionary->cbegin(); }
    const_iterator end() const { return _dictionary->cend(); }
    bool IsReadOnly() const { return true; }

    // Every change throws std::logic_error("This dictionary is read-only").
    void Add(const TKey&, const TValue&) { Refuse(); }
    void Add(const std::pair<TKey, TValue>&) { Refuse(); }
    bool Remove(const TKey&) { Refuse(); }
    bool Remove(const std::pair<TKey, TValue>&) { Refuse(); }
    void Clear() { Refuse(); }
    void Set(const TKey&, const TValue&) { Refuse(); }

private:
    [[noreturn]] static void Refuse() { throw std::logic_error("This dictionary is read-only"); }

    const Dictionary* _dictionary;
};

}  // namespace game
