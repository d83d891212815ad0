#pragma once
// The countdowns of the events screen, in milliseconds of the server's clock
// carried forward by the real time since the view last read the event (64
// bits throughout: a span of days does not fit single precision to the
// second).
// - UI_EventsTimerText, shown while the selected event runs: the time left,
//   "HH:MM:SS" under a day, else "1 day" or "N days". An event still marked
//   running past its end reads "00:00:00".
// - UI_EventEndedTimerText, once it is over: "This event ended HH:MM:SS ago",
//   "... yesterday" or "... N days ago". It does not hide itself: its
//   container does.

#include <cstdint>
#include <string>

#include "engine/gui/Text.h"
#include "leaderboards/events/UI_EventVisualElementEnabler.h"

namespace leaderboards {

class UI_EventsTimerText : public UI_EventVisualElementEnabler {
    VIALMIX_TYPE(UI_EventsTimerText, UI_EventVisualElementEnabler)
public:
    engine::Handle<engine::Text> text;

    static std::string FormatRemaining(std::int64_t milliseconds);

    void UpdateView() override;

protected:
    void Awake() override;
    void Update(const engine::Time& time) override;

private:
    bool running_ = false;
    std::int64_t startMs_ = 0;
    std::int64_t remainingMs_ = 0;
};

class UI_EventEndedTimerText : public UI_EventVisualElementEnabler {
    VIALMIX_TYPE(UI_EventEndedTimerText, UI_EventVisualElementEnabler)
public:
    engine::Handle<engine::Text> text;

    static std::string FormatSinceEnd(std::int64_t milliseconds);

    void UpdateView() override;

protected:
    void Awake() override;
    void Update(const engine::Time& time) override;

private:
    bool running_ = false;
    std::int64_t startMs_ = 0;
    std::int64_t remainingMs_ = 0;
};

}  // namespace leaderboards
