#pragma once
// Compares the local progress with the cloud copy: POST of the given body to
// "getSelectedPlayerData". A 200 with a JSON object gives the callback (the
// local data kept at construction, the cloud object); every other outcome
// gives (none, none). An unreadable 200 body also logs
// "[GetSelectedPlayerDataRequest] - OnSuccess parse exception ..." and sends
// "cloud_storage_parse_exception", after the callback.

#include <functional>
#include <optional>
#include <string>

#include "services/backend/RestAuthenticatedRequest.h"

namespace services {

class GetSelectedPlayerDataRequest : public RestAuthenticatedRequest {
public:
    static constexpr const char* PARSE_LOG_PREFIX = "[GetSelectedPlayerDataRequest] - OnSuccess parse exception ";
    using Callback = std::function<void(const std::optional<engine::Json::Value>& local,
                                        const std::optional<engine::Json::Value>& cloud)>;

    GetSelectedPlayerDataRequest(const std::string& endpointPrefix, std::string session,
                                 const engine::Json::Value& localData, const RequestBody& body, Callback onCompletion);

    void OnSuccess(IWebRequestProcessor& processor, float requestTime) override;
    void OnEmpty(IWebRequestProcessor& processor, float requestTime) override;
    void OnFail(IWebRequestProcessor& processor, float requestTime) override;
    void OnError(const AbstractRequestError& error) override;
    using RestAuthenticatedRequest::OnError;

private:
    void GiveNone() const;
    Callback callback_;
    engine::Json::Value localData_;
};

}  // namespace services
