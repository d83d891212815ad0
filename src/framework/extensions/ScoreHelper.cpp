/*
 * Maps score suffixes to indices and back through one table, and uses that table to turn a packed
 * leaderboard text into a readable score.
 */
#include "framework/extensions/ScoreHelper.h"

#include <array>

#include "engine/io/CompositeFormat.h"
#include "framework/extensions/StringExtensions.h"

namespace framework {
namespace {

// The position in this table is the index, so reordering entries changes how packed scores read.
constexpr std::array<std::string_view, 30> kSuffixes = {
    "",  "K", "M", "B", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k",
    "L", "m", "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
};

}  // namespace

std::string ScoreHelper::GetSuffixForIndex(int index) {
    if (index < 0 || index >= static_cast<int>(kSuffixes.size())) return "infinity";
    return std::string(kSuffixes[static_cast<size_t>(index)]);
}

int ScoreHelper::GetIndexForSuffix(std::string_view suffix) {
    for (size_t i = 0; i < kSuffixes.size(); ++i) {
        if (kSuffixes[i] == suffix) return static_cast<int>(i);
    }
    return -1;
}

std::string ScoreHelper::DecodeLeaderboardScore(std::string_view score, const engine::Culture& culture) {
    if (score.size() != 12) return std::string(score);
    // The leading character is skipped unchecked. "102000001234" gives group 2 and mantissa 1234,
    // so the suffix is "M".
    const int group = StringExtensions::IntParse(score.substr(1, 2), culture);
    const int mantissa = StringExtensions::IntParse(score.substr(3, 9), culture);
    return engine::Format(culture, "{0:n0} {1}", {mantissa, GetSuffixForIndex(group)});
}

}  // namespace framework
