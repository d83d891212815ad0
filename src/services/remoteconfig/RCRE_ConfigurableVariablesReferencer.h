#pragma once
// The runtime config editor's list of the game's configurable variables and
// the remote type of each key (asset "RCRE_ConfigurableVariablesReferencer").
// In data "_types" is an object of key to type number; a listed variable that
// is not configurable is a load error.

#include <map>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/io/Json.h"

namespace services {

enum class RemoteConfigTypes : int { Long = 0, Double = 1, String = 2, Bool = 3 };

class RCRE_ConfigurableVariablesReferencer : public engine::Asset {
    VIALMIX_TYPE(RCRE_ConfigurableVariablesReferencer, engine::Asset)
public:
    RCRE_ConfigurableVariablesReferencer() = default;
    explicit RCRE_ConfigurableVariablesReferencer(std::string name) : engine::Asset(std::move(name)) {}

    // Data: "_configurableVariables", "_types".
    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override;

    std::vector<engine::Asset*> configurableVariables;
    std::map<std::string, RemoteConfigTypes> types;

private:
    engine::Json::Value typeNumbers_ = engine::Json::Value::object();
};

}  // namespace services
