/*
 * Turns the four outcomes into one callback call through Give, carrying either the parsed object
 * or none. Each hook runs its base version first, so a 401 raises the unauthorized event before
 * the caller is told. PlayerDataReader sees a body only on a 200.
 */
#include "services/backend/GetPlayerDataRequest.h"

#include "services/backend/Endpoints.h"
#include "services/backend/PlayerDataReader.h"

namespace services {

// The base constructor copies the body, so the caller's object need not outlive this call.
GetPlayerDataRequest::GetPlayerDataRequest(const std::string& endpointPrefix, std::string session,
                                           const RequestBody& body, Callback onCompletion)
    : RestAuthenticatedRequest(EngineHTTPMethods::Post, Endpoints::GetEndpoint(endpointPrefix, RequestType::GetPlayerData),
                               std::move(session), nullptr, &body),
      callback_(std::move(onCompletion)) {}

void GetPlayerDataRequest::Give(const std::optional<engine::Json::Value>& data) const {
    if (callback_) callback_(data);
}

void GetPlayerDataRequest::OnSuccess(IWebRequestProcessor& processor, float requestTime) {
    RestAuthenticatedRequest::OnSuccess(processor, requestTime);
    const PlayerDataReader::Result read = PlayerDataReader::Read(&processor);
    Give(read.data);
    // A blank or null body sets neither data nor failure: the callback has received none and
    // nothing is logged.
    if (read.failure) PlayerDataReader::ReportFailure(PARSE_LOG_PREFIX, *read.failure, "GetPlayerDataRequest::OnSuccess");
}

void GetPlayerDataRequest::OnEmpty(IWebRequestProcessor& processor, float requestTime) {
    RestAuthenticatedRequest::OnEmpty(processor, requestTime);
    Give(std::nullopt);
}

void GetPlayerDataRequest::OnFail(IWebRequestProcessor& processor, float requestTime) {
    RestAuthenticatedRequest::OnFail(processor, requestTime);
    Give(std::nullopt);
}

void GetPlayerDataRequest::OnError(const AbstractRequestError& error) {
    RestAuthenticatedRequest::OnError(error);
    Give(std::nullopt);
}

}  // namespace services
