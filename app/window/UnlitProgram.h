// The one program for everything drawn without light: the flat painter's shapes, images and text,
// trails and particles. A software driver compiles and keeps code for every program and for every
// state it draws with, so these share one instead of each having its own.
#pragma once

#include <glm/glm.hpp>
#include <string>

#include "app/window/Gl.h"
#include "app/window/ShaderProgram.h"
#include "app/window/StreamBuffer.h"

namespace app {

// A vertex in the world (or on screen, where z is left out): the colour is multiplied by the
// texture's sample at uv.
struct UnlitVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::vec4 color;
};

class UnlitProgram {
public:
    UnlitProgram() = default;
    ~UnlitProgram();
    UnlitProgram(const UnlitProgram&) = delete;
    UnlitProgram& operator=(const UnlitProgram&) = delete;

    // Needs a current OpenGL 3.3 context; false with the driver's message when it does not build.
    bool Build(std::string& error);
    // Positions go through viewProj; the texture is the one bound to unit 0.
    void Use(const glm::mat4& viewProj);
    // Use, with the sprite bound to unit 0: for what draws solid colours or the round sprite.
    void UseWithSprite(const glm::mat4& viewProj);
    // Sets buffer up for UnlitVertex (attributes 0, 1, 2: position, uv, colour).
    static void InitBuffer(StreamBuffer& buffer);

    // A round sprite that fades out towards its rim, sampled over uv 0..1. It is stored and sampled
    // as the glyph pages are (one channel read as alpha under white), so the driver's code for one
    // serves the other.
    GLuint Sprite() const { return _sprite; }
    // Where the sprite is opaque white: solid shapes drawn with the sprite bound sample here.
    static glm::vec2 SolidUv() { return glm::vec2(0.5f); }
    // The sprite's opacity at a point, x and y in -1..1 across it.
    static float SpriteAlpha(glm::vec2 corner);

private:
    ShaderProgram _shader;
    GLuint _sprite = 0;
};

}  // namespace app
