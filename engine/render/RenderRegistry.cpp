#include "engine/render/RenderRegistry.h"

#include <algorithm>

#include "engine/render/Atmosphere.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

void RenderRegistry::Add(MeshRenderer& r) {
    SwapList::Insert(_meshes, r);
}
void RenderRegistry::Remove(MeshRenderer& r) {
    SwapList::Erase(_meshes, r);
}
void RenderRegistry::Add(ParticleEmitter& e) {
    SwapList::Insert(_emitters, e);
}
void RenderRegistry::Remove(ParticleEmitter& e) {
    SwapList::Erase(_emitters, e);
}
void RenderRegistry::Add(TrailRenderer& t) {
    SwapList::Insert(_trails, t);
}
void RenderRegistry::Remove(TrailRenderer& t) {
    SwapList::Erase(_trails, t);
}

namespace {

template <class T>
void AddInOrder(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

template <class T>
void RemoveInOrder(std::vector<T*>& list, T& item) {
    list.erase(std::remove(list.begin(), list.end(), &item), list.end());
}

}  // namespace

void RenderRegistry::Add(Light& l) {
    AddInOrder(_lights, l);
}
void RenderRegistry::Remove(Light& l) {
    RemoveInOrder(_lights, l);
}
void RenderRegistry::Add(Atmosphere& a) {
    AddInOrder(_atmospheres, a);
}
void RenderRegistry::Remove(Atmosphere& a) {
    RemoveInOrder(_atmospheres, a);
}

}  // namespace engine
