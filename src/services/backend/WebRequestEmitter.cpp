/*
 * Carries requests from a waiting list through a send routine to an outcome call and then disposes
 * them. Update takes the head of the queue, and DoPostRequest records it in running_ under a fresh
 * run id, awaits its attempts and delivers only if TakeRun still finds that id. The cancel methods
 * remove the entry first and report cancelledError_ themselves, so a routine still under way stays
 * silent. Since entries leave their list before a handler runs, a handler may queue the same
 * request again, and DisposeUnlessQueued then spares it.
 */
#include "services/backend/WebRequestEmitter.h"

#include <algorithm>
#include <functional>

#include "services/backend/ClientTimeTracker.h"
#include "services/backend/RestAuthenticatedRequest.h"
#include "services/backend/WebRequestManager.h"

namespace services {

// Shared by every emitter, so a handler called from one emitter's cancel-all cannot start a
// cancel-all on another either.
bool WebRequestEmitter::isCancellingRequest_ = false;

std::vector<WebRequestEmitter::RequestPtr> WebRequestEmitter::RunningRequests() const {
    std::vector<RequestPtr> out;
    for (const auto& run : running_) out.push_back(run.request);
    return out;
}

void WebRequestEmitter::UpdateAuthenticatedTokenInQueuedRequests(const std::string& token) {
    for (const auto& request : queued_)
        if (auto* authenticated = dynamic_cast<RestAuthenticatedRequest*>(request.get()))
            authenticated->SetSession(token);
}

void WebRequestEmitter::QueueRequest(RequestPtr request) {
    if (request) queued_.push_back(std::move(request));
}

void WebRequestEmitter::QueueRequestFirst(RequestPtr request) {
    if (request) queued_.push_front(std::move(request));
}

bool WebRequestEmitter::IsQueued(const WebRequest& request) const {
    return std::any_of(queued_.begin(), queued_.end(), [&](const RequestPtr& r) { return r.get() == &request; });
}

bool WebRequestEmitter::IsRunning(const WebRequest& request) const {
    return std::any_of(running_.begin(), running_.end(), [&](const Run& r) { return r.request.get() == &request; });
}

// Goes by run id, not by request, because a request may be in flight twice. If run 1 is cancelled
// and its handler queues the request again, it may start as run 2; when the routine of run 1 ends,
// TakeRun(1) is false and run 2 stays listed.
bool WebRequestEmitter::TakeRun(std::uint64_t id) {
    auto it = std::find_if(running_.begin(), running_.end(), [id](const Run& r) { return r.id == id; });
    if (it == running_.end()) return false;
    running_.erase(it);
    return true;
}

void WebRequestEmitter::DisposeUnlessQueued(WebRequest& request) const {
    if (!IsQueued(request) && !IsRunning(request)) request.Dispose();
}

void WebRequestEmitter::CancelRequest(const RequestPtr& request) {
    if (!request) return;
    // The argument may refer to the very list entry erased below, so this copy keeps the request
    // alive and the pointer valid.
    RequestPtr keep = request;
    if (auto it = std::find(queued_.begin(), queued_.end(), request); it != queued_.end()) {
        queued_.erase(it);
    } else if (auto run = std::find_if(running_.begin(), running_.end(),
                                       [&](const Run& r) { return r.request == request; });
               run != running_.end()) {
        // Its routine runs on to release the processor, and delivers nothing.
        running_.erase(run);
    } else {
        return;
    }
    DeliverOutcome(*keep, [&] { keep->HandleRequestError(cancelledError_); });
    if (!IsRunning(*keep)) DisposeUnlessQueued(*keep);
}

void WebRequestEmitter::CancelAllRequests() {
    if (isCancellingRequest_) return;
    isCancellingRequest_ = true;
    // Snapshots: what a handler queues meanwhile stays queued.
    std::vector<RequestPtr> cancelled = RunningRequests();
    running_.clear();
    cancelled.insert(cancelled.end(), queued_.begin(), queued_.end());
    queued_.clear();
    // DeliverOutcome swallows what a handler throws, so the loop goes on and the flag is cleared
    // at the end.
    for (const auto& request : cancelled) DeliverOutcome(*request, [&] { request->HandleRequestError(cancelledError_); });
    // A second pass, so that a handler may still queue any request of the batch again before the
    // disposals begin.
    for (const auto& request : cancelled) DisposeUnlessQueued(*request);
    isCancellingRequest_ = false;
}

void WebRequestEmitter::ClearQueuedRequests(const std::vector<std::type_index>& except) {
    std::vector<RequestPtr> dropped;
    for (auto it = queued_.begin(); it != queued_.end();) {
        const WebRequest& request = **it;
        // Compares the exact dynamic class: a request derived from a listed class is dropped
        // unless its own class is listed too.
        const bool keep = std::find(except.begin(), except.end(), std::type_index(typeid(request))) != except.end();
        if (keep) {
            ++it;
        } else {
            dropped.push_back(*it);
            it = queued_.erase(it);
        }
    }
    for (const auto& request : dropped) DisposeUnlessQueued(*request);
}

RequestState WebRequestEmitter::GetRequestState(const WebRequest& request) const {
    if (IsRunning(request)) return RequestState::WaitingResponse;
    if (IsQueued(request)) return RequestState::Queued;
    return RequestState::Done;
}

void WebRequestEmitter::Update(WebRequestManager& manager) {
    if (queued_.empty()) return;
    RequestPtr head = std::move(queued_.front());
    queued_.pop_front();
    manager.StartRoutine(DoPostRequest(std::move(head)));
}

// Takes the pointer by value: the routine's frame must own the request across the wait, as the
// queue has already let go of it.
engine::Routine WebRequestEmitter::DoPostRequest(RequestPtr request) {
    const std::uint64_t run = nextRun_++;
    running_.push_back({request, run});
    // Taken once before the first attempt, so the time handed to the completion handler spans all
    // attempts.
    const float start = ClientTimeTracker::Instance()->GetTimeElapsedInGame();
    int tryCount = 0;
    std::unique_ptr<IWebRequestProcessor> processor;
    do {
        ++tryCount;
        processor = request->GetWebRequestProcessor();
        if (processor) {
            engine::Routine send = request->SendWebRequest(*processor, tryCount);
            co_await std::move(send);
        }
    } while (request->NeedsRetry(processor.get(), tryCount));
    const float end = ClientTimeTracker::Instance()->GetTimeElapsedInGame();

    // Taking the run before delivery means a handler that cancels its own request finds no entry,
    // and no second outcome follows.
    if (TakeRun(run)) {
        if (!processor) {
            DeliverOutcome(*request, [&] { request->HandleRequestError(protocolError_); });
        } else if (processor->IsSuccess()) {
            DeliverOutcome(*request, [&] { request->HandleRequestResponse(*processor, end - start); });
        } else {
            DeliverOutcome(*request, [&] {
                OnRequestTimeOut(*request);
                request->HandleRequestError(noConnectionError_);
            });
        }
    }
    // Handlers get the processor by reference, valid only until here; they must copy what they
    // want to keep.
    processor.reset();
    DisposeUnlessQueued(*request);
}

}  // namespace services
