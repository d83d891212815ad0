#pragma once
// The value forms every game reporter sends in: booleans as "True"/"False",
// languages by their names, integers as integer parameters.

#include <string>

#include "engine/core/SystemLanguage.h"
#include "platform/AnalyticsClient.h"

namespace monetization {

class ReportValues {
public:
    static std::string Bool(bool value) { return value ? "True" : "False"; }
    static std::string Language(engine::SystemLanguage language) {
        for (const auto& [value, name] : engine::kSystemLanguageNames)
            if (value == language) return std::string(name);
        return "Unknown";
    }
    static long long Int(int value) { return value; }
    static void Send(std::string name, platform::AnalyticsParams params = {}) {
        platform::AnalyticsClient::Instance().LogEvent(std::move(name), std::move(params));
    }
};

}  // namespace monetization
