/*
 * Compares the stored stamp with the current time at each game start and counts a new day when the
 * local date has moved on. Time comes in through the two replaceable clock functions, and the
 * results live in variables owned elsewhere.
 */
#include "monetization/analytics/reporters/ActiveDaysEvent.h"

#include <ctime>

#include "monetization/analytics/reporters/ReportValues.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(ActiveDaysEvent);

engine::DateTime ActiveDaysEvent::DefaultToLocal(const engine::DateTime& utc) {
    // The offset of the local zone at that moment, from the C library.
    const engine::DateTime epoch(1970, 1, 1);
    const std::time_t seconds = static_cast<std::time_t>(utc.TicksSince(epoch) / engine::DateTime::kTicksPerSecond);
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return utc.WithKind(engine::DateTimeKind::Local);
    // The offset includes daylight saving: 23:30 UTC at 7200 seconds becomes 01:30 on the next
    // day.
    return utc.AddSeconds(static_cast<double>(local.tm_gmtoff)).WithKind(engine::DateTimeKind::Local);
}

void ActiveDaysEvent::Enable() {
    if (subscribed_ || !onGameStart) return;
    subscribed_ = onGameStart;
    onGameStart->Subscribe(framework::Listener<>::Bind(this, &ActiveDaysEvent::OnGameStart));
}

void ActiveDaysEvent::Disable() {
    if (!subscribed_) return;
    subscribed_->Unsubscribe(framework::Listener<>::Bind(this, &ActiveDaysEvent::OnGameStart));
    subscribed_ = nullptr;
}

void ActiveDaysEvent::OnGameStart() {
    if (!lastPlayingDate || !activePlayingDays) return;
    const engine::DateTime now = utcNow().WithKind(engine::DateTimeKind::Utc);
    // No storage system is treated like a first start, which also resets the count.
    if (!storageSystem || !storageSystem->loaded()) {
        lastPlayingDate->SetValue(now);
        activePlayingDays->SetValue(0);
        return;
    }
    engine::DateTime stored = lastPlayingDate->Value();
    // The minimum date (never stored) has no earlier local day to convert to.
    if (stored.Ticks() >= engine::DateTime::kTicksPerDay) stored = toLocal(stored);
    // Both sides are cut to their dates, so 23:50 to 00:10 is one day although only 20 minutes
    // passed.
    const auto days = (toLocal(now).Date().Ticks() - stored.Date().Ticks()) / engine::DateTime::kTicksPerDay;
    // A clock set back gives a negative difference and leaves stamp and count alone.
    if (days <= 0) return;
    lastPlayingDate->SetValue(now);
    // One is added however long the gap: returning after five days counts one active day.
    activePlayingDays->SetValue(activePlayingDays->Value() + 1);
    ReportValues::Send("active_days", {{"days", ReportValues::Int(activePlayingDays->Value())}});
}

void ActiveDaysEvent::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_lastPlayingDate", lastPlayingDate);
    v.Field("_activePlayingDays", activePlayingDays);
    v.Field("_storageSystem", storageSystem);
    v.Field("_onGameStart", onGameStart);
}

}  // namespace monetization
