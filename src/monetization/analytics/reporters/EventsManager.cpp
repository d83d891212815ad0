/*
 * Writes each collection choice to the log and to analytics through one shared helper, with the
 * two public methods supplying the texts and the name of the id key.
 */
#include "monetization/analytics/reporters/EventsManager.h"

#include <nlohmann/json.hpp>

#include "framework/runtime/Log.h"
#include "monetization/analytics/reporters/ReportValues.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(EventsManager);

void EventsManager::Report(const char* logText, const char* event, const char* idKey, int level, int id,
                           const std::string& themeSet) {
    // The ordered type keeps the members as written, for example
    // {"level":12,"background_id":3,"theme_set":"a"}; the plain json type would sort them by name.
    nlohmann::ordered_json body = {{"level", level}, {idKey, id}, {"theme_set", themeSet}};
    framework::Log::Message(std::string(logText) + body.dump(), "", 0);
    ReportValues::Send(event, {{"level", ReportValues::Int(level)}, {idKey, ReportValues::Int(id)}, {"theme_set", themeSet}});
}

void EventsManager::BackgroundSet(int level, int backgroundId, const std::string& themeSet) {
    Report("Background Set", "background_set", "background_id", level, backgroundId, themeSet);
}

void EventsManager::BottleModelSet(int level, int bottleModelSetId, const std::string& themeSet) {
    Report("Bottle Model Set", "bottlemodel_set", "bottle_model_set_id", level, bottleModelSetId, themeSet);
}

}  // namespace monetization
