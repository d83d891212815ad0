/*
 * Shows a countdown for a running event and the time passed since an ended one. UpdateView notes
 * the span between the event's end and the data's `now`, along with the local clock, and Update
 * takes the local time passed off that span. The noted values stay unchanged between redraws, so
 * frame times do not add up rounding errors.
 */
#include "leaderboards/events/UI_EventsTimerText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "leaderboards/events/EventsSystem.h"

namespace leaderboards {

VIALMIX_REGISTER_TYPE(UI_EventsTimerText);
VIALMIX_REGISTER_TYPE(UI_EventEndedTimerText);

namespace {

constexpr std::int64_t kSecond = 1000, kMinute = 60 * kSecond, kHour = 60 * kMinute, kDay = 24 * kHour;

std::int64_t RealMs(double realtime) { return static_cast<std::int64_t>(std::floor(realtime * 1000.0)); }
// The start is noted in whole seconds, as the span's seconds are shown.
std::int64_t StartMs(double realtime) { return static_cast<std::int64_t>(std::floor(realtime)) * 1000; }
double Realtime() { return engine::Engine::Current().GetTime().realtimeSinceStartup; }

std::string Clock(std::int64_t ms) {
    char buffer[32];
    // Hours wrap at 24, so callers use this only for spans under a day. For example, 3725000 ms
    // gives 01:02:05.
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", static_cast<long long>(ms / kHour % 24),
                  static_cast<long long>(ms / kMinute % 60), static_cast<long long>(ms / kSecond % 60));
    return buffer;
}

}  // namespace

std::string UI_EventsTimerText::FormatRemaining(std::int64_t ms) {
    // A countdown that has run out stays at 00:00:00 instead of showing negative parts.
    if (ms < 0) ms = 0;
    const std::int64_t days = ms / kDay;
    if (days <= 0) return Clock(ms);
    // Only whole days are told: 47 hours reads "1 day", and the clock takes over below 24 hours.
    return std::to_string(days) + (days == 1 ? " day" : " days");
}

std::string UI_EventEndedTimerText::FormatSinceEnd(std::int64_t ms) {
    // The span is end minus now, so it is negative after the end; only its size is shown. At 25
    // hours the text says yesterday.
    ms = std::llabs(ms);
    const std::int64_t days = ms / kDay;
    std::string out = "This event ended ";
    if (days <= 0) return out + Clock(ms) + " ago";
    if (days == 1) return out + "yesterday";
    return out + std::to_string(days) + " days ago";
}

void UI_EventsTimerText::Awake() {
    UI_EventVisualElementEnabler::Awake();
    if (!text) text = GetComponent<engine::Text>();
}

void UI_EventsTimerText::UpdateView() {
    const EventData* e = Selected();
    const bool active = e && e->isActive;
    SetState(active);
    // Cleared before the early return, so a timer left from the former event stops. An end of 0
    // starts no countdown.
    running_ = false;
    if (!active || e->end == 0) return;
    startMs_ = StartMs(Realtime());
    remainingMs_ = e->end - (eventsSystem && eventsSystem->Data() ? eventsSystem->Data()->now : 0);
    running_ = true;
    if (engine::Text* t = text.Get()) t->text = FormatRemaining(remainingMs_);
}

void UI_EventsTimerText::Update(const engine::Time& time) {
    if (!running_ || !IsShown()) return;
    // With a start of 10000, a span of 65000 and the clock at 13.5 s, 61500 ms remain, shown as
    // 00:01:01.
    if (engine::Text* t = text.Get()) t->text = FormatRemaining(startMs_ - RealMs(time.realtimeSinceStartup) + remainingMs_);
}

void UI_EventEndedTimerText::Awake() {
    UI_EventVisualElementEnabler::Awake();
    if (!text) text = GetComponent<engine::Text>();
}

void UI_EventEndedTimerText::UpdateView() {
    const EventData* e = Selected();
    running_ = e && !e->isActive;
    if (!running_ || e->end == 0) {
        running_ = false;
        return;
    }
    startMs_ = StartMs(Realtime());
    remainingMs_ = e->end - (eventsSystem && eventsSystem->Data() ? eventsSystem->Data()->now : 0);
    if (engine::Text* t = text.Get()) t->text = FormatSinceEnd(remainingMs_);
}

void UI_EventEndedTimerText::Update(const engine::Time& time) {
    if (!running_) return;
    // The span sinks further below zero as time passes, so its size grows: -5000 becomes -7000 two
    // seconds after the noted start, and the text counts up.
    if (engine::Text* t = text.Get()) t->text = FormatSinceEnd(startMs_ - RealMs(time.realtimeSinceStartup) + remainingMs_);
}

}  // namespace leaderboards
