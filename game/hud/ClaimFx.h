// Base of the reward bursts: icons pop out where a reward came from, spread a little and fly into
// their counter, each crediting its share when it lands. Every share still in flight is kept
// here, so one that cannot land (the HUD switched off, the scene changing, the app quitting) is
// credited at once instead of being lost.
#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <map>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/ui/Label.h"
#include "game/core/framework/QVBehaviour.h"

namespace game {

class GameManager;

class ClaimFx : public QVBehaviour {
public:
    // `value` as whole shares of `loops` icons (the fraction dropped), the last taking the rest;
    // none when there are no icons or less than one whole unit. Split in 64 bits, so the shares
    // always add up to the whole amount.
    static std::vector<double> Split(double value, int loops);

    // Credits every share not landed yet, removes the icons carrying them and saves.
    void CreditInFlight();
    // The sum of the shares not landed yet.
    double InFlight() const;
    size_t IconsInFlight() const { return _inFlight.size(); }

protected:
    // How one icon travels, all on real time: it appears at `from` with `startScale`, pops to
    // `popScale` and moves to `to` (either may be left out), then flies to the counter icon.
    struct Flight {
        const engine::Template* icon = nullptr;
        engine::GameObject* parent = nullptr;
        std::function<glm::vec3()> from;
        std::function<glm::vec3()> to;  // empty: no first move
        float startScale = 0;           // negative: the template's own
        float popScale = 1.5f;
        float popSeconds = 0.3f;  // 0: no pop
        float moveSeconds = 0.3f;
        float flyDelay = 0.1f;
        float flySeconds = 0.3f;
        bool sound = true;       // the register sound on landing
        bool saveAfter = false;  // a burst's share: the game is saved once the last one lands
    };

    // What a landed share is credited to.
    virtual void Credit(double share) = 0;
    // The counter icon the icons fly to and bump.
    virtual engine::GameObject* Target() const = 0;

    // One icon per share, one every `interval` real seconds; afterwards (interval × icons later)
    // the label is hidden and put back to its rest.
    void StartBurst(const std::vector<double>& shares, const Flight& flight, float interval,
                    engine::Label* label, glm::vec3 labelRest);
    // One icon carrying `share`, for the kill icons; returns it so its label can be set.
    engine::GameObject* Launch(double share, const Flight& flight);
    // A point drawn per axis between the corners' current positions.
    glm::vec3 SpreadPoint(const engine::Ref<engine::GameObject>& a, const engine::Ref<engine::GameObject>& b);

    // The game manager, also while the app quits (the link kept from enabling still reaches it).
    GameManager* Manager();

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationQuit() override;

private:
    struct Share {
        double amount = 0;
        engine::Ref<engine::GameObject> icon;
        bool saveAfter = false;
        bool sound = true;
    };
    uint64_t Reserve(double share, const Flight& flight);
    engine::GameObject* Spawn(uint64_t id, const Flight& flight);
    engine::Routine Burst(std::vector<uint64_t> ids, Flight flight, float interval,
                          engine::Ref<engine::Label> label, glm::vec3 labelRest);
    void Land(uint64_t id);
    void Bump();
    void Save();

    std::map<uint64_t, Share> _inFlight;
    uint64_t _nextId = 1;
    engine::Ref<GameManager> _gm;
    engine::Ref<engine::Label> _label;  // the burst label shown last
    glm::vec3 _labelRest{0.0f};
};

}  // namespace game
