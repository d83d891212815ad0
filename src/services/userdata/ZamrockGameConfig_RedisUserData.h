#pragma once
// The user-data service's configuration (asset "GameConfig_RedisUserData"):
// the profile fields by key (overridable ones, which the player may change
// on the server's copy, and the others), the placeholder-name rule for
// players without a name, whether the country must be known before the
// profile is used, and the flag sprite a row shows when its country's own
// cannot be loaded.
//
// In data the two maps are JSON objects of profile key to the name of a
// StringVariable asset; a name that is no such asset is a load error. Main
// thread only.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Routine.h"
#include "engine/io/Json.h"

namespace framework {
class StringVariable;
}

namespace services {

class CountryLocalization;
class EndpointsConfigVariable;

class ZamrockGameConfig_RedisUserData : public engine::Asset {
    VIALMIX_TYPE(ZamrockGameConfig_RedisUserData, engine::Asset)
public:
    using VariableMap = std::vector<std::pair<std::string, framework::StringVariable*>>;

    ZamrockGameConfig_RedisUserData() = default;
    explicit ZamrockGameConfig_RedisUserData(std::string name) : engine::Asset(std::move(name)) {}

    // Data: "overridableVariables", "nonOverridableVariables",
    // "_endpointsConfigVariable", "_playerNameVariable", "_playerNamePrefix",
    // "_randomMinValue", "_randomMaxValue", "_needsToWaitForLocalization",
    // "_countryLocalization", "_defaultFlag".
    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override;

    const std::string& DefaultFlag() const { return defaultFlag; }
    // The user-data base URL of the selected environment ("" without endpoints).
    std::string EndPoint() const;

    // The prefix, a blank and a number drawn from [min, max) written with at
    // least nine digits ("Player 000000042").
    std::string GenerateNewName() const;
    // Gives the player a placeholder name when the name is empty.
    void GenerateNewNameIfNeeded();
    // Finishes once the player's country is known when it must be: with the
    // wait flag, a lookup and no cached code, after the lookup answers or
    // gives up; at once otherwise.
    engine::Routine CheckLocalization();

    // Each map's entries in data order.
    VariableMap overridableVariables;
    VariableMap nonOverridableVariables;
    EndpointsConfigVariable* endpointsConfigVariable = nullptr;
    framework::StringVariable* playerNameVariable = nullptr;
    std::string playerNamePrefix = "Player";
    int randomMinValue = 0;
    int randomMaxValue = 1000000;
    bool needsToWaitForLocalization = false;
    CountryLocalization* countryLocalization = nullptr;
    std::string defaultFlag;

private:
    void ResolveMap(const char* field, const engine::Json::Value& names, VariableMap& into);
    engine::Json::Value overridableNames_ = engine::Json::Value::object();
    engine::Json::Value nonOverridableNames_ = engine::Json::Value::object();
};

}  // namespace services
