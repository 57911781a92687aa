// The real window under a virtual X display: a scene is drawn, screenshotted and looked at.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <glm/glm.hpp>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/ui/Contrast.h"
#include "tests/app/PngReader.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty() && ::access((fs::path(dir) / program).c_str(), X_OK) == 0) return true;
    return false;
}

struct ChildRun {
    int exitCode = -1;
    std::string out, err;
};

// The local time `secondsAgo` before now, as the save writes a local stamp.
std::string LocalStampAgo(int secondsAgo) {
    const std::time_t now = std::time(nullptr) - secondsAgo;
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

std::string Slurp(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Runs binary with args on a fresh virtual display, its output captured to files in dir.
ChildRun RunOnVirtualDisplayOnce(const std::string& binary, const std::vector<std::string>& args,
                                 const fs::path& dir) {
    // The X authority file lives in the test's own folder: left to itself, xvfb-run makes a
    // temporary folder whose removal can fail under load, and then reports failure (status 5)
    // whatever the program returned. The search for a free display starts at a number of this
    // process's own, so tests starting together seldom reach for the same one.
    const std::string firstDisplay = std::to_string(100 + (::getpid() % 400) * 10);
    std::vector<std::string> argv = {"xvfb-run",   "-n",
                                     firstDisplay, "-a",
                                     "-f",         (dir / "Xauthority").string(),
                                     "-s",         "-screen 0 1280x1024x24",
                                     binary};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargv;
    for (auto& a : argv) cargv.push_back(a.data());
    cargv.push_back(nullptr);

    // The machine's environment, with a silent sound driver so no audio hardware is needed. Under
    // the sanitizers, leak checks are off in the child: the X, D-Bus and GL libraries keep
    // allocations to the end that are not ours (memory errors are still caught).
    std::vector<std::string> env;
    std::string asan = "ASAN_OPTIONS=detect_leaks=0";
    for (char** e = environ; *e; ++e) {
        std::string kv = *e;
        if (kv.rfind("ASAN_OPTIONS=", 0) == 0)
            asan = kv + ":detect_leaks=0";
        else if (kv.rfind("SDL_AUDIODRIVER=", 0) != 0)
            env.push_back(kv);
    }
    env.push_back("SDL_AUDIODRIVER=dummy");
    env.push_back(asan);
    std::vector<char*> cenv;
    for (auto& kv : env) cenv.push_back(kv.data());
    cenv.push_back(nullptr);

    fs::path out = dir / "stdout.txt", err = dir / "stderr.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    ChildRun run;
    int rc = posix_spawnp(&pid, "xvfb-run", &actions, nullptr, cargv.data(), cenv.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        run.err = "could not start xvfb-run";
        return run;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.out = Slurp(out);
    run.err = Slurp(err);
    return run;
}

// As above, tried once more on a new display when the first could not be kept (status 1: no
// display, or none that stayed up while many tests started theirs). A program that cannot open
// a window fails both tries.
ChildRun RunOnVirtualDisplay(const std::string& binary, const std::vector<std::string>& args,
                             const fs::path& dir) {
    ChildRun run = RunOnVirtualDisplayOnce(binary, args, dir);
    if (run.exitCode != 1) return run;
    ChildRun again = RunOnVirtualDisplayOnce(binary, args, dir);
    again.err = "(a first try ended with status 1:\n" + run.err + ")\n" + again.err;
    return again;
}

// A screen pixel with the origin at the bottom-left, as the game and the probe's landmarks count.
using Point = std::pair<int, int>;
using Marks = std::map<std::string, Point>;

// The point of an image given in rows from its top.
Point FromTop(const testpng::Image& img, int x, int y) {
    return {x, img.height - 1 - y};
}

// "probe NAME X Y" lines.
Marks Landmarks(const std::string& out) {
    Marks marks;
    std::stringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        std::stringstream words(line);
        std::string tag, name;
        int x = 0, y = 0;
        if (words >> tag >> name >> x >> y && tag == "probe") marks[name] = {x, y};
    }
    return marks;
}

float Luma(const uint8_t* p) {
    return 0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2];
}

struct Region {
    float meanLuma = 0, minLuma = 255, maxLuma = 0;
    size_t distinct = 0;
    float redDominance = 0;   // mean of r - max(g, b)
    float blueDominance = 0;  // mean of b - max(r, g)
};

// The square of half-size r around a landmark (converted to image rows, which run top-down).
Region Look(const testpng::Image& img, Point mark, int r) {
    Region out;
    std::set<uint32_t> colours;
    int n = 0;
    int cx = mark.first, cy = img.height - 1 - mark.second;
    for (int y = std::max(0, cy - r); y <= std::min(img.height - 1, cy + r); ++y)
        for (int x = std::max(0, cx - r); x <= std::min(img.width - 1, cx + r); ++x) {
            const uint8_t* p = img.At(x, y);
            float l = Luma(p);
            out.meanLuma += l;
            out.minLuma = std::min(out.minLuma, l);
            out.maxLuma = std::max(out.maxLuma, l);
            out.redDominance += static_cast<float>(p[0]) - std::max(p[1], p[2]);
            out.blueDominance += static_cast<float>(p[2]) - std::max(p[0], p[1]);
            colours.insert(uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]);
            ++n;
        }
    if (n > 0) {
        out.meanLuma /= static_cast<float>(n);
        out.redDominance /= static_cast<float>(n);
        out.blueDominance /= static_cast<float>(n);
    }
    out.distinct = colours.size();
    return out;
}

glm::vec3 Rgb(const uint8_t* p) {
    return glm::vec3(p[0], p[1], p[2]) / 255.0f;
}

// The readability of what is drawn in the square: the contrast between its darkest and its
// brightest pixel (a glyph's core and the surface around it).
float RegionContrast(const testpng::Image& img, Point mark, int rx, int ry) {
    int cx = mark.first, cy = img.height - 1 - mark.second;
    const uint8_t *dark = nullptr, *light = nullptr;
    for (int y = std::max(0, cy - ry); y <= std::min(img.height - 1, cy + ry); ++y)
        for (int x = std::max(0, cx - rx); x <= std::min(img.width - 1, cx + rx); ++x) {
            const uint8_t* p = img.At(x, y);
            if (!dark || Luma(p) < Luma(dark)) dark = p;
            if (!light || Luma(p) > Luma(light)) light = p;
        }
    return dark ? content::Contrast::Ratio(Rgb(dark), Rgb(light)) : 1.0f;
}

// The columns, within the rows around mark, holding pixels darker than the threshold: their
// leftmost and rightmost, or (-1, -1) when none.
std::pair<int, int> DarkSpan(const testpng::Image& img, Point mark, int rx, int ry, float below) {
    int cx = mark.first, cy = img.height - 1 - mark.second;
    std::pair<int, int> span{-1, -1};
    for (int y = std::max(0, cy - ry); y <= std::min(img.height - 1, cy + ry); ++y)
        for (int x = std::max(0, cx - rx); x <= std::min(img.width - 1, cx + rx); ++x)
            if (Luma(img.At(x, y)) < below) {
                if (span.first < 0 || x < span.first) span.first = x;
                span.second = std::max(span.second, x);
            }
    return span;
}

// The text in the box of half-sizes rx, ry around mark reads against what is around it.
void ExpectReads(const testpng::Image& img, Point mark, int rx, int ry, const std::string& what) {
    EXPECT_GE(RegionContrast(img, mark, rx, ry), content::Contrast::kMinimumText) << what;
}

// Pixels of the image's rows from top to bottom (top-down) that pass.
template <class Pass>
int CountPixels(const testpng::Image& img, int top, int bottom, Pass pass) {
    int n = 0;
    for (int y = std::max(0, top); y < std::min(img.height, bottom); ++y)
        for (int x = 0; x < img.width; ++x)
            if (pass(img.At(x, y))) ++n;
    return n;
}

// A full-record save of a player past the hub tutorial, at the power level given.
std::string HubSave(int totalLv) {
    return R"({"setting":{},"user":{"totalLv":)" + std::to_string(totalLv) +
           R"(,"name":"Rex","firstRename":true},"weapon":{},"armor":{},"playerData":{},"skillData":{},)"
           R"("petData":{},"tutorialData":{"rewardChestDiamond":true,"rewardChestCoin":true,)"
           R"("upgradeWeapon":true,"firstBackToHome":true}})";
}

fs::path Fixture(const std::string& name) {
    return fs::path(REHEARSAL_TEST_DIR) / "runner" / "fixtures" / name;
}

class WindowSmokeTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!OnPath("xvfb-run"))
            GTEST_SKIP() << "xvfb-run is not installed: no virtual display to open a window on";
        dir = fs::temp_directory_path() / ("rehearsal-window-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override {
        if (!dir.empty() && !HasFailure()) fs::remove_all(dir);
    }
    fs::path dir;
    ChildRun run;                                 // the last run's
    std::map<std::string, testpng::Image> shots;  // the screenshots read, by name
    Marks marks;                                  // the last probe run's landmarks

    fs::path Data() const { return dir / "data"; }
    fs::path Write(const std::string& name, const std::string& text) const {
        const fs::path file = dir / name;
        std::ofstream(file) << text;
        return file;
    }
    fs::path SaveText(const std::string& text) const { return Write("save.json", text); }

    // Stores saveFile as the data folder's save through a short headless run, as a player who had
    // that save; the window run that follows starts from it. Use under ASSERT_NO_FATAL_FAILURE.
    void StoreSave(const fs::path& saveFile) {
        const fs::path script = Write("store.txt", "wait 1\n");
        ChildRun store = RunOnVirtualDisplay(REHEARSAL_BINARY,
                                             {"--headless", "--data-dir", Data().string(), "--save",
                                              saveFile.string(), "--script", script.string()},
                                             dir);
        ASSERT_EQ(store.exitCode, 0) << store.err;
    }

    // Reads the screenshot into shots[name]. Use under ASSERT_NO_FATAL_FAILURE.
    void Read(const std::string& name) {
        testpng::Image img = testpng::Load(dir / (name + ".png"));
        ASSERT_EQ(img.error, "") << name;
        shots[name] = std::move(img);
    }

    // The game in the window running the script from the data folder, on the save when one is given.
    // Its lines "screenshot NAME" take the shots read into shots[NAME]. Use under
    // ASSERT_NO_FATAL_FAILURE.
    void Play(const std::string& script, const fs::path& save = {}) {
        std::stringstream in(script), out;
        std::vector<std::string> names;
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("screenshot ", 0) == 0) {
                names.push_back(line.substr(11));
                line = "screenshot " + (dir / (names.back() + ".png")).string();
            }
            out << line << "\n";
        }
        std::vector<std::string> args = {"--data-dir", Data().string()};
        if (!save.empty()) args.insert(args.end(), {"--save", save.string()});
        args.insert(args.end(), {"--script", Write("script.txt", out.str()).string()});
        run = RunOnVirtualDisplay(REHEARSAL_BINARY, args, dir);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        for (const std::string& name : names) ASSERT_NO_FATAL_FAILURE(Read(name));
    }

#ifdef REHEARSAL_WINDOW_PROBE
    // The window probe run with args, its last frame read into shots["probe"] and its landmarks
    // into marks. Use under ASSERT_NO_FATAL_FAILURE.
    void Probe(std::vector<std::string> args) {
        args.insert(args.end(), {"--screenshot", (dir / "probe.png").string()});
        run = RunOnVirtualDisplay(REHEARSAL_WINDOW_PROBE, args, dir);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        marks = Landmarks(run.out);
        ASSERT_NO_FATAL_FAILURE(Read("probe"));
    }
    // The probe running the game from the data folder.
    void ProbeGame(std::vector<std::string> args) {
        args.insert(args.begin(), "--game");
        args.insert(args.end(), {"--data-dir", Data().string()});
        Probe(std::move(args));
    }
#endif
};

#ifdef REHEARSAL_WINDOW_PROBE
TEST_F(WindowSmokeTest, TheProbeSceneShowsItsShapesShadowsAndText) {
    ASSERT_NO_FATAL_FAILURE(Probe({"--frames", "20"}));
    ASSERT_EQ(marks.size(), 9u) << run.out;
    const testpng::Image& img = shots["probe"];
    EXPECT_EQ(img.width, 540);
    EXPECT_EQ(img.height, 960);

    // The red box: red at its centre, and lit differently on its top and its front.
    Region centre = Look(img, marks["box"], 3);
    EXPECT_GT(centre.redDominance, 60) << "box centre is not red";
    Region box = Look(img, marks["box"], 45);
    EXPECT_GE(box.distinct, 2u);
    EXPECT_GT(box.maxLuma - box.minLuma, 40);
    EXPECT_GT(box.redDominance, 60);

    // The pillar's shadow on the ground is darker than open ground beside it.
    Region shadow = Look(img, marks["shadow"], 2), lit = Look(img, marks["lit"], 2);
    EXPECT_LT(shadow.meanLuma + 20, lit.meanLuma) << "shadow " << shadow.meanLuma << " lit " << lit.meanLuma;

    // The title strip: light letters on a dark band.
    Region title = Look(img, marks["title"], 14);
    EXPECT_LT(title.minLuma, 60);
    EXPECT_GT(title.maxLuma, 180);

    // The canvas: a dark panel, a label's letters on it, a radial fill in green.
    Region panel = Look(img, marks["uipanel"], 4);
    EXPECT_LT(panel.maxLuma, 60) << "no panel";
    Region label = Look(img, marks["uilabel"], 16);
    EXPECT_LT(label.minLuma, 60);
    EXPECT_GT(label.maxLuma, 180) << "no letters on the panel";
    const uint8_t* timer = img.At(marks["uitimer"].first, img.height - 1 - marks["uitimer"].second);
    EXPECT_GT(timer[1], 150);
    EXPECT_LT(timer[0], 100);

    // A mask shows its child inside and clips it outside.
    auto magenta = [&](const char* mark) {
        const uint8_t* p = img.At(marks[mark].first, img.height - 1 - marks[mark].second);
        return p[0] > 200 && p[1] < 60 && p[2] > 200;
    };
    EXPECT_TRUE(magenta("uimasked"));
    EXPECT_FALSE(magenta("uiclipped")) << "the mask did not clip";
}

// The window's first frame is drawn before it builds its 3D programs; a first frame that has shapes
// builds them itself.
TEST_F(WindowSmokeTest, TheFirstFrameOfA3DSceneShowsItsShapesAndTheirShadows) {
    ASSERT_NO_FATAL_FAILURE(Probe({"--frames", "1"}));
    const testpng::Image& img = shots["probe"];
    EXPECT_GT(Look(img, marks["box"], 3).redDominance, 60) << "box centre is not red";
    Region shadow = Look(img, marks["shadow"], 2), lit = Look(img, marks["lit"], 2);
    EXPECT_LT(shadow.meanLuma + 20, lit.meanLuma) << "shadow " << shadow.meanLuma << " lit " << lit.meanLuma;
}

TEST_F(WindowSmokeTest, ALowerResolutionIsScaledUpToFillTheWindow) {
    ASSERT_NO_FATAL_FAILURE(Probe({"--frames", "5", "--resolution", "180x320"}));
    const testpng::Image& img = shots["probe"];
    EXPECT_EQ(img.width, 540);
    EXPECT_EQ(img.height, 960);
    EXPECT_GT(Look(img, marks["box"], 3).redDominance, 60);
    // The corners are scene, not an empty border.
    EXPECT_GT(Look(img, {4, 4}, 3).meanLuma, 40);
}

TEST_F(WindowSmokeTest, ATapAndAKeyReachTheGameWhereTheyHappened) {
    // A tap at a screen pixel, given with the origin at the bottom-left as the game counts.
    run = RunOnVirtualDisplay(REHEARSAL_WINDOW_PROBE, {"--frames", "8", "--tap", "120", "700", "--key", "W"},
                              dir);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("input click 120 700\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("input stick 0.00 1.00\n"), std::string::npos) << run.out;
}

TEST_F(WindowSmokeTest, TheGameQuittingEndsTheRunAndItsPreferencesAreSaved) {
    run = RunOnVirtualDisplay(REHEARSAL_WINDOW_PROBE,
                              {"--frames", "50", "--quit-at", "5", "--data-dir", Data().string()}, dir);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The count of the frame the game quit on, not of the frame limit.
    std::string prefs = Slurp(Data() / "prefs.json");
    EXPECT_NE(prefs.find("\"probe.frames\": 5\n"), std::string::npos) << prefs;
}

TEST_F(WindowSmokeTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
    run = RunOnVirtualDisplay(REHEARSAL_WINDOW_PROBE,
                              {"--screenshot", (dir / "missing" / "x.png").string(), "--frames", "1"}, dir);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("screenshot"), std::string::npos) << run.err;
}
#endif

TEST_F(WindowSmokeTest, TheGameDrawsItsLogoThenTheLoadingOverlayThenItsFirstScene) {
    // Frame counts at 60 per second: 1 s into the logo's hold, then while the first stage loads
    // behind the overlay (the logo ends at 3.6 s), then well after.
    struct Shot {
        int frames;
        const char* what;
    } steps[] = {{60, "logo"}, {245, "loading"}, {600, "first scene"}};
    for (auto& s : steps) {
        run = RunOnVirtualDisplay(
            REHEARSAL_BINARY,
            {"--data-dir", (dir / ("data-" + std::to_string(s.frames))).string(), "--screenshot",
             (dir / (std::string(s.what) + ".png")).string(), "--frames", std::to_string(s.frames)},
            dir);
        ASSERT_EQ(run.exitCode, 0) << s.what << "\n" << run.err;
        ASSERT_NO_FATAL_FAILURE(Read(s.what));
        EXPECT_EQ(shots[s.what].width, 540);
        EXPECT_EQ(shots[s.what].height, 960);
    }
    // The logo: the badge above the middle stands out from the backdrop around it.
    Region logo = Look(shots["logo"], {270, 540}, 170);
    EXPECT_GE(logo.distinct, 2u);
    EXPECT_GT(logo.maxLuma - logo.minLuma, 40) << "the logo was not drawn";
    // The loading overlay: its label and bar near the bottom.
    Region loading = Look(shots["loading"], {270, 110}, 60);
    EXPECT_GE(loading.distinct, 2u);
    EXPECT_GT(loading.maxLuma - loading.minLuma, 40) << "the loading overlay was not drawn";
    Region loadingTop = Look(shots["loading"], {270, 800}, 100);
    EXPECT_LT(loadingTop.maxLuma - loadingTop.minLuma, 5) << "the overlay covers the screen";
    // The first scene: its ground fills the view under the camera.
    Region ground = Look(shots["first scene"], {270, 300}, 100);
    EXPECT_GT(ground.meanLuma, 40) << "nothing was drawn";
}

#ifdef REHEARSAL_WINDOW_PROBE
TEST_F(WindowSmokeTest, AStageShowsItsSkyItsTiledGroundAndAShadow) {
    // A player past the first stage and the hub's tutorial starts in the hub, where the avatar
    // stands alone on the set. Every record is there, so no note about a save read in part covers
    // the sky.
    ASSERT_NO_FATAL_FAILURE(StoreSave(SaveText(HubSave(2))));
    ASSERT_NO_FATAL_FAILURE(ProbeGame({"--report", "599", "--frames", "600"}));
    ASSERT_EQ(marks.count("shadow"), 1u) << run.out;
    const testpng::Image& img = shots["probe"];

    // The sky: blue at the top of the screen, paler towards the horizon below it.
    const uint8_t* zenith = img.At(270, 4);
    const uint8_t* lower = img.At(270, 110);
    EXPECT_GT(zenith[2], zenith[0] + 50) << "the top of the view is not sky";
    EXPECT_GT(Luma(lower), Luma(zenith) + 10) << "the sky has no gradient";
    EXPECT_GT(lower[2], lower[0]);

    // The ground: tiles of two tones alternate along a row near the bottom.
    int edges = 0;
    const int row = img.height - 1 - 150;
    for (int x = 1; x < img.width; ++x)
        if (std::abs(Luma(img.At(x, row)) - Luma(img.At(x - 1, row))) > 8) ++edges;
    EXPECT_GE(edges, 4) << "no tiles or grid on the ground";

    // The blue avatar stands out, and casts a shadow darker than the lit ground beside it.
    EXPECT_GT(Look(img, marks["standin"], 3).blueDominance, 40);
    Region shadow = Look(img, marks["shadow"], 2), lit = Look(img, marks["lit"], 2);
    EXPECT_LT(shadow.meanLuma + 30, lit.meanLuma) << "shadow " << shadow.meanLuma << " lit " << lit.meanLuma;
}

TEST_F(WindowSmokeTest, TheOfflinePopupShowsItsTitleRewardAndLabelledButtons) {
    // A player at level 4 who earns 7 a kill leaves the game for two hours.
    ASSERT_NO_FATAL_FAILURE(
        StoreSave(SaveText(R"({"user":{"firstRename":true,"totalLv":4},"playerData":{"income":7.0}})")));
    ASSERT_NO_FATAL_FAILURE(ProbeGame({"--away", "600", "7200", "--report", "690", "--frames", "700"}));
    for (const char* part : {"Title", "RewardTxt", "CoinIcon", "BtnClaim", "BtnClaimAds", "BtnClose"})
        ASSERT_EQ(marks.count(part), 1u) << part << " is not shown\n" << run.out;
    const testpng::Image& img = shots["probe"];

    // The title, the amount and the two claim buttons' labels read against what is around them.
    struct Text {
        const char* part;
        int rx, ry;
    } texts[] = {{"Title", 120, 14}, {"RewardTxt", 60, 20}, {"BtnClaim", 40, 12}, {"BtnClaimAds", 30, 12}};
    for (const Text& t : texts) ExpectReads(img, marks[t.part], t.rx, t.ry, t.part);

    // The amount (120 coins) is centred on the screen, under its gold coin.
    auto span = DarkSpan(img, marks["RewardTxt"], 200, 25, 80);
    ASSERT_GE(span.first, 0) << "no amount drawn";
    EXPECT_NEAR((span.first + span.second) * 0.5, img.width / 2.0, 6) << span.first << ".." << span.second;
    EXPECT_GT(span.second - span.first, 40);
    const uint8_t* coin = img.At(marks["CoinIcon"].first + 20, img.height - 1 - marks["CoinIcon"].second);
    EXPECT_GT(coin[0], 200);
    EXPECT_GT(coin[1], 140);
    EXPECT_LT(coin[2], 110);

    // The close button: a red disc with a light cross at its middle.
    Region close = Look(img, marks["BtnClose"], 2);
    EXPECT_GT(close.minLuma, 200) << "no cross on the close button";
    EXPECT_GT(Look(img, {marks["BtnClose"].first + 18, marks["BtnClose"].second}, 1).redDominance, 80);
}

TEST_F(WindowSmokeTest, TheSpeedStepDimsTheStageAndPointsAtTheLiftedBoostButton) {
    ASSERT_NO_FATAL_FAILURE(StoreSave(Fixture("speed_tutorial.json")));
    ASSERT_NO_FATAL_FAILURE(
        Play("until scene Gameplay 30\nwait 1\ndebug gate\nuntil scene Wave1 30\n"
             "until shown X2SpeedHand 10\nwait 0.5\nscreenshot step\n"));
    const testpng::Image& img = shots["step"];
    // The light home button lies under the cover; the boost button above it keeps its purple and
    // its light label, and the yellow hand points down at it.
    EXPECT_LT(Look(img, FromTop(img, 482, 44), 6).meanLuma, 130) << "the cover dims the rest of the screen";
    Region boost = Look(img, FromTop(img, 142, 870), 30);
    EXPECT_GT(boost.blueDominance, 0);
    EXPECT_GT(boost.maxLuma, 200) << "the boost button's label";
    const uint8_t* hand = img.At(142, 806);
    EXPECT_GT(hand[0], 200) << "the hand";
    EXPECT_GT(hand[1], 150);
    EXPECT_LT(hand[2], 110);
}

TEST_F(WindowSmokeTest, TheFirstWinShowsTheNewPetCardOverTheStage) {
    ASSERT_NO_FATAL_FAILURE(
        StoreSave(SaveText(R"({"setting":{},"user":{"bossActive":true},"weapon":{},"armor":{},)"
                           R"("playerData":{"damage":100000.0,"health":1000000.0},"skillData":{},)"
                           R"("petData":{},"tutorialData":{"firstUseSkill":true,"upgradePower":true}})")));
    ASSERT_NO_FATAL_FAILURE(
        Play("until scene Wave1 30\nwait 1\ndebug boss\nuntil shown UnlockPetRibbon 90\nwait 0.5\n"
             "screenshot pet\n"));
    const testpng::Image& img = shots["pet"];
    // The orange card in the middle, its red ribbon with a light label, the light title above.
    EXPECT_GT(Look(img, FromTop(img, 270, 420), 20).redDominance, 80) << "the card";
    Region ribbon = Look(img, FromTop(img, 270, 540), 40);
    EXPECT_GT(ribbon.redDominance, 30) << "the ribbon";
    EXPECT_GT(ribbon.maxLuma, 200) << "the ribbon's label";
    EXPECT_GT(Look(img, FromTop(img, 270, 230), 60).maxLuma, 200) << "the title";
}

TEST_F(WindowSmokeTest, AStageShowsTheBlueAvatarFightingAmongTheRedEnemies) {
    ASSERT_NO_FATAL_FAILURE(ProbeGame({"--report", "899", "--frames", "900"}));
    ASSERT_EQ(marks.count("standin"), 1u) << run.out;
    const testpng::Image& img = shots["probe"];
    EXPECT_GT(Look(img, marks["standin"], 3).blueDominance, 40) << "the avatar's body";
    // Enemies close around it: plenty of red-dominant pixels within a fighter's reach on screen.
    auto [cx, cy] = marks["standin"];
    int red = 0;
    for (int y = std::max(0, img.height - 1 - cy - 120); y < std::min(img.height, img.height - 1 - cy + 120);
         ++y)
        for (int x = std::max(0, cx - 160); x < std::min(img.width, cx + 160); ++x) {
            const uint8_t* p = img.At(x, y);
            if (p[0] > std::max(p[1], p[2]) + 60) ++red;
        }
    EXPECT_GT(red, 1500) << "no enemy near the avatar";
}
#endif

TEST_F(WindowSmokeTest, ThreeSkillsCastInAStageFightEachShowTheirEffect) {
    ASSERT_NO_FATAL_FAILURE(StoreSave(SaveText(
        R"({"setting":{},"user":{"firstRename":true,"totalLv":2,"level":1,"wave":1,"bossActive":false,)"
        R"("money":0.0,"gem":0},"weapon":{},"armor":{},"playerData":{"damage":6.0,"health":1000000.0},)"
        R"("skillData":{"skillUnlock":5,"currentLv":[2,2,2,2,2]},"petData":{},)"
        R"("tutorialData":{"rewardChestDiamond":true,"rewardChestCoin":true,"upgradeWeapon":true,)"
        R"("firstBackToHome":true,"firstUseSkill":true,"autoSkill":true,"x2Speed":true,"x2Power":true,)"
        R"("upgradePower":true}})")));
    // Into the first stage, then a cast of the meteor, the slash and the wind as the enemies close in.
    ASSERT_NO_FATAL_FAILURE(
        Play("until scene Gameplay 30\nwait 1\ndebug gate\nuntil scene Wave1 30\nwait 4\nscreenshot none\n"
             "skill 4\nwait 1.2\nscreenshot meteor\nwait 2\nskill 2\nwait 0.5\nscreenshot slash\n"
             "wait 2\nskill 1\nwait 0.6\nscreenshot wind\n"));
    struct Look {
        const char* what;
        bool (*pass)(const uint8_t*);
        float top, bottom;  // rows, as fractions of the height
    };
    // Glowing orange: the impact's ring and sparks. Pale yellow: the slash's ring. A pale blue
    // veil over the green ground round the avatar: the wind's disc. All below the HUD's stat row.
    const Look looks[] = {
        {"orange",
         [](const uint8_t* p) {
             return p[0] > 180 && p[1] > 60 && p[1] < 190 && p[2] < 110 && p[0] - p[1] > 50;
         },
         0.25f, 0.9f},
        {"yellow",
         [](const uint8_t* p) {
             return p[0] > 170 && p[1] > 190 && p[2] < 170 && p[0] > p[2] + 50 && p[1] + 30 > p[0];
         },
         0.25f, 0.9f},
        {"veil",
         [](const uint8_t* p) { return p[0] > 100 && p[2] > p[0] + 15 && p[1] > p[2] + 15 && p[1] < 235; },
         0.6f, 0.85f},
    };
    const char* names[] = {"none", "meteor", "slash", "wind"};
    int counts[4][3] = {};
    for (int s = 0; s < 4; ++s) {
        const testpng::Image& img = shots[names[s]];
        const auto row = [&](float at) { return static_cast<int>(at * static_cast<float>(img.height)); };
        for (int l = 0; l < 3; ++l)
            counts[s][l] = CountPixels(img, row(looks[l].top), row(looks[l].bottom), looks[l].pass);
    }
    std::stringstream table;
    for (int s = 0; s < 4; ++s)
        table << names[s] << ".png: orange " << counts[s][0] << ", yellow " << counts[s][1] << ", veil "
              << counts[s][2] << "\n";
    for (int effect = 0; effect < 3; ++effect)
        EXPECT_GT(counts[effect + 1][effect], 3 * counts[0][effect] + 400)
            << looks[effect].what << " of " << names[effect + 1] << ".png\n"
            << table.str();
}

#ifdef REHEARSAL_WINDOW_PROBE
TEST_F(WindowSmokeTest, TheReviveOfferShowsItsHeartAndItsAdButtonOverTheBossFight) {
    ASSERT_NO_FATAL_FAILURE(StoreSave(Fixture("weak_avatar.json")));
    ASSERT_NO_FATAL_FAILURE(ProbeGame(
        {"--debug", "400", "gate", "--debug", "800", "boss", "--report", "1499", "--frames", "1500"}));
    for (const char* part : {"Title", "HeartIcon", "BtnRevive", "BtnClose"})
        ASSERT_EQ(marks.count(part), 1u) << part << "\n" << run.out;
    const testpng::Image& img = shots["probe"];
    EXPECT_GT(Look(img, marks["HeartIcon"], 4).redDominance, 80) << "the heart";
    auto [bx, by] = marks["BtnRevive"];
    EXPECT_GT(Look(img, {bx + 90, by}, 3).blueDominance, 40) << "the ad button's purple";
    ExpectReads(img, marks["BtnClose"], 60, 15, "the decline label reads");
}
#endif

TEST_F(WindowSmokeTest, AStageHudShowsItsCountersStageBarAndButtonsAndAKillCoinReachesTheCounter) {
    // A strong avatar at level 4 with no coins goes through the hub's gate into the next stage.
    ASSERT_NO_FATAL_FAILURE(Play(
        "until scene Gameplay 30\nwait 1\ndebug gate\nuntil scene Wave2 30\nwait 4.7\nscreenshot fight\n"
        "wait 3\nscreenshot landed\nprint text MoneyText\nprint text GemText\n",
        SaveText(
            R"({"setting":{},"user":{"firstRename":true,"totalLv":4,"level":2,"wave":1,"bossActive":false,"money":0.0,"gem":25},)"
            R"("weapon":{},"armor":{},"playerData":{"damage":400.0,"health":3000.0},"skillData":{},"petData":{},)"
            R"("tutorialData":{"rewardChestDiamond":true,"rewardChestCoin":true,"upgradeWeapon":true,)"
            R"("firstBackToHome":true,"x2Speed":true,"x2Power":true,"autoSkill":true,"upgradePower":true}})")));
    std::stringstream printed(run.out);
    std::string money, gems;
    std::getline(printed, money);
    std::getline(printed, gems);
    EXPECT_GT(std::stod(money), 0) << "the kill coins landed in the counter";
    EXPECT_GE(std::stoi(gems), 25) << "a kill may drop a gem too";
    for (const char* shot : {"fight", "landed"}) {
        const testpng::Image& img = shots[shot];
        // The coin of the counter, gold, at the top left; its amount light on the dark plate.
        Region coin = Look(img, FromTop(img, 107, 45), 6);
        EXPECT_GT(coin.meanLuma, 120) << shot;
        EXPECT_LT(Look(img, FromTop(img, 160, 45), 2).meanLuma, 90) << "the counter's plate";
        EXPECT_GT(Look(img, FromTop(img, 190, 45), 14).maxLuma, 200) << "the counter's amount";
        // The stage bar across the top shows the boss's health in red, and the boost buttons their
        // purple ad colour with light labels.
        EXPECT_GT(Look(img, FromTop(img, 315, 106), 4).redDominance, 60) << shot;
        Region boost = Look(img, FromTop(img, 142, 870), 30);
        EXPECT_GT(boost.blueDominance, 0) << shot;
        EXPECT_GT(boost.maxLuma, 200) << "the boost button's label";
    }
}

TEST_F(WindowSmokeTest, ADateShowsTheCoupleTheMeterAndTheActionsThenTheLeaderboardReads) {
    // A player with six hearts goes on a date from the hub, then opens the leaderboard. Dated an
    // hour ago: past the girl's cooldown, and a day without a date would take the hearts.
    ASSERT_NO_FATAL_FAILURE(
        Play("until scene Gameplay 30\nwait 2\ndebug date\ntap BtnDate\nuntil panel ScreenDate 30\n"
             "wait 1\nscreenshot date\ntap BtnHandShake\n"
             "until scene Gameplay 30\nwait 1\ndebug leaderboard 40\nwait 4\nscreenshot leaderboard\n"
             "print text TextProcess\n",
             SaveText(R"({"setting":{},"user":{"firstRename":true,"totalLv":3,"heartNum":6,"lastDateNPC":")" +
                      LocalStampAgo(3600) +
                      R"("},"weapon":{},"armor":{},"playerData":{"income":4.0},"skillData":{},"petData":{},)"
                      R"("tutorialData":{}})")));
    const testpng::Image& img = shots["date"];
    EXPECT_GT(Look(img, FromTop(img, 420, 560), 12).redDominance, 40) << "the girl in rose";
    EXPECT_GT(Look(img, FromTop(img, 120, 560), 12).blueDominance, 40) << "the avatar in blue";
    EXPECT_GT(Look(img, FromTop(img, 215, 120), 20).redDominance, 60) << "the heart meter's fill";
    EXPECT_GT(Look(img, FromTop(img, 300, 120), 14).maxLuma, 200) << "the meter's count";
    for (int x : {110, 280, 455})
        EXPECT_GT(Look(img, FromTop(img, x, 775), 16).maxLuma, 200) << "the reward at " << x;
    Region hug = Look(img, FromTop(img, 270, 840), 40);
    EXPECT_GT(hug.blueDominance, 0) << "the ad button's purple";
    EXPECT_GT(hug.maxLuma, 200) << "the hug button's label";

    const testpng::Image& lb = shots["leaderboard"];
    EXPECT_GT(Look(lb, FromTop(lb, 270, 185), 8).redDominance, 60) << "the title band";
    EXPECT_GT(Look(lb, FromTop(lb, 270, 690), 6).redDominance, 60) << "the player's own row";
    Region row = Look(lb, FromTop(lb, 110, 690), 30);
    EXPECT_LT(row.minLuma, 90) << "the player's rank is written on the row";
    EXPECT_GT(Look(lb, FromTop(lb, 270, 500), 150).distinct, 20u) << "the rows have text";
}

TEST_F(WindowSmokeTest, ADuelShowsItsCountdownThePowerBarMidFightAndTheWinCard) {
    // A player of 5 damage: the first opponent takes several tapped hits.
    ASSERT_NO_FATAL_FAILURE(StoreSave(Fixture("duel_tapper.json")));
    std::string script =
        "until scene Gameplay 30\nwait 1\ndebug tournament\ntap BtnFindMatch\nuntil scene FightTourament 10\n"
        "until panel ScreenFightTouramentMain 5\nwait 1.5\nscreenshot countdown\nwait 2.8\n"
        "taps 3\nwait 0.25\nscreenshot midfight\n";
    for (int i = 0; i < 8; ++i) script += "taps 3\nwait 0.3\n";
    script += "until panel PopupFightWin 10\nwait 2.7\nscreenshot win\nprint text MoneyReward\n";
    ASSERT_NO_FATAL_FAILURE(Play(script));
    EXPECT_NE(run.out.find("12\n"), std::string::npos) << run.out;
    const testpng::Image &a = shots["countdown"], &b = shots["midfight"], &c = shots["win"];
    // The countdown: the red banner, the white "3" under it, both health bars full.
    EXPECT_GT(Look(a, FromTop(a, 270, 240), 20).redDominance, 60) << "the BATTLE banner";
    EXPECT_GT(Look(a, FromTop(a, 270, 350), 30).maxLuma, 230) << "the count";
    EXPECT_GT(Look(a, FromTop(a, 405, 125), 4).redDominance, 60) << "the opponent's health bar";
    EXPECT_LT(Look(a, FromTop(a, 135, 125), 4).redDominance, 0) << "the avatar's green health bar";
    // Mid-fight: taps have filled the power bar's left part in orange; its right end is still the
    // dark track, and the opponent has lost health.
    EXPECT_GT(Look(b, FromTop(b, 100, 860), 4).redDominance, 40) << "the filled power bar";
    EXPECT_LT(Look(b, FromTop(b, 455, 860), 4).meanLuma, 90) << "the empty end of the bar";
    EXPECT_LT(Look(b, FromTop(b, 495, 125), 3).redDominance, 30) << "the opponent's bar no longer full";
    // The win card: its title band, the bonus bar's middle zone and the green claim button.
    EXPECT_GT(Look(c, FromTop(c, 270, 230), 10).redDominance, 60) << "the title band";
    EXPECT_GT(Look(c, FromTop(c, 270, 555), 10).redDominance, 60) << "the x5 zone";
    ExpectReads(c, FromTop(c, 385, 695), 50, 15, "the claim label reads");
}

#ifdef REHEARSAL_WINDOW_PROBE
TEST_F(WindowSmokeTest, AStageShowsTheOrangeCatPetBesideTheBlueAvatar) {
    ASSERT_NO_FATAL_FAILURE(StoreSave(SaveText(
        R"({"setting":{},"user":{"firstRename":true,"totalLv":2,"level":1,"wave":2,"bossActive":false},"weapon":{},"armor":{},)"
        R"("playerData":{"damage":40.0,"health":3000.0},"skillData":{},)"
        R"("petData":{"petUnlock":[0],"currentPetsIndex":0},)"
        R"("tutorialData":{"firstBackToHome":true,"x2Speed":true,"x2Power":true,"autoSkill":true,"upgradePower":true}})")));
    // Out of the hub's gate on frame 400, the stage's avatar has just emerged with its pet.
    ASSERT_NO_FATAL_FAILURE(ProbeGame({"--debug", "400", "gate", "--report", "640", "--frames", "641"}));
    ASSERT_EQ(marks.count("pet"), 1u) << run.out;
    ASSERT_EQ(marks.count("standin"), 1u) << run.out;
    const testpng::Image& img = shots["probe"];
    auto [px, py] = marks["pet"];
    auto [ax, ay] = marks["standin"];
    EXPECT_LT(std::hypot(px - ax, py - ay), 160) << "beside the avatar";
    EXPECT_GT(Look(img, marks["standin"], 3).blueDominance, 40) << "the avatar's body";
    // The cat's fur: orange, red above green above blue, unlike the enemies' reds and the grass.
    int orange = 0;
    const int cy = img.height - 1 - py;
    for (int y = std::max(0, cy - 12); y <= std::min(img.height - 1, cy + 12); ++y)
        for (int x = std::max(0, px - 12); x <= std::min(img.width - 1, px + 12); ++x) {
            const uint8_t* p = img.At(x, y);
            if (p[0] > p[1] + 40 && p[1] > p[2] + 40) ++orange;
        }
    EXPECT_GT(orange, 200) << "the cat's orange body";
}
#endif

TEST_F(WindowSmokeTest, TheLuckyWheelTurnsUnderItsPointerWithReadableButtons) {
    ASSERT_NO_FATAL_FAILURE(
        Play("until scene Wave1 30\nwait 5\nopen PopupLuckyWheel\nwait 1\ntap BtnSpin\nwait 2\n"
             "screenshot wheel-early\nwait 0.4\nscreenshot wheel-later\n",
             SaveText(R"({"setting":{},"user":{},"weapon":{},"armor":{},"playerData":{},"skillData":{},)"
                      R"("petData":{},"tutorialData":{}})")));
    const testpng::Image &a = shots["wheel-early"], &b = shots["wheel-later"];
    // The wheel's red hub and the red pointer above it stay put while the slices turn.
    for (auto* img : {&a, &b}) {
        EXPECT_GT(Look(*img, FromTop(a, 270, 435), 8).redDominance, 60) << "the hub";
        EXPECT_GT(Look(*img, FromTop(a, 270, 258), 4).redDominance, 60) << "the pointer";
        ExpectReads(*img, FromTop(a, 172, 725), 40, 14, "Spin");
        ExpectReads(*img, FromTop(a, 396, 725), 40, 14, "ad Spin");
    }
    // Mid-spin the slices have moved between the two pictures.
    int moved = 0;
    for (int y = 435 - 150; y <= 435 + 150; ++y)
        for (int x = 270 - 150; x <= 270 + 150; ++x)
            if (std::abs(Luma(a.At(x, y)) - Luma(b.At(x, y))) > 40) ++moved;
    EXPECT_GT(moved, 2000) << "the wheel did not turn";
}

TEST_F(WindowSmokeTest, TheStageMissionAndTheAchievementListShowProgressAndClaims) {
    ASSERT_NO_FATAL_FAILURE(
        Play("until scene Wave1 30\nwait 5\nscreenshot mission\nopen PopupAchievement\nwait 1\n"
             "screenshot achievements\nprint text Achievement1/Process\n",
             SaveText(R"({"setting":{},"user":{"enemyKilled":30,"missionComplete":1},"weapon":{},)"
                      R"("armor":{},"playerData":{},"skillData":{},"petData":{},)"
                      R"("tutorialData":{"mission":true}})")));
    EXPECT_NE(run.out.find("/25\n"), std::string::npos) << run.out;
    const testpng::Image &h = shots["mission"], &l = shots["achievements"];
    // The mission card at the left: its name and its met count, green, on the dark plate.
    ExpectReads(h, FromTop(h, 112, 269), 70, 10, "mission name");
    bool green = false;
    for (int x = 70; x <= 155 && !green; ++x) {
        const uint8_t* p = h.At(x, 295);
        green = p[1] > 180 && p[0] < 100 && p[2] < 100;
    }
    EXPECT_TRUE(green) << "the met count is not green";
    // The list: each row's text reads, and the met kill step offers its green claim button.
    for (int y : {332, 397, 457, 522, 582, 647})
        ExpectReads(l, FromTop(l, 195, y), 90, 10, std::to_string(y));
    Region claim = Look(l, FromTop(l, 370, 507), 3);
    EXPECT_LT(claim.redDominance, -40) << "no green claim button";
}

TEST_F(WindowSmokeTest, TheWeaponShopShowsBothTiersAndTheForgeFlashesTheSwordAfterAPurchase) {
    // A player with 50 gems and power level 10 walks into the weapon smith and buys tier 2.
    ASSERT_NO_FATAL_FAILURE(StoreSave(Fixture("gems_hub.json")));
    ASSERT_NO_FATAL_FAILURE(
        Play("until scene Gameplay 30\nwait 1\ndebug visit weaponsmith\n"
             "until panel PopupWeaponShop 30\nwait 1\nscreenshot shop\n"
             "tap BtnUpgrade\nwait 4.3\nscreenshot forge\n"));
    const testpng::Image& img = shots["shop"];
    auto at = [&](const testpng::Image& i, float fx, float fy) {
        return Point{static_cast<int>(fx * i.width), static_cast<int>((1 - fy) * i.height)};
    };
    // The card's title band, the green buy button and its readable label, both tier columns.
    EXPECT_GT(Look(img, at(img, 0.5f, 0.245f), 3).redDominance, 60) << "the title band";
    auto button = at(img, 0.5f, 0.651f);
    EXPECT_LT(Look(img, {button.first - 70, button.second}, 3).redDominance, -40) << "the green buy button";
    ExpectReads(img, button, 50, 12, "its label");
    for (float x : {0.31f, 0.69f}) ExpectReads(img, at(img, x, 0.40f), 40, 14, "LV of " + std::to_string(x));

    // Forging: the card has stepped aside for the sword camera over the forge, and the sword glows white.
    const testpng::Image& flash = shots["forge"];
    EXPECT_GT(Look(flash, at(flash, 0.85f, 0.47f), 4).redDominance, 40) << "the forge behind the anvil";
    int white = 0;
    for (int y = flash.height / 4; y < flash.height * 3 / 4; ++y)
        for (int x = 0; x < flash.width / 2; ++x)
            if (Luma(flash.At(x, y)) > 170) ++white;
    EXPECT_GT(white, 3000) << "no flashing sword";
}

TEST_F(WindowSmokeTest, TheHubShowsTheAvatarAmongItsStationsAndTheSettingsPopupShowsItsToggles) {
    // A level-three player who has named the avatar stands in the hub, then opens the settings
    // and turns the music off.
    ASSERT_NO_FATAL_FAILURE(
        Play("until scene Gameplay 30\nwait 3\nscreenshot hub\ntap BtnSetting\nwait 1\n"
             "tap BtnMusic\nwait 0.5\nscreenshot settings\nprint text Window/Title\n",
             SaveText(HubSave(3))));
    EXPECT_EQ(run.out, "Settings\n");

    const testpng::Image& img = shots["hub"];
    // The avatar's blue in the middle of the view, and the stations' blocks in their colours
    // around it: the pet shop's pink, the skill trainer's purple and the tournament host's red.
    auto count = [&](auto is) { return CountPixels(img, 0, img.height, is); };
    int avatar = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = img.width / 2 - 40; x < img.width / 2 + 40; ++x)
            if (const uint8_t* p = img.At(x, y); p[2] > 170 && p[0] < 90) ++avatar;
    EXPECT_GT(avatar, 300) << "the avatar's blue in the middle";
    // The pet shop stands at the room's left edge, half behind the shortcut column.
    EXPECT_GT(count([](const uint8_t* p) { return p[0] > 170 && p[2] > 120 && p[1] < 130; }), 150) << "pink";
    EXPECT_GT(count([](const uint8_t* p) { return p[2] > 130 && p[0] > 70 && p[1] < 70; }), 300) << "purple";
    EXPECT_GT(count([](const uint8_t* p) { return p[0] > 160 && p[1] < 70 && p[2] < 70; }), 300) << "red";

    const testpng::Image& pop = shots["settings"];
    EXPECT_GT(Look(pop, FromTop(pop, 270, 640), 5).meanLuma, 220) << "the cream card";
    const uint8_t* on = pop.At(320, 425);
    EXPECT_GT(on[1], on[0] + 40) << "sound on: green";
    EXPECT_LT(Look(pop, FromTop(pop, 318, 500), 2).meanLuma, 100) << "music off: dark";
    ExpectReads(pop, FromTop(pop, 370, 500), 30, 10, "the OFF label");
    ExpectReads(pop, FromTop(pop, 270, 340), 80, 15, "the title");
}

TEST_F(WindowSmokeTest, TheHubsWheelStandsInTheRoomUnderItsPointerWithItsSpinButtons) {
    ASSERT_NO_FATAL_FAILURE(
        Play("until scene Gameplay 30\nwait 1\ndebug visit luckywheel\n"
             "until panel PopupLuckSpin 30\nwait 1.5\nscreenshot wheel3d\n"
             "print text BtnSpin/Text\n",
             SaveText(HubSave(4))));
    EXPECT_EQ(run.out, "Spin\n");
    const testpng::Image& img = shots["wheel3d"];
    // The wheel camera faces the red disc between its dark hub and the white pointer above it.
    EXPECT_GT(Look(img, FromTop(img, 278, 455), 5).redDominance, 60) << "the disc";
    EXPECT_LT(Look(img, FromTop(img, 275, 510), 4).meanLuma, 80) << "the hub";
    EXPECT_GT(Look(img, FromTop(img, 278, 300), 3).meanLuma, 200) << "the pointer";
    ExpectReads(img, FromTop(img, 172, 855), 40, 14, "Spin");
    ExpectReads(img, FromTop(img, 396, 855), 40, 14, "ad Spin");
}

TEST_F(WindowSmokeTest, TheChestRoomShowsItsChestsAndTheLastKeyRevealsWhatTheRestHeld) {
    // A player with one key opens the middle chest; with no key left the other chests show their
    // contents and the get-keys button offers more.
    ASSERT_NO_FATAL_FAILURE(
        Play("until scene Gameplay 30\nwait 1\nopen PopupChestRoom\nwait 1\nscreenshot room\ntap Chest5\n"
             "wait 1\nscreenshot opened\nprint text Window/Title\n",
             SaveText(R"({"setting":{},"user":{"totalLv":3,"money":10,"KeyCount":1},"weapon":{},)"
                      R"("armor":{},"playerData":{},"skillData":{},"petData":{},"tutorialData":{}})")));
    EXPECT_EQ(run.out, "Chest Room\n");

    const testpng::Image& img = shots["room"];
    EXPECT_GT(Look(img, FromTop(img, 150, 210), 4).redDominance, 60) << "the title band";
    ExpectReads(img, FromTop(img, 270, 210), 90, 15, "the title");
    Region key = Look(img, FromTop(img, 212, 294), 2);
    EXPECT_GT(key.redDominance, 30) << "the one key, gold";
    EXPECT_GT(Look(img, FromTop(img, 340, 294), 3).meanLuma, 220) << "no second key";
    EXPECT_GT(Look(img, FromTop(img, 250, 528), 4).redDominance, 60) << "the middle chest, orange";
    ExpectReads(img, FromTop(img, 270, 469), 30, 8, "Open");

    const testpng::Image& after = shots["opened"];
    EXPECT_GT(Look(after, FromTop(after, 282, 501), 3).redDominance, 40) << "the coins or the gift taken";
    ExpectReads(after, FromTop(after, 270, 559), 40, 10, "what it held");
    EXPECT_GT(Look(after, FromTop(after, 167, 745), 3).blueDominance, 40) << "the purple get-keys button";
    ExpectReads(after, FromTop(after, 297, 745), 60, 12, "its label");
    EXPECT_GT(Look(after, FromTop(after, 212, 294), 3).meanLuma, 220) << "the key row hidden";
}

TEST_F(WindowSmokeTest, TheHubShowsItsShortcutButtonsLabelledWithTheirBadgesAndClearOfTheStick) {
    // A player past the hub tutorial, with the free chests and the spin ready, stands in the hub.
    ASSERT_NO_FATAL_FAILURE(
        Play("until scene Gameplay 30\nwait 3\nscreenshot shortcuts\n"
             "print text BtnChestGem/Text\n",
             SaveText(HubSave(3))));
    EXPECT_EQ(run.out, "Gems\n");

    const testpng::Image& img = shots["shortcuts"];
    // Screen points of the 1080 x 1920 layout, y up from the bottom as the landmarks are.
    auto at = [](float x, float y) { return Point{270 + int(x / 2), 480 + int(y / 2)}; };
    for (float y : {630.0f, 512.0f, 394.0f, 276.0f, -20.0f, -138.0f})
        ExpectReads(img, at(-420, y), 40, 10, "left, " + std::to_string(y));
    for (float y : {630.0f, 512.0f, 394.0f, 276.0f, -20.0f})
        ExpectReads(img, at(420, y), 40, 10, "right, " + std::to_string(y));
    EXPECT_GT(Look(img, at(-332, 670), 5).redDominance, 80) << "the gem chest's badge";
    EXPECT_GT(Look(img, at(-332, 552), 5).redDominance, 80) << "the coin chest's badge";
    // The stick's ring stays uncovered: no button fill across its middle.
    Region stick = Look(img, at(-330, -560), 40);
    EXPECT_LT(stick.redDominance, 20) << "no badge over the stick";
}

}  // namespace
