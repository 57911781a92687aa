// The date scene's director: puts the avatar in beside the girl and plays each action on both.
#pragma once

#include "game/core/framework/Singleton.h"
#include "game/modes/date/HumanDate.h"

namespace game {

class DateManager : public SingletonDestroy<DateManager> {
public:
    engine::Ref<engine::GameObject> effect;
    engine::Ref<HumanDate> playerDate;
    engine::Ref<HumanDate> girlDate;

    void HandShake();
    void Hug();
    void Kiss();

protected:
    // Spawns once the scene is the active one, so the spawner knows it is placing a date.
    void Start() override;

private:
    void FaceEachOther();
};

}  // namespace game
