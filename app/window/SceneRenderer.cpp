#include "app/window/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "app/window/PrimitiveMesh.h"
#include "app/window/RenderQuality.h"
#include "engine/camera/Camera.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Light.h"
#include "engine/render/RenderRegistry.h"

namespace app {
namespace {

const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in vec4 aColor;
layout(location = 7) in vec4 aFlags;
layout(location = 8) in vec3 aNormalCol0;
layout(location = 9) in vec3 aNormalCol1;
layout(location = 10) in vec3 aNormalCol2;
layout(location = 11) in vec4 aTileColor;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
out vec3 vNormal;
out vec4 vColor;
out vec4 vTileColor;
out vec4 vLightPos;
out vec3 vFlags;
out vec3 vWorld;
void main() {
    vec4 world = aModel * vec4(aPos, 1.0);
    vNormal = mat3(aNormalCol0, aNormalCol1, aNormalCol2) * aNormal;
    vColor = aColor;
    vTileColor = aTileColor;
    vFlags = aFlags.xyz;
    vWorld = world.xyz;
    vLightPos = uLightViewProj * world;
    gl_Position = uViewProj * world;
}
)";

const char* kLitFragment = R"(#version 330 core
in vec3 vNormal;
in vec4 vColor;
in vec4 vTileColor;
in vec4 vLightPos;
in vec3 vFlags;
in vec3 vWorld;
uniform vec3 uEye;
uniform int uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uSky;
uniform vec3 uGround;
uniform float uShadowStrength;
uniform int uShadows;
uniform float uTexel;
uniform sampler2DShadow uShadowMap;
out vec4 fragColor;
float Shadow(vec3 n) {
    vec3 p = vLightPos.xyz / vLightPos.w * 0.5 + 0.5;
    if (p.z > 1.0) return 1.0;
    float slope = 1.0 - abs(dot(n, uLightDir));
    float bias = 0.0015 + 0.004 * slope;
    // Four filtered taps half a texel apart: a soft edge for a quarter of a 3 x 3 kernel's cost.
    float lit = 0.0;
    lit += texture(uShadowMap, vec3(p.xy + vec2(-0.5, -0.5) * uTexel, p.z - bias));
    lit += texture(uShadowMap, vec3(p.xy + vec2(0.5, -0.5) * uTexel, p.z - bias));
    lit += texture(uShadowMap, vec3(p.xy + vec2(-0.5, 0.5) * uTexel, p.z - bias));
    lit += texture(uShadowMap, vec3(p.xy + vec2(0.5, 0.5) * uTexel, p.z - bias));
    return lit * 0.25;
}
// A checker of square tiles in world X and Z with a darker seam between them. Where tiles shrink
// to a few pixels the pattern fades to its average instead of shimmering.
vec3 Tiles(float size) {
    vec2 cell = vWorld.xz / size;
    vec2 blur = fwidth(cell);
    float fade = clamp(max(blur.x, blur.y) * 3.0 - 0.5, 0.0, 1.0);
    float odd = mod(floor(cell.x) + floor(cell.y), 2.0);
    vec3 c = mix(vColor.rgb, vTileColor.rgb, mix(odd, 0.5, fade));
    vec2 edge = min(fract(cell), 1.0 - fract(cell));
    vec2 seam = 1.0 - smoothstep(vec2(0.02), vec2(0.02) + blur * 1.5, edge);
    return c * (1.0 - 0.25 * max(seam.x, seam.y) * (1.0 - fade));
}
vec3 Fogged(vec3 c) {
    if (uFog == 0) return c;
    float d = distance(vWorld, uEye);
    float f = clamp((d - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1e-4), 0.0, 1.0);
    return mix(c, uFogColor, f * f * (3.0 - 2.0 * f));
}
void main() {
    vec3 base = vFlags.z > 0.0 ? Tiles(vFlags.z) : vColor.rgb;
    if (vFlags.y > 0.5) { fragColor = vec4(Fogged(base), vColor.a); return; }
    vec3 n = normalize(vNormal);
    float direct = max(dot(n, -uLightDir), 0.0);
    float shadow = (uShadows == 1 && vFlags.x > 0.5 && direct > 0.0) ? Shadow(n) : 1.0;
    vec3 ambient = mix(uGround, uSky, n.y * 0.5 + 0.5);
    vec3 light = ambient + uLightColor * direct * (1.0 - uShadowStrength * (1.0 - shadow));
    fragColor = vec4(Fogged(min(base * light, vec3(1.0))), vColor.a);
}
)";

const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 2) in mat4 aModel;
uniform mat4 uLightViewProj;
void main() { gl_Position = uLightViewProj * aModel * vec4(aPos, 1.0); }
)";

const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

// Round shapes are cut into this many slices around their axis: smooth at phone sizes, and cheap
// enough that a few hundred of them stay fast on a software renderer.
constexpr int kSegments = 20;

bool IsZeroScale(const glm::mat4& m) {
    return glm::length(glm::vec3(m[0])) < 1e-6f || glm::length(glm::vec3(m[1])) < 1e-6f ||
           glm::length(glm::vec3(m[2])) < 1e-6f;
}

}  // namespace

SceneRenderer::SceneRenderer(UnlitProgram& unlit)
    : _shadowSize(RenderQuality{}.shadowMapSize),
      _shadowBits(RenderQuality{}.shadowDepthBits),
      _unlit(unlit) {}

SceneRenderer::~SceneRenderer() {
    for (auto& [key, m] : _meshes) {
        glDeleteVertexArrays(1, &m.vao);
        GLuint buffers[3] = {m.vbo, m.ibo, m.instances};
        glDeleteBuffers(3, buffers);
    }
}

glm::vec3 SceneRenderer::DefaultLightDirection() {
    return glm::normalize(glm::vec3(0.45f, -1.0f, 0.35f));
}

bool SceneRenderer::Prepare(std::string& error) {
    if (_prepared) return true;
    if (_prepareError.empty()) {
        bool built = _lit.Build(kLitVertex, kLitFragment, _prepareError) &&
                     _depth.Build(kDepthVertex, kDepthFragment, _prepareError);
        if (built) {
            _sky.Init(_unlit);
            _particles.Init(_unlit);
            _trails.Init(_unlit);
        }
        if (built && !EnsureShadowMap()) _prepareError = "the shadow map framebuffer is incomplete";
        _prepared = _prepareError.empty();
    }
    if (!_prepared) error = _prepareError;
    return _prepared;
}

bool SceneRenderer::NeedsPrograms(engine::Engine& engine) {
    const engine::RenderRegistry& registry = engine::RenderRegistry::Of(engine);
    return !registry.Meshes().empty() || !registry.Trails().empty() || !registry.Emitters().empty() ||
           engine::Atmosphere::Main(engine) != nullptr;
}

bool SceneRenderer::EnsureShadowMap() {
    if (_shadow.Size() != _shadowSize || _shadow.DepthBits() != _shadowBits)
        _shadowComplete = _shadow.Init(_shadowSize, _shadowBits);
    return _shadowComplete;
}

SceneRenderer::GpuMesh& SceneRenderer::MeshFor(engine::PrimitiveShape shape, float ringInner, int& key) {
    // Rings of different widths are different meshes; everything else has one.
    int inner = shape == engine::PrimitiveShape::Ring
                    ? static_cast<int>(std::lround(std::clamp(ringInner, 0.0f, 0.499f) * 1000.0f))
                    : 0;
    key = static_cast<int>(shape) * 1000 + inner;
    auto it = _meshes.find(key);
    if (it != _meshes.end()) return it->second;

    // Rings are wide and flat, so their outline shows: they get more slices (they are cheap).
    int segments = shape == engine::PrimitiveShape::Ring ? kSegments * 4 : kSegments;
    PrimitiveMesh cpu = PrimitiveMesh::Build(shape, segments, static_cast<float>(inner) / 1000.0f);
    GpuMesh m;
    m.indexCount = static_cast<GLsizei>(cpu.indices.size());
    glGenVertexArrays(1, &m.vao);
    glBindVertexArray(m.vao);
    glGenBuffers(1, &m.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(cpu.vertices.size() * sizeof(MeshVertex)),
                 cpu.vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glGenBuffers(1, &m.ibo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(cpu.indices.size() * sizeof(uint32_t)),
                 cpu.indices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &m.instances);
    glBindBuffer(GL_ARRAY_BUFFER, m.instances);
    // Per-shape attributes, one step per instance: model matrix columns 2-5, colour 6, flags 7,
    // normal matrix columns 8-10, tile colour 11.
    auto perInstance = [](GLuint loc, int floats, size_t offset) {
        glEnableVertexAttribArray(loc);
        glVertexAttribPointer(loc, floats, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<void*>(offset));
        glVertexAttribDivisor(loc, 1);
    };
    for (GLuint col = 0; col < 4; ++col)
        perInstance(2 + col, 4, offsetof(Instance, model) + sizeof(glm::vec4) * col);
    perInstance(6, 4, offsetof(Instance, color));
    perInstance(7, 4, offsetof(Instance, flags));
    for (GLuint col = 0; col < 3; ++col)
        perInstance(8 + col, 3, offsetof(Instance, normal) + sizeof(glm::vec3) * col);
    perInstance(11, 4, offsetof(Instance, tileColor));
    glBindVertexArray(0);
    return _meshes.emplace(key, m).first->second;
}

void SceneRenderer::Upload(GpuMesh& mesh, const std::vector<Instance>& items) {
    glBindBuffer(GL_ARRAY_BUFFER, mesh.instances);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(items.size() * sizeof(Instance)), items.data(),
                 GL_STREAM_DRAW);
}

void SceneRenderer::DrawInstances(GpuMesh& mesh, const std::vector<Instance>& items) {
    if (items.empty()) return;
    glBindVertexArray(mesh.vao);
    Upload(mesh, items);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(items.size()));
}

RenderStats SceneRenderer::Render(engine::Engine& engine, int width, int height) {
    RenderStats stats;
    GLint target = 0;  // the caller's framebuffer, back after the shadow pass
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    engine::Camera* cam = engine::Camera::Main(engine);
    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    if (!cam || width <= 0 || height <= 0) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return stats;
    }
    stats.camera = true;
    std::string error;  // kept by Prepare, which the window asks again once its first frame is shown
    if (!_prepared && (!NeedsPrograms(engine) || !Prepare(error))) {
        glClearColor(cam->backgroundColor.r, cam->backgroundColor.g, cam->backgroundColor.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return stats;
    }
    float aspect = static_cast<float>(width) / static_cast<float>(height);
    glm::mat4 view = cam->ViewMatrix();
    glm::mat4 viewProj = cam->ProjectionMatrix(aspect) * view;
    glm::vec3 eye = cam->GetTransform().GetPosition();
    glm::vec3 forward = cam->GetTransform().Forward();

    engine::Light* light = engine::Light::Main(engine);
    glm::vec3 lightDir = light ? light->Direction() : DefaultLightDirection();
    if (!(glm::length(lightDir) > 1e-6f)) lightDir = DefaultLightDirection();  // also NaN
    lightDir = glm::normalize(lightDir);

    // Gather the shapes.
    for (auto& [key, b] : _batches) {
        b.opaque.clear();
        b.casters.clear();
    }
    _blended.clear();
    for (engine::MeshRenderer* r : engine::RenderRegistry::Of(engine).Meshes()) {
        if (!r->IsEnabled()) continue;
        glm::mat4 model = r->GetTransform().LocalToWorld();
        if (IsZeroScale(model)) continue;
        int key = 0;
        MeshFor(r->shape, r->ringInnerRadius, key);
        // Normals bend with non-uniform scales by the inverse transpose, worked out once per shape.
        float tile = std::isfinite(r->tileSize) ? std::max(r->tileSize, 0.0f) : 0.0f;
        Instance inst{model, r->color, glm::vec4(r->receiveShadows ? 1 : 0, r->unlit ? 1 : 0, tile, 0),
                      glm::transpose(glm::inverse(glm::mat3(model))), r->tileColor};
        Batch& b = _batches[key];
        if (r->color.a <= 0.0f) {
            // Invisible, but it may still cast.
        } else if (r->color.a < 1.0f) {
            glm::vec3 centre(model[3]);
            _blended.push_back(Blended{key, inst, glm::dot(centre - eye, forward)});
        } else {
            b.opaque.push_back(inst);
        }
        ++stats.shapes;
        if (r->castShadows && r->color.a > 0.0f) {
            b.casters.push_back(inst);
            ++stats.shadowCasters;
        }
    }

    // Depth from the sun.
    bool shadows = (!light || light->shadows) && stats.shadowCasters > 0 && EnsureShadowMap();
    glm::mat4 lightViewProj(1.0f);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);  // shapes may be mirrored by negative scales; planes are seen from both sides
    if (shadows) {
        float reach = light ? light->shadowDistance : 40.0f;
        auto slice = ShadowMap::FrustumSlice(view, cam->fieldOfView, aspect, cam->nearClipPlane,
                                             std::min(reach, cam->farClipPlane), cam->orthographic,
                                             cam->orthographicSize);
        // Casters stand for their bounds by their centres padded with their size.
        std::vector<glm::vec3> casterBounds;
        for (auto& [key, b] : _batches)
            for (const Instance& inst : b.casters) {
                glm::vec3 c(inst.model[3]);
                float size = glm::length(glm::vec3(inst.model[0])) + glm::length(glm::vec3(inst.model[1])) +
                             glm::length(glm::vec3(inst.model[2]));
                casterBounds.push_back(c + glm::vec3(size));
                casterBounds.push_back(c - glm::vec3(size));
            }
        lightViewProj = ShadowMap::FitLightViewProj(lightDir, slice, casterBounds, _shadow.Size());
        _shadow.BeginPass();
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(1.5f, 2.0f);
        _depth.Use();
        _depth.Set("uLightViewProj", lightViewProj);
        for (auto& [key, b] : _batches) DrawInstances(_meshes.at(key), b.casters);
        glDisable(GL_POLYGON_OFFSET_FILL);
    }

    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    glViewport(0, 0, width, height);
    glm::vec4 bg = cam->backgroundColor;
    glClearColor(bg.r, bg.g, bg.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    engine::Atmosphere* air = engine::Atmosphere::Main(engine);

    _lit.Use();
    _lit.Set("uViewProj", viewProj);
    _lit.Set("uEye", eye);
    _lit.Set("uFog", air && air->fog ? 1 : 0);
    if (air) {
        _lit.Set("uFogColor", air->fogColor);
        _lit.Set("uFogRange", glm::vec2(air->fogStart, air->fogEnd));
    }
    _lit.Set("uLightViewProj", lightViewProj);
    _lit.Set("uLightDir", lightDir);
    static const engine::Light defaults;  // a scene without a light gets a default sun
    const engine::Light& l = light ? *light : defaults;
    _lit.Set("uLightColor", l.color * std::max(0.0f, l.intensity));
    _lit.Set("uSky", l.ambientSky);
    _lit.Set("uGround", l.ambientGround);
    _lit.Set("uShadowStrength", std::clamp(l.shadowStrength, 0.0f, 1.0f));
    _lit.Set("uShadows", shadows ? 1 : 0);
    _lit.Set("uTexel", 1.0f / static_cast<float>(_shadow.Size()));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _shadow.Texture());
    _lit.Set("uShadowMap", 0);
    glDisable(GL_BLEND);
    for (auto& [key, b] : _batches) DrawInstances(_meshes.at(key), b.opaque);
    if (air) {
        _sky.Draw(*air, viewProj, eye);
        stats.sky = true;
        glBindTexture(GL_TEXTURE_2D, _shadow.Texture());  // the sky drew with its own
    }

    // See-through things last, far to near, without writing depth.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    std::sort(_blended.begin(), _blended.end(),
              [](const Blended& a, const Blended& b) { return a.depth > b.depth; });
    std::vector<Instance> one(1);
    for (const Blended& item : _blended) {
        one[0] = item.instance;
        _lit.Use();
        DrawInstances(_meshes.at(item.meshKey), one);
    }
    glm::mat4 invView = glm::inverse(view);
    glm::vec3 camRight(invView[0]), camUp(invView[1]);
    stats.trails = _trails.Draw(engine, viewProj, eye);
    stats.particles = _particles.Draw(engine, viewProj, camRight, camUp);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    return stats;
}

}  // namespace app
