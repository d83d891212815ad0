/*
 * Turns the asset's raw data into usable profile settings. Loading has two steps: Fields reads the
 * two maps as JSON objects of names, and OnLoaded resolves those names to variables, so the public
 * maps are filled only once OnLoaded has run. CheckLocalization is a coroutine that may suspend
 * until a country lookup ends.
 */
#include "services/userdata/ZamrockGameConfig_RedisUserData.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/io/CompositeFormat.h"
#include "framework/variables/StringVariable.h"
#include "services/backend/EndpointsConfigVariable.h"
#include "services/connectivity/CountryLocalization.h"

namespace services {

void ZamrockGameConfig_RedisUserData::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("overridableVariables", overridableNames_);
    v.Field("nonOverridableVariables", nonOverridableNames_);
    v.Field("_endpointsConfigVariable", endpointsConfigVariable);
    v.Field("_playerNameVariable", playerNameVariable);
    v.Field("_playerNamePrefix", playerNamePrefix);
    v.Field("_randomMinValue", randomMinValue);
    v.Field("_randomMaxValue", randomMaxValue);
    v.Field("_needsToWaitForLocalization", needsToWaitForLocalization);
    v.Field("_countryLocalization", countryLocalization);
    v.Field("_defaultFlag", defaultFlag);
}

void ZamrockGameConfig_RedisUserData::OnLoaded() {
    ResolveMap("overridableVariables", overridableNames_, overridableVariables);
    ResolveMap("nonOverridableVariables", nonOverridableNames_, nonOverridableVariables);
}

void ZamrockGameConfig_RedisUserData::ResolveMap(const char* field, const engine::Json::Value& names,
                                                 VariableMap& into) {
    // Cleared first, so loading again replaces the entries instead of appending to them, and a
    // field that is not an object leaves the map empty.
    into.clear();
    if (!names.is_object()) {
        ReportLoadError(field, "not an object of profile key to variable name");
        return;
    }
    auto& assets = engine::Engine::Current().Assets();
    for (auto it = names.begin(); it != names.end(); ++it) {
        // A value that is not a string becomes an empty name, because get<std::string> would throw
        // on it.
        const std::string name = it->is_string() ? it->get<std::string>() : std::string();
        auto* variable = assets.Find<framework::StringVariable>(name);
        if (!variable) {
            ReportLoadError(field, "\"" + it.key() + "\" names no text variable \"" + name + "\"");
            // Drops only this entry; the others still resolve, and no null variable gets into the
            // map.
            continue;
        }
        into.emplace_back(it.key(), variable);
    }
}

std::string ZamrockGameConfig_RedisUserData::EndPoint() const {
    return endpointsConfigVariable ? endpointsConfigVariable->RedisUserDataURL() : std::string();
}

std::string ZamrockGameConfig_RedisUserData::GenerateNewName() const {
    // With the default bounds the largest draw is 999999, so the nine-digit format pads with
    // zeros: 1234 gives "Player 000001234".
    const int n = engine::Random::Range(randomMinValue, randomMaxValue);
    return engine::Format("{0} {1:D9}", {playerNamePrefix, n});
}

void ZamrockGameConfig_RedisUserData::GenerateNewNameIfNeeded() {
    // A name that is already set is kept, so a second call changes nothing.
    if (playerNameVariable && playerNameVariable->Value().empty()) playerNameVariable->SetValue(GenerateNewName());
}

engine::Routine ZamrockGameConfig_RedisUserData::CheckLocalization() {
    if (!needsToWaitForLocalization || !countryLocalization || !countryLocalization->CountryCode().empty()) co_return;
    // The lookup gives up by itself after its time-out; its answer is not needed here.
    std::shared_ptr<CountryLocalization::Query> query = countryLocalization->CalculateMyCountryAsync();
    // The local shared pointer lives in the coroutine's frame and keeps the query alive while this
    // waits on its done member.
    co_await query->done;
}

}  // namespace services
