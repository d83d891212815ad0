#pragma once
// Saves the player's cloud copy: POST of the given body to the player-data
// service's "savePlayerData". Every outcome calls the callback, which learns
// nothing of the result.

#include <functional>
#include <string>

#include "services/backend/RestAuthenticatedRequest.h"

namespace services {

class SavePlayerDataRequest : public RestAuthenticatedRequest {
public:
    SavePlayerDataRequest(const std::string& endpointPrefix, std::string session, const RequestBody& body,
                          std::function<void()> onCompletion);

    void OnSuccess(IWebRequestProcessor& processor, float requestTime) override;
    void OnEmpty(IWebRequestProcessor& processor, float requestTime) override;
    void OnFail(IWebRequestProcessor& processor, float requestTime) override;
    void OnError(const AbstractRequestError& error) override;
    using RestAuthenticatedRequest::OnError;

private:
    void Done() const;
    std::function<void()> callback_;
};

}  // namespace services
