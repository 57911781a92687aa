// The items of one tab of the demo shop: rebuilt from the item template each time the tab shows,
// hidden at once and then shown animated, each after its own delay on unscaled time.
#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Engine.h"
#include "game/core/framework/QVBehaviour.h"
#include "game/core/ui/QVButton.h"

namespace game {

class DemoTabContent : public QVBehaviour {
public:
    engine::Ref<engine::GameObject> content;  // the items' parent
    engine::Template itemTemplate;            // makes one item: an object with a QVButton
    std::vector<engine::Ref<QVButton>> items;
    // The grid the items fill, row by row from the top left of content.
    int columns = 3;
    glm::vec2 cell{250, 250};

    virtual void Show();
    // The item's delay before its animated show.
    virtual float DelayOf(int /*index*/) const { return 0; }
    virtual int ItemCount() const { return 0; }

private:
    void Clear();
    void AddItem(int index);
};

// Six items, all at once.
class DemoTab1Content : public DemoTabContent {
public:
    enum class Item { Item1, Item2, Item3, Item4, Item5, Item6, Count };
    int ItemCount() const override { return static_cast<int>(Item::Count); }
};

// Nine items, one after another every 0.1 s.
class DemoTab2Content : public DemoTabContent {
public:
    enum class Item { Item1, Item2, Item3, Item4, Item5, Item6, Item7, Item8, Item9, Count };
    static constexpr float kStep = 0.1f;
    int ItemCount() const override { return static_cast<int>(Item::Count); }
    float DelayOf(int index) const override { return static_cast<float>(index) * kStep; }
};

// Twelve items, row by row of three every 0.15 s.
class DemoTab3Content : public DemoTabContent {
public:
    enum class Item {
        Item1,
        Item2,
        Item3,
        Item4,
        Item5,
        Item6,
        Item7,
        Item8,
        Item9,
        Item10,
        Item11,
        Item12,
        Count
    };
    static constexpr int kPerRow = 3;
    static constexpr float kRowStep = 0.15f;
    int ItemCount() const override { return static_cast<int>(Item::Count); }
    float DelayOf(int index) const override { return static_cast<float>(index / kPerRow) * kRowStep; }
};

}  // namespace game
