#pragma once
// The processor over the engine's HTTP request. An upload is attached only for
// a body of at least one byte: text bodies are marked "application/json",
// byte bodies "application/x-www-form-urlencoded". A "Content-Type" in the
// header map takes the upload's place instead of going out twice. Request
// headers are set in the map's order.
//
// An answer cut off at the engine's body cap counts as no answer: a truncated
// body must not reach a status handler as if it were whole.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/extensions/OrderedDictionary.h"
#include "services/backend/EngineHTTPMethods.h"
#include "services/backend/IWebRequestProcessor.h"

namespace services {

using RequestHeaders = framework::OrderedDictionary<std::string, std::string>;

enum class TextEncoding { Utf8 };

class EngineWebRequestProcessor final : public IWebRequestProcessor {
public:
    static constexpr int DefaultEngineWebRequestTimeoutInSeconds = 10;
    static constexpr const char* JSON_CONTENT_TYPE = "application/json";
    static constexpr const char* FORM_CONTENT_TYPE = "application/x-www-form-urlencoded";

    // The one requests use. An absent body uploads nothing.
    EngineWebRequestProcessor(const std::string& url, const std::optional<std::string>& body, EngineHTTPMethods method,
                              const RequestHeaders* headers, TextEncoding encoding, int timeoutInSeconds);
    // Raw bytes, marked as a form body.
    EngineWebRequestProcessor(const std::string& url, const std::string& bytes, EngineHTTPMethods method,
                              const RequestHeaders* headers, int timeoutInSeconds);
    // No upload and no headers.
    EngineWebRequestProcessor(const std::string& url, EngineHTTPMethods method, int timeoutInSeconds);
    ~EngineWebRequestProcessor() override;

    static std::shared_ptr<engine::HttpRequest> CreateWebRequest(const std::string& url, std::string_view bytes,
                                                                 EngineHTTPMethods method, int timeoutInSeconds);
    // "GET", "HEAD", "POST", "PUT", "CREATE", "DELETE"; "" for any other value.
    static std::string GetHTTPMethod(EngineHTTPMethods method);
    // 16-bit text units of UTF-8 text as a decoder reads it (each bad byte one unit).
    static std::int32_t Utf16Length(std::string_view utf8);

    std::int32_t RequestId() const override { return requestId_; }
    void SetRequestId(std::int32_t id) override { requestId_ = id; }
    engine::HttpRequest* GetEngineWebRequest() override { return request_.get(); }
    engine::Routine SendWebRequest() override;
    std::string GetURI() const override;
    std::optional<std::string> GetError() const override;
    std::int32_t GetStatusCode() const override;
    std::string GetResponseBody() const override;
    std::optional<ResponseHeaders> GetResponseHeaders() const override;
    std::optional<std::vector<std::string>> GetResponseHeader(const std::string& headerKey) const override;
    std::string GetResponseHeadersString() const override;
    bool HasResponseHeader(const std::string& headerKey) const override;
    std::int32_t GetResponseUtf8Length() const override;
    std::int64_t GetResponseByteLength() const override;
    bool IsSuccess() const override;
    bool HasErrors() const override;
    bool IsComplete() const override;
    void Dispose() override;

private:
    void Make(const std::string& url, const std::string& bytes, EngineHTTPMethods method, const RequestHeaders* headers,
              const char* uploadType, int timeoutInSeconds);

    std::shared_ptr<engine::HttpRequest> request_;
    std::int32_t requestId_ = 0;
};

}  // namespace services
