#pragma once
// Keeps `hasInternet` up to date for the life of the process: every
// `_checkInterval` seconds, while the device reports some network, it probes
// `_link` with up to `_retryAttempts` GETs `_recheckWait` seconds apart. It
// reports ready on its first pass, before any probe has answered.
//
// At most one probe is in flight: a pass that finds the last one still
// running starts none, so a host that never answers cannot pile up transfers,
// nor can a stale answer flip the flag back after a newer one. An empty
// `_link` (the shipped setting) sends nothing: the flag stays false, logged
// once. Main thread only.

#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "framework/events/Action.h"
#include "framework/systems/ZamrockSystem.h"

namespace services {

class InternetReachability : public framework::ZamrockSystem {
    VIALMIX_TYPE(InternetReachability, framework::ZamrockSystem)
public:
    static constexpr const char* CHANGED_MESSAGE = "Internet connectivity changed. HasInternet: {0}. RTT: {1}";

    InternetReachability() = default;
    explicit InternetReachability(std::string name) : ZamrockSystem(std::move(name)) {}

    // Data: "_checkInterval", "_recheckWait", "_retryAttempts", "_link".
    void Fields(engine::FieldVisitor& v) override;

    void Initialize() override;
    void Reset() override;

    // One probe of up to `retryAttempts` attempts; `callback` gets the result.
    engine::Routine CheckInternetConnection(std::function<void(bool)> callback);
    // One GET of `link`; `success` gets whether it was answered without error.
    engine::Routine AttemptCheck(std::function<void(bool)> success);

    bool IsProbing() const;

    framework::Action<bool> onInternetConnectionChanged;

    float checkInterval = 3.0f;
    float recheckWait = 0.01f;
    int retryAttempts = 3;
    std::string link;

    bool hasInternet = false;
    float rtt = 0.f;

private:
    engine::Routine Loop();
    void OnProbeResult(bool result);
    void SetFlag(bool value);

    struct State {
        engine::RoutineHandle loop;
        engine::RoutineHandle probe;
        bool emptyLinkLogged = false;
    } state_;
};

}  // namespace services
