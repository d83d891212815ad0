#pragma once
// Score suffixes, one per power of 1000 ("K", "M", "B", then single letters),
// and the reader of the 12-character leaderboard score text
// "1" + group (2 digits) + mantissa (9 digits).

#include <string>
#include <string_view>

#include "engine/io/Culture.h"

namespace framework {

class ScoreHelper {
public:
    // 0 "", 1 "K", 2 "M", 3 "B", 4..14 "a".."k", 15 "L", 16..29 "m".."z";
    // "infinity" for any other index.
    static std::string GetSuffixForIndex(int index);
    // The first index whose suffix equals `suffix` exactly (case matters); -1
    // when none does. "" gives 0.
    static int GetIndexForSuffix(std::string_view suffix);
    // "{0:n0} {1}" of the mantissa and the group's suffix; a text that is not
    // exactly 12 characters comes back unchanged; number parts that do not
    // read count as 0.
    static std::string DecodeLeaderboardScore(std::string_view score,
                                              const engine::Culture& culture = engine::Culture::Current());
};

}  // namespace framework
