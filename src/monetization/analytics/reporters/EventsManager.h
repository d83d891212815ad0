#pragma once
// The collection's choice reports, made when the collection screen closes:
// each logs "Background Set{...}" / "Bottle Model Set{...}" (compact JSON,
// members in the order below) and sends "background_set" /
// "bottlemodel_set" with "level", the id and "theme_set".

#include <string>

#include "engine/core/Asset.h"

namespace monetization {

class EventsManager : public engine::Asset {
    VIALMIX_TYPE(EventsManager, engine::Asset)
public:
    EventsManager() = default;

    void BackgroundSet(int level, int backgroundId, const std::string& themeSet);
    void BottleModelSet(int level, int bottleModelSetId, const std::string& themeSet);

private:
    static void Report(const char* logText, const char* event, const char* idKey, int level, int id,
                       const std::string& themeSet);
};

}  // namespace monetization
