/*
 * Holds what requests have in common: the id, the listener lists, the making of a processor and
 * the ways to be sent. Queue, QueueFirst and QueueOnBackgroundTask hand the request to a manager,
 * GetWebRequestProcessor builds the exchange, and the Handle methods fire the listeners with the
 * outcome. Dispose empties both lists and closes them to new listeners.
 */
#include "services/backend/WebRequest.h"

#include "engine/net/HttpRequest.h"
#include "framework/runtime/ActionExtensions.h"
#include "framework/runtime/Log.h"
#include "services/backend/AbstractRequestError.h"
#include "services/backend/BackgroundTaskWebRequestManager.h"
#include "services/backend/WebRequestManager.h"

namespace services {

namespace {
// The process's request ids; main thread only, like every request.
std::int64_t& StaticRequestId() {
    static std::int64_t next = 1;
    return next;
}
constexpr const char* kHiddenToken = "Bearer ***";
}  // namespace

// Post-increment: the first request gets 1, the next 2, and an id is not reused while the process
// runs.
WebRequest::WebRequest() : RequestId(StaticRequestId()++) {}

const JsonReaderSettings& WebRequest::DefaultJsonSerializerSettings() {
    static const JsonReaderSettings settings{};
    return settings;
}

std::string WebRequest::ToString() const { return "WebRequest " + std::to_string(RequestId); }

bool WebRequest::NeedsRetry(IWebRequestProcessor*, int) { return false; }

engine::Routine WebRequest::SendWebRequest(IWebRequestProcessor& processor, int) { return processor.SendWebRequest(); }

std::optional<std::string> WebRequest::GetRequestBody() const { return engine::Json::Dump(bodyDictionary); }

// Works on a JSON copy, so the masking does not touch the headers that are sent: "Authorization:
// Bearer abc" is shown as "Bearer ***" while headerDictionary keeps the token.
std::string WebRequest::HeadersForLog(const RequestHeaders& headers) {
    engine::Json::Value json = engine::Json::Value::object();
    for (const auto& [name, value] : headers)
        json[name] = engine::HttpRequest::SameHeaderName(name, AUTHORIZATION_HEADER) ? kHiddenToken : value;
    return engine::Json::Dump(json);
}

std::string WebRequest::GetRequestHeader() const { return HeadersForLog(headerDictionary); }

void WebRequest::HandleRequestResponse(IWebRequestProcessor& processor, float requestTime) {
    framework::ActionExtensions::Fire(onRequestComplete_, processor, requestTime);
}

void WebRequest::HandleRequestError(const AbstractRequestError& error) {
    framework::ActionExtensions::Fire(onRequestError_, error);
}

void WebRequest::Dispose() {
    onRequestComplete_.Clear();
    onRequestError_.Clear();
    // From here the Add methods ignore new listeners, so a disposed request stays silent even if
    // an outcome still arrives.
    isDisposed_ = true;
}

std::unique_ptr<IWebRequestProcessor> WebRequest::GetWebRequestProcessor() {
    // BuildRequest comes first because its refusal means null for the caller, who must check for
    // it. Otherwise each call makes a new processor from the values of that moment.
    if (!BuildRequest()) return nullptr;
    return std::make_unique<EngineWebRequestProcessor>(GetUrl(), GetRequestBody(), GetRequestMethod(),
                                                       &headerDictionary, GetEncoding(), timeoutSeconds);
}

std::shared_ptr<WebRequest> WebRequest::Queue() {
    // The request must already be owned by a shared_ptr, or shared_from_this throws
    // std::bad_weak_ptr. The local pointer also keeps the request alive during the call.
    auto self = shared_from_this();
    WebRequestManager::Instance()->QueueRequest(self);
    return self;
}

std::shared_ptr<WebRequest> WebRequest::QueueFirst() {
    auto self = shared_from_this();
    WebRequestManager::Instance()->QueueRequestFirst(self);
    return self;
}

std::shared_ptr<WebRequest> WebRequest::QueueOnBackgroundTask() {
    auto self = shared_from_this();
    BackgroundTaskWebRequestManager::Instance()->SendRequest(self, BackgroundTaskWebRequestManager::DEFAULT_PERIOD_MS);
    return self;
}

// Goes to the manager used by Queue and QueueFirst, not to the background one.
void WebRequest::Cancel() { WebRequestManager::Instance()->CancelRequest(shared_from_this()); }

void WebRequest::AddCompleteListener(OnWebRequestCompleteHandler::ListenerType listener) {
    if (!isDisposed_) onRequestComplete_ += std::move(listener);
}

void WebRequest::RemoveCompleteListener(const OnWebRequestCompleteHandler::ListenerType& listener) {
    onRequestComplete_ -= listener;
}

void WebRequest::AddErrorListener(OnWebRequestErrorHandler::ListenerType listener) {
    if (!isDisposed_) onRequestError_ += std::move(listener);
}

void WebRequest::RemoveErrorListener(const OnWebRequestErrorHandler::ListenerType& listener) {
    onRequestError_ -= listener;
}

// Removes null members of objects at any depth but keeps nulls in arrays, where removal would
// shift positions: {"a":null,"b":[null,{"c":null}]} becomes {"b":[null,{}]}. A null passed in at
// the top stays null.
void WebRequest::DropNulls(engine::Json::Value& value) {
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end();) {
            if (it->is_null()) {
                // erase returns the next element, so the iterator advances only in the other
                // branch.
                it = value.erase(it);
            } else {
                DropNulls(*it);
                ++it;
            }
        }
    } else if (value.is_array()) {
        for (auto& item : value) DropNulls(item);
    }
}

// Stops an exception from a handler at this point and logs it, so the code that delivers the
// outcome can carry on. The request's id is read after the outcome has run, so the caller must
// keep the request alive until this returns.
void DeliverOutcome(const WebRequest& request, const std::function<void()>& outcome) {
    try {
        outcome();
    } catch (const std::exception& e) {
        framework::Log::Error("An outcome handler of request " + std::to_string(request.RequestId) +
                              " failed: " + framework::Log::Describe(e));
    } catch (...) {
        framework::Log::Error("An outcome handler of request " + std::to_string(request.RequestId) + " failed.");
    }
}

}  // namespace services
