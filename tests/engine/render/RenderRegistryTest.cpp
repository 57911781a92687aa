#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Atmosphere.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/TrailRenderer.h"

namespace {

using engine::MeshRenderer;

template <class T>
std::vector<T*> Sorted(std::vector<T*> v) {
    std::sort(v.begin(), v.end());
    return v;
}

TEST(RenderRegistry, HoldsExactlyTheEnabledRenderersThroughDisablesDeactivationsAndDestroys) {
    engine::Engine e;
    auto& registry = engine::RenderRegistry::Of(e);
    std::vector<MeshRenderer*> meshes;
    for (int i = 0; i < 5; ++i) meshes.push_back(e.CreateGameObject("M")->AddComponent<MeshRenderer>());
    auto* fx = e.CreateGameObject("Fx")->AddComponent<engine::ParticleEmitter>();
    auto* trail = e.CreateGameObject("Trail")->AddComponent<engine::TrailRenderer>();
    EXPECT_EQ(Sorted(registry.Meshes()), Sorted(meshes));
    EXPECT_EQ(registry.Emitters(), std::vector<engine::ParticleEmitter*>{fx});
    EXPECT_EQ(registry.Trails(), std::vector<engine::TrailRenderer*>{trail});

    meshes[0]->SetEnabled(false);  // the first: the last one takes its place
    meshes[2]->GetGameObject().SetActive(false);
    e.Destroy(&meshes[4]->GetGameObject());
    fx->SetEnabled(false);
    e.Step(1.0f / 60);
    EXPECT_EQ(Sorted(registry.Meshes()), Sorted(std::vector<MeshRenderer*>{meshes[1], meshes[3]}));
    EXPECT_TRUE(registry.Emitters().empty());

    // Enabled again, each is listed once.
    meshes[0]->SetEnabled(true);
    meshes[2]->GetGameObject().SetActive(true);
    meshes[2]->GetGameObject().SetActive(true);
    EXPECT_EQ(Sorted(registry.Meshes()),
              Sorted(std::vector<MeshRenderer*>{meshes[0], meshes[1], meshes[2], meshes[3]}));
}

}  // namespace

namespace {

TEST(RenderRegistry, TheMainLightIsTheFirstEnabledOneStillOn) {
    engine::Engine e;
    EXPECT_EQ(engine::Light::Main(e), nullptr);
    auto* first = e.CreateGameObject("Sun")->AddComponent<engine::Light>();
    auto* second = e.CreateGameObject("Moon")->AddComponent<engine::Light>();
    EXPECT_EQ(engine::Light::Main(e), first);
    first->SetEnabled(false);
    EXPECT_EQ(engine::Light::Main(e), second);
    first->SetEnabled(true);
    EXPECT_EQ(engine::Light::Main(e), second) << "the one on longest stays in use";
    auto* air = e.CreateGameObject("Air")->AddComponent<engine::Atmosphere>();
    EXPECT_EQ(engine::Atmosphere::Main(e), air);
    air->GetGameObject().SetActive(false);
    EXPECT_EQ(engine::Atmosphere::Main(e), nullptr);
}

}  // namespace
