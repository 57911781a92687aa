/*
 * Drives the hub's general popups as a player would and checks an action where it can show: in the
 * widgets, in the live game data and in the save read back from storage. It covers settings,
 * renaming, rating and the short not-enough toasts. Where an ad is involved, its outcome is
 * scripted before the tap that asks for it, and a few seconds are then stepped for the result to
 * arrive. Analytics events are read as text lines and searched for the expected words.
 */
#include <algorithm>

#include "HubFixture.h"
#include "content/SdkCommands.h"
#include "game/core/haptics/QVVibrate.h"
#include "game/core/save/Database.h"
#include "game/core/utils/Utils.h"
#include "game/hub/PopupNotEnoughCoint.h"
#include "game/hub/PopupNotEnoughGem.h"
#include "game/hub/PopupRate.h"
#include "game/hub/PopupRename.h"
#include "game/hub/PopupSetting.h"
#include "game/hud/PopupNotification.h"
#include "sdk/haptics/HapticsSandbox.h"

namespace hubtest {
namespace {

using game::UiPanelType;

class GeneralPopups : public HubFixture {
protected:
    // A missing object counts as inactive too, so a false result alone does not prove that the
    // widget exists.
    bool Active(const char* path) {
        engine::GameObject* go = engine.FindObjectByName(path, true);
        return go && go->ActiveInHierarchy();
    }
    // With any other haptics backend this gives 0 each time, and the check for one more pulse then
    // fails.
    size_t Haptics() {
        auto* h = dynamic_cast<sdk::HapticsSandbox*>(game::QVVibrate::Haptics());
        return h ? h->Played().size() : 0;
    }
    // Sets the field's whole text at once. The rename popup must already be shown, since its
    // instance is used without a check.
    void Type(const std::string& text) { game::PopupRename::Instance()->inputName->SetText(text); }
    void Sdk(const std::string& line) {
        std::vector<std::string> words;
        std::string w;
        // The space added to the line flushes the last word, and runs of spaces produce no empty
        // words: "sdk rewarded skip" gives three.
        for (char c : line + " ")
            if (c == ' ') {
                if (!w.empty()) words.push_back(w);
                w.clear();
            } else {
                w += c;
            }
        std::string error;
        ASSERT_TRUE(content::RunSdkCommand(engine, words, error)) << error;
    }
    // Reads the save from storage, so a name changed only in memory is not seen. A load without
    // data gives an empty name, which fails a comparison with a real one.
    std::string SavedName() {
        auto loaded = game::Database::LoadData(engine);
        return loaded.data ? loaded.data->user.name : "";
    }
};

TEST_F(GeneralPopups, SoundAndMusicToggleBetweenZeroAndOneAndShowTheirState) {
    Start();
    gm->data.setting.soundVolume = 0.4f;
    ASSERT_NE(game::PopupSetting::Show(), nullptr);
    EXPECT_TRUE(Active("SoundOn"));
    EXPECT_FALSE(Active("SoundOff"));
    EXPECT_EQ(ui.Tap("BtnSound"), engine::UiQueryStatus::Ok);
    EXPECT_EQ(gm->data.setting.soundVolume, 0);
    EXPECT_TRUE(Active("SoundOff"));
    EXPECT_EQ(ui.Tap("BtnSound"), engine::UiQueryStatus::Ok);
    EXPECT_EQ(gm->data.setting.soundVolume, 1) << "back to 1, not to the 0.4 it was";
    EXPECT_EQ(ui.Tap("BtnMusic"), engine::UiQueryStatus::Ok);
    EXPECT_EQ(gm->data.setting.musicVolume, 0);
    EXPECT_TRUE(Active("MusicOff"));
    auto saved = game::Database::LoadData(engine);
    ASSERT_TRUE(saved.data);
    EXPECT_EQ(saved.data->setting.musicVolume, 0) << "saved at once";
}

TEST_F(GeneralPopups, VibrationPulsesOnlyWhenSwitchedOn) {
    Start();
    gm->data.setting.haptic = true;
    game::PopupSetting::Show();
    // Counted after the popup is shown, so a pulse made by opening it could not disturb the
    // comparison.
    const size_t before = Haptics();
    EXPECT_EQ(ui.Tap("BtnVibrate"), engine::UiQueryStatus::Ok);
    EXPECT_FALSE(gm->data.setting.haptic);
    EXPECT_EQ(Haptics(), before) << "switching off gives no pulse";
    EXPECT_TRUE(Active("VibrateOff"));
    EXPECT_EQ(ui.Tap("BtnVibrate"), engine::UiQueryStatus::Ok);
    EXPECT_TRUE(gm->data.setting.haptic);
    EXPECT_EQ(Haptics(), before + 1);
}

TEST_F(GeneralPopups, TheSettingsCloseFromTheButtonOrTheBackground) {
    Start();
    for (bool background : {false, true}) {
        game::PopupSetting* popup = game::PopupSetting::Show();
        ASSERT_TRUE(Shown(UiPanelType::PopupSetting));
        // The card covers the background's centre: a finger presses it beside the card.
        if (background)
            popup->closeBg->onClick.Invoke();
        else
            EXPECT_EQ(ui.Tap("Window/BtnClose"), engine::UiQueryStatus::Ok);
        // The popup is not expected to be gone at once after the close; it gets 0.6 s before the
        // check.
        Seconds(0.6);
        EXPECT_FALSE(Shown(UiPanelType::PopupSetting)) << background;
    }
}

TEST_F(GeneralPopups, TheFirstNamingIsFreeUnpausesAndLaterOnesNeedTheRenameAd) {
    Start(R"({"user":{"totalLv":3,"name":"Player","firstRename":false}})");
    ASSERT_NE(game::PopupRename::ShowFirstRename(), nullptr);
    // Showing the first naming freezes the game, so a successful rename has to set the time scale
    // back to 1, or the hub would stay frozen.
    EXPECT_EQ(engine.GetTimeScale(), 0);
    EXPECT_EQ(ui.ReadText("BtnRename/Text"), "OK");
    EXPECT_FALSE(game::PopupRename::Instance()->adIcon->ActiveSelf()) << "no ad for the first naming";
    Type("Kim");
    EXPECT_EQ(ui.Tap("BtnRename"), engine::UiQueryStatus::Ok);
    EXPECT_EQ(gm->data.user.name, "Kim");
    EXPECT_TRUE(gm->data.user.firstRename);
    EXPECT_TRUE(gm->data.user.firstTimeRename);
    EXPECT_EQ(engine.GetTimeScale(), 1);
    EXPECT_EQ(SavedName(), "Kim");
    EXPECT_EQ(Avatar()->nameText->text, "Kim");
    // Gives the first popup time to close before it is shown again in its later form, with the ad
    // icon and another button text.
    Seconds(0.6);

    game::PopupRename::Show();
    EXPECT_EQ(ui.ReadText("BtnRename/Text"), "RENAME");
    EXPECT_TRUE(game::PopupRename::Instance()->adIcon->ActiveSelf());
    Sdk("sdk rewarded skip");
    Type("Ada");
    ui.Tap("BtnRename");
    Seconds(3);
    EXPECT_EQ(gm->data.user.name, "Kim") << "a skipped ad renames nothing";
    // After a skipped ad the popup may be open or closed; the test accepts both and shows it again
    // only if needed.
    if (!Shown(UiPanelType::PopupRename)) game::PopupRename::Show();
    Sdk("sdk rewarded earn");
    Type("Ada");
    ui.Tap("BtnRename");
    Seconds(3);
    EXPECT_EQ(gm->data.user.name, "Ada");
    const auto events = content::TakeAnalyticsEventLines(engine);
    EXPECT_TRUE(std::any_of(events.begin(), events.end(),
                            [](const std::string& l) { return l.find("Rename") != std::string::npos; }));
}

TEST_F(GeneralPopups, ATakenEmptyOrOverlongNameIsRefusedOrCut) {
    Start(R"({"user":{"totalLv":3,"name":"Rex","firstRename":false}})");
    const auto& names = game::Utils::CurrentNamesList();
    ASSERT_FALSE(names.names.empty());
    game::PopupRename::Show();
    // Taking the name from the current list keeps the test valid when the list's contents change.
    Type(names.names.front());
    ui.Tap("BtnRename");
    // No ad is scripted and no frame is stepped before this check, so the refusal has to come
    // directly from the tap.
    EXPECT_TRUE(Active("NotifyExist"));
    EXPECT_EQ(ui.ReadText("NotifyExist"), game::PopupRename::kTakenText);
    EXPECT_EQ(gm->data.user.name, "Rex");
    Type("   \t ");
    ui.Tap("BtnRename");
    EXPECT_EQ(ui.ReadText("NotifyExist"), game::PopupRename::kEmptyText);
    EXPECT_EQ(gm->data.user.name, "Rex");
    EXPECT_TRUE(Shown(UiPanelType::PopupRename));
    EXPECT_EQ(ui.ReadText("LimitNote"), "Up to 16 letters");
}

TEST_F(GeneralPopups, NamesAreTrimmedAndCutAtACharacterNotInsideOne) {
    struct Case {
        std::string typed, kept;
    };
    // The limit counts characters, not bytes: the Cyrillic name has 20 letters and keeps 16, which
    // are 32 bytes in UTF-8. Outer spaces and the control characters around Zed are dropped, while
    // a line break inside a name becomes a space.
    for (const Case& c : {Case{"  Kim  ", "Kim"}, Case{"A\nB", "A B"}, Case{"\x01Zed\x7F", "Zed"},
                          Case{"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOP"},
                          Case{"ДмитрийАлександрович", "ДмитрийАлександр"}, Case{"李小龍", "李小龍"}})
        EXPECT_EQ(game::PopupRename::CleanName(c.typed), c.kept) << c.typed;
}

TEST_F(GeneralPopups, ANameWithQuotesBackslashesMarkupAndAnyScriptSurvivesTheSave) {
    Start();
    // At 15 characters the name stays under the limit of 16, so any difference after the save
    // comes from quoting or encoding and not from the cut.
    const std::string name = "\"Ké\\v\" <b>李</b>";
    game::PopupRename::Show();
    Sdk("sdk rewarded earn");
    Type(name);
    ui.Tap("BtnRename");
    Seconds(3);
    ASSERT_EQ(gm->data.user.name, name);
    EXPECT_EQ(SavedName(), name);
    EXPECT_EQ(Avatar()->nameText->text, name);
}

TEST_F(GeneralPopups, BadRatingThanksForTwoSecondsAndMarksTheGameRated) {
    Start();
    // Taking the lines here and ignoring them discards events from the start-up, so the search at
    // the end sees only later ones.
    content::TakeAnalyticsEventLines(engine);
    game::PopupRate::Show();
    EXPECT_EQ(ui.Tap("BtnBad"), engine::UiQueryStatus::Ok);
    EXPECT_TRUE(gm->data.user.rated);
    ASSERT_NE(game::PopupNotification::Instance(), nullptr);
    EXPECT_EQ(game::PopupNotification::Instance()->Message(), "Thank you for your feedback!");
    // Checks at 1.9 s and 2.1 s bracket the two seconds the message stays up.
    Seconds(1.9);
    EXPECT_TRUE(Shown(UiPanelType::PopupNotification));
    Seconds(0.2);
    EXPECT_FALSE(Shown(UiPanelType::PopupNotification));
    Seconds(0.5);
    const auto events = content::TakeAnalyticsEventLines(engine);
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const std::string& l) {
        return l.find("RateAction") != std::string::npos && l.find("value=Bad") != std::string::npos;
    })) << (events.empty() ? "" : events.back());
}

TEST_F(GeneralPopups, TheNotEnoughToastsCloseAfterOneRealSecondEvenWhilePaused) {
    Start();
    // With the time scale at 0, scaled time stands still, so a toast that counted it would never
    // close. The checks at 0.9 s and 1.1 s bracket the one real second.
    engine.SetTimeScale(0);
    for (UiPanelType type : {UiPanelType::PopupNotEnoughCoint, UiPanelType::PopupNotEnoughGem}) {
        if (type == UiPanelType::PopupNotEnoughCoint)
            game::PopupNotEnoughCoint::Show();
        else
            game::PopupNotEnoughGem::Show();
        EXPECT_TRUE(Shown(type));
        Seconds(0.9);
        EXPECT_TRUE(Shown(type));
        Seconds(0.2);
        EXPECT_FALSE(Shown(type)) << game::ToString(type);
    }
}

}  // namespace
}  // namespace hubtest
