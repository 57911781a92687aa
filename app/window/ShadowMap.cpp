#include "app/window/ShadowMap.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

namespace app {

ShadowMap::~ShadowMap() {
    if (_fbo) glDeleteFramebuffers(1, &_fbo);
    if (_texture) glDeleteTextures(1, &_texture);
}

bool ShadowMap::Init(int size, int depthBits) {
    // A new size replaces the old map.
    if (_fbo) glDeleteFramebuffers(1, &_fbo);
    if (_texture) glDeleteTextures(1, &_texture);
    _size = size;
    _depthBits = depthBits;
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    const GLint format = depthBits <= 16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24;
    glTexImage2D(GL_TEXTURE_2D, 0, format, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    const float border[4] = {1, 1, 1, 1};  // outside the map: lit
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &_fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _texture, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return ok;
}

void ShadowMap::BeginPass() {
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glViewport(0, 0, _size, _size);
    glClear(GL_DEPTH_BUFFER_BIT);
}

glm::mat4 ShadowMap::FitLightViewProj(const glm::vec3& lightDir, const std::vector<glm::vec3>& focus,
                                      const std::vector<glm::vec3>& casters, int mapSize) {
    glm::vec3 dir = glm::length(lightDir) > 1e-6f ? glm::normalize(lightDir) : glm::vec3(0, -1, 0);
    glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    glm::mat4 view = glm::lookAtLH(glm::vec3(0), dir, up);

    const float inf = std::numeric_limits<float>::max();
    glm::vec3 lo(inf), hi(-inf);
    for (const glm::vec3& p : focus) {
        glm::vec3 l(view * glm::vec4(p, 1));
        lo = glm::min(lo, l);
        hi = glm::max(hi, l);
    }
    if (focus.empty()) lo = hi = glm::vec3(0);
    for (const glm::vec3& p : casters) {
        glm::vec3 l(view * glm::vec4(p, 1));
        lo.z = std::min(lo.z, l.z);
        hi.z = std::max(hi.z, l.z);
    }
    // A square footprint whose centre moves in whole texels of the map. The padding (a few texels)
    // keeps the focus covered after the snap.
    float extent = std::max({hi.x - lo.x, hi.y - lo.y, 1e-3f}) * 0.5f;
    float size = static_cast<float>(std::max(mapSize, 4));
    float half = extent * (1.0f + 4.0f / size);
    float texel = 2.0f * half / size;
    glm::vec2 centre = 0.5f * (glm::vec2(lo) + glm::vec2(hi));
    centre = glm::floor(centre / texel + 0.5f) * texel;
    float margin = 0.5f + 0.01f * (hi.z - lo.z);
    glm::mat4 proj = glm::orthoLH_NO(centre.x - half, centre.x + half, centre.y - half, centre.y + half,
                                     lo.z - margin, hi.z + margin);
    return proj * view;
}

std::vector<glm::vec3> ShadowMap::FrustumSlice(const glm::mat4& view, float fovYDegrees, float aspect,
                                               float nearPlane, float maxDistance, bool orthographic,
                                               float orthoSize) {
    glm::mat4 invView = glm::inverse(view);
    std::vector<glm::vec3> out;
    float farPlane = std::max(maxDistance, nearPlane + 0.01f);
    for (float d : {nearPlane, farPlane}) {
        float halfH = orthographic ? orthoSize : d * std::tan(glm::radians(fovYDegrees) * 0.5f);
        float halfW = halfH * aspect;
        for (float sy : {-1.0f, 1.0f})
            for (float sx : {-1.0f, 1.0f})
                out.emplace_back(invView * glm::vec4(sx * halfW, sy * halfH, d, 1));
    }
    return out;
}

}  // namespace app
