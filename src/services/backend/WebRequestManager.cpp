/*
 * Routes each request to the emitter named by its GetEmitterName and drives all emitters once per
 * frame. Emitters are made on demand and hand their send routines back through StartRoutine, which
 * marks this component as owner. That ownership lets CancelAllRequests and OnDestroy stop every
 * routine in one call.
 */
#include "services/backend/WebRequestManager.h"

#include "engine/core/RoutineScheduler.h"
#include "services/backend/PersistentInstance.h"
#include "services/backend/WebRequest.h"

namespace services {

VIALMIX_REGISTER_TYPE(WebRequestManager);

WebRequestManager* WebRequestManager::Instance() { return detail::FindOrMakeInstance<WebRequestManager>(OBJECT_NAME); }

// The first request with a given name decides the emitter's class for all later ones. The name
// must not change while a request waits or runs, or a cancel or state query would look in another
// emitter. Growth of the vector moves only the owning pointers, so the returned reference stays
// valid.
WebRequestEmitter& WebRequestManager::EmitterFor(const WebRequest& request) {
    const std::string name = request.GetEmitterName();
    if (WebRequestEmitter* found = FindEmitter(name)) return *found;
    emitters_.emplace_back(name, request.CreateNewWebRequestEmitter());
    return *emitters_.back().second;
}

WebRequestEmitter* WebRequestManager::FindEmitter(const std::string& name) const {
    for (const auto& [n, emitter] : emitters_)
        if (n == name) return emitter.get();
    return nullptr;
}

void WebRequestManager::QueueRequest(const RequestPtr& request) {
    if (request) EmitterFor(*request).QueueRequest(request);
}

void WebRequestManager::QueueRequestFirst(const RequestPtr& request) {
    if (request) EmitterFor(*request).QueueRequestFirst(request);
}

void WebRequestManager::CancelRequest(const RequestPtr& request) {
    if (request) EmitterFor(*request).CancelRequest(request);
}

void WebRequestManager::CancelAllRequests() {
    // A stopped routine never reaches the disposal at its end, so the emitters' own
    // CancelAllRequests must follow to deliver the errors and dispose the requests.
    engine::RoutineScheduler::Main().StopAllOwnedBy(this);
    for (const auto& [name, emitter] : emitters_) emitter->CancelAllRequests();
}

void WebRequestManager::ClearQueuedRequests() {
    for (const auto& [name, emitter] : emitters_) emitter->ClearQueuedRequests();
}

void WebRequestManager::UpdateAuthenticatedTokenInQueuedRequests(const std::string& token) {
    for (const auto& [name, emitter] : emitters_) emitter->UpdateAuthenticatedTokenInQueuedRequests(token);
}

RequestState WebRequestManager::GetRequestState(const RequestPtr& request) {
    return request ? EmitterFor(*request).GetRequestState(*request) : RequestState::Done;
}

void WebRequestManager::StartRoutine(engine::Routine routine) {
    engine::RoutineScheduler::Main().Start(std::move(routine), {}, engine::Handle<engine::Object>(this));
}

void WebRequestManager::Update(const engine::Time&) {
    // An emitter made during this walk (by a handler) waits for the next frame.
    const std::size_t count = emitters_.size();
    // Walks by index because emitters_ may grow and reallocate during a call, which would
    // invalidate iterators.
    for (std::size_t i = 0; i < count; ++i) emitters_[i].second->Update(*this);
}

void WebRequestManager::OnDestroy() {
    // The routines point into the emitters that go with this component.
    engine::RoutineScheduler::Main().StopAllOwnedBy(this);
    Base::OnDestroy();
}

}  // namespace services
