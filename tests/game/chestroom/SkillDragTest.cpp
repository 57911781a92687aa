/*
 * Moves skill icons between three slots with simulated pointer events and checks both sides of the
 * result: the icon's parent in the scene and the slot's own skillItem. The fixture's member
 * initialisers build the scene, with ItemX in SlotA, ItemY in SlotB and SlotC empty. The drag
 * tests then make one Drag each and read where the icons ended up.
 */
#include <gtest/gtest.h>

#include "game/hub/IconSkill.h"
#include "tests/engine/ui/UiTestScene.h"

using engine::GameObject;
using engine::UiFactory;
using game::DragableItem;
using game::IconSkill;

namespace {

class SkillDrag : public uitest::UiTest {
protected:
    IconSkill* Slot(const std::string& name, float x) {
        auto* img = UiFactory::CreateImage(e, name, root, {150, 150}, {x, 0});
        return img->GetGameObject().AddComponent<IconSkill>();
    }
    // The image is created as a child of the slot and gets its DragableItem before LoadInfor runs,
    // so the slot has an item to find and to give the type to.
    DragableItem* Item(const std::string& name, IconSkill& slot, game::SkillType type) {
        auto* img = UiFactory::CreateImage(e, name, &slot.GetGameObject(), {100, 100});
        auto* item = img->GetGameObject().AddComponent<DragableItem>();
        item->img = engine::Ref<engine::Image>(img);
        game::SkillConfig config;
        config.type = type;
        slot.LoadInfor(config);
        return item;
    }
    // Presses at fromX, moves in two steps and releases at toX. midParent is sampled at the
    // halfway point with the pointer still down: for -300 to -150 that is at -225.
    void Drag(float fromX, float toX, GameObject** midParent = nullptr) {
        auto screen = [&](float x) { return events.ToScreen(At(x, 0), engine::PointerSpace::Canvas); };
        events.PointerDown(screen(fromX));
        events.PointerMove(screen((fromX + toX) / 2));
        if (midParent) *midParent = dragged ? dragged->Transform().GetParent() : nullptr;
        events.PointerMove(screen(toX));
        events.PointerUp(screen(toX));
    }
    GameObject* ParentOf(DragableItem* item) { return item->Transform().GetParent(); }

    // Members are initialised in declaration order, so the slots must stay above the items that
    // take them by reference, and x above dragged.
    IconSkill* a = Slot("SlotA", -300);
    IconSkill* b = Slot("SlotB", 0);
    IconSkill* c = Slot("SlotC", 300);
    DragableItem* x = Item("ItemX", *a, game::SkillType::Skill1);
    DragableItem* y = Item("ItemY", *b, game::SkillType::Skill2);
    DragableItem* dragged = x;
};

}  // namespace

TEST_F(SkillDrag, ASlotTakesTheIconAmongItsChildren) {
    EXPECT_EQ(a->skillItem.Get(), x);
    EXPECT_EQ(x->skillType, game::SkillType::Skill1);
    EXPECT_EQ(c->skillItem.Get(), nullptr);
}

TEST_F(SkillDrag, ADraggedIconRidesOnTopAndLetsThePointerThrough) {
    GameObject* during = nullptr;
    // Slots 150 wide and 300 apart leave gaps, and -150 is halfway between SlotA and SlotB, on
    // neither.
    Drag(-300, -150, &during);
    EXPECT_EQ(during, root);
    EXPECT_TRUE(x->img->raycastTarget) << "catches rays again once let go";
    EXPECT_EQ(ParentOf(x), &a->GetGameObject()) << "dropped on no slot: back home";
    EXPECT_EQ(a->skillItem.Get(), x);
}

TEST_F(SkillDrag, DroppedOnAFullSlotTheIconsTradePlaces) {
    Drag(-300, 0);
    EXPECT_EQ(ParentOf(x), &b->GetGameObject());
    EXPECT_EQ(ParentOf(y), &a->GetGameObject());
    EXPECT_EQ(b->skillItem.Get(), x);
    EXPECT_EQ(a->skillItem.Get(), y);
    // y was not dragged itself, so the trade has to rewrite its home as well.
    EXPECT_EQ(y->parentAfterDrag.Get(), &a->GetGameObject());
}

TEST_F(SkillDrag, DroppedOnAnEmptySlotTheFormerSlotIsLeftEmpty) {
    Drag(-300, 300);
    EXPECT_EQ(ParentOf(x), &c->GetGameObject());
    EXPECT_EQ(c->skillItem.Get(), x);
    EXPECT_EQ(a->skillItem.Get(), nullptr);
    EXPECT_EQ(b->skillItem.Get(), y);
}

TEST_F(SkillDrag, AnIconDroppedBackOnItsOwnSlotStaysThere) {
    Drag(-300, -260);
    EXPECT_EQ(ParentOf(x), &a->GetGameObject());
    EXPECT_EQ(a->skillItem.Get(), x);
}
