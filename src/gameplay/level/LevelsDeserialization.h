#pragma once
// Reads levels by number from the deciphered level-set text, consulting the
// remote override levels first. Pure: std and the level rules only; the
// deciphering itself is LevelSetCipher's.
//
// Record format (level-data orientation, see LevelModel.h):
//   "l":"12","s":"0","d":[["1","1","2","2"],["2","2","1","1"],["0","0","0","0"]]
// The record of level N starts at the first `"l":"N",` (the closing `",`
// keeps level 1 from matching inside level 11), the seed follows before
// `"d":`, and the first `]]` after the start ends the bottle list. The set is
// searched as text for each read; no index is built.

#include <functional>
#include <string>
#include <string_view>

#include "gameplay/level/LevelModel.h"
#include "gameplay/level/OverwroteLevels.h"

namespace gameplay {

enum class LevelReadStatus {
    Ok,
    SetUnavailable,  // the set was not deciphered (or is empty)
    NotFound,        // no record for the level
    Malformed,       // the record breaks the format (bad number, no end, >4 entries, ...)
    Invalid,         // the record parses but fails LevelValidator
};

class LevelsDeserialization {
public:
    static constexpr int START_REPEAT_LEVELS = 500;
    static constexpr int LAST_LEVEL = 3000;

    // The current override list, or null for none. Called once per read, so
    // overrides fetched later take effect at the next level start.
    using OverridesSource = std::function<const OverwroteLevels*()>;

    // `text` is the whole deciphered set; an empty text makes every read
    // answer SetUnavailable.
    explicit LevelsDeserialization(std::string text, OverridesSource overrides = {});

    // Fills `model` with the level's seed and bottles: from a valid override
    // for the (wrapped) level, else from the set's record. On any failure
    // `model` is left empty, so a caller can never play the previous board.
    // An invalid override is logged and skipped; a malformed or invalid
    // record is logged.
    LevelReadStatus ReadLevel(int level, LevelModel& model) const;
    // ReadLevel == Ok.
    bool GetLevel(int level, LevelModel& model) const { return ReadLevel(level, model) == LevelReadStatus::Ok; }

    // The wrap-around alone: above LAST_LEVEL, (level - 500) mod 2500 + 500,
    // so 3001 reads 501, 5499 reads 2999, 5500 reads 500; LAST_LEVEL and
    // below are unchanged.
    static void PreprocessLevelNumber(int& level);

    // Parses the record of `level` (no wrap-around, no overrides, no
    // validation) out of a set text; Ok, NotFound or Malformed.
    static LevelReadStatus ParseRecord(std::string_view text, int level, LevelModel& model,
                                       std::string* detail = nullptr);

    static std::string_view Describe(LevelReadStatus status);

    bool IsAvailable() const { return !data.text.empty(); }
    // The deciphered set, for the developer's decrypted-levels file.
    const std::string& Text() const { return data.text; }

private:
    struct Data {
        std::string text;
        OverridesSource overrides;
    } data;
};

}  // namespace gameplay
