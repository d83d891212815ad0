#pragma once
// Reads a player-data answer as one JSON object, for the read requests. An
// empty body or the JSON value null is "no data", quietly; anything else that
// is not an object is a parse failure, which the reader reports (after the
// caller's callback, as the caller decides) with an error line and the
// analytics event "cloud_storage_parse_exception".

#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Json.h"

namespace services {

class IWebRequestProcessor;

class PlayerDataReader {
public:
    static constexpr const char* PARSE_EXCEPTION_EVENT = "cloud_storage_parse_exception";

    struct Result {
        std::optional<engine::Json::Value> data;  // an object
        std::optional<std::string> failure;       // why the body could not be read
    };

    static Result Read(IWebRequestProcessor* processor);
    // `prefix` then the failure, a line break and where it happened; then the event.
    static void ReportFailure(std::string_view prefix, const std::string& failure, std::string_view where);
};

}  // namespace services
