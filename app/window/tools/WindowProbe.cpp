// A small scene in the real window: every shape, a sun with shadows, particles, a trail and text.
// Prints where its landmarks fall on screen, so the smoke tests know where to look in the screenshot.
//
//   rehearsal_window_probe [--screenshot FILE] [--frames N] [--shapes N] [--resolution WxH] [--fps N]
//                          [--tap X Y] [--key W] [--data-dir DIR] [--quit-at N]
//                          [--game [--away AT SECONDS] [--report AT] [--debug AT WORD]...]
//
// --game boots the game itself instead of the probe's scene; --away then sends it to the
// background on frame AT and brings it back SECONDS later by its wall clock, as a player who
// leaves and returns; --report prints on frame AT where the shown popup's parts, the stage's
// stand-in and its shadow, and the avatar's pet fall on screen; --debug runs the runner's "debug WORD" on
// frame AT.
//
// --tap presses and releases the mouse at screen pixel (X, Y) (origin bottom-left) on frames 2 and
// 3, --key holds the W key from frame 2, both as SDL events through the window's own event queue;
// what the game receives is printed as "input ..." lines. --quit-at has the game quit itself on
// that frame. Every frame stores the frame count in the preference "probe.frames".

#include <SDL2/SDL.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "app/window/Overlay.h"
#include "app/window/SandboxAdOverlay.h"
#include "app/window/WindowApp.h"
#include "content/Boot.h"
#include "content/DebugCommands.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiQuery.h"
#include "game/combat/CharacterManager.h"

namespace {

using engine::PrimitiveShape;

// Circles the object around the origin, so its trail has something to follow.
class Orbit : public engine::Component {
public:
    float radius = 2.5f;
    float speed = 2.0f;  // radians per second
    float height = 0.6f;
    void Update() override {
        _angle += speed * GetEngine().GetTime().deltaTime;
        GetTransform().localPosition =
            glm::vec3(std::cos(_angle) * radius, height, std::sin(_angle) * radius - 1.0f);
    }

private:
    float _angle = 0;
};

// Feeds the window synthetic device events and prints what reaches the game's input.
class InputScript : public engine::Component {
public:
    bool tap = false;
    glm::vec2 tapAt{0};
    bool key = false;
    int quitAt = 0;
    float pixelScale = 1;

    void Update() override {
        engine::Engine& e = GetEngine();
        int64_t frame = e.GetTime().frameCount;
        e.Prefs().SetInt("probe.frames", static_cast<int>(frame));
        engine::Input& input = e.GetSystem<engine::Input>();
        for (const auto& ev : input.PointerEvents())
            if (ev.type == engine::PointerEventType::Click)
                std::printf("input click %d %d\n", static_cast<int>(std::lround(ev.position.x)),
                            static_cast<int>(std::lround(ev.position.y)));
        glm::vec2 stick = input.StickDirection();
        if (stick != glm::vec2(0)) std::printf("input stick %.2f %.2f\n", stick.x, stick.y);
        std::fflush(stdout);
        // Events pushed now are polled before the next frame.
        if (tap && (frame == 2 || frame == 3)) {
            SDL_Event ev{};
            ev.type = frame == 2 ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            ev.button.button = SDL_BUTTON_LEFT;
            ev.button.state = frame == 2 ? SDL_PRESSED : SDL_RELEASED;
            ev.button.x = static_cast<int>(std::lround(tapAt.x / pixelScale));
            ev.button.y = static_cast<int>(
                std::lround((static_cast<float>(e.GetPlatform().screenHeight) - tapAt.y) / pixelScale));
            SDL_PushEvent(&ev);
        }
        if (key && frame == 2) {
            SDL_Event ev{};
            ev.type = SDL_KEYDOWN;
            ev.key.state = SDL_PRESSED;
            ev.key.keysym.scancode = SDL_SCANCODE_W;
            ev.key.keysym.sym = SDLK_w;
            SDL_PushEvent(&ev);
        }
        if (quitAt > 0 && frame == quitAt) e.Quit();
    }
};

// A title strip over the game, as the ads' banner will be.
class TitleStrip : public app::Overlay {
public:
    void Draw(engine::Engine&, app::Painter2D& painter, int width, int height) override {
        float h = 64;
        painter.FillRect(app::Rect{0, static_cast<float>(height) - h, static_cast<float>(width), h},
                         glm::vec4(0.08f, 0.08f, 0.1f, 0.9f));
        app::TextStyle style;
        style.pixelSize = 30;
        style.horizontal = app::TextAlign::Centre;
        painter.Text("Rehearsal window probe",
                     app::Rect{0, static_cast<float>(height) - h, static_cast<float>(width), h}, style);
        painter.FillRadial(
            app::Rect{static_cast<float>(width) - 88, static_cast<float>(height) - h - 88, 72, 72},
            glm::vec4(1, 0.8f, 0.1f, 1), 0.7f);
    }
};

bool ParseInt(const char* s, int& out) {
    auto [end, ec] = std::from_chars(s, s + std::strlen(s), out);
    return ec == std::errc() && *end == '\0';
}

void Print(engine::Engine& engine, const engine::Camera& cam, const char* name, glm::vec3 world) {
    auto& p = engine.GetPlatform();
    glm::vec3 s =
        cam.WorldToScreenPoint(world, static_cast<float>(p.screenWidth), static_cast<float>(p.screenHeight));
    std::printf("probe %s %d %d\n", name, static_cast<int>(std::lround(s.x)),
                static_cast<int>(std::lround(s.y)));
}

// Drives a booted game: leaves it and comes back later, and reports where things fall on screen.
class GameScript : public engine::Component {
public:
    int awayAt = 0;
    int awaySeconds = 0;
    int reportAt = 0;
    std::vector<std::pair<int, std::string>> debugAt;
    static constexpr const char* kParts[] = {"Title",       "RewardTxt", "CoinIcon",  "BtnClaim",
                                             "BtnClaimAds", "BtnClose",  "BtnRevive", "HeartIcon"};

    void Update() override {
        engine::Engine& e = GetEngine();
        int64_t frame = e.GetTime().frameCount;
        if (awayAt > 0 && frame == awayAt) {
            e.EnterBackground();
            e.Clock().SetLocal(e.Clock().Now());
            e.Clock().Advance(awaySeconds);
            e.ReturnToForeground();
        }
        for (auto& [at, word] : debugAt) {
            std::string error;
            if (frame == at && !content::RunDebugCommand(e, {"debug", word}, error))
                std::cerr << "rehearsal_window_probe: " << error << "\n";
        }
        if (frame != reportAt) return;
        for (const char* part : kParts) ReportPart(e, part);
        ReportStage(e);
        ReportPet(e);
    }

private:
    static void ReportPart(engine::Engine& e, const std::string& name) {
        for (auto* rt : e.FindObjectsOfType<engine::RectTransform>()) {
            if (!rt->GetGameObject().ActiveInHierarchy() ||
                !engine::UiQuery::Matches(rt->GetGameObject(), name))
                continue;
            glm::vec2 s = engine::Canvas::CanvasToScreen(rt->GetWorldRect().Center(), e.GetPlatform());
            std::printf("probe %s %d %d\n", name.c_str(), static_cast<int>(std::lround(s.x)),
                        static_cast<int>(std::lround(s.y)));
            std::fflush(stdout);
            return;
        }
    }

    // The body of the avatar's pet.
    static void ReportPet(engine::Engine& e) {
        engine::Camera* cam = engine::Camera::Main(e);
        auto* cm = game::CharacterManager::Existing();
        engine::GameObject* pet = cm ? cm->currentPets.Get() : nullptr;
        engine::GameObject* body = pet ? pet->GetTransform().Find("Model/Body") : nullptr;
        if (!cam || !body) return;
        Print(e, *cam, "pet", body->GetTransform().GetPosition());
        std::fflush(stdout);
    }

    // The stage's fighter (the placeholder's stand-in or the avatar), a ground point in the shadow
    // of its upper part, and one beside that shadow in open, lit ground.
    static void ReportStage(engine::Engine& e) {
        engine::Camera* cam = engine::Camera::Main(e);
        engine::Light* light = engine::Light::Main(e);
        if (!cam || !light) return;
        for (auto* r : e.FindObjectsOfType<engine::MeshRenderer>()) {
            // The placeholder's stand-in, or the avatar's body in a stage.
            const std::string& name = r->GetGameObject().GetName();
            engine::GameObject* model = r->GetTransform().GetParent();
            engine::GameObject* root = model ? model->GetTransform().GetParent() : nullptr;
            const bool avatarBody = name == "Body" && root && root->CompareTag("Player");
            if (name != "StandIn" && !avatarBody) continue;
            if (!r->GetGameObject().ActiveInHierarchy()) continue;
            glm::vec3 base =
                r->GetTransform().GetPosition() - glm::vec3(0, r->GetTransform().localScale.y, 0);
            glm::vec3 sun = glm::normalize(light->Direction());
            glm::vec3 high = base + glm::vec3(0, 1.8f * r->GetTransform().localScale.y, 0);
            glm::vec3 shadow = high + sun * (high.y - base.y) / -sun.y;
            Print(e, *cam, "standin", r->GetTransform().GetPosition());
            Print(e, *cam, "shadow", shadow);
            Print(e, *cam, "lit", shadow + glm::vec3(1.5f, 0, 0));
            std::fflush(stdout);
            return;
        }
    }
};

engine::MeshRenderer* Shape(engine::Engine& engine, const char* name, PrimitiveShape shape, glm::vec4 color,
                            glm::vec3 position, glm::vec3 scale = glm::vec3(1)) {
    engine::GameObject* go = engine.CreateGameObject(name);
    go->GetTransform().localPosition = position;
    go->GetTransform().localScale = scale;
    return go->AddComponent<engine::MeshRenderer>(shape, color);
}

void BuildScene(engine::Engine& engine, int extraShapes) {
    engine::GameObject* camObj = engine.CreateGameObject("Main Camera");
    camObj->SetTag("MainCamera");
    camObj->GetTransform().localPosition = glm::vec3(0, 8, -10);
    camObj->GetTransform().LookAt(glm::vec3(0, 0.5f, 0));
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->backgroundColor = glm::vec4(0.45f, 0.62f, 0.85f, 1);

    glm::vec3 sun = glm::normalize(glm::vec3(1.0f, -1.1f, 0.3f));
    engine::GameObject* lightObj = engine.CreateGameObject("Sun");
    lightObj->GetTransform().LookAt(sun);
    lightObj->AddComponent<engine::Light>();

    Shape(engine, "Ground", PrimitiveShape::Plane, glm::vec4(0.72f, 0.72f, 0.70f, 1), glm::vec3(0),
          glm::vec3(2, 1, 2));
    Shape(engine, "ProbeBox", PrimitiveShape::Box, glm::vec4(0.85f, 0.15f, 0.12f, 1), glm::vec3(0, 0.75f, 0),
          glm::vec3(1.5f));
    glm::vec3 pillarBase(-3.0f, 0, 2.5f);
    Shape(engine, "Pillar", PrimitiveShape::Cylinder, glm::vec4(0.3f, 0.5f, 0.9f, 1),
          pillarBase + glm::vec3(0, 1.5f, 0), glm::vec3(0.5f, 1.5f, 0.5f));
    Shape(engine, "Ball", PrimitiveShape::Sphere, glm::vec4(0.2f, 0.75f, 0.3f, 1),
          glm::vec3(2.6f, 0.6f, 1.8f), glm::vec3(1.2f));
    Shape(engine, "Pill", PrimitiveShape::Capsule, glm::vec4(0.9f, 0.7f, 0.2f, 1),
          glm::vec3(-2.2f, 1.0f, -2.0f));
    Shape(engine, "Cone", PrimitiveShape::Cone, glm::vec4(0.7f, 0.3f, 0.8f, 1), glm::vec3(2.2f, 0.5f, -2.2f));
    auto* ring = Shape(engine, "Ring", PrimitiveShape::Ring, glm::vec4(1, 1, 1, 1), glm::vec3(0, 0.02f, 0),
                       glm::vec3(5.0f));
    ring->unlit = true;
    ring->castShadows = false;
    ring->ringInnerRadius = 0.46f;

    for (int i = 0; i < extraShapes; ++i) {
        float a = static_cast<float>(i) * 2.39996f, r = 4.0f + 0.03f * static_cast<float>(i);
        Shape(engine, "Extra", static_cast<PrimitiveShape>(i % 7 == 4 ? 0 : i % 7),
              glm::vec4(0.4f + 0.5f * std::sin(a), 0.5f, 0.6f, 1),
              glm::vec3(std::cos(a) * r, 0.4f, std::sin(a) * r), glm::vec3(0.4f));
    }

    engine::GameObject* runner = engine.CreateGameObject("Runner");
    runner->AddComponent<Orbit>();
    runner->AddComponent<engine::MeshRenderer>(PrimitiveShape::Sphere, glm::vec4(1, 1, 1, 1));
    runner->GetTransform().localScale = glm::vec3(0.4f);
    auto* trail = runner->AddComponent<engine::TrailRenderer>();
    trail->time = 0.6f;
    trail->startWidth = 0.35f;
    trail->startColor = glm::vec4(1, 0.9f, 0.3f, 0.9f);

    engine::GameObject* fountain = engine.CreateGameObject("Fountain");
    fountain->GetTransform().localPosition = glm::vec3(2.6f, 1.3f, 1.8f);
    fountain->GetTransform().LookAt(glm::vec3(2.6f, 5, 1.8f));
    auto* fx = fountain->AddComponent<engine::ParticleEmitter>();
    fx->emissionRate = 40;
    fx->startSpeed = 3;
    fx->gravity = 4;
    fx->startColor = glm::vec4(0.4f, 0.9f, 1, 1);
    fx->additive = true;

    // A canvas along the bottom: a panel with a label, a radial fill and a slider.
    using engine::UiFactory;
    engine::Canvas* canvas = UiFactory::CreateCanvas(engine, "Canvas");
    engine::Image* panel =
        UiFactory::CreateImage(engine, "Panel", &canvas->GetGameObject(), {1000, 320}, {0, -760});
    panel->color = glm::vec4(0.1f, 0.12f, 0.2f, 1);
    engine::Label* label =
        UiFactory::CreateLabel(engine, "Coins", &panel->GetGameObject(),
                               "Coins <b>1250</b> <color=#FFD700>gold</color>", {600, 90}, {120, 80});
    label->fontSize = 64;
    label->alignment = engine::TextAnchor::MiddleCenter;
    engine::Image* timer =
        UiFactory::CreateImage(engine, "Timer", &panel->GetGameObject(), {180, 180}, {-370, 0});
    timer->type = engine::Image::Type::Filled;
    timer->fillMethod = engine::Image::FillMethod::Radial360;
    timer->fillAmount = 0.65f;
    timer->color = glm::vec4(0.2f, 0.9f, 0.4f, 1);
    engine::Slider* slider =
        UiFactory::CreateSlider(engine, "Volume", &panel->GetGameObject(), {500, 40}, {120, -80});
    slider->SetValue(0.7f);
    panel->GetGameObject().AddComponent<engine::CanvasGroup>()->alpha = 0.95f;

    // A clipping viewport in the sky holding a strip three times its width.
    engine::GameObject* viewport =
        UiFactory::CreateObject(engine, "Viewport", &canvas->GetGameObject(), {300, 80}, {0, 640});
    viewport->AddComponent<engine::RectMask2D>();
    UiFactory::CreateImage(engine, "Strip", viewport, {900, 60}, {0, 0})->color = glm::vec4(1, 0, 1, 1);

    auto printUi = [&](const char* name, glm::vec2 canvasPoint) {
        glm::vec2 s = engine::Canvas::CanvasToScreen(canvasPoint, engine.GetPlatform());
        std::printf("probe %s %d %d\n", name, static_cast<int>(std::lround(s.x)),
                    static_cast<int>(std::lround(s.y)));
    };
    // Canvas pixels: the panel's centre sits at (540, 200).
    printUi("uilabel", {540 + 120, 200 + 80});
    printUi("uipanel", {540 + 450, 200 + 130});
    printUi("uitimer", {540 - 370 + 45, 200 + 45});  // inside the filled part
    printUi("uimasked", {540, 1600});                // the strip inside its viewport
    printUi("uiclipped", {540 + 250, 1600});         // the strip beyond it: clipped away

    Print(engine, *cam, "box", glm::vec3(0, 0.75f, 0));
    // A point in the pillar's shadow (half way up the pillar, cast onto the ground) and one beside
    // it in open, lit ground.
    glm::vec3 mid = pillarBase + glm::vec3(0, 1.5f, 0);
    glm::vec3 onGround = mid + sun * (mid.y / -sun.y);
    Print(engine, *cam, "shadow", onGround);
    Print(engine, *cam, "lit", onGround + glm::vec3(0, 0, 1.2f));
    std::printf("probe title %d %d\n", engine.GetPlatform().screenWidth / 2,
                engine.GetPlatform().screenHeight - 32);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    app::WindowOptions options;
    options.title = "Rehearsal window probe";
    int shapes = 0, resW = 0, resH = 0, fps = -1, quitAt = 0;
    bool tap = false, key = false, game = false;
    glm::ivec2 tapAt(0), away(0);
    int reportAt = 0;
    std::vector<std::pair<int, std::string>> debugAt;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool hasValue = i + 1 < argc;
        if (a == "--screenshot" && hasValue) {
            options.screenshot = argv[++i];
        } else if (a == "--frames" && hasValue && ParseInt(argv[i + 1], options.frames)) {
            ++i;
        } else if (a == "--shapes" && hasValue && ParseInt(argv[i + 1], shapes)) {
            ++i;
        } else if (a == "--fps" && hasValue && ParseInt(argv[i + 1], fps)) {
            ++i;
        } else if (a == "--resolution" && hasValue && std::sscanf(argv[i + 1], "%dx%d", &resW, &resH) == 2) {
            ++i;
        } else if (a == "--tap" && i + 2 < argc && ParseInt(argv[i + 1], tapAt.x) &&
                   ParseInt(argv[i + 2], tapAt.y)) {
            tap = true;
            i += 2;
        } else if (a == "--key" && hasValue && std::string(argv[i + 1]) == "W") {
            key = true;
            ++i;
        } else if (a == "--quit-at" && hasValue && ParseInt(argv[i + 1], quitAt)) {
            ++i;
        } else if (a == "--data-dir" && hasValue) {
            options.engine.dataDir = argv[++i];
        } else if (a == "--game") {
            game = true;
        } else if (a == "--away" && i + 2 < argc && ParseInt(argv[i + 1], away.x) &&
                   ParseInt(argv[i + 2], away.y)) {
            i += 2;
        } else if (a == "--report" && hasValue && ParseInt(argv[i + 1], reportAt)) {
            ++i;
        } else if (int at = 0; a == "--debug" && i + 2 < argc && ParseInt(argv[i + 1], at)) {
            debugAt.emplace_back(at, argv[i + 2]);
            i += 2;
        } else {
            std::cerr << "usage: rehearsal_window_probe [--screenshot FILE] [--frames N] [--shapes N] "
                         "[--resolution WxH] [--fps N] [--tap X Y] [--key W] [--data-dir DIR] [--quit-at N] "
                         "[--game [--away AT SECONDS] [--report AT]]\n";
            return 2;
        }
    }
    if (game) {
        options.overlays.push_back(std::make_shared<app::SandboxAdOverlay>());
        options.boot = [&](engine::Engine& engine) {
            content::BootResult r = content::Boot(engine);
            for (auto& m : r.errors) std::cerr << "rehearsal_window_probe: " << m << "\n";
            if (!r.ok) return false;
            engine::GameObject* go = engine.CreateGameObject("Game Script");
            engine.DontDestroyOnLoad(go);
            auto* script = go->AddComponent<GameScript>();
            script->awayAt = away.x;
            script->awaySeconds = away.y;
            script->reportAt = reportAt;
            script->debugAt = debugAt;
            return true;
        };
        return app::RunWindow(options);
    }
    options.overlays.push_back(std::make_shared<TitleStrip>());
    options.boot = [&](engine::Engine& engine) {
        engine.GetPlatform().targetFrameRate = fps;
        if (resW > 0 && resH > 0) engine.GetPlatform().SetResolution(resW, resH);
        BuildScene(engine, shapes);
        auto* script = engine.CreateGameObject("Input Script")->AddComponent<InputScript>();
        script->tap = tap;
        script->tapAt = glm::vec2(tapAt);
        script->key = key;
        script->quitAt = quitAt;
        if (SDL_Window* w = SDL_GL_GetCurrentWindow()) {
            int ww = 0, wh = 0, pw = 0, ph = 0;
            SDL_GetWindowSize(w, &ww, &wh);
            SDL_GL_GetDrawableSize(w, &pw, &ph);
            if (ww > 0) script->pixelScale = static_cast<float>(pw) / static_cast<float>(ww);
        }
        return true;
    };
    return app::RunWindow(options);
}
