#pragma once
// A request with a fixed method and URL whose completions are routed by HTTP
// status: a handler per code, else the default handler, else nothing; plain
// completion listeners (On(handler)) run after that dispatch. The emitter
// name, when none is given, is the URL's text before its first "/", so every
// absolute URL of one scheme shares the emitter "https:".
//
// The body is sent only when the dictionary holds something, as one compact
// JSON object in the dictionary's order, nulls kept.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/backend/WebRequest.h"

namespace services {

class RestRequest : public WebRequest {
public:
    RestRequest(EngineHTTPMethods method, std::string url, const RequestHeaders* headers = nullptr,
                const RequestBody* body = nullptr, std::optional<std::string> emitterName = std::nullopt);

    // "RestRequest {id}, Method={name}, Url={url}, \nBody {body}, \nHeader {headers}",
    // any token shown as "Bearer ***".
    std::string ToString() const override;
    std::string GetUrl() const override { return url_; }
    std::optional<std::string> GetRequestBody() const override;
    bool BuildRequest() override { return !misformed_; }
    EngineHTTPMethods GetRequestMethod() const override { return httpMethod_; }
    TextEncoding GetEncoding() const override { return TextEncoding::Utf8; }
    std::unique_ptr<WebRequestEmitter> CreateNewWebRequestEmitter() const override;
    std::string GetEmitterName() const override { return emitterName_; }
    void Dispose() override;

    RestRequest& On(OnWebRequestCompleteHandler::ListenerType handler, int statusCode);
    RestRequest& On(OnWebRequestCompleteHandler::ListenerType handler, const std::vector<int>& statusCodes);
    RestRequest& On(OnWebRequestCompleteHandler::ListenerType handler);
    RestRequest& Default(OnWebRequestCompleteHandler::ListenerType handler);
    RestRequest& OnError(OnWebRequestErrorHandler::ListenerType handler);

    // The text before the URL's first "/" ("" for an empty URL).
    static std::string EmitterNameFromUrl(std::string_view url);

protected:
    // Puts `playerId` into the "{0}" of `urlTemplate` as one percent-encoded
    // path segment. An id that cannot be one segment ("", ".", "..") leaves
    // the request misformed: it builds no processor, and its sender reports
    // "Misformed request.".
    void SetPlayerUrl(const std::string& urlTemplate, std::string_view playerId);

private:
    void DispatchByStatus(IWebRequestProcessor& processor, float requestTime);

    std::map<int, OnWebRequestCompleteHandler> responseHandlerDictionary_;
    OnWebRequestCompleteHandler defaultWebRequestCompleteHandler_;
    EngineHTTPMethods httpMethod_;
    std::string url_;
    std::string emitterName_;
    bool misformed_ = false;
};

}  // namespace services
