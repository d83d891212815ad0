#pragma once
// Maintenance: GET "core/flushall" without a body; it reports nothing back.

#include "services/backend/Endpoints.h"
#include "services/backend/RestAuthenticatedRequest.h"

namespace leaderboards {

class FlushAllRequest : public services::RestAuthenticatedRequest {
public:
    FlushAllRequest(const std::string& endpointPrefix, std::string session)
        : RestAuthenticatedRequest(services::EngineHTTPMethods::Get,
                                   services::Endpoints::GetEndpoint(endpointPrefix, services::RequestType::Flush),
                                   std::move(session)) {}
};

}  // namespace leaderboards
