/*
 * Builds an error's two texts from what its subclass supplies: the class name for ToString and the
 * status for GetErrorCodeStr.
 */
#include "services/backend/AbstractRequestError.h"

#include <string>

namespace services {

std::string AbstractRequestError::ToString() const {
    std::string text = FullName();
    if (errorMessage_ && !errorMessage_->empty()) text += "- ErrorMessage: " + *errorMessage_;
    return text;
}

std::string AbstractRequestError::GetErrorCodeStr() const {
    return std::to_string(static_cast<std::int32_t>(GetResponseStatus()));
}

}  // namespace services
