#pragma once
// The saved state of a level in progress, one record per save slot, and the
// per-level analytics counters it carries. Stored as compact JSON with the
// members in declaration order, e.g.
//   {"CurrentLevel":12,"BottleColors":[[0,0,1,3],[1,1,3,3],[0,0,0,0]],
//    "LevelAnalyticsData":{"GameTrackingData":{"MovesDone":4,"TimeElapsed":37},
//    "GameplayActionsTrackingData":{"UndosUsed":1,"RestartsUsed":0,"TubesAddsUsed":0,
//    "HintsUsed":0,"InversionsUsed":0}},"UndosUsed":1,"ExtraBottlesUsed":0}
// Reading tolerates absent members (they keep their defaults) and throws
// nlohmann::json::exception on members of the wrong type or range, so the
// game-data store falls back to the slot's default for a corrupt text.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace gameplay {

struct GameTrackingData {
    int MovesDone = 0;    // pours ended in the level
    int TimeElapsed = 0;  // whole seconds of play between moves
    friend bool operator==(const GameTrackingData&, const GameTrackingData&) = default;
};

struct GameplayActionsTrackingData {
    int UndosUsed = 0;
    int RestartsUsed = 0;
    int TubesAddsUsed = 0;
    int HintsUsed = 0;
    int InversionsUsed = 0;
    friend bool operator==(const GameplayActionsTrackingData&, const GameplayActionsTrackingData&) = default;
};

// Written by the analytics trackers; gameplay only carries it in the slot.
struct LevelAnalyticsData {
    ::gameplay::GameTrackingData GameTrackingData;
    ::gameplay::GameplayActionsTrackingData GameplayActionsTrackingData;
    friend bool operator==(const LevelAnalyticsData&, const LevelAnalyticsData&) = default;
};

struct GameStateData {
    // The level this slot holds; 0 means none.
    int CurrentLevel = 0;
    // One array per bottle in play, pool order, extra bottles included, in the
    // level-data orientation (entry 0 the top slot of a full bottle, empty
    // slots first, colour numbers 1-based). Bottles with hidden layers save
    // eight entries like level data: 0..3 as shown (-1 hidden), 4..7 the real
    // colours. Absent until first written.
    std::optional<std::vector<std::vector<int>>> BottleColors;
    // Absent until an analytics tracker creates it.
    std::optional<::gameplay::LevelAnalyticsData> LevelAnalyticsData;
    int UndosUsed = 0;
    // Extra bottles given in this level (0..2).
    std::uint8_t ExtraBottlesUsed = 0;

    // The slot gives up its level, and its board with it: a board kept in a
    // slot holding no level would be labelled as whatever level the slot is
    // claimed for next (the loader claims level 1 at start and saves at once).
    void HoldNoLevel() {
        CurrentLevel = 0;
        BottleColors.reset();
    }

    friend bool operator==(const GameStateData&, const GameStateData&) = default;
};

void to_json(nlohmann::ordered_json& j, const GameTrackingData& d);
void from_json(const nlohmann::ordered_json& j, GameTrackingData& d);
void to_json(nlohmann::ordered_json& j, const GameplayActionsTrackingData& d);
void from_json(const nlohmann::ordered_json& j, GameplayActionsTrackingData& d);
void to_json(nlohmann::ordered_json& j, const LevelAnalyticsData& d);
void from_json(const nlohmann::ordered_json& j, LevelAnalyticsData& d);
void to_json(nlohmann::ordered_json& j, const GameStateData& d);
void from_json(const nlohmann::ordered_json& j, GameStateData& d);

}  // namespace gameplay
