#include "gameplay/level/LevelsConfigurable.h"

#include "engine/EngineLog.h"

namespace gameplay {

bool LevelsConfigurable::Sync(std::string_view remoteText) {
    if (remoteText.empty()) return false;
    std::string error;
    auto parsed = OverwroteLevels::Parse(remoteText, &error);
    if (!parsed) {
        engine::LogWarning("Remote value \"" + data.configName + "\" ignored: " + error);
        return false;
    }
    data.value = std::move(*parsed);
    return true;
}

}  // namespace gameplay
