#include "app/window/UnlitProgram.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/window/FontCache.h"

namespace app {
namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

// Texels across the sprite: its fade spans a dozen of them, finer than a particle shows.
constexpr int kSpriteSize = 64;

}  // namespace

UnlitProgram::~UnlitProgram() {
    if (_sprite) glDeleteTextures(1, &_sprite);
}

float UnlitProgram::SpriteAlpha(glm::vec2 corner) {
    return 1.0f - glm::smoothstep(0.55f, 1.0f, glm::length(corner));
}

bool UnlitProgram::Build(std::string& error) {
    if (!_shader.Build(kVertex, kFragment, error)) return false;
    std::vector<uint8_t> alpha(static_cast<size_t>(kSpriteSize) * kSpriteSize);
    for (int y = 0; y < kSpriteSize; ++y)
        for (int x = 0; x < kSpriteSize; ++x) {
            glm::vec2 corner = (glm::vec2(x, y) + 0.5f) / static_cast<float>(kSpriteSize) * 2.0f - 1.0f;
            alpha[static_cast<size_t>(y * kSpriteSize + x)] =
                static_cast<uint8_t>(SpriteAlpha(corner) * 255.0f + 0.5f);
        }
    if (!_sprite) glGenTextures(1, &_sprite);
    glBindTexture(GL_TEXTURE_2D, _sprite);
    FontCache::UploadCoverage(kSpriteSize, alpha.data());
    return true;
}

void UnlitProgram::Use(const glm::mat4& viewProj) {
    _shader.Use();
    _shader.Set("uViewProj", viewProj);
    _shader.Set("uTexture", 0);
}

void UnlitProgram::UseWithSprite(const glm::mat4& viewProj) {
    Use(viewProj);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _sprite);
}

void UnlitProgram::InitBuffer(StreamBuffer& buffer) {
    buffer.Init(sizeof(UnlitVertex), {{3, offsetof(UnlitVertex, position)},
                                      {2, offsetof(UnlitVertex, uv)},
                                      {4, offsetof(UnlitVertex, color)}});
}

}  // namespace app
