/*
 * Queues texts to be saved and writes them on one background thread. Submit puts a job in the
 * queue and starts the thread the first time; Run takes jobs from the front, builds and writes
 * each one with the mutex released, and records failures for Flush or TakeFailures to hand over.
 * The mutex guards the queue, flags, counter and failures; _wake tells the thread there may be
 * work, and _idle tells Flush that none is left.
 */
#include "engine/core/SaveWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace engine {
namespace fs = std::filesystem;

namespace {

bool WriteAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // One call may take only part of the data: if 4 of 10 bytes go out, the next starts at
        // offset 4 with 6 left.
        done += static_cast<size_t>(n);
    }
    return true;
}

// A name no other writer uses, created here or not at all, and never through a planted link.
int OpenTemporary(const fs::path& file, fs::path& tmp) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        // For save.json, process 812 and counter 3 the name becomes save.json.812-3.tmp, beside
        // the target, so the later rename stays within one folder.
        tmp = file;
        tmp += '.';
        tmp += std::to_string(::getpid());
        tmp += '-';
        tmp += std::to_string(counter++);
        tmp += ".tmp";
        int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST) {
            // An empty tmp tells WriteAtomically there is no file to remove.
            if (fd < 0) tmp.clear();
            return fd;
        }
    }
    tmp.clear();
    errno = EEXIST;
    return -1;
}

}  // namespace

SaveWriter::~SaveWriter() {
    // Flush also ends a hold; with _held still set, Run would return and leave the waiting jobs
    // unwritten.
    Flush();
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    if (_thread.joinable()) _thread.join();
}

void SaveWriter::Submit(const fs::path& file, Encode encode) {
    {
        std::lock_guard lock(_mutex);
        bool merged = false;
        for (Job& job : _jobs)
            if (job.file == file) {
                // The new text keeps the older job's place in the queue. A job Run has already
                // taken is no longer here, so a new one is queued instead.
                job.encode = std::move(encode);
                merged = true;
                break;
            }
        if (!merged) _jobs.push_back({file, std::move(encode)});
        if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
    }
    _wake.notify_one();
}

std::vector<std::string> SaveWriter::Flush() {
    std::unique_lock lock(_mutex);
    _held = false;
    _wake.notify_one();
    _idle.wait(lock, [&] { return _jobs.empty() && !_busy; });
    return std::move(_failures);
}

std::vector<std::string> SaveWriter::TakeFailures() {
    std::lock_guard lock(_mutex);
    return std::move(_failures);
}

void SaveWriter::Hold() {
    std::lock_guard lock(_mutex);
    _held = true;
}

uint64_t SaveWriter::WriteCount() const {
    std::lock_guard lock(_mutex);
    return _written;
}

void SaveWriter::Run() {
    std::unique_lock lock(_mutex);
    while (true) {
        _wake.wait(lock, [&] { return _stopping || (!_held && !_jobs.empty()); });
        if (_jobs.empty() || _held) return;  // stopping, and nothing may be written any more
        Job job = std::move(_jobs.front());
        _jobs.pop_front();
        _busy = true;
        lock.unlock();
        std::string why;
        const bool ok = WriteAtomically(job.file, job.encode(), why);
        lock.lock();
        _busy = false;
        // Counts failed attempts too.
        ++_written;
        if (!ok) _failures.push_back(job.file.string() + ": " + why);
        if (_jobs.empty()) _idle.notify_all();
    }
}

bool SaveWriter::WriteAtomically(const fs::path& file, const std::string& text, std::string& why) {
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    fs::path tmp;
    int fd = OpenTemporary(file, tmp);
    int error = fd < 0 ? errno : 0;
    bool ok = fd >= 0 && WriteAll(fd, text) && ::fsync(fd) == 0;
    // Saved before close, which could overwrite errno.
    if (!ok && !error) error = errno;
    if (fd >= 0) ok = (::close(fd) == 0) && ok;
    if (ok) {
        fs::rename(tmp, file, ec);
        ok = !ec;
    }
    if (!ok) {
        why = error ? std::strerror(error) : ec.message();
        if (!tmp.empty()) fs::remove(tmp, ec);
        return false;
    }
    // Make the rename itself durable.
    int dfd = ::open(file.has_parent_path() ? file.parent_path().c_str() : ".", O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

}  // namespace engine
