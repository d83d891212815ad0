#pragma once
// The cross-promotion interstitial. The promoted game's clip is not decoded:
// the video is a plain panel with its close countdown; a tap on the panel
// runs the click action (the promoted game's store page). Once the countdown
// has run out its display is hidden, which uncovers the close button; the
// back key (`closeBackKey`) presses it from then on.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "services/crosspromo/CrossPromoRecords.h"
#include "ui/views/BackButtonObject.h"

namespace services {

class CrossPromoVideo : public engine::Component {
    VIALMIX_TYPE(CrossPromoVideo, engine::Component)
public:
    static constexpr float COUNTDOWN_TO_X = 5.f;

    bool viewedToEnd = false;
    engine::Handle<engine::SceneObject> content;
    engine::Handle<engine::Image> rawImage;
    engine::Handle<engine::Image> progressBar;
    engine::Handle<engine::Text> closeCountdownText;
    engine::Handle<ui::BackButtonObject> closeBackKey;  // registered while the video shows
    std::function<void()> watchToEndAction;
    std::function<void()> clickAction;
    float countdown = 0.f;
    bool videoInProgress = false;

    void StartCountdown(float seconds);
    void Show() { StartCountdown(COUNTDOWN_TO_X); }
    // Attaches the click action (the file is not played).
    void Load(const std::string& path, Vector2Int resolution, std::function<void()> click,
              std::function<void()> watchedToEnd);
    void Click();
    void Close();

private:
    engine::Routine Countdown();
};

}  // namespace services
