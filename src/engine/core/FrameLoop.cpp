/*
 * Turns one clock step from the backend into updated times, polled input, a pass over the phases
 * and a present. Handlers may add or remove handlers while a phase runs: the running phase's index
 * tells removal to mark instead of erase, and the list is compacted afterwards. Quit is checked
 * between frames, so a request made mid-frame does not cut that frame short.
 */
#include "engine/core/FrameLoop.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/EngineLog.h"

namespace engine {

FrameLoop::FrameLoop(Backend& backend) : backend_(backend) {}

int FrameLoop::AddPhaseHandler(Phase phase, Handler handler) {
    int id = nextId_++;
    phases_[static_cast<int>(phase)].push_back({id, std::make_shared<const Handler>(std::move(handler))});
    return id;
}

bool FrameLoop::RemovePhaseHandler(int id) {
    for (int p = 0; p < kPhaseCount; ++p) {
        auto& list = phases_[p];
        auto it = std::find_if(list.begin(), list.end(), [id](const Entry& e) { return e.id == id && !e.removed; });
        if (it == list.end()) continue;
        if (p == running_) it->removed = true;  // erased once the phase is done
        else list.erase(it);
        return true;
    }
    return false;
}

void FrameLoop::SetTimeScale(float scale) {
    if (scale < 0.f) {
        LogError("time scale cannot be negative, got " + std::to_string(scale));
        scale = 0.f;
    }
    time_.timeScale = scale;
}

void FrameLoop::RunPhase(Phase phase) {
    const int index = static_cast<int>(phase);
    auto& list = phases_[index];
    running_ = index;
    // Fixed before the loop so that appended handlers wait: with 3 entries at the start, a new one
    // at index 3 is not reached in this pass.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (list[i].removed) continue;
        const std::shared_ptr<const Handler> handler = list[i].handler;  // the list may grow while it runs
        try {
            (*handler)(time_);
        } catch (const std::exception& e) {
            LogError(std::string("exception in a frame handler: ") + e.what());
        }
    }
    running_ = -1;
    list.erase(std::remove_if(list.begin(), list.end(), [](const Entry& e) { return e.removed; }), list.end());
}

void FrameLoop::RunFrame() {
    const double delta = backend_.AdvanceClock();
    time_.unscaledDeltaTime = static_cast<float>(delta);
    // A 0.5 s delta at scale 0.5 gives deltaTime 0.25, while unscaledDeltaTime stays 0.5.
    time_.deltaTime = static_cast<float>(delta * time_.timeScale);
    time_.unscaledTime += delta;
    time_.time += delta * time_.timeScale;
    time_.realtimeSinceStartup = backend_.RealTimeSinceStartup();
    ++time_.frameCount;

    // Must precede the poll, or the events just delivered would be cleared too.
    input_.BeginFrame();
    backend_.PollEvents(input_, app_);

    for (int p = 0; p < kPhaseCount; ++p) RunPhase(static_cast<Phase>(p));
    backend_.Present(time_);
}

void FrameLoop::RunFrames(int count) {
    for (int i = 0; i < count && !app_.QuitRequested(); ++i) RunFrame();
}

void FrameLoop::Run() {
    while (!app_.QuitRequested()) RunFrame();
    // RunFrames also stops on a quit request but does not send this notification.
    app_.NotifyQuit();
}

}  // namespace engine
