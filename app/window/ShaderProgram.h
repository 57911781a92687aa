// A linked vertex + fragment program with its uniform locations looked up once.
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <unordered_map>

#include "app/window/Gl.h"

namespace app {

class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Compiles and links; on failure returns false with the driver's message in error.
    bool Build(const char* vertexSource, const char* fragmentSource, std::string& error);
    void Use() const { glUseProgram(_program); }
    GLint Uniform(const char* name);
    void Set(const char* name, int v) { glUniform1i(Uniform(name), v); }
    void Set(const char* name, float v) { glUniform1f(Uniform(name), v); }
    void Set(const char* name, const glm::vec2& v) { glUniform2f(Uniform(name), v.x, v.y); }
    void Set(const char* name, const glm::vec3& v) { glUniform3f(Uniform(name), v.x, v.y, v.z); }
    void Set(const char* name, const glm::vec4& v) { glUniform4f(Uniform(name), v.x, v.y, v.z, v.w); }
    void Set(const char* name, const glm::mat4& m) {
        glUniformMatrix4fv(Uniform(name), 1, GL_FALSE, &m[0][0]);
    }
    GLuint Id() const { return _program; }

private:
    GLuint _program = 0;
    std::unordered_map<std::string, GLint> _uniforms;
};

}  // namespace app
