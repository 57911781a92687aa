// The runner's exit statuses, the same in the window and headless.
#pragma once

namespace app {

struct ExitStatus {
    static constexpr int Ok = 0;
    static constexpr int BadCommand = 2;  // also a bad argument, or a script that cannot be read
    static constexpr int TapFailed = 3;
    static constexpr int UntilTimedOut = 4;
    static constexpr int StartFailed = 5;  // a save refused, the data folder unusable, the game not booting
};

}  // namespace app
