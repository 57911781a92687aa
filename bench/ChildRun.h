// Runs a measurement in a child process of its own, as a player's start would be: nothing warmed
// up by the run before (no code paged in, no symbols bound, no heap grown).
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <type_traits>

namespace bench {

// What the child measured, and its peak resident memory in KiB.
template <class Out>
struct ChildResult {
    Out out{};
    long peakKb = 0;
};

// run(out) in a forked child; false when it failed or died. Out crosses a pipe as bytes.
template <class Out, class Run>
bool InChild(Run run, ChildResult<Out>& result) {
    static_assert(std::is_trivially_copyable_v<Out>);
    int fds[2];
    if (::pipe(fds) != 0) return false;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        ChildResult<Out> mine;
        const bool ok = run(mine.out);
        rusage usage{};
        ::getrusage(RUSAGE_SELF, &usage);
        mine.peakKb = usage.ru_maxrss;
        if (ok) (void)!::write(fds[1], &mine, sizeof mine);
        ::_exit(ok ? 0 : 1);
    }
    ::close(fds[1]);
    const bool got = ::read(fds[0], &result, sizeof result) == static_cast<ssize_t>(sizeof result);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return got && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace bench
