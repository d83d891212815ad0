#pragma once
// Where each kind of backend request goes: its path below a service's base
// URL. "{0}" in a path is the player id, put in with WithPlayerId.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace services {

enum class RequestType : std::int32_t {
    GivePointsToPlayer = 0,
    SetPointsToPlayer = 1,
    CountPlayers = 2,
    GetPlayersByRank = 3,
    GetPlayerStats = 4,
    Flush = 5,
    SavePlayerData = 6,
    GetPlayerData = 7,
    DeletePlayerData = 8,
    GetSelectedPlayerData = 9,
};

// The enumeration name, or the number for a value outside the list.
std::string RequestTypeName(RequestType type);

class Endpoints {
public:
    static constexpr const char* NOT_FOUND_MESSAGE = "Could not find an endpoint for RequestType: {0}";

    // The relative path of a kind of request; absent for an unknown kind.
    static std::optional<std::string_view> PathOf(RequestType requestType);
    // `endpointPrefix` joined to the path with exactly one "/" between them.
    // An unknown kind logs NOT_FOUND_MESSAGE and gives "".
    static std::string GetEndpoint(std::string_view endpointPrefix, RequestType requestType);
    // `url` with its "{0}" replaced by `playerId` as one path segment: every
    // byte but A-Z, a-z, 0-9, "-", "_", ".", "~" percent-encoded. Absent for
    // an id that cannot be a segment: "", "." or "..".
    static std::optional<std::string> WithPlayerId(std::string_view url, std::string_view playerId);
    static std::string EncodePathSegment(std::string_view text);
};

}  // namespace services
