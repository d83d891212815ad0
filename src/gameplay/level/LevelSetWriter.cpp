/*
 * Builds the level set's text one record at a time, with Add joining what Record formats.
 */
#include "gameplay/level/LevelSetWriter.h"

namespace gameplay {

// Numbers are written as quoted strings: level 1, seed 7 and one bottle 0,0,2,2 give
// "l":"1","s":"7","d":[["0","0","2","2"]].
std::string LevelSetWriter::Record(int level, const LevelModel& model) {
    std::string out = "\"l\":\"" + std::to_string(level) + "\",\"s\":\"" + std::to_string(model.Seed) + "\",\"d\":[";
    for (size_t b = 0; b < model.Bottles.size(); ++b) {
        if (b) out += ',';
        out += '[';
        const auto& colors = model.Bottles[b].Colors;
        for (size_t k = 0; k < colors.size(); ++k) {
            if (k) out += ',';
            out += '"' + std::to_string(colors[k]) + '"';
        }
        out += ']';
    }
    out += ']';
    return out;
}

void LevelSetWriter::Add(int level, const LevelModel& model) {
    if (data.any) data.text += ",\n";
    data.any = true;
    data.text += '{' + Record(level, model) + '}';
}

}  // namespace gameplay
