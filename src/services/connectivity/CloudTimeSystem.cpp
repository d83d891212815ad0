/*
 * Keeps an estimate of the server's time as an offset to the device clock. A probe requests a page
 * from timeHost, reads the Date header of the answer and stores the difference; the time getters
 * add it to the device clock on each call, so time keeps running between probes. Probes start on
 * initialisation and on each resume from a pause. Until one succeeds the offset is zero and the
 * device clock counts as it is. Pauses are also summed up, for SecondsSinceStart.
 */
#include "services/connectivity/CloudTimeSystem.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/net/HttpRequest.h"
#include "framework/runtime/ActionExtensions.h"
#include "framework/runtime/Dispatcher.h"
#include "framework/runtime/Log.h"
#include "services/connectivity/InternetReachability.h"

namespace services {

VIALMIX_REGISTER_TYPE(CloudTimeSystem);

namespace {
double RealTime() { return engine::Engine::Current().GetTime().realtimeSinceStartup; }

const engine::DateTime& Epoch() {
    static const engine::DateTime epoch = *engine::DateTime::Make(1970, 1, 1);
    return epoch;
}

engine::DateTime FromUnixSeconds(double seconds, engine::DateTimeKind kind) {
    // floor rounds towards the past on both sides of the epoch, where a plain cast would round
    // towards zero: -0.5 ticks becomes -1, not 0.
    const auto ticks = static_cast<std::int64_t>(std::floor(seconds * engine::DateTime::kTicksPerSecond));
    return engine::DateTime::FromTicks(Epoch().Ticks() + ticks, kind);
}
}  // namespace

void CloudTimeSystem::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_internetReachability", internetReachability);
    v.Field("_pauseEvent", pauseEvent);
    v.Field("_timeHost", timeHost);
}

void CloudTimeSystem::Enable() {
    // Without a pause event enabled_ stays false, so a later call can still subscribe once the
    // event is set.
    if (enabled_ || !pauseEvent) return;
    enabled_ = true;
    pauseEvent->Subscribe(framework::Listener<const bool&>::Bind(this, &CloudTimeSystem::OnPause));
}

void CloudTimeSystem::Disable() {
    if (!enabled_) return;
    enabled_ = false;
    pauseEvent->Unsubscribe(framework::Listener<const bool&>::Bind(this, &CloudTimeSystem::OnPause));
}

void CloudTimeSystem::LogEmptyHostOnce() {
    // Reset leaves this flag alone, so the message appears once in the object's lifetime.
    if (emptyHostLogged_) return;
    emptyHostLogged_ = true;
    framework::Log::Message("Server time off: the setting _timeHost of " + Name() +
                            " is empty, so the device clock is used.");
}

void CloudTimeSystem::Initialize() {
    ZamrockSystem::Initialize();
    if (timeHost.empty()) LogEmptyHostOnce();
    // Offline, the system reports itself ready at once on the device clock. Otherwise it does so
    // after the probe, even if that brought no usable date.
    if (!internetReachability || !internetReachability->hasInternet) {
        framework::ActionExtensions::Fire(onSystemInitialized);
        return;
    }
    GetSyncedTime([this](engine::DateTime) { framework::ActionExtensions::Fire(onSystemInitialized); });
}

void CloudTimeSystem::Reset() {
    framework::CloudTimeSystem::Reset();
    // Stopped before the fields are cleared, so that a probe still waiting for its answer cannot
    // write an offset back afterwards.
    engine::RoutineScheduler::Main().StopByTag(TIME_TAG);
    offsetSeconds_ = 0.0;
    fetchedTime_ = {};
    isPaused_ = false;
    pauseTime_ = pauseStartTime_ = 0.0;
}

engine::DateTime CloudTimeSystem::SynchedTimeUtcNow() const {
    return FromUnixSeconds(DeviceUtcSeconds() + ServerOffsetSeconds(), engine::DateTimeKind::Utc);
}

engine::DateTime CloudTimeSystem::SynchedTimeNow() const {
    // The zone offset in seconds, taken from the device: two hours ahead of UTC gives 7200.
    const double zone = static_cast<double>(GetLocalTimestamp() - GetUtcTimestamp());
    return FromUnixSeconds(DeviceUtcSeconds() + ServerOffsetSeconds() + zone, engine::DateTimeKind::Local);
}

int CloudTimeSystem::SecondsSinceStart() const {
    // Rounds to the nearest second: 100.0 s of real time less 30.4 s of pauses is 69.6, so 70. A
    // pause is subtracted only once it has ended.
    return static_cast<int>(std::lround(RealTime() - pauseTime_));
}

void CloudTimeSystem::GetSyncedTime(std::function<void(engine::DateTime)> onSync) {
    engine::RoutineScheduler::Main().Start(Probe(std::move(onSync)), std::string(TIME_TAG),
                                           engine::Handle<engine::Object>(framework::Dispatcher::Instance()),
                                           engine::RoutineScheduler::Segment::SlowUpdate);
}

// Takes the callback by value because the coroutine outlives the call that started it; a reference
// could dangle after the first co_await.
engine::Routine CloudTimeSystem::Probe(std::function<void(engine::DateTime)> onSync) {
    if (timeHost.empty()) {
        LogEmptyHostOnce();
    } else {
        auto request = engine::HttpRequest::Create(timeHost + std::string(PROBE_PATH));
        request->Send();
        // A missing or malformed Date header changes nothing: the offset of the last successful
        // probe stays in force.
        co_await *request;
        // Any answer carries the server's clock, whatever its status.
        if (const auto date = ParseHttpDate(request->GetResponseHeader("Date"))) {
            fetchedTime_ = *date;
            const double server =
                static_cast<double>(date->TicksSince(Epoch())) / engine::DateTime::kTicksPerSecond;
            // With the server at 1000 s and the device at 940.5 s the offset is 59.5. The header
            // has whole seconds only and the answer takes time to arrive, so the result is
            // approximate.
            offsetSeconds_ = server - DeviceUtcSeconds();
        }
    }
    if (onSync) {
        // The wait also applies with an empty host, so onSync does not run inside the
        // GetSyncedTime call itself.
        co_await engine::WaitSeconds(0.25);
        onSync(SynchedTimeUtcNow());
    }
}

void CloudTimeSystem::OnPause(bool paused) {
    if (paused) {
        pauseStartTime_ = RealTime();
    } else {
        // The device clock may have been changed during the pause, which would make the old offset
        // wrong, so it is measured again.
        GetSyncedTime();
        // Paused at 50 s and resumed at 80 s adds 30. Without the test, a resume with no pause
        // before it would add all the time since startup, as pauseStartTime_ starts at 0.
        if (isPaused_) pauseTime_ += RealTime() - pauseStartTime_;
    }
    isPaused_ = paused;
}

std::optional<engine::DateTime> CloudTimeSystem::ParseHttpDate(std::string_view text) {
    // IMF-fixdate: "Sun, 06 Nov 1994 08:49:37 GMT", exactly 29 characters.
    static constexpr std::array<std::string_view, 7> days{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr std::array<std::string_view, 12> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The length is checked first, so every fixed position read below lies within the text.
    if (text.size() != 29 || text.substr(3, 2) != ", " || text.substr(25) != " GMT") return std::nullopt;
    int dayOfWeek = -1;
    for (int i = 0; i < 7; ++i)
        if (text.substr(0, 3) == days[i]) dayOfWeek = i;
    int month = 0;
    // Months count from 1, which leaves 0 to mean that no name matched. The comparison is
    // case-sensitive.
    for (int i = 0; i < 12; ++i)
        if (text.substr(8, 3) == months[i]) month = i + 1;
    // Reads exactly n digits, "1994" as 1, 19, 199, 1994. Signs and blanks are refused, which the
    // standard number parsers would accept at the front.
    auto digits = [&](std::size_t at, std::size_t n, int& out) {
        out = 0;
        for (std::size_t i = at; i < at + n; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            out = out * 10 + (text[i] - '0');
        }
        return true;
    };
    int day = 0, year = 0, hour = 0, minute = 0, second = 0;
    if (dayOfWeek < 0 || month == 0 || text[7] != ' ' || text[11] != ' ' || text[16] != ' ' || text[19] != ':' ||
        text[22] != ':' || !digits(5, 2, day) || !digits(12, 4, year) || !digits(17, 2, hour) ||
        !digits(20, 2, minute) || !digits(23, 2, second))
        return std::nullopt;
    const auto date = engine::DateTime::Make(year, month, day, hour, minute, second);
    // Make gives no value for an impossible date. The weekday must agree as well: "Mon, 06 Nov
    // 1994" is refused because that day was a Sunday, index 0 in days.
    if (!date || static_cast<int>(date->DayOfWeek()) != dayOfWeek) return std::nullopt;
    return date->WithKind(engine::DateTimeKind::Utc);
}

}  // namespace services
