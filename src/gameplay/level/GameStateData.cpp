/*
 * Converts a slot's state and its analytics counters to and from JSON. Writing starts each object
 * afresh and assigns its members one by one; ordered_json keeps that insertion order in the text.
 * Reading takes its numbers through ToNumber, which throws on a non-integer or an out-of-range
 * value instead of narrowing it silently. The nested records convert through their own to_json and
 * from_json, which nlohmann finds by argument type.
 */
#include "gameplay/level/GameStateData.h"

#include <limits>
#include <stdexcept>

namespace gameplay {

namespace {

using Json = nlohmann::ordered_json;

// Returns v as a number within low..high or throws, with what naming the value in the message.
// high must not be negative, since it is also compared as unsigned.
long long ToNumber(const Json& v, long long low, long long high, const std::string& what) {
    if (!v.is_number_integer()) throw std::invalid_argument(what + " is not an integer");
    long long n = 0;
    if (v.is_number_unsigned()) {
        const auto u = v.get<unsigned long long>();
        // Compared before the cast: 18446744073709551615 would turn into -1 as a signed number and
        // pass an int range check.
        if (u > static_cast<unsigned long long>(high)) throw std::out_of_range(what + " is out of range");
        n = static_cast<long long>(u);
    } else {
        n = v.get<long long>();
    }
    if (n < low || n > high) throw std::out_of_range(what + " is out of range");
    return n;
}

long long ReadNumber(const Json& j, const char* key, long long low, long long high) {
    return ToNumber(j.at(key), low, high, std::string("\"") + key + "\"");
}

// An absent or null member leaves out untouched, so the value the caller already holds acts as the
// default.
void ReadInt(const Json& j, const char* key, int& out) {
    if (j.contains(key) && !j.at(key).is_null())
        out = static_cast<int>(ReadNumber(j, key, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void to_json(Json& j, const GameTrackingData& d) {
    j = Json::object();
    j["MovesDone"] = d.MovesDone;
    j["TimeElapsed"] = d.TimeElapsed;
}
void from_json(const Json& j, GameTrackingData& d) {
    ReadInt(j, "MovesDone", d.MovesDone);
    ReadInt(j, "TimeElapsed", d.TimeElapsed);
}

void to_json(Json& j, const GameplayActionsTrackingData& d) {
    j = Json::object();
    j["UndosUsed"] = d.UndosUsed;
    j["RestartsUsed"] = d.RestartsUsed;
    j["TubesAddsUsed"] = d.TubesAddsUsed;
    j["HintsUsed"] = d.HintsUsed;
    j["InversionsUsed"] = d.InversionsUsed;
}
void from_json(const Json& j, GameplayActionsTrackingData& d) {
    ReadInt(j, "UndosUsed", d.UndosUsed);
    ReadInt(j, "RestartsUsed", d.RestartsUsed);
    ReadInt(j, "TubesAddsUsed", d.TubesAddsUsed);
    ReadInt(j, "HintsUsed", d.HintsUsed);
    ReadInt(j, "InversionsUsed", d.InversionsUsed);
}

void to_json(Json& j, const LevelAnalyticsData& d) {
    j = Json::object();
    j["GameTrackingData"] = d.GameTrackingData;
    j["GameplayActionsTrackingData"] = d.GameplayActionsTrackingData;
}
void from_json(const Json& j, LevelAnalyticsData& d) {
    if (!j.is_object()) throw std::invalid_argument("\"LevelAnalyticsData\" is not an object");
    // get_to fills the record d already holds, so counters absent from the text keep d's values.
    if (auto it = j.find("GameTrackingData"); it != j.end() && !it->is_null()) it->get_to(d.GameTrackingData);
    if (auto it = j.find("GameplayActionsTrackingData"); it != j.end() && !it->is_null())
        it->get_to(d.GameplayActionsTrackingData);
}

void to_json(Json& j, const GameStateData& d) {
    j = Json::object();
    j["CurrentLevel"] = d.CurrentLevel;
    // An empty optional is written as null, so the key is present either way; from_json reads null
    // back as empty.
    j["BottleColors"] = d.BottleColors ? Json(*d.BottleColors) : Json(nullptr);
    j["LevelAnalyticsData"] = d.LevelAnalyticsData ? Json(*d.LevelAnalyticsData) : Json(nullptr);
    j["UndosUsed"] = d.UndosUsed;
    j["ExtraBottlesUsed"] = static_cast<int>(d.ExtraBottlesUsed);
}

void from_json(const Json& j, GameStateData& d) {
    if (!j.is_object()) throw std::invalid_argument("the saved level state is not an object");
    ReadInt(j, "CurrentLevel", d.CurrentLevel);
    if (auto it = j.find("BottleColors"); it != j.end()) {
        if (it->is_null()) {
            d.BottleColors.reset();
        } else {
            if (!it->is_array()) throw std::invalid_argument("\"BottleColors\" is not an array");
            // Built aside and moved in at the end, so a bad entry halfway through leaves the board
            // d held before.
            std::vector<std::vector<int>> bottles;
            for (const Json& bottle : *it) {
                if (!bottle.is_array()) throw std::invalid_argument("a saved bottle is not an array");
                std::vector<int> entries;
                for (const Json& e : bottle) {
                    entries.push_back(static_cast<int>(ToNumber(e, std::numeric_limits<int>::min(),
                                                                std::numeric_limits<int>::max(), "a saved colour")));
                }
                bottles.push_back(std::move(entries));
            }
            d.BottleColors = std::move(bottles);
        }
    }
    if (auto it = j.find("LevelAnalyticsData"); it != j.end()) {
        // get builds a fresh record, so counters absent from the text become 0 here rather than
        // keeping what d held.
        if (it->is_null()) d.LevelAnalyticsData.reset();
        else d.LevelAnalyticsData = it->get<LevelAnalyticsData>();
    }
    ReadInt(j, "UndosUsed", d.UndosUsed);
    // The range is that of a byte: 256 throws here, where the bare cast would make it 0.
    if (j.contains("ExtraBottlesUsed") && !j.at("ExtraBottlesUsed").is_null())
        d.ExtraBottlesUsed = static_cast<std::uint8_t>(ReadNumber(j, "ExtraBottlesUsed", 0, 255));
}

}  // namespace gameplay
