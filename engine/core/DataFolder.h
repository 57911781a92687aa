// The folder a run keeps its files in: created private to the player, checked writable, and held
// by one running instance at a time so that two never write over each other's saves.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

class DataFolder {
public:
    static constexpr const char* LockFileName = ".lock";

    DataFolder() = default;
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    // Creates the folder (mode 0700) and its missing parents, checks that it can be written and
    // takes its lock until this object goes. False, with the reason in Failure(), when any step fails.
    bool Claim(const std::filesystem::path& dir);
    bool IsClaimed() const { return _lockFd >= 0; }
    // Why Claim failed, for the player (names the folder and the system's reason); empty otherwise.
    const std::string& Failure() const { return _failure; }

private:
    bool Fail(const std::string& what, int error);

    int _lockFd = -1;
    std::string _failure;
};

}  // namespace engine
