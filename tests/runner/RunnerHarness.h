// Runs the rehearsal binary headless with a script and captures what it prints.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace runner_test {

struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::istringstream in(out);
        std::string l;
        while (std::getline(in, l)) lines.push_back(l);
        return lines;
    }
};

inline std::filesystem::path FreshDir(const std::string& tag) {
    static std::mt19937_64 gen(std::random_device{}());
    auto dir =
        std::filesystem::temp_directory_path() / ("rehearsal-test-" + tag + "-" + std::to_string(gen()));
    std::filesystem::create_directories(dir);
    return dir;
}

inline std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Runs `rehearsal --headless --data-dir DIR ARGS --script FILE` with the script text (without
// --script when there is no script, so the game plays unattended); no shell is involved.
inline RunResult RunHeadless(const std::filesystem::path& dataDir, const std::optional<std::string>& script,
                             std::vector<std::string> extra = {}) {
    auto work = FreshDir("io");
    auto scriptPath = work / "script.txt", outPath = work / "out.txt", errPath = work / "err.txt";
    if (script) std::ofstream(scriptPath) << *script;
    std::vector<std::string> args{REHEARSAL_BINARY, "--headless", "--data-dir", dataDir.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    if (script) {
        args.push_back("--script");
        args.push_back(scriptPath.string());
    }
    pid_t pid = fork();
    if (pid == 0) {
        FILE* o = std::freopen(outPath.c_str(), "w", stdout);
        FILE* e = std::freopen(errPath.c_str(), "w", stderr);
        (void)o;
        (void)e;
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    RunResult r;
    r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    r.out = ReadAll(outPath);
    r.err = ReadAll(errPath);
    std::filesystem::remove_all(work);
    return r;
}

// A save or script kept beside the runner tests.
inline std::string Fixture(const std::string& name) {
    return (std::filesystem::path(REHEARSAL_TEST_DIR) / "runner" / "fixtures" / name).string();
}

// The lines of the n-th listing a print writes (counted from 0), up to its "end".
inline std::string Block(const std::string& out, int n) {
    size_t from = 0;
    for (int i = 0; i < n; ++i) from = out.find("end\n", from) + 4;
    return out.substr(from, out.find("end\n", from) - from);
}

}  // namespace runner_test
