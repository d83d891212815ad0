#pragma once
// Deletes the player's cloud copy: POST without a body to "deletePlayerData".
// It reports nothing to anyone (a 401 still fires the unauthorised event).

#include <string>

#include "services/backend/RestAuthenticatedRequest.h"

namespace services {

class DeletePlayerDataRequest : public RestAuthenticatedRequest {
public:
    DeletePlayerDataRequest(const std::string& endpointPrefix, std::string session);
};

}  // namespace services
