// A panel of the UI-kit demonstration: the demo scene's controller shows it by this one call.
#pragma once

namespace game {

class IDemoPanel {
public:
    virtual ~IDemoPanel() = default;
    virtual void DemoShow() = 0;
};

}  // namespace game
