/*
 * Builds the camera-facing quads of the enabled emitters' particles on the CPU each frame and
 * draws them from one vertex buffer in at most two calls. Init has to run before Draw, which
 * relies on the stored program and the prepared buffer. Draw sorts the quads into two lists by
 * each emitter's blend mode, then joins them so that a single upload serves both calls.
 */
#include "app/window/ParticleDrawer.h"

#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderRegistry.h"

namespace app {

void ParticleDrawer::Init(UnlitProgram& unlit) {
    _unlit = &unlit;
    UnlitProgram::InitBuffer(_buffer);
}

void ParticleDrawer::AddBillboard(const glm::vec3& centre, float size, const glm::vec4& color,
                                  const glm::vec3& right, const glm::vec3& up,
                                  std::vector<UnlitVertex>& out) {
    // These are half extents, so a size of 2 reaches 1 unit to each side of the centre.
    const glm::vec3 x = right * (size * 0.5f), y = up * (size * 0.5f);
    UnlitVertex a{centre - x - y, {0, 0}, color}, b{centre + x - y, {1, 0}, color};
    UnlitVertex c{centre + x + y, {1, 1}, color}, d{centre - x + y, {0, 1}, color};
    out.insert(out.end(), {a, b, c, a, c, d});
}

int ParticleDrawer::Draw(engine::Engine& engine, const glm::mat4& viewProj, const glm::vec3& camRight,
                         const glm::vec3& camUp) {
    _blended.clear();
    _additive.clear();
    int drawn = 0;
    for (engine::ParticleEmitter* e : engine::RenderRegistry::Of(engine).Emitters()) {
        if (!e->IsEnabled()) continue;
        auto& out = e->additive ? _additive : _blended;
        for (const auto& p : e->Particles()) {
            float size = e->SizeOf(p);
            glm::vec4 color = e->ColorOf(p);
            // Particles with no size or no opacity add no vertices and are left out of the
            // returned count.
            if (size <= 0 || color.a <= 0) continue;
            AddBillboard(e->WorldPositionOf(p), size, color, camRight, camUp, out);
            ++drawn;
        }
    }
    if (drawn == 0) return 0;
    // One upload: the blended ones first, then the glowing ones over them.
    const auto blended = static_cast<GLsizei>(_blended.size());
    // The blended count is taken before this append because it is also where the additive vertices
    // start: 3 blended and 2 additive particles give 18 and 12 vertices, so the second call starts
    // at vertex 18.
    _blended.insert(_blended.end(), _additive.begin(), _additive.end());
    _unlit->UseWithSprite(viewProj);
    _buffer.Upload(_blended.data(), _blended.size() * sizeof(UnlitVertex));
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (blended > 0) glDrawArrays(GL_TRIANGLES, 0, blended);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    if (!_additive.empty()) glDrawArrays(GL_TRIANGLES, blended, static_cast<GLsizei>(_additive.size()));
    // Leaves ordinary alpha blending set for whatever is drawn next.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    return drawn;
}

}  // namespace app
