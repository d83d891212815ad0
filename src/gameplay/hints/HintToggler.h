#pragma once
// The hint button's face: its icon while a hint can be asked for, and while
// the player waits for the background search a progress ring with "NN%".
// The shown progress is an estimate: it runs to 99 % over `solvingDuration`
// and, once the search has ended, on to 100 % over
// `loadingFinishedFasterDuration`, after which the icon comes back. Every new
// background search (and the inversion power-up) gives the icon back at once.

#include <string>

#include "engine/animation/TweenHandle.h"
#include "engine/core/Component.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "framework/events/SimpleEvent.h"
#include "framework/variables/FloatVariable.h"
#include "framework/variables/IntVariable.h"
#include "gameplay/level/LevelManager.h"

namespace gameplay {

class HintToggler : public engine::Component {
    VIALMIX_TYPE(HintToggler, engine::Component)
public:
    framework::FloatVariable* solvingDuration = nullptr;
    framework::FloatVariable* loadingFinishedFasterDuration = nullptr;
    engine::Handle<engine::Image> hintIcon;
    engine::Handle<engine::Image> loadingImage;   // the ring, drawn by its fill amount
    engine::Handle<engine::Image> loadingCircle;  // the ring's background
    engine::Handle<engine::Text> loadingText;
    engine::Handle<engine::SceneObject> loadingContainer;
    framework::SimpleEvent* onStartSolving = nullptr;
    framework::SimpleEvent* onEndedSolving = nullptr;
    framework::SimpleEvent* onInversionStarted = nullptr;
    framework::IntVariable* playingLevel = nullptr;
    LevelManager* levelManager = nullptr;

    // The icon shows and hint requests are accepted.
    bool IsOn() const { return isOn_; }
    // The player has to wait: the progress starts from 0.
    void OnHintPressed();
    void ToggleHintGraphics(bool isOn);
    void OnSolvingEnded();
    void ToggleHint(const LevelStartedData& data);
    void ToggleHintTrue() { ToggleHintGraphics(true); }
    void OnProgressChanged(float progress);

    // progress x 100, rounded half to even, then "%".
    static std::string PercentText(float progress);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool isOn_ = true;
    bool solvingEnded_ = true;
    int level_ = 0;
    engine::TweenHandle hintProgressTween_;
};

}  // namespace gameplay
