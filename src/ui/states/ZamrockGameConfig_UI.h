#pragma once
// The UI service's configuration asset "GameConfig_UI": the component types
// (registered type names) that views switch with their state. Only views read
// it: componentsToDeactivate while closed, componentsToDeactivateBeforeTransition
// from the start of a close to the end of an opening transition, and
// componentsToDeactivateOnFocusLost while a popup covers an open screen.

#include <string>
#include <vector>

#include "engine/core/Asset.h"

namespace ui {

class ZamrockGameConfig_UI : public engine::Asset {
    VIALMIX_TYPE(ZamrockGameConfig_UI, engine::Asset)
public:
    void Fields(engine::FieldVisitor& v) override {
        Super::Fields(v);
        v.Field("componentsToDeactivate", componentsToDeactivate);
        v.Field("componentsToDeactivateBeforeTransition", componentsToDeactivateBeforeTransition);
        v.Field("componentsToDeactivateOnFocusLost", componentsToDeactivateOnFocusLost);
    }

    std::vector<std::string> componentsToDeactivate;
    std::vector<std::string> componentsToDeactivateBeforeTransition;
    std::vector<std::string> componentsToDeactivateOnFocusLost;
};

}  // namespace ui
