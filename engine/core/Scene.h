// A loaded scene: its name, build index and the objects it owns.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;
class GameObject;

class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    const std::string& GetName() const { return _name; }
    int GetBuildIndex() const { return _buildIndex; }
    // Objects in creation order (roots and children alike).
    std::vector<GameObject*> Objects() const;
    std::vector<GameObject*> RootObjects() const;
    size_t ObjectCount() const { return _objects.size() - _holes; }

private:
    friend class Engine;
    // Each object keeps its place in the list; a removal leaves a hole that a later compaction
    // closes, so removing is O(1) and the creation order (which draws equal canvases) holds.
    void Add(std::unique_ptr<GameObject> go);
    std::unique_ptr<GameObject> Take(GameObject& go);
    void Compact();

    std::string _name;
    int _buildIndex;
    std::vector<std::unique_ptr<GameObject>> _objects;
    size_t _holes = 0;
};

// Builds a scene's objects when it is loaded; registered per build index.
using SceneBuilder = std::function<void(Engine&)>;

// A background scene load: progress runs to 0.9 and holds there until activation is allowed.
struct AsyncOperation {
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
    int buildIndex = -1;
};

}  // namespace engine
