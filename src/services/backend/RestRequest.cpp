/*
 * Stores the method, URL, headers and body of a call and routes its completion by status. The
 * constructor adds DispatchByStatus as the first completion listener, and WebRequest fires that
 * list when an answer comes in. Handlers added through On with a code, or through Default, wait in
 * this class's own lists, while plain completion and error listeners go to the base.
 */
#include "services/backend/RestRequest.h"

#include "framework/runtime/ActionExtensions.h"
#include "services/backend/Endpoints.h"
#include "services/backend/WebRequestEmitter.h"

namespace services {

RestRequest::RestRequest(EngineHTTPMethods method, std::string url, const RequestHeaders* headers,
                         const RequestBody* body, std::optional<std::string> emitterName)
    : httpMethod_(method), url_(std::move(url)) {
    // Reads url_ and not the parameter, which has already been moved from.
    emitterName_ = emitterName ? std::move(*emitterName) : EmitterNameFromUrl(url_);
    // Copies: later changes to the caller's maps do not reach the request.
    if (headers) headerDictionary = *headers;
    // A body that is not a JSON object, such as an array, is ignored.
    if (body && body->is_object()) bodyDictionary = *body;
    onRequestComplete_ += OnWebRequestCompleteHandler::ListenerType(
        [this](IWebRequestProcessor& processor, float requestTime) { DispatchByStatus(processor, requestTime); });
}

std::string RestRequest::EmitterNameFromUrl(std::string_view url) {
    // Without a slash, find returns npos and substr takes the whole text; "/x" gives "".
    return std::string(url.substr(0, url.find('/')));
}

std::string RestRequest::ToString() const {
    return "RestRequest " + std::to_string(RequestId) + ", Method=" + EngineHTTPMethodName(httpMethod_) +
           ", Url=" + url_ + ", \nBody " + GetRequestBody().value_or(std::string()) + ", \nHeader " +
           GetRequestHeader();
}

std::optional<std::string> RestRequest::GetRequestBody() const {
    // The base would dump the empty dictionary as text; returning none means no body at all.
    if (bodyDictionary.empty()) return std::nullopt;
    return WebRequest::GetRequestBody();
}

std::unique_ptr<WebRequestEmitter> RestRequest::CreateNewWebRequestEmitter() const {
    return std::make_unique<WebRequestEmitter>();
}

// The base call clears the completion list, DispatchByStatus included, and marks the request
// disposed, after which On and Default drop new handlers.
void RestRequest::Dispose() {
    responseHandlerDictionary_.clear();
    defaultWebRequestCompleteHandler_.Clear();
    WebRequest::Dispose();
}

void RestRequest::DispatchByStatus(IWebRequestProcessor& processor, float requestTime) {
    auto it = responseHandlerDictionary_.find(processor.GetStatusCode());
    if (it != responseHandlerDictionary_.end()) {
        // A copy: a handler may dispose the request, which empties the map.
        const OnWebRequestCompleteHandler handler = it->second;
        framework::ActionExtensions::Fire(handler, processor, requestTime);
        return;
    }
    const OnWebRequestCompleteHandler handler = defaultWebRequestCompleteHandler_;
    framework::ActionExtensions::Fire(handler, processor, requestTime);
}

RestRequest& RestRequest::On(OnWebRequestCompleteHandler::ListenerType handler, int statusCode) {
    // Handlers for one code add up: a second On for 200 joins the first instead of replacing it.
    if (!IsDisposed()) responseHandlerDictionary_[statusCode] += std::move(handler);
    return *this;
}

RestRequest& RestRequest::On(OnWebRequestCompleteHandler::ListenerType handler, const std::vector<int>& statusCodes) {
    for (int code : statusCodes) On(handler, code);
    return *this;
}

RestRequest& RestRequest::On(OnWebRequestCompleteHandler::ListenerType handler) {
    AddCompleteListener(std::move(handler));
    return *this;
}

RestRequest& RestRequest::Default(OnWebRequestCompleteHandler::ListenerType handler) {
    if (!IsDisposed()) defaultWebRequestCompleteHandler_ += std::move(handler);
    return *this;
}

RestRequest& RestRequest::OnError(OnWebRequestErrorHandler::ListenerType handler) {
    AddErrorListener(std::move(handler));
    return *this;
}

// A bad id leaves the raw template as the URL and makes BuildRequest return false; a later good id
// clears that state. The emitter name stays the one set at construction.
void RestRequest::SetPlayerUrl(const std::string& urlTemplate, std::string_view playerId) {
    if (auto url = Endpoints::WithPlayerId(urlTemplate, playerId)) {
        url_ = std::move(*url);
        misformed_ = false;
    } else {
        url_ = urlTemplate;
        misformed_ = true;
    }
}

}  // namespace services
