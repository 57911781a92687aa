#include "engine/core/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace fs = std::filesystem;

namespace {

// mkdir -p with a private mode for every folder it makes; returns 0 or the errno of the failure.
int MakeFolders(const fs::path& dir) {
    fs::path built;
    for (const fs::path& part : dir) {
        built /= part;
        if (::mkdir(built.c_str(), 0700) == 0 || errno == EEXIST) continue;
        return errno;
    }
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0) return errno;
    return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
}

}  // namespace

DataFolder::~DataFolder() {
    if (_lockFd >= 0) ::close(_lockFd);
}

bool DataFolder::Fail(const std::string& what, int error) {
    _failure = what + ": " + std::strerror(error);
    return false;
}

bool DataFolder::Claim(const fs::path& dir) {
    const std::string name = "The data folder " + dir.string();
    if (int error = MakeFolders(dir)) return Fail(name + " could not be created", error);
    if (::access(dir.c_str(), W_OK | X_OK) != 0) return Fail(name + " cannot be written", errno);
    const fs::path lock = dir / LockFileName;
    int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return Fail(name + " cannot be written", errno);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int error = errno;
        ::close(fd);
        if (error != EWOULDBLOCK) return Fail(name + " could not be locked", error);
        _failure = name + " is in use by another instance of the game; close that one first";
        return false;
    }
    _lockFd = fd;
    _failure.clear();
    return true;
}

}  // namespace engine
