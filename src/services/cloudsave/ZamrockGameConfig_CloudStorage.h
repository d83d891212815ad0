#pragma once
// The cloud save's configuration (asset "GameConfig_CloudStorage"): where
// the player-data requests would go, which save files would be copied to the
// cloud and which variables describe the progress on the chooser.

#include <string>
#include <vector>

#include "engine/core/Asset.h"

namespace framework {
class ISerialized;
class ZamrockGameData;
}  // namespace framework

namespace services {

class EndpointsConfigVariable;

class ZamrockGameConfig_CloudStorage : public engine::Asset {
    VIALMIX_TYPE(ZamrockGameConfig_CloudStorage, engine::Asset)
public:
    ZamrockGameConfig_CloudStorage() = default;
    explicit ZamrockGameConfig_CloudStorage(std::string name) : engine::Asset(std::move(name)) {}

    // Data: "_endpointsConfigVariable", "_gameDataToSync" (save files),
    // "_keyProgressVariables" (persistent variables; any other asset is a
    // load error).
    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override;

    // The player-data base URL of the selected environment ("" without endpoints).
    std::string EndPoint() const;
    const std::vector<framework::ZamrockGameData*>& GameDataToSync() const { return gameDataToSync; }
    std::vector<framework::ISerialized*> KeyProgressVariables() const;

    EndpointsConfigVariable* endpointsConfigVariable = nullptr;
    std::vector<framework::ZamrockGameData*> gameDataToSync;
    std::vector<engine::Asset*> keyProgressVariables;
};

}  // namespace services
