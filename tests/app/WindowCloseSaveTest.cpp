// Closing the window loses no save: what the background writer still holds is on disk afterwards.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "app/window/WindowApp.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SaveWriter.h"

namespace fs = std::filesystem;

namespace {

// Exit codes of the child that runs the window.
constexpr int kSaved = 0, kLost = 10, kNotClosed = 11, kUnavailable = 12;

// The window runs in a child process, which leaves with _exit: what the display driver keeps for
// the life of a process is not this test's to find.
int RunAndClose(const fs::path& dir) {
    app::WindowOptions options;
    options.engine.dataDir = dir;
    options.audio = [](engine::Engine&, float*, int, int, int) {};
    options.boot = [](engine::Engine& e) {
        if (!e.Prefs().Save()) return false;
        e.Prefs().Writer()->Hold();  // nothing is written until something waits for the writer
        e.Prefs().SetString("GameData", "latest");
        e.Prefs().SaveSoon();
        return true;
    };
    bool closed = false;
    options.script = [&](engine::Engine&, const app::WindowFrames& frames) {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);  // the player closes the window
        closed = !frames.step();
        return app::kWindowOk;
    };
    const int result = app::RunWindow(options);
    if (result == app::kWindowUnavailable) return kUnavailable;
    if (!closed) return kNotClosed;
    engine::PlayerPrefs onDisk;
    onDisk.Open(dir / "prefs.json", nullptr);
    return onDisk.GetString("GameData") == "latest" ? kSaved : kLost;
}

}  // namespace

TEST(WindowClose, TheSaveStillWaitingForTheWriterIsOnDisk) {
    const fs::path dir = fs::temp_directory_path() / ("rehearsal-window-close-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) ::_exit(RunAndClose(dir));
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    fs::remove_all(dir);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == kUnavailable) GTEST_SKIP() << "no window can be opened here";
    EXPECT_NE(WEXITSTATUS(status), kNotClosed) << "the window did not close";
    EXPECT_EQ(WEXITSTATUS(status), kSaved);
}
