#include "engine/nav/NavMeshWorld.h"

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourPathCorridor.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <future>
#include <limits>
#include <map>
#include <optional>

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"

namespace engine {

namespace {

constexpr int kMaxPath = 256;
constexpr int kMaxStraight = 64;
constexpr int kMaxCorners = 3;
constexpr int kInitialCrowd = 64;
constexpr float kMaxAgentRadius = 2.0f;
// An agent meant to stop closer than this to its path's end is set down exactly on the end once
// it comes this close, so its remaining distance reaches 0.
constexpr float kSnap = 0.05f;
constexpr float kArriveSlack = 1e-3f;
// A placed agent whose object is found this far from where the agent last put it was moved by
// something else (a tween, a teleport) and is placed again from there.
constexpr float kMovedByOthers = 1e-3f;

struct QueryFree {
    void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};
struct CrowdFree {
    void operator()(dtCrowd* c) const { dtFreeCrowd(c); }
};

glm::vec3 ToVec(const float* p) {
    return {p[0], p[1], p[2]};
}
float Flat(const glm::vec3& v) {
    return std::sqrt(v.x * v.x + v.z * v.z);
}
bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

struct NavMeshWorld::Impl {
    struct Slot {
        Ref<NavMeshAgent> agent;
        int crowdIndex = -1;
        dtPathCorridor corridor;
        bool hasPath = false;
        bool arrived = false;
        bool placeTried = false;
        glm::vec3 lastWritten{0.0f};
        dtCrowdAgentParams sent{};
        bool sentValid = false;
    };

    explicit Impl(Engine& e) : engine(e) {}

    Engine& engine;
    std::vector<Ref<NavMeshSurface>> surfaces;
    std::vector<Ref<NavMeshObstacle>> obstacles;
    std::map<uint64_t, std::unique_ptr<Slot>> slots;  // by instance id: creation order

    bool dirty = true;
    int buildCount = 0;
    // A build running on a worker, from the surfaces as they were when it started.
    struct WorkerBuild {
        std::future<NavMeshPtr> mesh;
        std::vector<NavMeshBuilder::Ground> ground;
        // What the builder wrote, passed to the engine's log on the main thread.
        std::shared_ptr<std::vector<std::pair<LogLevel, std::string>>> notes;
        bool Ready() const { return mesh.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    };
    std::optional<WorkerBuild> worker;
    NavMeshPtr mesh;
    std::unique_ptr<dtNavMeshQuery, QueryFree> query;
    std::unique_ptr<dtCrowd, CrowdFree> crowd;
    int crowdCapacity = kInitialCrowd;
    dtQueryFilter filter;
    std::vector<NavMeshBuilder::Ground> builtGround;
    float placeExtents[3] = {2.0f, 2.0f, 2.0f};
    float destinationExtents[3] = {8.0f, 4.0f, 8.0f};
    bool warnedNoMesh = false;

    Slot* Find(const NavMeshAgent& a) {
        auto it = slots.find(a.GetInstanceId());
        return it == slots.end() ? nullptr : it->second.get();
    }

    float GroundHeight(const glm::vec3& p) const {
        // Flat ground is exact; the mesh itself only knows heights to a voxel.
        float best = p.y, bestGap = std::numeric_limits<float>::max();
        for (const auto& g : builtGround) {
            float y;
            if (g.HeightAt(p, y) && std::abs(y - p.y) < bestGap) {
                bestGap = std::abs(y - p.y);
                best = y;
            }
        }
        return bestGap <= settings().agentMaxClimb + settings().cellHeight * 2 ? best : p.y;
    }
    const NavMeshBuildSettings& settings() const { return *settingsPtr; }
    const NavMeshBuildSettings* settingsPtr = nullptr;

    dtCrowdAgentParams ParamsFor(const NavMeshAgent& a) const {
        dtCrowdAgentParams p;
        std::memset(&p, 0, sizeof(p));
        p.radius = std::clamp(a.radius, 0.01f, kMaxAgentRadius);
        p.height = std::max(a.height, 0.01f);
        p.maxAcceleration = std::max(a.acceleration, 0.0f);
        p.maxSpeed = std::max(a.speed, 0.0f);
        p.collisionQueryRange = p.radius * 12.0f;
        p.pathOptimizationRange = p.radius * 30.0f;
        p.separationWeight = 2.0f;
        p.updateFlags = DT_CROWD_SEPARATION;
        p.obstacleAvoidanceType = 0;
        p.queryFilterType = 0;
        return p;
    }

    bool MakeCrowd(int capacity) {
        crowd.reset(dtAllocCrowd());
        if (!crowd || !crowd->init(capacity, kMaxAgentRadius, mesh.get())) {
            crowd.reset();
            engine.GetLog().Error("NavMesh: could not set up the crowd");
            return false;
        }
        crowdCapacity = capacity;
        dtObstacleAvoidanceParams ap;
        ap.velBias = 0.5f;
        ap.weightDesVel = 2.0f;
        ap.weightCurVel = 0.75f;
        ap.weightSide = 0.75f;
        ap.weightToi = 2.5f;
        ap.horizTime = 2.5f;
        ap.gridSize = 33;
        ap.adaptiveDivs = 7;
        ap.adaptiveRings = 2;
        ap.adaptiveDepth = 3;
        crowd->setObstacleAvoidanceParams(0, &ap);
        return true;
    }

    void Unplace(Slot& s) {
        if (s.crowdIndex >= 0 && crowd) crowd->removeAgent(s.crowdIndex);
        s.crowdIndex = -1;
        s.sentValid = false;
        if (NavMeshAgent* a = s.agent.Get()) {
            a->_onNavMesh = false;
            a->_velocity = a->_desiredVelocity = glm::vec3(0);
        }
    }

    // A sleeping agent stays in the crowd's grid, so the others see it as a neighbour to avoid and
    // to be held off by, but out of its steps: it is neither moved nor pushed.
    void ApplySleep(Slot& s, NavMeshAgent& a) {
        if (s.crowdIndex < 0 || !crowd) return;
        dtCrowdAgent* ag = crowd->getEditableAgent(s.crowdIndex);
        if (!a._asleep) {
            ag->state = DT_CROWDAGENT_STATE_WALKING;
            return;
        }
        crowd->resetMoveTarget(s.crowdIndex);
        ag->state = DT_CROWDAGENT_STATE_INVALID;
        ag->nneis = 0;
        dtVset(ag->vel, 0, 0, 0);
        dtVset(ag->nvel, 0, 0, 0);
        dtVset(ag->dvel, 0, 0, 0);
        a._velocity = a._desiredVelocity = glm::vec3(0);
    }

    void WriteObject(Slot& s, NavMeshAgent& a, const glm::vec3& navPos) {
        glm::vec3 p(navPos.x, GroundHeight(navPos), navPos.z);
        a.GetTransform().SetPosition(p);
        s.lastWritten = a.GetTransform().GetPosition();
    }

    // Puts the agent on the mesh point nearest to where its object is.
    bool Place(Slot& s, NavMeshAgent& a, const glm::vec3& at) {
        Unplace(s);
        s.placeTried = true;
        s.hasPath = false;
        a._hasPath = false;
        // Until it is on a mesh, a destination waits.
        if (a._hasDestination) a._pathPending = true;
        if (!query || !crowd || !Finite(at)) return false;
        dtPolyRef ref = 0;
        float nearest[3];
        const float pos[3] = {at.x, at.y, at.z};
        if (dtStatusFailed(query->findNearestPoly(pos, placeExtents, &filter, &ref, nearest)) || !ref) {
            s.lastWritten = a.GetTransform().GetPosition();
            return false;
        }
        dtCrowdAgentParams p = ParamsFor(a);
        int idx = crowd->addAgent(nearest, &p);
        if (idx < 0) {
            GrowCrowd();
            idx = crowd ? crowd->addAgent(nearest, &p) : -1;
            if (idx < 0) return false;
        }
        s.crowdIndex = idx;
        std::memcpy(&s.sent, &p, sizeof(p));
        s.sentValid = true;
        ApplySleep(s, a);
        s.corridor.reset(ref, nearest);
        s.arrived = false;
        a._onNavMesh = true;
        WriteObject(s, a, ToVec(nearest));
        if (a._hasDestination) Plan(s, a);
        return true;
    }

    void GrowCrowd() {
        std::vector<std::pair<Slot*, glm::vec3>> placed;
        for (auto& [id, s] : slots)
            if (s->crowdIndex >= 0) placed.emplace_back(s.get(), ToVec(crowd->getAgent(s->crowdIndex)->npos));
        if (!MakeCrowd(crowdCapacity * 2)) return;
        for (auto& [s, pos] : placed) {
            NavMeshAgent* a = s->agent.Get();
            if (!a) continue;
            dtCrowdAgentParams p = ParamsFor(*a);
            const float at[3] = {pos.x, pos.y, pos.z};
            s->crowdIndex = crowd->addAgent(at, &p);
            std::memcpy(&s->sent, &p, sizeof(p));
            ApplySleep(*s, *a);
        }
    }

    float StraightLength(Slot& s) const {
        if (!s.hasPath || s.corridor.getPathCount() == 0) return 0;
        float verts[kMaxStraight * 3];
        unsigned char flags[kMaxStraight];
        dtPolyRef refs[kMaxStraight];
        int n = 0;
        query->findStraightPath(s.corridor.getPos(), s.corridor.getTarget(), s.corridor.getPath(),
                                s.corridor.getPathCount(), verts, flags, refs, &n, kMaxStraight);
        if (n == 0) return dtVdist(s.corridor.getPos(), s.corridor.getTarget());
        float len = 0;
        for (int i = 1; i < n; ++i) len += dtVdist(&verts[(i - 1) * 3], &verts[i * 3]);
        if (!(flags[n - 1] & DT_STRAIGHTPATH_END))
            len += dtVdist(&verts[(n - 1) * 3], s.corridor.getTarget());
        return len;
    }

    void Plan(Slot& s, NavMeshAgent& a) {
        a._pathPending = false;
        s.hasPath = false;
        s.arrived = false;
        a._hasPath = false;
        a._remainingDistance = std::numeric_limits<float>::infinity();
        if (s.crowdIndex < 0) {
            a._pathPending = true;
            return;
        }
        const dtCrowdAgent* ag = crowd->getAgent(s.crowdIndex);
        dtPolyRef startRef = s.corridor.getFirstPoly();
        float startPos[3];
        dtVcopy(startPos, ag->npos);
        if (!startRef || !query->isValidPolyRef(startRef, &filter))
            query->findNearestPoly(ag->npos, placeExtents, &filter, &startRef, startPos);
        const float dest[3] = {a._destination.x, a._destination.y, a._destination.z};
        dtPolyRef endRef = 0;
        float endPos[3];
        if (!startRef ||
            dtStatusFailed(query->findNearestPoly(dest, destinationExtents, &filter, &endRef, endPos)) ||
            !endRef)
            return;
        dtPolyRef path[kMaxPath];
        int npath = 0;
        query->findPath(startRef, endRef, startPos, endPos, &filter, path, &npath, kMaxPath);
        if (npath == 0) return;
        // Out of reach: walk to the closest point of the part that can be reached.
        if (path[npath - 1] != endRef) query->closestPointOnPoly(path[npath - 1], endPos, endPos, nullptr);
        s.corridor.reset(startRef, startPos);
        s.corridor.setCorridor(endPos, path, npath);
        s.hasPath = true;
        a._hasPath = true;
        a._remainingDistance = StraightLength(s);
    }

    // Desired velocity along the path, braking so as to stop at the stopping distance.
    glm::vec3 Steer(Slot& s, NavMeshAgent& a, float dt) {
        if (!s.hasPath || s.arrived || a._isStopped) return glm::vec3(0);
        float cverts[kMaxCorners * 3];
        unsigned char cflags[kMaxCorners];
        dtPolyRef cpolys[kMaxCorners];
        int n = s.corridor.findCorners(cverts, cflags, cpolys, kMaxCorners, query.get(), &filter);
        if (n > 0) {
            // Straighten the path as the agent sees further along it.
            const float* next = &cverts[std::min(1, n - 1) * 3];
            s.corridor.optimizePathVisibility(next, ParamsFor(a).pathOptimizationRange, query.get(), &filter);
            n = s.corridor.findCorners(cverts, cflags, cpolys, kMaxCorners, query.get(), &filter);
        }
        if (n == 0) return glm::vec3(0);
        glm::vec3 dir = ToVec(cverts) - ToVec(s.corridor.getPos());
        dir.y = 0;
        float len = Flat(dir);
        if (len < 1e-5f) return glm::vec3(0);
        float left = std::max(a._remainingDistance - a.stoppingDistance, 0.0f);
        float sp = std::max(a.speed, 0.0f);
        if (a.autoBraking && a.acceleration > 0) sp = std::min(sp, std::sqrt(2.0f * a.acceleration * left));
        if (dt > 0) sp = std::min(sp, left / dt);
        return dir / len * sp;
    }

    void Arrive(Slot& s, NavMeshAgent& a) {
        s.arrived = true;
        if (a.stoppingDistance < kSnap && a._remainingDistance <= kSnap && s.crowdIndex >= 0) {
            // Close enough: set it down exactly on the end of its path.
            float target[3];
            dtVcopy(target, s.corridor.getTarget());
            s.corridor.movePosition(target, query.get(), &filter);
            dtCrowdAgent* ag = crowd->getEditableAgent(s.crowdIndex);
            dtVcopy(ag->npos, s.corridor.getPos());
            ag->corridor.reset(s.corridor.getFirstPoly(), ag->npos);
            dtVset(ag->vel, 0, 0, 0);
            dtVset(ag->nvel, 0, 0, 0);
            dtVset(ag->dvel, 0, 0, 0);
            a._velocity = glm::vec3(0);
            WriteObject(s, a, ToVec(ag->npos));
            a._remainingDistance = StraightLength(s);
        }
    }

    void Turn(NavMeshAgent& a, const glm::vec3& vel, float dt) {
        if (!a.updateRotation || Flat(vel) < 0.05f || !(dt > 0)) return;
        Transform& t = a.GetTransform();
        glm::vec3 f = t.Forward();
        float current = std::atan2(f.x, f.z);
        float wanted = std::atan2(vel.x, vel.z);
        float diff = std::remainder(wanted - current, 6.2831853f);
        float step = glm::radians(std::max(a.angularSpeed, 0.0f)) * dt;
        float yaw = current + std::clamp(diff, -step, step);
        t.SetRotation(glm::angleAxis(yaw, glm::vec3(0, 1, 0)));
    }

    void Gather(std::vector<NavMeshBuilder::Ground>& ground, std::vector<NavMeshBuilder::Obstacle>& found);
    void Install(NavMeshPtr built, std::vector<NavMeshBuilder::Ground> ground);
    void TakeWorkerBuild();
    // Agents stand and wait for the worker's mesh rather than the frame waiting for it.
    bool AgentsWait(const NavMeshWorld& world) const;

    void PlaceAll() {
        for (auto& [id, s] : slots) {
            s->crowdIndex = -1;  // the crowd they were in is gone
            if (NavMeshAgent* a = s->agent.Get()) Place(*s, *a, a->GetTransform().GetPosition());
        }
    }
};

NavMeshWorld::NavMeshWorld(Engine& engine) : _impl(std::make_unique<Impl>(engine)) {
    _impl->settingsPtr = &settings;
}

NavMeshWorld::~NavMeshWorld() = default;

void NavMeshWorld::MarkDirty() {
    _impl->dirty = true;
}

int NavMeshWorld::BuildCount() const {
    return _impl->buildCount;
}

void NavMeshWorld::Impl::Gather(std::vector<NavMeshBuilder::Ground>& ground,
                                std::vector<NavMeshBuilder::Obstacle>& found) {
    std::erase_if(surfaces, [](auto& r) { return !r.Alive(); });
    std::erase_if(obstacles, [](auto& r) { return !r.Alive(); });
    for (auto& r : surfaces) ground.push_back(r->WorldGround());
    for (auto& r : obstacles) found.push_back(r->WorldObstacle());
}

void NavMeshWorld::Impl::Install(NavMeshPtr built, std::vector<NavMeshBuilder::Ground> ground) {
    crowd.reset();
    query.reset();
    mesh = std::move(built);
    builtGround = std::move(ground);
    warnedNoMesh = false;
    if (mesh) {
        query.reset(dtAllocNavMeshQuery());
        if (!query || dtStatusFailed(query->init(mesh.get(), 2048))) {
            engine.GetLog().Error("NavMesh: could not set up path queries");
            query.reset();
            mesh.reset();
        } else if (!MakeCrowd(std::max(kInitialCrowd, crowdCapacity))) {
            query.reset();
            mesh.reset();
        }
    }
    PlaceAll();
}

void NavMeshWorld::Impl::TakeWorkerBuild() {
    WorkerBuild done = std::move(*worker);
    worker.reset();
    NavMeshPtr built = done.mesh.get();
    for (auto& [level, line] : *done.notes) engine.GetLog().Write(level, line);
    if (!done.ground.empty()) ++buildCount;
    Install(std::move(built), std::move(done.ground));
}

void NavMeshWorld::BuildSoon() {
    Impl& m = *_impl;
    if (!m.dirty || m.worker) return;
    m.dirty = false;
    Impl::WorkerBuild job;
    std::vector<NavMeshBuilder::Obstacle> obstacles;
    m.Gather(job.ground, obstacles);
    if (job.ground.empty()) {  // nothing to build: no thread for it
        m.Install(nullptr, {});
        return;
    }
    job.notes = std::make_shared<std::vector<std::pair<LogLevel, std::string>>>();
    job.mesh = std::async(
        std::launch::async,
        [ground = job.ground, obstacles = std::move(obstacles), config = settings,
         notes = job.notes]() -> NavMeshPtr {
            if (ground.empty()) return nullptr;
            Log log;
            log.SetSink([&](LogLevel level, const std::string& line) { notes->emplace_back(level, line); });
            return NavMeshBuilder::Build(ground, obstacles, config, log);
        });
    m.worker = std::move(job);
}

bool NavMeshWorld::IsBuilding() const {
    return _impl->worker && !_impl->worker->Ready();
}

bool NavMeshWorld::IsMeshReady() {
    if (waitForWorkerBuild || !IsBuilding()) EnsureBuilt();
    return !_impl->worker && !_impl->dirty;
}

bool NavMeshWorld::EnsureBuilt() {
    Impl& m = *_impl;
    // A worker build is used when nothing changed since it started; otherwise it is waited out
    // and dropped (a future cannot be abandoned), and the mesh is built from what is there now.
    if (m.worker && !m.dirty) m.TakeWorkerBuild();
    if (m.worker) m.worker.reset();
    if (!m.dirty) return m.mesh != nullptr;
    m.dirty = false;
    std::vector<NavMeshBuilder::Ground> ground;
    std::vector<NavMeshBuilder::Obstacle> obstacles;
    m.Gather(ground, obstacles);
    NavMeshPtr built;
    if (!ground.empty()) {
        built = NavMeshBuilder::Build(ground, obstacles, settings, m.engine.GetLog());
        ++m.buildCount;
    }
    m.Install(std::move(built), std::move(ground));
    return m.mesh != nullptr;
}

bool NavMeshWorld::Impl::AgentsWait(const NavMeshWorld& world) const {
    return !world.waitForWorkerBuild && world.IsBuilding();
}

bool NavMeshWorld::HasNavMesh() {
    return EnsureBuilt();
}

bool NavMeshWorld::SamplePosition(const glm::vec3& position, float maxDistance, glm::vec3& hit) {
    if (!EnsureBuilt() || !Finite(position) || !(maxDistance >= 0)) return false;
    Impl& m = *_impl;
    const float ext[3] = {maxDistance, std::max(maxDistance, settings.agentHeight), maxDistance};
    const float pos[3] = {position.x, position.y, position.z};
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(m.query->findNearestPoly(pos, ext, &m.filter, &ref, nearest)) || !ref) return false;
    glm::vec3 p = ToVec(nearest);
    p.y = m.GroundHeight(p);
    if (glm::distance(p, position) > maxDistance + 1e-4f) return false;
    hit = p;
    return true;
}

void NavMeshWorld::AddSurface(NavMeshSurface& s) {
    _impl->surfaces.emplace_back(&s);
    MarkDirty();
}
void NavMeshWorld::RemoveSurface(NavMeshSurface& s) {
    std::erase_if(_impl->surfaces, [&](auto& r) { return !r.Alive() || r.Get() == &s; });
    MarkDirty();
}
void NavMeshWorld::AddObstacle(NavMeshObstacle& o) {
    _impl->obstacles.emplace_back(&o);
    MarkDirty();
}
void NavMeshWorld::RemoveObstacle(NavMeshObstacle& o) {
    std::erase_if(_impl->obstacles, [&](auto& r) { return !r.Alive() || r.Get() == &o; });
    MarkDirty();
}

void NavMeshWorld::AddAgent(NavMeshAgent& a) {
    auto& slot = _impl->slots[a.GetInstanceId()];
    if (!slot) {
        slot = std::make_unique<Impl::Slot>();
        slot->corridor.init(kMaxPath);
    }
    slot->agent = Ref<NavMeshAgent>(&a);
    slot->lastWritten = a.GetTransform().GetPosition();
}

void NavMeshWorld::RemoveAgent(NavMeshAgent& a) {
    auto it = _impl->slots.find(a.GetInstanceId());
    if (it == _impl->slots.end()) return;
    _impl->Unplace(*it->second);
    _impl->slots.erase(it);
}

bool NavMeshWorld::EnsurePlaced(NavMeshAgent& a) {
    if (_impl->AgentsWait(*this)) return false;
    EnsureBuilt();
    Impl::Slot* s = _impl->Find(a);
    if (!s) return false;
    if (s->crowdIndex < 0) _impl->Place(*s, a, a.GetTransform().GetPosition());
    return s->crowdIndex >= 0;
}

bool NavMeshWorld::SetDestination(NavMeshAgent& a, const glm::vec3& target) {
    if (!Finite(target)) {
        _impl->engine.GetLog().Warning("NavMeshAgent '" + a.GetGameObject().GetName() +
                                       "': destination is not a number");
        return false;
    }
    a._destination = target;
    a._hasDestination = true;
    if (!EnsurePlaced(a)) {
        a._pathPending = true;
        a._hasPath = false;
        if (!_impl->warnedNoMesh && !_impl->worker) {
            _impl->warnedNoMesh = true;
            _impl->engine.GetLog().Warning("NavMeshAgent '" + a.GetGameObject().GetName() +
                                           "' is not on a navigation mesh; it waits there");
        }
        return false;
    }
    Impl::Slot* s = _impl->Find(a);
    _impl->Plan(*s, a);
    return a._hasPath;
}

void NavMeshWorld::ResetPath(NavMeshAgent& a) {
    a._hasDestination = false;
    a._hasPath = false;
    a._pathPending = false;
    a._remainingDistance = 0;
    if (Impl::Slot* s = _impl->Find(a)) {
        s->hasPath = false;
        s->arrived = false;
    }
}

bool NavMeshWorld::Warp(NavMeshAgent& a, const glm::vec3& position) {
    const bool wait = _impl->AgentsWait(*this);
    if (!wait) EnsureBuilt();
    Impl::Slot* s = _impl->Find(a);
    if (!s) return false;
    if (wait || !_impl->Place(*s, a, position)) {
        a.GetTransform().SetPosition(position);
        s->lastWritten = a.GetTransform().GetPosition();
        if (a._hasDestination) a._pathPending = true;
        return false;
    }
    return true;
}

void NavMeshWorld::ApplySleep(NavMeshAgent& a) {
    if (Impl::Slot* s = _impl->Find(a)) _impl->ApplySleep(*s, a);
}

std::vector<glm::vec3> NavMeshWorld::PathCorners(NavMeshAgent& a) {
    std::vector<glm::vec3> out;
    Impl::Slot* s = _impl->Find(a);
    if (!s || !s->hasPath || !_impl->query) return out;
    float verts[kMaxStraight * 3];
    unsigned char flags[kMaxStraight];
    dtPolyRef refs[kMaxStraight];
    int n = 0;
    _impl->query->findStraightPath(s->corridor.getPos(), s->corridor.getTarget(), s->corridor.getPath(),
                                   s->corridor.getPathCount(), verts, flags, refs, &n, kMaxStraight);
    for (int i = 0; i < n; ++i) out.push_back(ToVec(&verts[i * 3]));
    return out;
}

void NavMeshWorld::OnPhase(FramePhase phase) {
    // A scene that has just come in starts its mesh before its start hooks can ask for it.
    if (phase == FramePhase::SceneActivation) BuildSoon();
    if (phase == FramePhase::Update) Tick(_impl->engine.GetTime().deltaTime);
}

void NavMeshWorld::Tick(float dt) {
    Impl& m = *_impl;
    if (m.slots.empty()) return;
    if (!waitForWorkerBuild) {
        // A finished build of what has changed since is dropped for a fresh one.
        if (m.worker && m.dirty && m.worker->Ready()) m.worker.reset();
        BuildSoon();
        if (m.worker && (m.dirty || !m.worker->Ready())) return;  // they stand until the mesh is there
    }
    EnsureBuilt();
    if (!m.crowd) return;
    if (!(dt >= 0) || !std::isfinite(dt)) dt = 0;

    std::erase_if(m.slots, [&](auto& kv) {
        if (kv.second->agent.Alive()) return false;
        m.Unplace(*kv.second);
        return true;
    });

    for (auto& [id, sp] : m.slots) {
        Impl::Slot& s = *sp;
        NavMeshAgent& a = *s.agent.Get();
        glm::vec3 objectPos = a.GetTransform().GetPosition();
        if (s.crowdIndex < 0) {
            // Off the mesh: placed on its first step, then tried again only once the object has
            // been moved somewhere else or a destination is waiting.
            if (!s.placeTried || glm::distance(objectPos, s.lastWritten) > kMovedByOthers || a._pathPending)
                m.Place(s, a, objectPos);
            if (s.crowdIndex < 0) continue;
        } else if (glm::distance(objectPos, s.lastWritten) > kMovedByOthers) {
            m.Place(s, a, objectPos);
            if (s.crowdIndex < 0) continue;
        }
        if (a._asleep) continue;
        if (a._pathPending) m.Plan(s, a);

        glm::vec3 want = m.Steer(s, a, dt);
        a._desiredVelocity = want;
        dtCrowdAgentParams p = m.ParamsFor(a);
        const dtCrowdAgent* ag = m.crowd->getAgent(s.crowdIndex);
        // Avoidance only with company and somewhere to go: alone, an agent walks its path exactly,
        // and one standing still gains nothing from sampling velocities or from separation (both
        // are held to its wanted speed of 0).
        if (want == glm::vec3(0))
            p.updateFlags = 0;
        else if (ag->nneis > 0)
            p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
        if (!s.sentValid || std::memcmp(&p, &s.sent, sizeof(p)) != 0) {
            m.crowd->updateAgentParameters(s.crowdIndex, &p);
            std::memcpy(&s.sent, &p, sizeof(p));
            s.sentValid = true;
        }
        const float v[3] = {want.x, 0.0f, want.z};
        m.crowd->requestMoveVelocity(s.crowdIndex, v);
    }

    if (dt <= 0) return;
    m.crowd->update(dt, nullptr);

    for (auto& [id, sp] : m.slots) {
        Impl::Slot& s = *sp;
        NavMeshAgent* ap = s.agent.Get();
        if (!ap || s.crowdIndex < 0 || ap->_asleep) continue;
        NavMeshAgent& a = *ap;
        const dtCrowdAgent* ag = m.crowd->getAgent(s.crowdIndex);
        if (ag->state == DT_CROWDAGENT_STATE_INVALID) {
            a._onNavMesh = false;
            continue;
        }
        glm::vec3 pos = ToVec(ag->npos);
        if (s.hasPath) {
            s.corridor.movePosition(ag->npos, m.query.get(), &m.filter);
            // Pushed somewhere the path cannot follow: plan again from where it stands.
            if (dtVdist2DSqr(s.corridor.getPos(), ag->npos) > 0.05f * 0.05f) m.Plan(s, a);
        } else {
            s.corridor.reset(ag->corridor.getFirstPoly(), ag->npos);
        }
        a._velocity = ToVec(ag->vel);
        m.Turn(a, a._velocity, dt);
        m.WriteObject(s, a, pos);
        if (!s.hasPath) continue;
        a._remainingDistance = m.StraightLength(s);
        if (!s.arrived && a._remainingDistance <= a.stoppingDistance + kArriveSlack)
            m.Arrive(s, a);
        else if (!s.arrived && a.stoppingDistance < kSnap && a._remainingDistance <= kSnap)
            m.Arrive(s, a);
        else if (s.arrived && a._remainingDistance > a.stoppingDistance + std::max(0.1f, a.radius * 0.5f))
            s.arrived = false;  // pushed off its spot: walk back
    }
}

}  // namespace engine
