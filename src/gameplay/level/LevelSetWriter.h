#pragma once
// Writes level records in exactly the form LevelsDeserialization reads:
//   [{"l":"1","s":"7","d":[["0","0","0","0"],["1","2","1","2"],...]},
//    {"l":"2",...}]
// one record per line. Bottles are in the level-data orientation
// (LevelModel.h) and must have four entries each.

#include <string>

#include "gameplay/level/LevelModel.h"

namespace gameplay {

class LevelSetWriter {
public:
    // Appends one record; records after the first are preceded by ",\n".
    void Add(int level, const LevelModel& model);
    // The whole set, "[" records "]".
    std::string Finish() const { return "[" + data.text + "]\n"; }

    // One record alone: "l":"N","s":"S","d":[[...]] (no braces).
    static std::string Record(int level, const LevelModel& model);

private:
    struct Data {
        std::string text;
        bool any = false;
    } data;
};

}  // namespace gameplay
