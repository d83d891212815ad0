#pragma once
// Corrects the device clock by a web server's: the Date header of a GET on
// `_timeHost` + "/dummy" gives the server's universal time, and the
// difference to the device's is kept as the offset every timestamp adds. It
// probes at start when the connectivity flag is already up, and on every
// return from the background. It also counts the seconds the game spent in
// the foreground. Nothing is persisted: each start begins with a zero offset.
//
// An empty `_timeHost` (the shipped setting) sends nothing: the clock is the
// device's, logged once. A missing or unparsable Date changes nothing; only
// the IMF-fixdate form ("Sun, 06 Nov 1994 08:49:37 GMT") is read.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "engine/io/DateTime.h"
#include "framework/events/BoolEvent.h"
#include "framework/systems/CloudTimeSystem.h"

namespace services {

class InternetReachability;

class CloudTimeSystem : public framework::CloudTimeSystem {
    VIALMIX_TYPE(CloudTimeSystem, framework::CloudTimeSystem)
public:
    static constexpr std::string_view TIME_TAG = "time_tag";
    static constexpr std::string_view PROBE_PATH = "/dummy";

    CloudTimeSystem() = default;
    explicit CloudTimeSystem(std::string name) : framework::CloudTimeSystem(std::move(name)) {}

    // Data: "_internetReachability", "_pauseEvent", "_timeHost".
    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override { Enable(); }
    // Follows the pause event (assets made in code call it themselves).
    void Enable();
    void Disable();

    void Initialize() override;
    void Reset() override;

    engine::DateTime SynchedTimeUtcNow() const;
    engine::DateTime SynchedTimeNow() const;
    // Real time since start minus the time spent in the background, rounded.
    int SecondsSinceStart() const;
    const engine::DateTime& FetchedTime() const { return fetchedTime_; }

    // Starts one probe; `onSync` gets the corrected universal time 0.25 s after it ends.
    void GetSyncedTime(std::function<void(engine::DateTime)> onSync = {});
    void OnPause(bool paused);

    static std::optional<engine::DateTime> ParseHttpDate(std::string_view text);

    InternetReachability* internetReachability = nullptr;
    framework::BoolEvent* pauseEvent = nullptr;
    std::string timeHost;

private:
    engine::Routine Probe(std::function<void(engine::DateTime)> onSync);
    void LogEmptyHostOnce();

    engine::DateTime fetchedTime_;
    bool isPaused_ = false;
    double pauseTime_ = 0.0;
    double pauseStartTime_ = 0.0;
    bool enabled_ = false;
    bool emptyHostLogged_ = false;
};

}  // namespace services
