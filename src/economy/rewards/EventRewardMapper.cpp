/*
 * Finds the event name that belongs to a resource. OnLoaded turns the data rows into pairs of
 * resource pointer and name, and the lookup walks them in order. A faulty row is reported and left
 * out, so the others still work.
 */
#include "economy/rewards/EventRewardMapper.h"

#include "engine/core/Engine.h"
#include "framework/runtime/Log.h"

namespace economy {

VIALMIX_REGISTER_TYPE(EventRewardMapper);

std::optional<std::string> EventRewardMapper::GetRewardNameByResourceType(const Resource* resource) const {
    // Compares addresses, and the first matching row wins. A miss is logged and gives no value,
    // which callers must check for.
    for (const auto& row : eventRewards)
        if (row.resource == resource) return row.eventName;
    framework::Log::Error(kRewardMapperMissMessage, {}, 0);
    return std::nullopt;
}

void EventRewardMapper::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_eventRewards", rawRows_);
}

void EventRewardMapper::OnLoaded() {
    // Without data the rows set in code are kept; an empty array clears them.
    if (rawRows_.is_null()) return;
    eventRewards.clear();
    if (!rawRows_.is_array()) return ReportLoadError("_eventRewards", "is not an array");
    auto& assets = engine::Engine::Current().Assets();
    for (std::size_t i = 0; i < rawRows_.size(); ++i) {
        const auto& row = rawRows_[i];
        const std::string at = "_eventRewards[" + std::to_string(i) + "]";
        // For a row that is not an object both iterators are the end, so the one test below covers
        // wrong rows, absent fields and non-text values. Its order matters: the end is ruled out
        // before an iterator is read.
        const auto name = row.is_object() ? row.find("Resource") : row.end();
        const auto event = row.is_object() ? row.find("EventName") : row.end();
        if (name == row.end() || !name->is_string() || event == row.end() || !event->is_string()) {
            ReportLoadError("_eventRewards", at + " needs the texts 'Resource' and 'EventName'");
            continue;
        }
        Resource* resource = assets.Find<Resource>(name->get<std::string>());
        if (!resource) {
            ReportLoadError("_eventRewards", at + " field 'Resource': no resource named '" + name->get<std::string>() + "'");
            continue;
        }
        eventRewards.push_back({resource, event->get<std::string>()});
    }
}

}  // namespace economy
