#include "game/core/save/UnreadableCopies.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace game {
namespace fs = std::filesystem;

namespace {

// "2026-12-29T19-36-00": the local time, with no characters a file name would mind.
std::string FileStamp(const engine::DateTime& local) {
    const engine::CivilTime c = local.ToCivil();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d-%02d-%02d", c.year, c.month, c.day, c.hour, c.minute,
                  c.second);
    return buf;
}

bool WriteAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Creates the file exclusively (never following a link) and writes it to disk; false with errno set.
bool WriteNew(const fs::path& file, const std::string& text) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    const int saved = errno;
    ::close(fd);
    if (!ok) {
        ::unlink(file.c_str());
        errno = saved;
    }
    return ok;
}

bool IsCopy(const fs::directory_entry& entry) {
    const std::string name = entry.path().filename().string();
    const std::string prefix = UnreadableCopies::Prefix;
    const std::string suffix = UnreadableCopies::Suffix;
    return name.size() > prefix.size() + suffix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
           name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0 && entry.is_regular_file();
}

}  // namespace

std::optional<fs::path> UnreadableCopies::Keep(const fs::path& dir, const std::string& text,
                                               const engine::DateTime& localNow, std::string& error) {
    const std::string base = std::string(Prefix) + FileStamp(localNow);
    fs::path kept;
    for (int n = 1;; ++n) {
        kept = dir / (base + (n == 1 ? "" : "-" + std::to_string(n)) + Suffix);
        if (WriteNew(kept, text)) break;
        if (errno != EEXIST || n >= 1000) {
            error = kept.string() + ": " + std::strerror(errno);
            return std::nullopt;
        }
    }
    std::vector<fs::path> copies = List(dir);
    copies.erase(std::remove(copies.begin(), copies.end(), kept), copies.end());
    std::error_code ec;
    for (size_t i = 0; i + Kept <= copies.size(); ++i) fs::remove(copies[i], ec);
    return kept;
}

std::vector<fs::path> UnreadableCopies::List(const fs::path& dir) {
    struct Copy {
        fs::file_time_type time;
        fs::path path;
    };
    std::vector<Copy> found;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (!IsCopy(*it)) continue;
        std::error_code tec;
        found.push_back({it->last_write_time(tec), it->path()});
    }
    // Written order; on coarse file-system clocks the names break ties ("-00.txt", "-00-2.txt",
    // "-00-10.txt").
    std::sort(found.begin(), found.end(), [](const Copy& a, const Copy& b) {
        const std::string an = a.path.filename().string(), bn = b.path.filename().string();
        if (a.time != b.time) return a.time < b.time;
        return an.size() != bn.size() ? an.size() < bn.size() : an < bn;
    });
    std::vector<fs::path> out;
    for (auto& c : found) out.push_back(std::move(c.path));
    return out;
}

}  // namespace game
