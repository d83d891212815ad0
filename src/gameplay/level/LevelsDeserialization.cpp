/*
 * Turns a level number into a seed and a list of bottles by scanning the set text with plain
 * string searches rather than a JSON parser. ReadLevel wraps the number and tries the override
 * source first; only then does it hand the text to ParseRecord, which cuts one record out and
 * splits it at quotes and brackets. Boards from either route must pass LevelValidator before
 * ReadLevel answers Ok. No position is kept between reads, so levels may be asked for in any
 * order.
 */
#include "gameplay/level/LevelsDeserialization.h"

#include <charconv>

#include "engine/core/EngineLog.h"
#include "gameplay/bottle/BottleRules.h"
#include "gameplay/level/LevelValidator.h"

namespace gameplay {

namespace {

constexpr std::string_view QUOTE = "\"";
constexpr std::string_view SEED_START = "\"d\":";
constexpr std::string_view END_STRING = "]]";
constexpr std::string_view LIST_START = "[[";

std::string RecordStart(int level) { return "\"l\":\"" + std::to_string(level) + "\","; }

// The whole piece must be one number: "12x" stops early and fails the ptr test, and an empty piece
// fails in from_chars. A minus sign is accepted, a leading space or plus is not.
bool ParseInt(std::string_view piece, int& out) {
    const char* end = piece.data() + piece.size();
    auto [ptr, ec] = std::from_chars(piece.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Calls `each` for every piece of `text` split at `sep`, empty pieces included.
template <typename F>
bool ForEachPiece(std::string_view text, char sep, F&& each) {
    size_t start = 0;
    while (true) {
        const size_t at = text.find(sep, start);
        // A count of npos makes substr run to the end of the text, which yields the last piece.
        // "a,b," split at the comma gives "a", "b" and an empty piece.
        const std::string_view piece = text.substr(start, at == std::string_view::npos ? at : at - start);
        if (!each(piece)) return false;
        if (at == std::string_view::npos) return true;
        start = at + 1;
    }
}

// The first occurrence of `mark` (which starts with a quote). Quotes are the
// commonest character of the set while the letter after this one occurs only
// in record starts, so searching from that letter skips ahead much faster.
size_t FindMark(std::string_view text, std::string_view mark) {
    const std::string_view tail = mark.substr(1);
    // Starting at 1 keeps text[at - 1] inside the text. A hit without the quote before it is
    // passed over, and the search goes on one character further.
    for (size_t at = text.find(tail, 1); at != std::string_view::npos; at = text.find(tail, at + 1))
        if (text[at - 1] == mark[0]) return at - 1;
    return std::string_view::npos;
}

LevelReadStatus Fail(std::string* detail, std::string message) {
    if (detail) *detail = std::move(message);
    return LevelReadStatus::Malformed;
}

}  // namespace

LevelsDeserialization::LevelsDeserialization(std::string text, OverridesSource overrides)
    : data{std::move(text), std::move(overrides)} {}

void LevelsDeserialization::PreprocessLevelNumber(int& level) {
    // 6000 becomes 5500 % 2500 + 500 = 1000. The test must stay strict: the formula would turn
    // 3000 itself into 500.
    if (level > LAST_LEVEL)
        level = (level - START_REPEAT_LEVELS) % (LAST_LEVEL - START_REPEAT_LEVELS) + START_REPEAT_LEVELS;
}

LevelReadStatus LevelsDeserialization::ParseRecord(std::string_view text, int level, LevelModel& model,
                                                   std::string* detail) {
    model = {};
    const std::string mark = RecordStart(level);
    const size_t markAt = FindMark(text, mark);
    if (markAt == std::string_view::npos) return LevelReadStatus::NotFound;
    const size_t bodyAt = markAt + mark.size();
    // The first end mark after the body start closes the record, so the searches below, confined
    // to this cut, cannot run into the next level's data.
    const size_t endAt = text.find(END_STRING, bodyAt);
    if (endAt == std::string_view::npos) return Fail(detail, "no end of the bottle list");
    const std::string_view record = text.substr(bodyAt, endAt - bodyAt);

    const size_t seedEnd = record.find(SEED_START);
    if (seedEnd == std::string_view::npos) return Fail(detail, "no bottle list");
    const size_t listAt = record.find(LIST_START, seedEnd);
    if (listAt == std::string_view::npos) return Fail(detail, "no bottle list");

    bool seedTaken = false;
    // Splitting "s":"0", at the quotes gives an empty piece, s, a colon, 0 and a comma. The first
    // piece that is none of the known separators is taken as the seed; later ones are ignored. An
    // empty seed string leaves the model's initial seed.
    bool seedOk = ForEachPiece(record.substr(0, seedEnd), QUOTE[0], [&](std::string_view piece) {
        if (seedTaken || piece == "s" || piece == ":" || piece.empty() || piece == ",") return true;
        seedTaken = true;
        return ParseInt(piece, model.Seed);
    });
    if (!seedOk) return Fail(detail, "seed is not an integer");

    size_t expected = 0;
    // Counts the places where a bracket is directly followed by a quote, one per bottle that opens
    // with an entry. The count is made apart from the split below so that the two can be compared.
    for (size_t at = record.find("[\""); at != std::string_view::npos; at = record.find("[\"", at + 1)) ++expected;

    std::string problem;
    // After the opening brackets, the list splits at ']' into "1","1","2","2" and then
    // ,["2","2","1","1" and so on. The last bottle needs no bracket, since the cut at the end mark
    // already removed it.
    const bool listOk = ForEachPiece(record.substr(listAt + LIST_START.size()), ']', [&](std::string_view bottle) {
        if (bottle == "," || bottle.empty()) return true;
        BottlesModel parsed;
        // Filled up front, so a bottle with fewer than four entries keeps kEmptyColor in the
        // remaining places.
        parsed.Colors.assign(kMaxColorsInBottle, kEmptyColor);
        size_t n = 0;
        const bool ok = ForEachPiece(bottle, QUOTE[0], [&](std::string_view piece) {
            if (piece == "," || piece == ",[" || piece.empty()) return true;
            // Tested before the write: a fifth entry ends the parse instead of indexing past
            // Colors.
            if (n == parsed.Colors.size()) {
                problem = "a bottle with more than four entries";
                return false;
            }
            if (!ParseInt(piece, parsed.Colors[n++])) {
                problem = "entry '" + std::string(piece) + "' is not an integer";
                return false;
            }
            return true;
        });
        if (ok) model.Bottles.push_back(std::move(parsed));
        return ok;
    });
    if (!listOk) {
        // Bottles ahead of the broken one are already in the model and must not reach the caller
        // as a shorter board.
        model = {};
        return Fail(detail, problem);
    }
    // Catches structure the split tolerates: [["1"],[]] yields two bottles but only one bottle
    // mark, so the record is refused.
    if (model.Bottles.size() != expected) {
        model = {};
        return Fail(detail, "bottle list does not match its bottle marks");
    }
    return LevelReadStatus::Ok;
}

LevelReadStatus LevelsDeserialization::ReadLevel(int level, LevelModel& model) const {
    model = {};
    PreprocessLevelNumber(level);

    // Comes before the IsAvailable test, so an overridden level can be played even when the set
    // has no text. The lookup uses the wrapped number: a request for 3001 finds an override for
    // 501.
    if (data.overrides) {
        if (const OverwroteLevels* list = data.overrides()) {
            if (const OverwroteLevel* o = list->Find(level)) {
                const LevelFault fault = LevelValidator::Check(*o->Bottles);
                if (fault == LevelFault::None) {
                    model.Seed = o->Seed;
                    for (const auto& bottle : *o->Bottles) model.Bottles.push_back(BottlesModel{bottle});
                    return LevelReadStatus::Ok;
                }
                // No return here: a refused override falls through to the set's own record.
                engine::LogWarning("Override of level " + std::to_string(level) + " ignored: " +
                                   std::string(LevelValidator::Describe(fault)));
            }
        }
    }

    if (!IsAvailable()) return LevelReadStatus::SetUnavailable;
    std::string detail;
    LevelReadStatus status = ParseRecord(data.text, level, model, &detail);
    if (status == LevelReadStatus::Malformed) {
        engine::LogError("Level " + std::to_string(level) + " of the level set is malformed: " + detail);
    } else if (status == LevelReadStatus::Ok) {
        // ParseRecord checks only the form. The level rules are applied here, and a board that
        // fails them is cleared before the status changes to Invalid.
        const LevelFault fault = LevelValidator::Check(model.Bottles);
        if (fault != LevelFault::None) {
            engine::LogError("Level " + std::to_string(level) + " of the level set is invalid: " +
                             std::string(LevelValidator::Describe(fault)));
            model = {};
            status = LevelReadStatus::Invalid;
        }
    }
    return status;
}

std::string_view LevelsDeserialization::Describe(LevelReadStatus status) {
    switch (status) {
        case LevelReadStatus::Ok: return "ok";
        case LevelReadStatus::SetUnavailable: return "level set unavailable";
        case LevelReadStatus::NotFound: return "level not found";
        case LevelReadStatus::Malformed: return "level record malformed";
        case LevelReadStatus::Invalid: return "level record invalid";
    }
    return "unknown";
}

}  // namespace gameplay
