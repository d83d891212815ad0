#pragma once
// Names each resource for analytics: rows of a resource and its event name,
// in data order.
//
// Data: "_eventRewards" is an array of {"Resource": asset name, "EventName":
// text}; a row that is not such an object, or names no resource, is a load
// error naming the row and field.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "economy/resources/Resource.h"
#include "engine/core/Asset.h"

namespace economy {

inline constexpr const char* kRewardMapperMissMessage = "Resource not found in the reward mapper.";

struct EventRewardMapperData {
    Resource* resource = nullptr;
    std::string eventName;
};

class EventRewardMapper : public engine::Asset {
    VIALMIX_TYPE(EventRewardMapper, engine::Asset)
public:
    EventRewardMapper() = default;

    std::vector<EventRewardMapperData> eventRewards;

    // The event name of the first row holding `resource` (by identity); none,
    // with kRewardMapperMissMessage logged as an error, when no row does.
    std::optional<std::string> GetRewardNameByResourceType(const Resource* resource) const;

    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override;

private:
    nlohmann::ordered_json rawRows_;
};

}  // namespace economy
