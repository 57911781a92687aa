#include "engine/camera/CameraList.h"

#include "engine/camera/Camera.h"
#include "engine/core/SwapList.h"

namespace engine {

void CameraList::Add(Camera& camera) {
    SwapList::Insert(_cameras, camera);
}

void CameraList::Remove(Camera& camera) {
    SwapList::Erase(_cameras, camera);
}

Camera* CameraList::Main() const {
    Camera* tagged = nullptr;
    Camera* deepest = nullptr;
    auto earlier = [](const Camera* a, const Camera* b) { return a->GetInstanceId() < b->GetInstanceId(); };
    for (Camera* c : _cameras) {
        if (c->GetGameObject().IsDestroyRequested()) continue;
        if (c->GetGameObject().CompareTag("MainCamera")) {
            if (!tagged || earlier(c, tagged)) tagged = c;
        } else if (!deepest || c->depth > deepest->depth ||
                   (c->depth == deepest->depth && earlier(c, deepest))) {
            deepest = c;
        }
    }
    return tagged ? tagged : deepest;
}

}  // namespace engine
