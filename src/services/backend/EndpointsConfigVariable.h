#pragma once
// The base URLs of the three backend services per environment: leaderboard,
// user data (a branch of the leaderboard service) and player data. The
// shipped asset "EndpointsConfig" selects production, whose URLs are empty
// settings; the development defaults name a placeholder host on ".example"
// (a name that never resolves), and the local-emulator URLs, plain http to
// 127.0.0.1, are never selected.

#include <cstdint>
#include <string>

#include "engine/core/Asset.h"

namespace services {

enum class EnvironmentType : std::int32_t { PRODUCTION = 0, DEVELOPMENT = 1 };

class EndpointsConfigVariable : public engine::Asset {
    VIALMIX_TYPE(EndpointsConfigVariable, engine::Asset)
public:
    static constexpr const char* ASSET_NAME = "EndpointsConfig";

    EndpointsConfigVariable() = default;
    explicit EndpointsConfigVariable(std::string name) : engine::Asset(std::move(name)) {}

    // Data: the nine URLs ("_prodLeaderboardURL" ... "_localServerPlayerDataURL")
    // and "_selectedEnvironment".
    void Fields(engine::FieldVisitor& v) override;

    // The URL of the selected environment.
    const std::string& LeaderboardURL() const;
    const std::string& RedisUserDataURL() const;
    const std::string& PlayerDataURL() const;
    EnvironmentType Environment() const { return selectedEnvironment; }
    bool UseLocalServer() const { return false; }

    std::string prodLeaderboardURL;
    std::string devLeaderboardURL = "https://functions.vialmix-dev.example/apiLeaderboard/v1/";
    std::string localServerLeaderboardURL = "http://127.0.0.1:5001/vialmix-dev/europe-west1/apiLeaderboard/v1/";
    std::string prodRedisUserDataURL;
    std::string devRedisUserDataURL = "https://functions.vialmix-dev.example/apiLeaderboard/v1/user/";
    std::string localServerRedisUserDataURL =
        "http://127.0.0.1:5001/vialmix-dev/europe-west1/apiLeaderboard/v1/user/";
    std::string prodPlayerDataURL;
    std::string devPlayerDataURL = "https://functions.vialmix-dev.example/apiPlayerData/v1/playerData/";
    std::string localServerPlayerDataURL =
        "http://127.0.0.1:5001/vialmix-dev/europe-west1/apiPlayerData/v1/playerData/";
    EnvironmentType selectedEnvironment = EnvironmentType::PRODUCTION;

private:
    const std::string& Pick(const std::string& prod, const std::string& dev) const {
        return selectedEnvironment == EnvironmentType::DEVELOPMENT ? dev : prod;
    }
};

}  // namespace services
