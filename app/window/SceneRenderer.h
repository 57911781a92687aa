// Draws the active scene through the main camera: its sky, shapes with sun light, shadows and fog,
// trails, particles.
#pragma once

#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/window/Gl.h"
#include "app/window/ParticleDrawer.h"
#include "app/window/ShaderProgram.h"
#include "app/window/ShadowMap.h"
#include "app/window/SkyDrawer.h"
#include "app/window/TrailDrawer.h"
#include "app/window/UnlitProgram.h"
#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"

namespace app {

struct RenderStats {
    int shapes = 0;
    int shadowCasters = 0;
    int particles = 0;
    int trails = 0;
    bool camera = false;
    bool sky = false;
};

class SceneRenderer {
public:
    // The sky, trails and particles are drawn with unlit, which must be built before Prepare.
    explicit SceneRenderer(UnlitProgram& unlit);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Builds the 3D programs and the shadow map (needs a current OpenGL 3.3 context); false with
    // the reason when a shader does not build. A frame with nothing in 3D is drawn without them, so
    // the window's first frame does not wait for them; the first frame that needs them builds them.
    bool Prepare(std::string& error);
    bool IsPrepared() const { return _prepared; }
    // The shadow map's size and depth precision from now on: a map of another kind is replaced
    // before the next shadows.
    void SetShadowMap(int size, int depthBits) {
        _shadowSize = size;
        _shadowBits = depthBits;
    }
    // Draws into the bound framebuffer, whose size is width × height pixels.
    RenderStats Render(engine::Engine& engine, int width, int height);

    // The sun used when a scene has no Light.
    static glm::vec3 DefaultLightDirection();

private:
    struct Instance {
        glm::mat4 model;
        glm::vec4 color;
        glm::vec4 flags;  // x receives shadows, y unlit, z tile size (0: plain)
        glm::mat3 normal;
        glm::vec4 tileColor;
    };
    struct GpuMesh {
        GLuint vao = 0, vbo = 0, ibo = 0, instances = 0;
        GLsizei indexCount = 0;
    };
    struct Batch {
        std::vector<Instance> opaque;
        std::vector<Instance> casters;
    };
    struct Blended {
        int meshKey;
        Instance instance;
        float depth;
    };

    // Whether anything in the scene is drawn with the 3D programs: shapes, a sky, trails, particles.
    static bool NeedsPrograms(engine::Engine& engine);
    // The shadow map at the size asked for; false when it cannot be made complete.
    bool EnsureShadowMap();
    GpuMesh& MeshFor(engine::PrimitiveShape shape, float ringInner, int& key);
    void Upload(GpuMesh& mesh, const std::vector<Instance>& items);
    void DrawInstances(GpuMesh& mesh, const std::vector<Instance>& items);

    bool _prepared = false;
    std::string _prepareError;  // a failed build is not tried again
    int _shadowSize;
    int _shadowBits;
    bool _shadowComplete = false;
    ShaderProgram _lit;
    ShaderProgram _depth;
    ShadowMap _shadow;
    SkyDrawer _sky;
    UnlitProgram& _unlit;
    ParticleDrawer _particles;
    TrailDrawer _trails;
    std::map<int, GpuMesh> _meshes;
    std::map<int, Batch> _batches;  // reused each frame
    std::vector<Blended> _blended;
};

}  // namespace app
