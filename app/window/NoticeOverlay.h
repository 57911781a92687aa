// Tells the player, on screen, what the log reported as an error: a save or the preferences that
// could not be read (progress reset, and where the old copy was kept), a data folder that cannot
// be written. Each notice stays a few seconds of the game's unscaled time from when it is first drawn.
#pragma once

#include <string>
#include <vector>

#include "app/window/Overlay.h"

namespace app {

class NoticeOverlay : public Overlay {
public:
    static constexpr double ShownSeconds = 12.0;

    void Add(const std::string& text);
    void Draw(engine::Engine& engine, Painter2D& painter, int width, int height) override;
    size_t Count() const { return _notices.size(); }

private:
    struct Notice {
        std::string text;
        double shownUntil = -1;  // below 0: not drawn yet
    };
    std::vector<Notice> _notices;
};

}  // namespace app
