/*
 * Turns the remote JSON text into a list of override levels and looks entries up by number. Parse
 * fails as a whole only when the outer form is wrong; ReadEntry and ReadInt judge each entry
 * alone, so one bad entry does not take the others with it. The boards are not checked against the
 * level rules here.
 */
#include "gameplay/level/OverwroteLevels.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/EngineLog.h"

namespace gameplay {

namespace {

using nlohmann::json;

bool ReadInt(const json& value, int& out) {
    // Refuses 3.0 as well as "3": the number must be written as an integer.
    if (!value.is_number_integer()) return false;
    // Unsigned values are compared in their own type, since a huge one could turn negative as a
    // signed 64-bit number. The range test also stops 4294967303 from being cut down to 7.
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
        out = static_cast<int>(v);
        return true;
    }
    const auto v = value.get<std::int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(v);
    return true;
}

// Reads one entry; false when a field has the wrong type.
bool ReadEntry(const json& item, OverwroteLevel& out) {
    if (!item.is_object()) return false;
    // A missing Level or Seed keeps its default of 0, but one that is present as null counts as a
    // wrong type and drops the entry.
    if (auto it = item.find("Level"); it != item.end() && !ReadInt(*it, out.Level)) return false;
    if (auto it = item.find("Seed"); it != item.end() && !ReadInt(*it, out.Seed)) return false;
    auto it = item.find("Bottles");
    if (it == item.end() || it->is_null()) return true;
    if (!it->is_array()) return false;
    std::vector<std::vector<int>> bottles;
    for (const json& bottle : *it) {
        if (!bottle.is_array()) return false;
        std::vector<int> entries;
        for (const json& entry : bottle) {
            int v = 0;
            if (!ReadInt(entry, v)) return false;
            entries.push_back(v);
        }
        bottles.push_back(std::move(entries));
    }
    // An empty array still sets the optional, to a list without bottles. Find returns such an
    // entry, unlike one whose Bottles is missing or null.
    out.Bottles = std::move(bottles);
    return true;
}

}  // namespace

std::optional<OverwroteLevels> OverwroteLevels::Parse(std::string_view text, std::string* error) {
    // With exceptions off, broken JSON comes back as a discarded value, which the next test
    // catches.
    json doc = json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object()) {
        if (error) *error = "override levels: not a JSON object";
        return std::nullopt;
    }
    OverwroteLevels result;
    auto list = doc.find("overwroteLevels");
    if (list == doc.end() || list->is_null()) return result;
    if (!list->is_array()) {
        if (error) *error = "override levels: \"overwroteLevels\" is not an array";
        return std::nullopt;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        OverwroteLevel entry;
        if (!ReadEntry((*list)[i], entry)) {
            engine::LogWarning("override levels: entry " + std::to_string(i) +
                               " has fields of the wrong type and is ignored");
            continue;
        }
        result.overwroteLevels.push_back(std::move(entry));
    }
    return result;
}

// The pointer refers into this list, so it holds only while the list lives and is not changed.
const OverwroteLevel* OverwroteLevels::Find(int level) const {
    for (const OverwroteLevel& o : overwroteLevels)
        if (o.Level == level) return o.Bottles ? &o : nullptr;
    return nullptr;
}

}  // namespace gameplay
