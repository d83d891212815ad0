/*
 * Holds one request's settings and, once Finish is called, its results; the transfer itself is
 * HttpClient's work. Settings must be complete before Send, which works once per object. Results
 * arrive on the main thread, through Step or directly when the request is refused or aborted.
 */
#include "engine/net/HttpRequest.h"

#include <algorithm>
#include <cctype>

#include "engine/net/HttpClient.h"

namespace engine {

const char* HttpResultName(HttpResult result) {
    switch (result) {
        case HttpResult::InProgress: return "InProgress";
        case HttpResult::Success: return "Success";
        case HttpResult::ConnectionError: return "ConnectionError";
        case HttpResult::ProtocolError: return "ProtocolError";
        case HttpResult::DataProcessingError: return "DataProcessingError";
    }
    return "?";
}

HttpRequest::HttpRequest(std::string url, std::string method) {
    options_.url = std::move(url);
    options_.method = method.empty() ? "GET" : std::move(method);
}

std::shared_ptr<HttpRequest> HttpRequest::Create(std::string url, std::string method) {
    // Shared ownership from the start, as Send's shared_from_this requires it.
    return std::shared_ptr<HttpRequest>(new HttpRequest(std::move(url), std::move(method)));
}

void HttpRequest::SetRequestHeader(std::string name, std::string value) {
    options_.headers.emplace_back(std::move(name), std::move(value));
}

void HttpRequest::SetUpload(std::string body, std::string contentType) {
    options_.upload = std::move(body);
    options_.contentType = std::move(contentType);
}

void HttpRequest::Send() {
    if (sent_) {
        // A second Send would start a second exchange for one set of results.
        return;
    }
    // Stays set even if Start refuses the request, so a retry needs a new object.
    sent_ = true;
    HttpClient::Main().Start(shared_from_this());
}

void HttpRequest::Abort() {
    if (!sent_ || IsDone()) return;
    HttpClient::Main().Abort(*this);
}

void HttpRequest::Release() {
    // Cleared first, because Abort queues the request for the next Step, which would run the
    // callback.
    onComplete = {};
    Abort();
}

std::string HttpRequest::HeaderLine(const std::string& name, const std::string& value) {
    // curl reads "X-A;" as a header with an empty value, while "X-A:" would remove it.
    return value.empty() ? name + ";" : name + ": " + value;
}

bool HttpRequest::SameHeaderName(std::string_view a, std::string_view b) {
    // The size test comes first because equal reads as many characters from b as a has. The casts
    // keep tolower defined for bytes above 127.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string HttpRequest::GetResponseHeader(std::string_view name) const {
    for (const auto& [n, v] : headers_)
        if (SameHeaderName(n, name)) return v;
    return {};
}

bool HttpRequest::HasResponseHeader(std::string_view name) const {
    return std::any_of(headers_.begin(), headers_.end(), [&](const auto& h) { return SameHeaderName(h.first, name); });
}

void HttpRequest::Finish(HttpResult result, std::string error, long status, std::string body,
                         std::vector<std::pair<std::string, std::string>> headers) {
    result_ = result;
    error_ = std::move(error);
    status_ = status;
    body_ = std::move(body);
    headers_ = std::move(headers);
}

}  // namespace engine
