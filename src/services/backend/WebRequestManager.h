#pragma once
// Sends the game's backend requests: one component per process on the scene
// object "WebRequestManager" (made on first use, kept across scene loads),
// owning the named emitters in order of creation. Each frame every emitter
// may start its next request; the send routines run on the main routine
// scheduler, owned by this component.
//
// Cancelling everything aborts the transfers in flight and releases their
// processors before the requests hear of it.

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "framework/runtime/Singleton.h"
#include "services/backend/WebRequestEmitter.h"

namespace services {

class WebRequestManager : public framework::Singleton<WebRequestManager> {
    using Base = framework::Singleton<WebRequestManager>;
    VIALMIX_TYPE(WebRequestManager, Base)
public:
    using RequestPtr = WebRequestEmitter::RequestPtr;
    static constexpr const char* OBJECT_NAME = "WebRequestManager";

    WebRequestManager() { dontDestroyOnLoad = true; }

    // Never null: found, or made.
    static WebRequestManager* Instance();

    void QueueRequest(const RequestPtr& request);
    void QueueRequestFirst(const RequestPtr& request);
    void CancelRequest(const RequestPtr& request);
    void CancelAllRequests();
    void ClearQueuedRequests();
    void UpdateAuthenticatedTokenInQueuedRequests(const std::string& token);
    // Makes the request's emitter when it has none yet, so a request never
    // queued answers Done.
    RequestState GetRequestState(const RequestPtr& request);

    template <class T>
    std::shared_ptr<T> GetFirstRequestOfType() const {
        for (const auto& [name, emitter] : emitters_)
            if (auto found = emitter->template GetFirstRequestOfType<T>()) return found;
        return nullptr;
    }
    template <class T>
    std::shared_ptr<T> GetLastRequestOfType() const {
        for (const auto& [name, emitter] : emitters_)
            if (auto found = emitter->template GetLastRequestOfType<T>()) return found;
        return nullptr;
    }
    template <class T>
    bool HasPendingRequestOfType() const {
        return GetFirstRequestOfType<T>() != nullptr;
    }

    // The emitter of that name, or null.
    WebRequestEmitter* FindEmitter(const std::string& name) const;
    void StartRoutine(engine::Routine routine);

protected:
    void Update(const engine::Time& time) override;
    void OnDestroy() override;

private:
    WebRequestEmitter& EmitterFor(const WebRequest& request);

    // In order of creation.
    std::vector<std::pair<std::string, std::unique_ptr<WebRequestEmitter>>> emitters_;
};

}  // namespace services
