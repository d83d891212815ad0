/*
 * Loads the cloud save's settings and turns the generic asset list of key variables into the
 * ISerialized pointers that callers need. Entries of the wrong type are reported once on loading
 * and then left out of each KeyProgressVariables result.
 */
#include "services/cloudsave/ZamrockGameConfig_CloudStorage.h"

#include "framework/storage/ZamrockGameData.h"
#include "framework/variables/ISerialized.h"
#include "services/backend/EndpointsConfigVariable.h"

namespace services {

void ZamrockGameConfig_CloudStorage::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_endpointsConfigVariable", endpointsConfigVariable);
    v.Field("_gameDataToSync", gameDataToSync);
    v.Field("_keyProgressVariables", keyProgressVariables);
}

void ZamrockGameConfig_CloudStorage::OnLoaded() {
    for (engine::Asset* a : keyProgressVariables)
        if (a && !dynamic_cast<framework::ISerialized*>(a))
            ReportLoadError("_keyProgressVariables", "\"" + a->Name() + "\" is not a persistent variable");
}

std::string ZamrockGameConfig_CloudStorage::EndPoint() const {
    return endpointsConfigVariable ? endpointsConfigVariable->PlayerDataURL() : std::string();
}

std::vector<framework::ISerialized*> ZamrockGameConfig_CloudStorage::KeyProgressVariables() const {
    std::vector<framework::ISerialized*> out;
    for (engine::Asset* a : keyProgressVariables)
        if (auto* s = dynamic_cast<framework::ISerialized*>(a)) out.push_back(s);
    return out;
}

}  // namespace services
