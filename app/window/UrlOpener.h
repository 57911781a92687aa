// Opens web addresses with the desktop's handler (xdg-open), started directly with an argument vector.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace app {

class UrlOpener {
public:
    explicit UrlOpener(std::string program = "xdg-open") : _program(std::move(program)) {}
    ~UrlOpener() { Reap(); }
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;

    // Starts the handler with the address as its only argument; no shell ever sees it, so quotes,
    // semicolons or $() in an address stay plain text. Refuses anything but http and https.
    bool Open(const std::string& url, std::string* error = nullptr);
    // Collects handlers that have finished, so none linger as zombies.
    void Reap();
    // Blocks until every started handler has exited (shutdown and tests).
    void WaitAll();
    size_t Running() const { return _children.size(); }

private:
    std::string _program;
    std::vector<pid_t> _children;
};

}  // namespace app
