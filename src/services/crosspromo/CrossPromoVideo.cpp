/*
 * Runs the close countdown of the promotion panel and passes taps to the click action.
 * StartCountdown resets the state and starts the Countdown routine, which subtracts frame time,
 * writes the seconds left and at the end hides the countdown display. Load only stores the
 * actions, and Close destroys the owning object.
 */
#include "services/crosspromo/CrossPromoVideo.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneObject.h"

namespace services {

VIALMIX_REGISTER_TYPE(CrossPromoVideo);

void CrossPromoVideo::StartCountdown(float seconds) {
    if (auto* c = content.Get()) c->SetActive(true);
    videoInProgress = true;
    viewedToEnd = false;
    countdown = seconds;
    if (auto* back = closeBackKey.Get()) back->Activated();
    engine::RoutineScheduler::Main().Start(Countdown(), {}, engine::Handle<engine::Object>(this));
}

engine::Routine CrossPromoVideo::Countdown() {
    while (countdown > 0.f) {
        // Subtracted before the text is written: from 5 with a 0.02 s frame, 4.98 shows as 5.
        // Below 0.5 the text reads 0 while the loop still runs.
        countdown -= engine::Engine::Current().GetTime().deltaTime;
        // "N0": the nearest whole number, halves away from zero.
        if (auto* t = closeCountdownText.Get()) t->text = std::to_string(std::lround(countdown));
        co_await engine::NextFrame();
    }
    if (auto* t = closeCountdownText.Get())
        if (auto* display = t->Owner()->Parent()) display->SetActive(false);
}

void CrossPromoVideo::Load(const std::string&, Vector2Int, std::function<void()> click,
                           std::function<void()> watchedToEnd) {
    clickAction = std::move(click);
    watchToEndAction = std::move(watchedToEnd);
}

void CrossPromoVideo::Click() {
    if (clickAction) clickAction();
}

void CrossPromoVideo::Close() {
    if (auto* back = closeBackKey.Get()) back->Deactivated();
    Owner()->Destroy();
}

}  // namespace services
