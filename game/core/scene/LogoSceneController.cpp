#include "game/core/scene/LogoSceneController.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/core/config/SceneIndex.h"

namespace game {

void LogoSceneController::Start() {
    engine::Engine* eng = &GetEngine();
    auto loadSplash = [eng] {
        eng->LoadSceneAsync(static_cast<int>(SceneIndex::Splash));
    };  // default activation
    engine::Image* cover = fade.Get();
    if (!cover) {
        // A broken logo scene must not stop the game: the same wait, without the fades.
        eng->GetLog().Error(
            "The logo scene has no fade cover; scene 1 loads after the logo's time without it");
        engine::Sequence::Create(*eng)
            .AppendInterval(2 * FadeSeconds + HoldSeconds)
            .AppendCallback(loadSplash)
            .SetLink(this);
        return;
    }
    cover->color = {0, 0, 0, 1};
    engine::Sequence::Create(*eng)
        .Append(engine::Tween::Fade(*cover, 0, FadeSeconds))
        .AppendInterval(HoldSeconds)
        .Append(engine::Tween::Fade(*cover, 1, FadeSeconds))
        .AppendCallback(loadSplash)
        .SetLink(this);
}

}  // namespace game
