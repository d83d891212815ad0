/*
 * Fixes the method and endpoint and hands the session to the base class, from which sending and
 * answer handling are inherited.
 */
#include "services/backend/DeletePlayerDataRequest.h"

#include "services/backend/Endpoints.h"

namespace services {

DeletePlayerDataRequest::DeletePlayerDataRequest(const std::string& endpointPrefix, std::string session)
    : RestAuthenticatedRequest(EngineHTTPMethods::Post,
                               Endpoints::GetEndpoint(endpointPrefix, RequestType::DeletePlayerData),
                               std::move(session)) {}

}  // namespace services
