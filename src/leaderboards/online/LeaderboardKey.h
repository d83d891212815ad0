#pragma once
// The names of one online board: its time period (KeyType) and its region
// (RegionType), plus the JSON member names the board requests and a player's
// record use. A period travels to the backend as its enumeration name.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace leaderboards {

enum class RegionType : std::int32_t { World = 0, Region = 1 };

class LeaderboardKey {
public:
    // AllKeys means every period together; it names no board of its own.
    enum class KeyType : std::int32_t { Day = 0, Week = 1, Month = 2, Year = 3, AllTime = 4, AllKeys = 5 };

    const std::array<KeyType, 5> DefaultKeys{KeyType::Day, KeyType::Week, KeyType::Month, KeyType::Year,
                                             KeyType::AllTime};
    const std::array<RegionType, 2> DefaultRegions{RegionType::World, RegionType::Region};

    // The period whose name equals `name` exactly (case matters); AllKeys otherwise.
    static KeyType GetKeyByName(std::string_view name);
    // "Day", "Week", "Month", "Year", "AllTime" or "AllKeys".
    static std::string_view Name(KeyType key);
};

using KeyType = LeaderboardKey::KeyType;

// A board's pair.
class LeaderboardType {
public:
    LeaderboardKey::KeyType KeyType = LeaderboardKey::KeyType::Day;
    ::leaderboards::RegionType RegionType = ::leaderboards::RegionType::World;
};

// Members of the board request bodies.
struct LeaderboardKeyConstants {
    static constexpr const char* Key = "key";
    static constexpr const char* Country = "country";
    static constexpr const char* Score = "score";
    static constexpr const char* Min = "min";
    static constexpr const char* Max = "max";
};

// Members of a player's record on the board.
struct LeaderboardConstants {
    static constexpr const char* PLAYER_NAME = "username";
    static constexpr const char* AVATAR_ID = "avatarId";
    static constexpr const char* COUNTRY_CODE = "country";
};

}  // namespace leaderboards
