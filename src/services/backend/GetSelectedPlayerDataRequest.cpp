/*
 * Keeps a copy of the local data while the request is under way, so that a readable 200 can hand
 * both sides to the callback together. The remaining outcomes go through GiveNone, after the base
 * hook has done its part.
 */
#include "services/backend/GetSelectedPlayerDataRequest.h"

#include "services/backend/Endpoints.h"
#include "services/backend/PlayerDataReader.h"

namespace services {

// localData is copied here, so changes made to the caller's value while the request is pending do
// not show up in the comparison.
GetSelectedPlayerDataRequest::GetSelectedPlayerDataRequest(const std::string& endpointPrefix, std::string session,
                                                           const engine::Json::Value& localData,
                                                           const RequestBody& body, Callback onCompletion)
    : RestAuthenticatedRequest(EngineHTTPMethods::Post,
                               Endpoints::GetEndpoint(endpointPrefix, RequestType::GetSelectedPlayerData),
                               std::move(session), nullptr, &body),
      callback_(std::move(onCompletion)),
      localData_(localData) {}

// The local side is withheld too, although it is at hand: the callback gets both values or
// neither.
void GetSelectedPlayerDataRequest::GiveNone() const {
    if (callback_) callback_(std::nullopt, std::nullopt);
}

void GetSelectedPlayerDataRequest::OnSuccess(IWebRequestProcessor& processor, float requestTime) {
    RestAuthenticatedRequest::OnSuccess(processor, requestTime);
    const PlayerDataReader::Result read = PlayerDataReader::Read(&processor);
    if (read.data) {
        if (callback_) callback_(localData_, read.data);
        // Read never sets data and failure together, so there is nothing to report on this path.
        return;
    }
    GiveNone();
    if (read.failure)
        PlayerDataReader::ReportFailure(PARSE_LOG_PREFIX, *read.failure, "GetSelectedPlayerDataRequest::OnSuccess");
}

void GetSelectedPlayerDataRequest::OnEmpty(IWebRequestProcessor& processor, float requestTime) {
    RestAuthenticatedRequest::OnEmpty(processor, requestTime);
    GiveNone();
}

void GetSelectedPlayerDataRequest::OnFail(IWebRequestProcessor& processor, float requestTime) {
    RestAuthenticatedRequest::OnFail(processor, requestTime);
    GiveNone();
}

void GetSelectedPlayerDataRequest::OnError(const AbstractRequestError& error) {
    RestAuthenticatedRequest::OnError(error);
    GiveNone();
}

}  // namespace services
