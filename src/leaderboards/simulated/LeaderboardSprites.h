#pragma once
// The board's pictures by resource path, as rows ask for them: a flag by the
// entry's country code (two ASCII letters; sprite "flag_<CODE>"), an avatar
// by "Avatars/" + the entry's avatar id ([A-Za-z0-9_-]+; the avatars folder
// holds the name editor's avatars by their ids, so the sprite is the id).
// Anything else (an empty code, "../x", a space) finds nothing, so a path
// never leaves its folder. Flags are cached by code, found or not: a scroll
// re-indexing rows every frame asks the sprite catalog nothing after the
// first pass. Main thread only.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace leaderboards {

class LeaderboardSprites {
public:
    static constexpr const char* kAvatarsFolder = "Avatars/";
    static constexpr const char* kFlagPrefix = "flag_";

    static bool IsCountryCode(std::string_view code);
    static bool IsAvatarId(std::string_view id);

    // The sprite of the flag of `code`, or none.
    static std::optional<std::string> Flag(std::string_view code);
    // The sprite of "Avatars/<id>", or none.
    static std::optional<std::string> Avatar(std::string_view id);

    // Lookups of the sprite catalog made for flags so far (the cache's misses).
    static std::size_t FlagCatalogReads();
    // Forgets the cached flags (a new sprite catalog, tests).
    static void ClearCache();
};

}  // namespace leaderboards
