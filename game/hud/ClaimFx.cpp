/*
 * Pays a reward out in shares, each entered in _inFlight under its own id before its icon exists
 * and removed from there just before it is credited, so it is paid once. The normal path is
 * Reserve, Spawn, a chain of tweens and Land. CreditInFlight is the short cut that empties the
 * whole map when the scene changes, the object is disabled or the app quits. Tweens and callbacks
 * carry only the id and weak links, and a late one that finds its id gone does nothing.
 */
#include "game/hud/ClaimFx.h"

#include <cmath>
#include <limits>

#include "engine/tween/Tween.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/audio/AudioAssistant.h"
#include "game/core/haptics/QVVibrate.h"
#include "game/core/save/Database.h"

namespace game {

std::vector<double> ClaimFx::Split(double value, int loops) {
    std::vector<double> shares;
    // Written as a negated test so that NaN is refused along with amounts below one.
    if (loops <= 0 || !(value >= 1)) return shares;
    double whole = std::floor(value);
    // The bound sits just under the largest signed 64-bit value, about 9.22e18, so the cast cannot
    // overflow. 10.7 over 3 icons becomes 10, then 3, 3 and 4; 2 over 5 icons becomes four zeros
    // and a 2.
    if (whole < 9.0e18) {
        auto total = static_cast<int64_t>(whole);
        int64_t share = total / loops;
        int64_t rest = total % loops;
        shares.assign(static_cast<size_t>(loops), static_cast<double>(share));
        shares.back() = static_cast<double>(share + rest);
    } else {
        // Past 64 bits a double holds only whole numbers anyway; the last share takes what the
        // others leave, so the sum is still the amount.
        double share = std::floor(whole / loops);
        shares.assign(static_cast<size_t>(loops), share);
        shares.back() = whole - share * (loops - 1);
    }
    return shares;
}

double ClaimFx::InFlight() const {
    double sum = 0;
    for (auto& [id, s] : _inFlight) sum += s.amount;
    return sum;
}

GameManager* ClaimFx::Manager() {
    // Existing, not Instance: crediting during teardown must never build a new game manager. The
    // link kept from enabling still reaches it after the quit flag is up.
    if (!_gm) _gm = engine::Ref<GameManager>(GameManager::Existing());
    return _gm.Get();
}

void ClaimFx::OnEnable() {
    Manager();
    if (auto* evm = EventGlobalManager::Existing())
        evm->OnStartLoadScene.Add<ClaimFx>(this, &ClaimFx::CreditInFlight);
}

void ClaimFx::OnDisable() {
    if (auto* evm = EventGlobalManager::Existing())
        evm->OnStartLoadScene.Remove<ClaimFx>(this, &ClaimFx::CreditInFlight);
    // Runs after a quit has already credited too; the map is empty by then, so nothing is paid
    // twice.
    CreditInFlight();
}

void ClaimFx::OnApplicationQuit() {
    CreditInFlight();
}

void ClaimFx::CreditInFlight() {
    if (_inFlight.empty()) return;
    // The map is emptied before the first Credit(), so anything that looks up a share from inside
    // that call, or a tween landing later, finds nothing left to pay.
    auto pending = std::move(_inFlight);
    _inFlight.clear();
    // Stops a burst that still has icons to send out. Its closing step will then not run either,
    // which is why the label is hidden and put back below.
    StopAllCoroutines();
    for (auto& [id, s] : pending) {
        Credit(s.amount);
        if (auto* icon = s.icon.Get()) GetEngine().Destroy(icon);
    }
    if (auto* label = _label.Get()) {
        label->GetGameObject().SetActive(false);
        label->GetTransform().SetPosition(_labelRest);
    }
    Save();
}

void ClaimFx::Save() {
    if (GameManager* gm = Manager()) Database::SaveData(GetEngine(), gm->data);
}

glm::vec3 ClaimFx::SpreadPoint(const engine::Ref<engine::GameObject>& a,
                               const engine::Ref<engine::GameObject>& b) {
    // A missing second corner falls back to the first, giving exactly that point; with both
    // missing the result is the origin.
    glm::vec3 lo = a ? a->GetTransform().GetPosition() : glm::vec3(0.0f);
    glm::vec3 hi = b ? b->GetTransform().GetPosition() : lo;
    auto& rng = GetEngine().Rng();
    return {rng.Range(lo.x, hi.x), rng.Range(lo.y, hi.y), rng.Range(lo.z, hi.z)};
}

uint64_t ClaimFx::Reserve(double share, const Flight& flight) {
    // Ids only count up and are not reused, so a tween left over from an old icon cannot land a
    // newer share.
    uint64_t id = _nextId++;
    _inFlight[id] = Share{share, {}, flight.saveAfter, flight.sound};
    return id;
}

engine::GameObject* ClaimFx::Launch(double share, const Flight& flight) {
    return Spawn(Reserve(share, flight), flight);
}

void ClaimFx::StartBurst(const std::vector<double>& shares, const Flight& flight, float interval,
                         engine::Label* label, glm::vec3 labelRest) {
    if (shares.empty()) return;
    std::vector<uint64_t> ids;
    // Every share is reserved before the first icon appears, so an interrupted burst still pays
    // for the icons it never got to show.
    for (double s : shares) ids.push_back(Reserve(s, flight));
    _label = engine::Ref<engine::Label>(label);
    _labelRest = labelRest;
    StartCoroutine(Burst(std::move(ids), flight, interval, engine::Ref<engine::Label>(label), labelRest));
}

// The parameters are taken by value because they must live on in the coroutine across its waits.
// With 5 icons at 0.1 seconds the last appears at 0.4, the loop ends at 0.5 and the label goes at
// 1.0.
engine::Routine ClaimFx::Burst(std::vector<uint64_t> ids, Flight flight, float interval,
                               engine::Ref<engine::Label> label, glm::vec3 labelRest) {
    for (uint64_t id : ids) {
        Spawn(id, flight);
        co_await engine::WaitForSecondsRealtime{interval};
    }
    co_await engine::WaitForSecondsRealtime{interval * static_cast<float>(ids.size())};
    if (auto* l = label.Get()) {
        l->GetGameObject().SetActive(false);
        l->GetTransform().SetPosition(labelRest);
    }
}

engine::GameObject* ClaimFx::Spawn(uint64_t id, const Flight& flight) {
    auto share = _inFlight.find(id);
    // Without an icon template the share stays in the map, where CreditInFlight will still pay it.
    if (share == _inFlight.end() || !flight.icon) return nullptr;
    engine::GameObject* parent = flight.parent ? flight.parent : &GetGameObject();
    engine::GameObject* go = GetEngine().Instantiate(*flight.icon, parent);
    share->second.icon = engine::Ref<engine::GameObject>(go);
    engine::Transform& t = go->GetTransform();
    if (flight.from) t.SetPosition(flight.from());
    if (flight.startScale >= 0) t.localScale = glm::vec3(flight.startScale);

    engine::Ref<ClaimFx> self(this);
    engine::Ref<engine::GameObject> icon(go);
    const float delay = flight.flyDelay, seconds = flight.flySeconds;
    auto flyHome = [self, icon, id, delay, seconds] {
        ClaimFx* fx = self.Get();
        engine::GameObject* g = icon.Get();
        if (!fx || !g) return;
        // The counter's position is read when the flight home is set up, not at spawn, so a
        // counter that moved meanwhile is still hit. Without a counter the icon stays in place for
        // the same time and lands all the same.
        engine::GameObject* target = fx->Target();
        glm::vec3 to = target ? target->GetTransform().GetPosition() : g->GetTransform().GetPosition();
        engine::Tween::Move(g->GetTransform(), to, seconds)
            .SetDelay(delay)
            .SetEase(engine::Ease::InExpo)
            .SetUnscaled()
            .OnComplete([self, id] {
                if (ClaimFx* f = self.Get()) f->Land(id);
            });
    };
    engine::Tween first;
    if (flight.popSeconds > 0)
        first = engine::Tween::Scale(t, flight.popScale, flight.popSeconds)
                    .SetEase(engine::Ease::OutExpo)
                    .SetUnscaled();
    // When there is both a pop and a move they start together, and the flight home waits for the
    // move alone. With the default times an icon lands after 0.3 + 0.1 + 0.3 = 0.7 seconds.
    if (flight.to)
        first = engine::Tween::Move(t, flight.to(), flight.moveSeconds)
                    .SetEase(engine::Ease::OutExpo)
                    .SetUnscaled();
    if (first.IsActive())
        first.OnComplete(flyHome);
    else
        flyHome();
    return go;
}

void ClaimFx::Land(uint64_t id) {
    auto it = _inFlight.find(id);
    if (it == _inFlight.end()) return;  // credited already
    Share share = it->second;
    // Erased before Credit(), so a CreditInFlight set off by the crediting cannot pay this share
    // again.
    _inFlight.erase(it);
    QVVibrate::Haptic(QvHapticTypes::LightImpact);
    Credit(share.amount);
    if (share.sound) AudioAssistant::Shot(TypeSound::CurrencyRegister);
    Bump();
    if (engine::GameObject* icon = share.icon.Get()) {
        engine::Ref<engine::GameObject> keep(icon);
        engine::Tween::Scale(icon->GetTransform(), 0.0f, 0.1f).SetUnscaled().OnComplete([keep] {
            if (engine::GameObject* g = keep.Get()) g->GetEngine().Destroy(g);
        });
    }
    if (!share.saveAfter) return;
    // Shares reserved but not yet shown count here too, so a burst of 5 saves once, at its fifth
    // landing. Two overlapping bursts share one save, after the last icon of both.
    for (auto& [other, s] : _inFlight)
        if (s.saveAfter) return;
    Save();
}

void ClaimFx::Bump() {
    engine::GameObject* target = Target();
    if (!target) return;
    engine::Transform& t = target->GetTransform();
    // Icons land in quick succession, so the running bump is cut off first. Both scales are
    // absolute, so repeated bumps never grow the counter past 1.1.
    engine::Tween::KillTweensOf(t);
    engine::Ref<engine::GameObject> keep(target);
    engine::Tween::Scale(t, 1.1f, 0.05f).SetUnscaled().OnComplete([keep] {
        if (engine::GameObject* g = keep.Get())
            engine::Tween::Scale(g->GetTransform(), 1.0f, 0.05f).SetUnscaled();
    });
}

}  // namespace game
