#pragma once
// The HTTP methods a request may use; EngineWebRequestProcessor::GetHTTPMethod
// gives the text sent for each.

#include <cstdint>
#include <string>

namespace services {

enum class EngineHTTPMethods : std::int32_t {
    Get = 0,
    Head = 1,
    Post = 2,
    Put = 3,
    Create = 4,
    Delete = 5,
};

// The enumeration name ("Post"), or the number for a value outside the list.
std::string EngineHTTPMethodName(EngineHTTPMethods method);

}  // namespace services
