// Writes files off the main thread: one background thread replaces each file atomically, in the
// order the texts were handed in. A text handed in while an older one for the same file still
// waits takes its place, so back-to-back saves cost one write.
#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class SaveWriter {
public:
    // Makes the file's text; runs on the writer thread, so it must own everything it reads.
    using Encode = std::function<std::string()>;

    SaveWriter() = default;
    ~SaveWriter();  // writes what is still waiting
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    void Submit(const std::filesystem::path& file, Encode encode);
    // Waits until everything handed in so far has been written or has failed (ending any hold),
    // and returns the failures not yet taken.
    std::vector<std::string> Flush();
    // The failures of writes since the last call, each naming the file and the system's reason.
    std::vector<std::string> TakeFailures();

    // Keeps the thread from starting any write until Flush: what is handed in meanwhile waits, as
    // it would in a process that ends before its writer runs.
    void Hold();
    // Written so far, coalesced saves not counted.
    uint64_t WriteCount() const;

    // Replaces file with text: a uniquely named temporary file created exclusively (never through
    // a link), written, flushed, renamed over the file, then the folder flushed. False with the
    // reason when any step failed; the previous file is then untouched.
    static bool WriteAtomically(const std::filesystem::path& file, const std::string& text, std::string& why);

private:
    struct Job {
        std::filesystem::path file;
        Encode encode;
    };

    void Run();

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<Job> _jobs;
    std::vector<std::string> _failures;
    std::thread _thread;
    bool _busy = false;
    bool _held = false;
    bool _stopping = false;
    uint64_t _written = 0;
};

}  // namespace engine
