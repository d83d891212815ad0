/*
 * Turns a block of JSON into a list of named parameters and later writes their current values into
 * an event. Fields takes the raw JSON, OnLoaded resolves it into entries, and AppendTo reads the
 * variables' display text at the moment of the call, so an event carries the values of that
 * moment. Add puts entries in the same list from code.
 */
#include "monetization/analytics/AdditionalAnalyticsData.h"

#include "engine/io/Culture.h"
#include "engine/core/Engine.h"
#include "framework/extensions/StringExtensions.h"
#include "framework/runtime/Log.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(AdditionalAnalyticsData);

const char* ReportedDataTypeName(ReportedDataType type) {
    switch (type) {
        case ReportedDataType::String: return "String";
        case ReportedDataType::Long: return "Long";
        case ReportedDataType::Double: return "Double";
    }
    return "Unknown";
}

bool DisplayVariableData::CheckCastType(ReportedDataType desiredType) const {
    if (desiredType == castType) return true;
    framework::Log::Error(framework::detail::SimpleFormat("CheckCastType - desiredType: {0} != selectedType: {1}",
                                                          {ReportedDataTypeName(desiredType),
                                                           ReportedDataTypeName(castType)}));
    return false;
}

// The type check runs first, so a wrong type is logged even when there is no variable.
std::string DisplayVariableData::GetStringValue() const {
    if (!CheckCastType(ReportedDataType::String) || !variable) return {};
    return variable->DisplayValue();
}

long long DisplayVariableData::GetLongValue() const {
    // A wrong type gives -1 and a missing variable 0, but a display text of "-1" also gives -1, so
    // the result alone does not prove a mismatch.
    if (!CheckCastType(ReportedDataType::Long)) return -1;
    if (!variable) return 0;
    return framework::StringExtensions::LongParse(variable->DisplayValue(), engine::Culture::Current());
}

double DisplayVariableData::GetDoubleValue() const {
    if (!CheckCastType(ReportedDataType::Double)) return -1;
    if (!variable) return 0;
    return framework::StringExtensions::DoubleParse(variable->DisplayValue(), engine::Culture::Current());
}

void AdditionalAnalyticsData::Add(std::string parameterName, ReportedDataType castType,
                                  framework::DisplayStringValueAsset* variable) {
    entries_.emplace_back(std::move(parameterName), DisplayVariableData{castType, variable});
}

void AdditionalAnalyticsData::AppendTo(platform::AnalyticsParams& params) const {
    for (const auto& [name, record] : entries_) {
        // Skipping a missing variable here keeps the getters' fallback values, such as 0, out of
        // the event.
        if (name.empty() || !record.variable) continue;
        switch (record.castType) {
            case ReportedDataType::Double: params.emplace_back(name, record.GetDoubleValue()); break;
            case ReportedDataType::Long: params.emplace_back(name, record.GetLongValue()); break;
            case ReportedDataType::String: params.emplace_back(name, record.GetStringValue()); break;
            // Reached when the data held a number outside the enum, such as 7, since OnLoaded
            // casts the integer without a range check.
            default: break;
        }
    }
}

void AdditionalAnalyticsData::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_data", rawData_);
}

void AdditionalAnalyticsData::OnLoaded() {
    // Without data the entries made through Add are kept; with data, even malformed data, they are
    // dropped.
    if (rawData_.is_null()) return;
    entries_.clear();
    loadErrors_.clear();
    // `text` goes on from the field's name: "[key] is not an object".
    auto fail = [this](std::string text) {
        loadErrors_.push_back(Name() + ": _data" + text);
        ReportLoadError("_data", "_data" + text);
    };
    if (!rawData_.is_object()) return fail(" is not an object");
    for (auto it = rawData_.begin(); it != rawData_.end(); ++it) {
        const auto& record = it.value();
        if (!record.is_object()) {
            fail("[" + it.key() + "] is not an object");
            continue;
        }
        DisplayVariableData data;
        // A missing or non-integer cast type leaves the default, String.
        if (record.contains("_castType") && record["_castType"].is_number_integer())
            data.castType = static_cast<ReportedDataType>(record["_castType"].get<int>());
        if (record.contains("_variable") && record["_variable"].is_string()) {
            const auto name = record["_variable"].get<std::string>();
            data.variable = engine::Engine::Current().Assets().Find<framework::DisplayStringValueAsset>(name);
            if (!data.variable && !name.empty()) fail("[" + it.key() + "]: no variable named '" + name + "'");
        }
        // The entry is stored even when its variable was not found, so Data() still shows it while
        // AppendTo passes over it.
        entries_.emplace_back(it.key(), data);
    }
}

}  // namespace monetization
