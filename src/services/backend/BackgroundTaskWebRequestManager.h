#pragma once
// Sends a request outside the frame loop: the platform's background-task
// runner polls the exchange once per period, so it can finish while the game
// is in the background. One per process on the scene object
// "BackgroundTaskWebRequestManager" (made on first use).
//
// The outcome goes to the request once, then the task stops and processor
// and request are released: an answer (any status) completes with the
// elapsed time 100; no answer gives NoConnectionError; an expired task gives
// ProtocolError "Task running this WebRequest expired.". A request that
// builds no processor gets "Misformed request." at once and starts no task;
// an invoke for an id with no exchange stops that task.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "framework/runtime/Singleton.h"
#include "services/backend/AbstractRequestError.h"

namespace services {

class IWebRequestProcessor;
class WebRequest;

class BackgroundTaskWebRequestManager : public framework::Singleton<BackgroundTaskWebRequestManager> {
    using Base = framework::Singleton<BackgroundTaskWebRequestManager>;
    VIALMIX_TYPE(BackgroundTaskWebRequestManager, Base)
public:
    static constexpr const char* OBJECT_NAME = "BackgroundTaskWebRequestManager";
    static constexpr int DEFAULT_PERIOD_MS = 100;
    // What every background completion reports as its elapsed time.
    static constexpr float REPORTED_REQUEST_TIME = 100.f;

    BackgroundTaskWebRequestManager() { dontDestroyOnLoad = true; }
    ~BackgroundTaskWebRequestManager() override;

    // Never null: found, or made.
    static BackgroundTaskWebRequestManager* Instance();

    void SendRequest(const std::shared_ptr<WebRequest>& request, int requestDelayMs);
    void OnInvoke(std::int32_t id);
    void OnExpire(std::int32_t id);

    // Exchanges in flight.
    std::size_t RunningCount() const { return running_.size(); }

protected:
    void OnDestroy() override;

private:
    struct Entry {
        std::unique_ptr<IWebRequestProcessor> processor;
        std::shared_ptr<WebRequest> request;
    };
    Entry* Find(std::int32_t id);
    // Removes the entry of `id`, handing it to the caller.
    Entry Take(std::int32_t id);

    std::vector<Entry> running_;
    CancelledError cancelledError_;
    NoConnectionError noConnectionError_;
    ProtocolError expiredError_{ProtocolError::EXPIRED_MESSAGE};
    ProtocolError protocolError_{ProtocolError::MISFORMED_MESSAGE};
};

}  // namespace services
