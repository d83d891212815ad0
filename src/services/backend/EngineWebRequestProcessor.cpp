/*
 * Wraps one engine HTTP request from building to release. The constructors all go through Make,
 * which creates the request, sets the headers and attaches the upload. It is then sent by
 * SendWebRequest or through the pointer from GetEngineWebRequest, and the getters read the answer.
 * They all share request_: once Dispose clears it, the getters give empty, absent or zero values
 * and IsComplete is false.
 */
#include "services/backend/EngineWebRequestProcessor.h"

#include "engine/io/Json.h"
#include "engine/net/HttpRequest.h"

namespace services {

namespace {
constexpr std::string_view kContentType = "Content-Type";
}

std::string EngineHTTPMethodName(EngineHTTPMethods method) {
    switch (method) {
        case EngineHTTPMethods::Get: return "Get";
        case EngineHTTPMethods::Head: return "Head";
        case EngineHTTPMethods::Post: return "Post";
        case EngineHTTPMethods::Put: return "Put";
        case EngineHTTPMethods::Create: return "Create";
        case EngineHTTPMethods::Delete: return "Delete";
    }
    // Reached only by a number cast to the enumeration that matches none of its names.
    return std::to_string(static_cast<std::int32_t>(method));
}

std::string EngineWebRequestProcessor::GetHTTPMethod(EngineHTTPMethods method) {
    switch (method) {
        case EngineHTTPMethods::Get: return "GET";
        case EngineHTTPMethods::Head: return "HEAD";
        case EngineHTTPMethods::Post: return "POST";
        case EngineHTTPMethods::Put: return "PUT";
        case EngineHTTPMethods::Create: return "CREATE";
        case EngineHTTPMethods::Delete: return "DELETE";
    }
    return {};
}

EngineWebRequestProcessor::EngineWebRequestProcessor(const std::string& url, const std::optional<std::string>& body,
                                                     EngineHTTPMethods method, const RequestHeaders* headers,
                                                     TextEncoding, int timeoutInSeconds) {
    // Our text is UTF-8 already, the only encoding a request names.
    Make(url, body.value_or(std::string()), method, headers, JSON_CONTENT_TYPE, timeoutInSeconds);
}

EngineWebRequestProcessor::EngineWebRequestProcessor(const std::string& url, const std::string& bytes,
                                                     EngineHTTPMethods method, const RequestHeaders* headers,
                                                     int timeoutInSeconds) {
    Make(url, bytes, method, headers, FORM_CONTENT_TYPE, timeoutInSeconds);
}

EngineWebRequestProcessor::EngineWebRequestProcessor(const std::string& url, EngineHTTPMethods method,
                                                     int timeoutInSeconds) {
    Make(url, {}, method, nullptr, nullptr, timeoutInSeconds);
}

EngineWebRequestProcessor::~EngineWebRequestProcessor() { Dispose(); }

std::shared_ptr<engine::HttpRequest> EngineWebRequestProcessor::CreateWebRequest(const std::string& url,
                                                                                 std::string_view bytes,
                                                                                 EngineHTTPMethods method,
                                                                                 int timeoutInSeconds) {
    auto request = engine::HttpRequest::Create(url, GetHTTPMethod(method));
    // The content type stays empty here because this function sees no headers; Make attaches the
    // same bytes again with the final type.
    if (!bytes.empty()) request->SetUpload(std::string(bytes), {});
    request->SetTimeoutSeconds(timeoutInSeconds);
    return request;
}

void EngineWebRequestProcessor::Make(const std::string& url, const std::string& bytes, EngineHTTPMethods method,
                                     const RequestHeaders* headers, const char* uploadType, int timeoutInSeconds) {
    request_ = CreateWebRequest(url, bytes, method, timeoutInSeconds);
    const bool upload = !bytes.empty();
    std::string contentType = upload && uploadType ? uploadType : "";
    if (headers) {
        for (const auto& [name, value] : *headers) {
            // With a body, a header "Content-Type: text/plain" replaces the default type and is
            // not set as a header itself. Without a body it is set like the others. The name is
            // compared by the engine's own header rule.
            if (upload && engine::HttpRequest::SameHeaderName(name, kContentType)) {
                contentType = value;
                continue;
            }
            request_->SetRequestHeader(name, value);
        }
    }
    // Attached after the loop, since the type is known only once the whole map has been read.
    if (upload) request_->SetUpload(bytes, contentType);
}

engine::Routine EngineWebRequestProcessor::SendWebRequest() {
    // The local copy keeps the request alive while the routine is suspended, even if Dispose
    // resets request_ meanwhile.
    std::shared_ptr<engine::HttpRequest> request = request_;
    if (!request) co_return;
    request->Send();
    co_await *request;
}

std::string EngineWebRequestProcessor::GetURI() const { return request_ ? request_->Url() : std::string(); }

std::optional<std::string> EngineWebRequestProcessor::GetError() const {
    // The engine marks no error with empty text; callers get an absent value instead.
    if (!request_ || request_->Error().empty()) return std::nullopt;
    return request_->Error();
}

std::int32_t EngineWebRequestProcessor::GetStatusCode() const {
    return request_ ? static_cast<std::int32_t>(request_->ResponseCode()) : 0;
}

std::string EngineWebRequestProcessor::GetResponseBody() const { return request_ ? request_->Body() : std::string(); }

std::optional<ResponseHeaders> EngineWebRequestProcessor::GetResponseHeaders() const {
    if (!request_ || request_->ResponseHeaders().empty()) return std::nullopt;
    ResponseHeaders headers;
    // The engine holds one value per name, so each list has exactly one element.
    for (const auto& [name, value] : request_->ResponseHeaders()) headers[name] = {value};
    return headers;
}

std::optional<std::vector<std::string>> EngineWebRequestProcessor::GetResponseHeader(
    const std::string& headerKey) const {
    // This check also proves request_ is not null for the line below.
    if (!HasResponseHeader(headerKey)) return std::nullopt;
    return std::vector<std::string>{request_->GetResponseHeader(headerKey)};
}

std::string EngineWebRequestProcessor::GetResponseHeadersString() const {
    const auto headers = GetResponseHeaders();
    if (!headers) return {};
    engine::Json::Value json = engine::Json::Value::object();
    for (const auto& [name, values] : *headers) json[name] = values;
    return engine::Json::Dump(json);
}

bool EngineWebRequestProcessor::HasResponseHeader(const std::string& headerKey) const {
    return request_ && request_->HasResponseHeader(headerKey);
}

// Counts without decoding to a new string. "é" (two bytes) counts 1 and a four-byte emoji counts
// 2; a lone 0xC3 followed by "A" counts 2, one for the bad byte and one for the letter.
std::int32_t EngineWebRequestProcessor::Utf16Length(std::string_view utf8) {
    std::int32_t units = 0;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start
        // one, such as a stray continuation byte.
        std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        // The bounds test comes first, so a sequence cut off at the end of the text is never read
        // past it.
        bool whole = length > 0 && i + length <= utf8.size();
        for (std::size_t k = 1; whole && k < length; ++k)
            whole = (static_cast<unsigned char>(utf8[i + k]) & 0xC0) == 0x80;
        if (!whole) {
            ++units;  // a replacement character
            // Moving one byte, not the claimed length, lets a valid character right after the bad
            // byte still be counted.
            ++i;
            continue;
        }
        units += length == 4 ? 2 : 1;  // beyond the basic plane: a surrogate pair
        i += length;
    }
    return units;
}

// Counts 16-bit units, not bytes: a body of "é" gives 1 here and 2 from GetResponseByteLength.
std::int32_t EngineWebRequestProcessor::GetResponseUtf8Length() const {
    return request_ ? Utf16Length(request_->Body()) : 0;
}

std::int64_t EngineWebRequestProcessor::GetResponseByteLength() const {
    return request_ ? static_cast<std::int64_t>(request_->Body().size()) : 0;
}

bool EngineWebRequestProcessor::IsSuccess() const {
    if (!request_ || !request_->IsDone()) return false;
    const engine::HttpResult result = request_->Result();
    // The engine's ProtocolError result means an answer came with an error status, so it counts as
    // success here; it is not the services::ProtocolError class.
    return result == engine::HttpResult::Success || result == engine::HttpResult::ProtocolError;
}

// While the exchange runs, and after Dispose, both this and IsSuccess are false, so a false here
// does not mean success.
bool EngineWebRequestProcessor::HasErrors() const { return IsComplete() && !IsSuccess(); }

bool EngineWebRequestProcessor::IsComplete() const { return request_ && request_->IsDone(); }

// May be called repeatedly: the destructor calls it again after an owner has already released the
// request.
void EngineWebRequestProcessor::Dispose() {
    if (!request_) return;
    request_->Release();
    request_.reset();
}

}  // namespace services
