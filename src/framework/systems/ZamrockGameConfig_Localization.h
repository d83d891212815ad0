#pragma once
// The part of the localisation configuration (asset "GameConfig_Localization")
// the framework reads: the supported languages in order, by their value names
// ("English", "French", ...). The legacy-key migrators use each name as the
// prefix of per-language preference keys. The localisation service proper
// extends this with its tables.

#include <string>
#include <vector>

#include "engine/core/Asset.h"

namespace framework {

class ZamrockGameConfig_Localization : public engine::Asset {
    VIALMIX_TYPE(ZamrockGameConfig_Localization, engine::Asset)
public:
    void Fields(engine::FieldVisitor& v) override {
        Super::Fields(v);
        v.Field("supportedLanguages", supportedLanguages);
    }
    std::vector<std::string> supportedLanguages;
};

}  // namespace framework
