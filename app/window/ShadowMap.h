// The sun's depth map: where the light's view is fitted and the texture the scene's shadows read.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "app/window/Gl.h"

namespace app {

class ShadowMap {
public:
    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // depthBits: 16 or 24.
    bool Init(int size, int depthBits);
    int Size() const { return _size; }
    int DepthBits() const { return _depthBits; }
    // Binds the map as the target of the depth pass (and clears it).
    void BeginPass();
    GLuint Texture() const { return _texture; }

    // An orthographic light view-projection in which every focus point lands inside the map and
    // every caster lies within its depth range, so things between the sun and the view still cast.
    // Its centre snaps to whole texels, so the shadow's edges do not crawl as the camera moves.
    static glm::mat4 FitLightViewProj(const glm::vec3& lightDir, const std::vector<glm::vec3>& focus,
                                      const std::vector<glm::vec3>& casters, int mapSize);
    // The corners of the camera's view between its near plane and maxDistance.
    static std::vector<glm::vec3> FrustumSlice(const glm::mat4& view, float fovYDegrees, float aspect,
                                               float nearPlane, float maxDistance, bool orthographic,
                                               float orthoSize);

private:
    GLuint _fbo = 0;
    GLuint _texture = 0;
    int _size = 0;
    int _depthBits = 0;
};

}  // namespace app
