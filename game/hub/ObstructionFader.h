// On a camera: fades to see-through the scene objects between the camera and the object it
// tracks, and fades them back once they no longer block. Runs only while enabled (ResetMat makes
// every faded object solid again and switches it off).
#pragma once

#include <vector>

#include "engine/render/MeshRenderer.h"
#include "game/core/framework/QVBehaviour.h"

namespace game {

class ObstructionFader : public QVBehaviour {
public:
    static constexpr int kMaxBlockers = 4;

    engine::Ref<engine::GameObject> tracked;
    float fadeInTime = 0.3f;  // real seconds to turn solid again
    float fadedAlpha = 0.3f;

    void ResetMat();
    bool IsFaded(const engine::GameObject& go) const;

    void OnEnable() override { _isStop = true; }

protected:
    void Update() override;

private:
    struct Faded {
        engine::Ref<engine::MeshRenderer> renderer;
        bool blocking = false;
    };
    std::vector<engine::GameObject*> Blockers();
    void Fade(engine::MeshRenderer& renderer);

    bool _isStop = false;
    std::vector<Faded> _faded;
};

}  // namespace game
