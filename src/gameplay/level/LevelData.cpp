/*
 * Turns JSON text into bottles of colour numbers, stopping at the first wrong type or out-of-range
 * number with a message and no result. Counts and colour values are not judged here: an empty
 * "Bottles" array gives a level without bottles.
 */
#include "gameplay/level/LevelData.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace gameplay {

std::optional<LevelData> LevelData::Parse(std::string_view text, std::string* error) {
    using nlohmann::json;
    auto fail = [&](const char* message) -> std::optional<LevelData> {
        if (error) *error = message;
        return std::nullopt;
    };
    // With exceptions off, malformed text comes back as a discarded value, which the next test
    // catches.
    json doc = json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object()) return fail("level data: not a JSON object");
    auto bottles = doc.find("Bottles");
    if (bottles == doc.end() || !bottles->is_array()) return fail("level data: \"Bottles\" is not an array");
    LevelData result;
    for (const json& bottle : *bottles) {
        if (!bottle.is_object()) return fail("level data: a bottle is not an object");
        auto colors = bottle.find("Colors");
        if (colors == bottle.end() || !colors->is_array()) return fail("level data: a bottle has no \"Colors\" array");
        BottlesModel model;
        for (const json& c : *colors) {
            if (!c.is_number_integer()) return fail("level data: a colour is not an integer");
            // The library stores a parsed non-negative integer as unsigned, so each kind is
            // compared in its own type before the cast to int: 2147483648 is refused by the first
            // test, -2147483649 by the second.
            if (c.is_number_unsigned() ? c.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                                       : (c.get<std::int64_t>() < std::numeric_limits<int>::min() ||
                                          c.get<std::int64_t>() > std::numeric_limits<int>::max()))
                return fail("level data: a colour is out of range");
            model.Colors.push_back(static_cast<int>(c.get<std::int64_t>()));
        }
        result.Bottles.push_back(std::move(model));
    }
    return result;
}

}  // namespace gameplay
