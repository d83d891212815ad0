/*
 * Raises pause and focus callbacks only on a real change and quit only once; the state is stored
 * before raising, so callbacks already read the new value.
 */
#include "engine/core/Application.h"

#include <algorithm>

namespace engine {

void Application::NotifyPause(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    pause.Raise(paused);
}

void Application::NotifyFocus(bool focused) {
    if (focused_ == focused) return;
    focused_ = focused;
    focus.Raise(focused);
}

void Application::NotifyQuit() {
    if (quitRaised_) return;
    quitRaised_ = true;
    quit.Raise();
}

void Application::SetQualityLevel(int level) { qualityLevel_ = std::clamp(level, 0, kMaxQualityLevel); }

}  // namespace engine
