#pragma once
// Extra analytics parameters a data asset can attach to its events: each
// names a variable asset whose display text is read when the event is built,
// and the kind of value to report it as.
//
// Data: "_data" is a JSON object, member order kept, of
//   "<parameter name>": {"_castType": 0|1|2, "_variable": "<variable asset name>"}
// A variable name that no DisplayStringValueAsset has is reported by
// LoadErrors() (and logged); that entry then has no variable and is skipped.

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Asset.h"
#include "framework/variables/DisplayStringValueAsset.h"
#include "platform/AnalyticsClient.h"

namespace monetization {

enum class ReportedDataType : int { String = 0, Long = 1, Double = 2 };

const char* ReportedDataTypeName(ReportedDataType type);

struct DisplayVariableData {
    ReportedDataType castType = ReportedDataType::String;
    framework::DisplayStringValueAsset* variable = nullptr;

    // True when `desiredType` is the cast type; otherwise logs
    // "CheckCastType - desiredType: {0} != selectedType: {1}" and returns false.
    bool CheckCastType(ReportedDataType desiredType) const;
    // The display text for String, else "".
    std::string GetStringValue() const;
    // The display text parsed tolerantly (0 when it does not parse) for Long / Double, else -1.
    long long GetLongValue() const;
    double GetDoubleValue() const;
};

class AdditionalAnalyticsData : public engine::Asset {
    VIALMIX_TYPE(AdditionalAnalyticsData, engine::Asset)
public:
    using Entry = std::pair<std::string, DisplayVariableData>;

    const std::vector<Entry>& Data() const { return entries_; }
    void Add(std::string parameterName, ReportedDataType castType, framework::DisplayStringValueAsset* variable);

    // Appends every usable entry in order: an empty name or a missing
    // variable is skipped; Double adds a double, Long an integer, String a
    // text; any other cast type is skipped.
    void AppendTo(platform::AnalyticsParams& params) const;

    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override;
    const std::vector<std::string>& LoadErrors() const { return loadErrors_; }

private:
    nlohmann::ordered_json rawData_;
    std::vector<Entry> entries_;
    std::vector<std::string> loadErrors_;
};

}  // namespace monetization
