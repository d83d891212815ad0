#pragma once
// The online leaderboard's settings (asset "GameConfig_Leaderboard"): the
// periods and badges in use, how many ranks one read fetches, how big the
// cache may grow and how long it lives, the regional boards, the country
// code for an unknown country, the backend access token (enciphered with the
// storage cipher, opened on every read and never logged) and the screens'
// two selection variables.
//
// Validate() runs when the asset is loaded: it corrects what it can, logs
// the rest and never refuses the asset. The shipped token is empty; the real
// one is a setting written into the asset data, never into code.

#include <string>
#include <optional>
#include <vector>

#include "engine/core/Asset.h"
#include "leaderboards/online/LeaderboardKey.h"

namespace framework {
class IntVariable;
class SimpleEvent;
class ZamrockUtility_Encryption;
}  // namespace framework
namespace services {
class EndpointsConfigVariable;
}

namespace leaderboards {

class Badge;

class ZamrockGameConfig_Leaderboard : public engine::Asset {
    VIALMIX_TYPE(ZamrockGameConfig_Leaderboard, engine::Asset)
public:
    static constexpr const char* ASSET_NAME = "GameConfig_Leaderboard";
    static constexpr const char* STANDARD_UNKNOWN_COUNTRY = "XX";
    static constexpr int MAX_CACHING_AMOUNT = 950;
    static constexpr int FALLBACK_REFRESH_DURATION = 30;

    static constexpr const char* DEFAULT_KEY_ERROR = "Default key can not be AllKeys. Changing it to AllTime.";
    static constexpr const char* ALL_KEYS_ERROR =
        "You can not add all keys as a key in the config. Please add each key individual.";
    static constexpr const char* COUNTRY_CODE_WARNING =
        "You modified the standard country code for unknown countries. Make sure it's not an already used country "
        "code.";
    static constexpr const char* COUNTRY_CODE_LENGTH_ERROR = "Country code must be exactly 2 characters long.";
    static constexpr const char* REFRESH_DURATION_ERROR = "Refresh duration should never be equal or less than 0.";
    static constexpr const char* CACHING_AMOUNT_ERROR =
        "Caching amount should be maximum retrieving allowed from the cloud function minus the difference when "
        "getting chunks of ranks in the leaderboard.If you get 15 players per leaderboard refresh and cloud "
        "functions config allows maximum 1000 at a call, you should have maximum 985 here.";
    static constexpr const char* MAX_CACHING_SIZE_WARNING =
        "Max caching size should be at least twice as big as the caching amount.";

    ZamrockGameConfig_Leaderboard() = default;
    explicit ZamrockGameConfig_Leaderboard(std::string name) : engine::Asset(std::move(name)) {}

    // Data, in order: "_defaultKey", "_availableKeys" (period numbers),
    // "_badgesAvailable", "_cachingAmount", "_maxCachingSize",
    // "_refreshDuration", "useRegion", "_defaultRegionType",
    // "_unknownCountryCode", "_tokenEncrypted", "_countPlayersMinValue",
    // "_endpointsConfigVariable", "_encTool", "selectedRegionVariable",
    // "selectedTimeVariable", "_refreshUIEvent".
    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override { Validate(); }

    // The load-time checks, in order: default key, AllKeys entries,
    // duplicate badges, unknown-country code, caching values.
    void Validate();

    bool UseRegion() const { return useRegion; }
    const std::string& UnknownCountryCode() const { return unknownCountryCode; }
    int CachingAmount() const { return cachingAmount; }
    int MaxCachingSize() const { return maxCachingSize; }
    int RefreshDuration() const { return refreshDuration; }
    const std::string& CountPlayersMinValue() const { return countPlayersMinValue; }
    const std::vector<Badge*>& Badges() const { return badgesAvailable; }
    std::vector<KeyType> AvailableKeys() const;
    framework::SimpleEvent* RefreshUIEvent() const { return refreshUIEvent; }
    // The leaderboard base URL of the selected environment; "" without endpoints.
    std::string FunctionsEndpoint() const;
    // The deciphered token ("Token"; the name Token is the engine object's
    // liveness token), read anew each time; none when it cannot be opened.
    std::optional<std::string> AccessToken() const;
    void ResetBadgesOwned();

    KeyType defaultKey = KeyType::Day;
    std::vector<int> availableKeys;
    std::vector<Badge*> badgesAvailable;
    int cachingAmount = 800;
    int maxCachingSize = 10000;
    int refreshDuration = 600;
    bool useRegion = true;
    RegionType defaultRegionType = RegionType::World;
    std::string unknownCountryCode = STANDARD_UNKNOWN_COUNTRY;
    std::string tokenEncrypted;
    std::string countPlayersMinValue;
    services::EndpointsConfigVariable* endpointsConfigVariable = nullptr;
    framework::ZamrockUtility_Encryption* encTool = nullptr;
    framework::IntVariable* selectedRegionVariable = nullptr;
    framework::IntVariable* selectedTimeVariable = nullptr;
    framework::SimpleEvent* refreshUIEvent = nullptr;
};

}  // namespace leaderboards
