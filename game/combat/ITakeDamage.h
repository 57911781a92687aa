// Anything that can be hit: the one damage entry every fighter offers.
#pragma once

namespace game {

class ITakeDamage {
public:
    virtual ~ITakeDamage() = default;
    // activeDmg false only flashes the body.
    virtual void TakeDamage(double dmg, bool critical, bool activeDmg) = 0;
};

}  // namespace game
