#pragma once
// Reads the player's cloud copy: POST of the given body to "getPlayerData".
// A 200 with a JSON object gives the callback that object; every other
// outcome gives it none. An unreadable 200 body also logs
// "[GetPlayerDataRequest] - OnSuccess parse exception: ..." and sends the
// analytics event "cloud_storage_parse_exception", after the callback.

#include <functional>
#include <optional>
#include <string>

#include "services/backend/RestAuthenticatedRequest.h"

namespace services {

class GetPlayerDataRequest : public RestAuthenticatedRequest {
public:
    static constexpr const char* PARSE_LOG_PREFIX = "[GetPlayerDataRequest] - OnSuccess parse exception: ";
    using Callback = std::function<void(const std::optional<engine::Json::Value>& data)>;

    GetPlayerDataRequest(const std::string& endpointPrefix, std::string session, const RequestBody& body,
                         Callback onCompletion);

    void OnSuccess(IWebRequestProcessor& processor, float requestTime) override;
    void OnEmpty(IWebRequestProcessor& processor, float requestTime) override;
    void OnFail(IWebRequestProcessor& processor, float requestTime) override;
    void OnError(const AbstractRequestError& error) override;
    using RestAuthenticatedRequest::OnError;

private:
    void Give(const std::optional<engine::Json::Value>& data) const;
    Callback callback_;
};

}  // namespace services
