#include "app/window/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Platform.h"

extern char** environ;

namespace app {

bool UrlOpener::Open(const std::string& url, std::string* error) {
    if (!engine::Platform::IsOpenableUrl(url)) {
        if (error) *error = "not a web address";
        return false;
    }
    Reap();
    std::string program = _program;
    std::string arg = url;
    char* argv[] = {program.data(), arg.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        if (error) *error = "could not start " + _program + ": " + std::strerror(rc);
        return false;
    }
    _children.push_back(pid);
    return true;
}

void UrlOpener::Reap() {
    std::erase_if(_children, [](pid_t pid) {
        int status = 0;
        pid_t r = waitpid(pid, &status, WNOHANG);
        return r == pid || (r < 0 && errno == ECHILD);
    });
}

void UrlOpener::WaitAll() {
    for (pid_t pid : _children) {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    _children.clear();
}

}  // namespace app
