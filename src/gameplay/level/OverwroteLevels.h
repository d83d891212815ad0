#pragma once
// Override levels delivered by remote configuration. They replace a level of
// the set by number; each one is checked by LevelValidator before use, so a
// bad document can cost at most its own entries, never the level set.
//
// JSON form: {"overwroteLevels":[{"Level":7,"Seed":0,"Bottles":[[3,-1,-1,-1,3,5,7,2],...]}]}
// Bottles use the level-data orientation of LevelModel.h.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gameplay {

struct OverwroteLevel {
    // The level it replaces, compared after the wrap-around above the last level.
    int Level = 0;
    int Seed = 0;
    // Absent when the JSON entry had no "Bottles"; such an entry is never taken.
    std::optional<std::vector<std::vector<int>>> Bottles;
};

struct OverwroteLevels {
    std::vector<OverwroteLevel> overwroteLevels;

    // Parses the JSON document. Text that is not a JSON object, or whose
    // "overwroteLevels" is present but not an array, gives nullopt and an
    // error message. An entry whose fields have the wrong types (or numbers
    // out of int range) is dropped with a logged warning; the rest are kept.
    // A document without "overwroteLevels" is an empty list.
    static std::optional<OverwroteLevels> Parse(std::string_view json, std::string* error = nullptr);

    // The first entry for `level` when it carries bottles, else null (a later
    // entry for the same level is never consulted).
    const OverwroteLevel* Find(int level) const;
};

}  // namespace gameplay
