// A boost button of the stage: a press buys the boost (by a rewarded ad, or at once while ads are
// off) for a time counted on the wall clock from the save's stamp, so a running boost outlives
// scene loads. The button keeps whether the boost runs; its widgets only mirror that.
#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/framework/QVBehaviour.h"

namespace game {

class BoostButton : public QVBehaviour {
public:
    engine::Ref<engine::Label> time;          // the boost's full duration
    engine::Ref<engine::Label> coolDownTime;  // time left, or the full duration while idle
    engine::Ref<engine::GameObject> timeRunningBg;
    engine::Ref<engine::GameObject> adsIcon;
    engine::Ref<engine::GameObject> handTurorial;
    engine::Ref<engine::GameObject> turorial;  // the step's cover
    engine::Ref<engine::Button> button;

    void ClickButton();
    // Every second: ends the boost once its time is up, else keeps its multiplier on.
    void UpdateState();
    bool Running() const { return _running; }
    // When the running boost ends; the stamp itself while idle.
    engine::DateTime EndsAt() const;
    // The boost's own step: time stops and the button, made pressable, is lifted above the cover.
    void ShowTutorial();
    bool TutorialShowing() const;

    // `time` minus the whole seconds since `stamp`, clamped before narrowing.
    static int RemainOf(const engine::DateTime& stamp, int time);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Starts the boost: the model first, then the multiplier and the widgets.
    void Boost();

    virtual engine::DateTime& Stamp() = 0;
    virtual bool& First() = 0;
    virtual bool& TutorialDone() = 0;
    virtual int FirstSeconds() const = 0;
    virtual int ConfiguredSeconds() = 0;
    virtual bool Ended(int remain) const = 0;
    virtual void Apply(bool on) = 0;
    virtual bool MultiplierDropped() = 0;
    virtual const std::string& Placement() const = 0;
    virtual const char* TutorialName() const = 0;
    virtual bool ShowsAdIcon() = 0;

private:
    int Duration();
    void Mirror();
    void EndTutorial();

    bool _running = false;
    bool _tutorial = false;
    bool _listening = false;
    engine::Ref<engine::GameObject> _originParent;
};

}  // namespace game
