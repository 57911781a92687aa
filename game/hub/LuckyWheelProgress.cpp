/*
 * Shows the spin count as a bar, a text and milestone marks. Init sets everything at once, while
 * UpdateProgress slides the bar from its present value and handles the milestones only when the
 * slide ends.
 */
#include "game/hub/LuckyWheelProgress.h"

#include <algorithm>

#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"

namespace game {

int LuckyWheelProgress::Count() {
    auto* gm = Gm();
    return gm ? gm->data.user.luckyWheelProgress : 0;
}

void LuckyWheelProgress::SetValue(float value) {
    _value = std::clamp(value, 0.0f, static_cast<float>(MaxSpins));
    if (auto* f = fill.Get()) {
        auto& rt = engine::RectTransform::Of(*f);
        // With a fillWidth of 200, a count of 3 gives a width of 60.
        rt.SetSize({fillWidth * _value / MaxSpins, rt.sizeDelta.y});
        f->SetActive(_value > 0);
    }
}

void LuckyWheelProgress::MarkMilestones(int count, bool claimReached) {
    for (auto& [key, reward] : rewardMap) {
        auto* r = reward.Get();
        if (!r) continue;
        // Only an exact match is claimed. With milestones 3, 5 and 10, a count of 5 marks 3,
        // claims 5 and leaves 10 unmarked.
        if (claimReached && key == count)
            r->Claim();
        else
            r->SetClaimed(count >= key);
    }
}

void LuckyWheelProgress::Init() {
    int count = Count();
    SetValue(static_cast<float>(count));
    // Passing false restores the marks without calling Claim again for a milestone already
    // reached.
    MarkMilestones(count, false);
    if (auto* t = progressTxt.Get())
        t->SetText("Progress: " + std::to_string(count) + "/" + std::to_string(MaxSpins));
}

void LuckyWheelProgress::UpdateProgress() {
    int count = Count();
    if (auto* t = progressTxt.Get())
        t->SetText("Progress: " + std::to_string(count) + "/" + std::to_string(MaxSpins));
    engine::Ref<LuckyWheelProgress> self(this);
    engine::Tween::Value<float>(_value, static_cast<float>(count), 0.5f,
                                [self](float v) {
                                    if (auto* p = self.Get()) p->SetValue(v);
                                })
        .SetTarget(this)
        .OnComplete([self, count] {
            if (auto* p = self.Get()) p->MarkMilestones(count, true);
        });
}

}  // namespace game
