/*
 * Converts board periods to and from text through one name table, in which a name's position is
 * the KeyType number, so table and enumeration must keep the same order.
 */
#include "leaderboards/online/LeaderboardKey.h"

namespace leaderboards {

namespace {
constexpr std::array<std::string_view, 6> kNames{"Day", "Week", "Month", "Year", "AllTime", "AllKeys"};
}

KeyType LeaderboardKey::GetKeyByName(std::string_view name) {
    // Stops before the last name, so "AllKeys" and an unknown name both reach the return below.
    for (std::size_t i = 0; i + 1 < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<KeyType>(i);
    return KeyType::AllKeys;
}

std::string_view LeaderboardKey::Name(KeyType key) {
    const auto i = static_cast<std::size_t>(key);
    return i < kNames.size() ? kNames[i] : std::string_view("AllKeys");
}

}  // namespace leaderboards
