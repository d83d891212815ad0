#pragma once
// Developer operations over the level set, bound to inspector buttons: check
// the first levels, count bottles per level, dump the deciphered set. They log
// through the engine's console log and write only into the data folder.

#include <filesystem>
#include <vector>

#include "gameplay/level/LevelsDeserialization.h"

namespace gameplay {

class LevelSetDeveloperTools {
public:
    static constexpr int LAST_CHECKED_LEVEL = 499;
    static constexpr const char* BOTTLES_COUNTED_FILE = "BottlesCounted.txt";
    static constexpr const char* DECRYPTED_LEVELS_FILE = "LEVELS_DECRYPTED.txt";

    // Reads levels 1..499 (overrides included) and returns those that are not
    // found or fail validation; logs "All levels passed all validations." or
    // "Issues found in the levels:" and one line per failing level. A null
    // reader logs "You need to assign a text file first." and returns nothing.
    static std::vector<int> IsValidData(const LevelsDeserialization* reader);

    // "N - bottles\n" for each level 0..maxLevel-1 (no mapping of low levels;
    // a level that cannot be read counts 0 bottles), written to
    // BottlesCounted.txt in `folder`. False when the file cannot be written.
    static bool GenerateLevelBottlesAmount(const LevelsDeserialization& reader, int maxLevel,
                                           const std::filesystem::path& folder);

    // The deciphered set, written to LEVELS_DECRYPTED.txt in `folder`.
    static bool CreateDecryptedLevelsFile(const LevelsDeserialization& reader, const std::filesystem::path& folder);
};

}  // namespace gameplay
