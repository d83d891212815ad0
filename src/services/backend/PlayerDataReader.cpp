/*
 * Sorts a body into data, failure or neither, and leaves the reporting to a separate call so that
 * the caller picks its moment.
 */
#include "services/backend/PlayerDataReader.h"

#include <cctype>

#include "framework/runtime/Log.h"
#include "platform/AnalyticsClient.h"
#include "services/backend/IWebRequestProcessor.h"

namespace services {

PlayerDataReader::Result PlayerDataReader::Read(IWebRequestProcessor* processor) {
    if (!processor || processor->HasErrors()) return {};
    const std::string body = processor->GetResponseBody();
    bool blank = true;
    // An empty body leaves blank true, as does one of spaces and line breaks. The cast matters
    // because isspace is undefined for negative values, which non-ASCII bytes can be as plain
    // char.
    for (const char c : body) blank = blank && std::isspace(static_cast<unsigned char>(c));
    if (blank) return {};
    engine::Json::Result parsed = engine::Json::Parse(body);
    if (!parsed.ok) return {std::nullopt, parsed.error};
    if (parsed.value.is_null()) return {};
    // Valid JSON such as [] ends here, with its type named in the failure.
    if (!parsed.value.is_object())
        return {std::nullopt, std::string("expected a JSON object, found ") + parsed.value.type_name()};
    return {std::move(parsed.value), std::nullopt};
}

void PlayerDataReader::ReportFailure(std::string_view prefix, const std::string& failure, std::string_view where) {
    framework::Log::Error(std::string(prefix) + failure + "\n" + "at " + std::string(where));
    platform::AnalyticsClient::Instance().LogEvent(PARSE_EXCEPTION_EVENT);
}

}  // namespace services
