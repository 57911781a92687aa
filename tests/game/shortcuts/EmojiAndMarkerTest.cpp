/*
 * Drives the emoji picker and the world markers in a booted hub. The picker is worked by taps or
 * by direct calls, and half a second is then stepped so the buttons settle before they are
 * checked. The marker is checked by comparing its forward vector with the direction to the player
 * camera.
 */
#include <glm/gtc/quaternion.hpp>

#include "ShortcutFixture.h"
#include "engine/camera/VirtualCamera.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/camera/CameraManager.h"
#include "game/hub/LocationIcon.h"
#include "game/hud/EmojiButton.h"

namespace shortcuttest {
namespace {

class EmojiPicker : public ShortcutFixture {
protected:
    void SetUp() override { Start(kDoneSave); }
    void Tap(const std::string& name) { ASSERT_EQ(ui.Tap(name), engine::UiQueryStatus::Ok) << name; }
};

TEST_F(EmojiPicker, OpensItsEmojisShowsThePickedOneAndClosesBackToItsButton) {
    for (const char* e : {"BtnEmoji1", "BtnEmoji4", "BtnEmojiClose"})
        EXPECT_FALSE(Shown(e)) << e << " starts hidden";
    int shown = 0;
    struct Listener : engine::Component {
        int* last = nullptr;
        void On(int i) { *last = i; }
    };
    auto* l = engine.CreateGameObject("EmojiListener")->AddComponent<Listener>();
    // The listener writes into the test's own local, so the picked number can be read as soon as
    // the tap returns.
    l->last = &shown;
    game::EventGlobalManager::Instance()->OnShowEmojiIcon.Add(l, &Listener::On);

    Tap("BtnEmoji");
    Seconds(0.5);
    EXPECT_TRUE(Shown("BtnEmoji1"));
    EXPECT_TRUE(Shown("BtnEmojiClose"));
    EXPECT_FALSE(Shown("EmojiIcon")) << "the button's own label gives way to the list";
    Tap("BtnEmoji3");
    EXPECT_EQ(shown, 3) << "emojis are numbered from 1, as the avatar's bursts are";
    Tap("BtnEmojiClose");
    Seconds(0.5);
    EXPECT_FALSE(Shown("BtnEmoji1"));
    EXPECT_FALSE(Shown("BtnEmojiClose"));
    EXPECT_TRUE(Shown("EmojiIcon"));
}

TEST_F(EmojiPicker, OpeningTwiceDoesNothingWhileTheListShows) {
    auto* picker = engine.FindObjectByName("BtnEmoji")->GetComponent<game::EmojiButton>();
    ASSERT_NE(picker, nullptr);
    picker->OpenEmojiList();
    // No frame is stepped between these four calls, so each meets the one before it still
    // unsettled; the last state asked for must win.
    picker->CloseEmojiList();
    picker->OpenEmojiList();
    picker->OpenEmojiList();
    Seconds(0.5);
    EXPECT_TRUE(Shown("BtnEmoji2"));
    EXPECT_TRUE(Shown("BtnEmojiClose"));
}

// There is no SetUp here, so a test calls Start itself before it asks for the camera.
class Marker : public ShortcutFixture {};

TEST_F(Marker, AMarkerTurnsToThePlayerCameraAboutItsUprightAxisOnlyUnlessItIsPlayerUi) {
    Start(kDoneSave);
    engine::VirtualCamera* cam = game::CameraManager::Existing()->GetPlayerCamera();
    ASSERT_NE(cam, nullptr);
    const glm::vec3 camAt = cam->GetTransform().GetPosition();
    auto make = [&](bool playerUi) {
        auto* go = engine.CreateGameObject(playerUi ? "UiMarker" : "FlatMarker");
        // Off the camera on all three axes: the way back is (-3, 2, -6) / 7, so a turn that
        // ignores x differs clearly from a full aim.
        go->GetTransform().localPosition = camAt + glm::vec3(3, -2, 6);
        go->AddComponent<game::LocationIcon>()->playerUI = playerUi;
        return go;
    };
    engine::GameObject* flat = make(false);
    engine::GameObject* aimed = make(true);
    Seconds(0.2);
    auto dir = [](engine::GameObject* go) { return go->GetTransform().Forward(); };
    const glm::vec3 toCam = glm::normalize(camAt - aimed->GetTransform().GetPosition());
    // A dot product above 0.999 allows about 2.5 degrees of error.
    EXPECT_GT(glm::dot(dir(aimed), toCam), 0.999f) << "player UI aims straight at the camera";
    EXPECT_NEAR(dir(flat).x, 0, 1e-4f) << "the others only pitch, keeping their own x";
    EXPECT_LT(dir(flat).z, 0) << "towards the camera";
}

}  // namespace
}  // namespace shortcuttest
