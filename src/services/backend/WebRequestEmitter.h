#pragma once
// One named queue of waiting requests and the list of those in flight. The
// emitter starts at most one request per frame (its Update); any number may
// be in flight at once.
//
// Exactly one outcome per request: the send routine delivers only while the
// request's run is still on the running list, so a request cancelled while
// running hears nothing when its answer lands. A handler that throws is
// logged; processor and request are still released. A request that has had
// its outcome is disposed unless a handler queued it again.

#include <cstdint>
#include <list>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/Routine.h"
#include "services/backend/AbstractRequestError.h"

namespace services {

class WebRequest;
class WebRequestManager;

enum class RequestState : std::int32_t { Queued = 0, WaitingResponse = 1, Done = 2 };

class WebRequestEmitter {
public:
    using RequestPtr = std::shared_ptr<WebRequest>;

    virtual ~WebRequestEmitter() = default;

    const std::list<RequestPtr>& QueuedRequests() const { return queued_; }
    std::vector<RequestPtr> RunningRequests() const;

    // Called before a request that got no answer hears of it; empty here.
    virtual void OnRequestTimeOut(WebRequest&) {}
    // Gives every waiting authenticated request the new token; running ones keep theirs.
    virtual void UpdateAuthenticatedTokenInQueuedRequests(const std::string& token);

    void QueueRequest(RequestPtr request);
    void QueueRequestFirst(RequestPtr request);
    // A waiting or running request gets one CancelledError; others are left alone.
    void CancelRequest(const RequestPtr& request);
    // Every running request, in start order, then the waiting ones from the
    // head, each with one CancelledError. Does nothing when called again from
    // a handler while a cancel-all runs. The routines of the running ones
    // must have been stopped first (the manager does), which releases their
    // transfers.
    void CancelAllRequests();
    // Drops waiting requests without outcome (all, or those whose class is
    // not in `except`), disposing each.
    void ClearQueuedRequests(const std::vector<std::type_index>& except = {});
    RequestState GetRequestState(const WebRequest& request) const;

    template <class T>
    std::shared_ptr<T> GetFirstRequestOfType() const {
        for (const auto& r : queued_)
            if (auto t = std::dynamic_pointer_cast<T>(r)) return t;
        return nullptr;
    }
    template <class T>
    std::shared_ptr<T> GetLastRequestOfType() const {
        for (auto it = queued_.rbegin(); it != queued_.rend(); ++it)
            if (auto t = std::dynamic_pointer_cast<T>(*it)) return t;
        return nullptr;
    }
    template <class T>
    bool HasPendingRequestOfType() const {
        return GetFirstRequestOfType<T>() != nullptr;
    }

    // Starts the head of the queue on the manager's routines.
    void Update(WebRequestManager& manager);
    engine::Routine DoPostRequest(RequestPtr request);

private:
    struct Run {
        RequestPtr request;
        std::uint64_t id;
    };
    bool IsQueued(const WebRequest& request) const;
    bool IsRunning(const WebRequest& request) const;
    bool TakeRun(std::uint64_t id);
    void DisposeUnlessQueued(WebRequest& request) const;

    std::list<RequestPtr> queued_;
    std::vector<Run> running_;
    std::uint64_t nextRun_ = 1;
    static bool isCancellingRequest_;
    CancelledError cancelledError_;
    NoConnectionError noConnectionError_;
    ProtocolError protocolError_{ProtocolError::MISFORMED_MESSAGE};
};

}  // namespace services
