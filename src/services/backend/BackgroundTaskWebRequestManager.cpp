/*
 * Keeps each exchange in running_, found by the task id the runner hands out, from SendRequest
 * until it completes, expires or the manager is destroyed. The runner's callbacks drive it:
 * OnInvoke polls and OnExpire gives up, and both take the entry out before reporting, so one
 * exchange cannot report twice. The callbacks hold a handle to the manager, not a raw pointer,
 * because a task may outlast it.
 */
#include "services/backend/BackgroundTaskWebRequestManager.h"

#include <algorithm>

#include "engine/net/HttpRequest.h"
#include "platform/BackgroundTaskRunner.h"
#include "services/backend/PersistentInstance.h"
#include "services/backend/WebRequest.h"

namespace services {

VIALMIX_REGISTER_TYPE(BackgroundTaskWebRequestManager);

BackgroundTaskWebRequestManager::~BackgroundTaskWebRequestManager() = default;

BackgroundTaskWebRequestManager* BackgroundTaskWebRequestManager::Instance() {
    return detail::FindOrMakeInstance<BackgroundTaskWebRequestManager>(OBJECT_NAME);
}

BackgroundTaskWebRequestManager::Entry* BackgroundTaskWebRequestManager::Find(std::int32_t id) {
    auto it = std::find_if(running_.begin(), running_.end(),
                           [id](const Entry& e) { return e.processor->RequestId() == id; });
    return it == running_.end() ? nullptr : &*it;
}

BackgroundTaskWebRequestManager::Entry BackgroundTaskWebRequestManager::Take(std::int32_t id) {
    auto it = std::find_if(running_.begin(), running_.end(),
                           [id](const Entry& e) { return e.processor->RequestId() == id; });
    if (it == running_.end()) return {};
    // The entry leaves the list before a handler runs, so a handler that sends another request can
    // grow running_ without disturbing the caller's copy. An unknown id gives an entry with both
    // pointers null.
    Entry entry = std::move(*it);
    running_.erase(it);
    return entry;
}

void BackgroundTaskWebRequestManager::SendRequest(const std::shared_ptr<WebRequest>& request, int requestDelayMs) {
    if (!request) return;
    std::unique_ptr<IWebRequestProcessor> processor = request->GetWebRequestProcessor();
    if (!processor) {
        DeliverOutcome(*request, [&] { request->HandleRequestError(protocolError_); });
        request->Dispose();
        return;
    }
    engine::Handle<BackgroundTaskWebRequestManager> self(this);
    auto& runner = platform::BackgroundTaskRunner::Instance();
    const std::int32_t id = runner.Start(
        requestDelayMs,
        [self](std::int32_t task) {
            if (auto* me = self.Get()) me->OnInvoke(task);
            else platform::BackgroundTaskRunner::Instance().Stop(task);
        },
        [self](std::int32_t task) {
            if (auto* me = self.Get()) me->OnExpire(task);
        });
    // The id exists only once the task has started, and Find matches on it.
    processor->SetRequestId(id);
    // Read before the move below empties processor; sending comes last, when the entry is already
    // listed.
    engine::HttpRequest* engineRequest = processor->GetEngineWebRequest();
    running_.push_back({std::move(processor), request});
    if (engineRequest) engineRequest->Send();
}

void BackgroundTaskWebRequestManager::OnInvoke(std::int32_t id) {
    Entry* entry = Find(id);
    if (!entry || !entry->request) {
        // With no entry this returns at once; with an entry lacking its request it still releases
        // the processor.
        OnExpire(id);
        // Nothing will ever finish for this task.
        platform::BackgroundTaskRunner::Instance().Stop(id);
        return;
    }
    if (!entry->processor->IsComplete()) return;
    Entry done = Take(id);
    platform::BackgroundTaskRunner::Instance().Stop(id);
    WebRequest& request = *done.request;
    if (done.processor->IsSuccess())
        DeliverOutcome(request, [&] { request.HandleRequestResponse(*done.processor, REPORTED_REQUEST_TIME); });
    else
        DeliverOutcome(request, [&] { request.HandleRequestError(noConnectionError_); });
    // Released only after the handler, which reads the answer from the processor.
    done.processor->Dispose();
    request.Dispose();
}

void BackgroundTaskWebRequestManager::OnExpire(std::int32_t id) {
    Entry entry = Take(id);
    if (!entry.processor) return;
    if (entry.request) {
        WebRequest& request = *entry.request;
        DeliverOutcome(request, [&] { request.HandleRequestError(expiredError_); });
        request.Dispose();
    }
    entry.processor->Dispose();
}

void BackgroundTaskWebRequestManager::OnDestroy() {
    // Tasks stop first, while the processors still hold their ids.
    for (Entry& entry : running_) platform::BackgroundTaskRunner::Instance().Stop(entry.processor->RequestId());
    running_.clear();
    Base::OnDestroy();
}

}  // namespace services
