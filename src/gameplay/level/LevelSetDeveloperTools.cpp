/*
 * Runs checks and dumps over a level set reader. The check reads a fixed range of levels and
 * gathers the numbers that fail, while the two dumps build their text in memory and pass it to
 * WriteWhole, which creates the folder when needed.
 */
#include "gameplay/level/LevelSetDeveloperTools.h"

#include <fstream>
#include <string>

#include "engine/core/EngineLog.h"

namespace gameplay {

namespace {

// Whole file or nothing: a temporary beside it, renamed over it when complete.
bool WriteWhole(const std::filesystem::path& file, const std::string& text) {
    std::error_code ec;
    // A failure here surfaces below: without the folder the temporary cannot open, and the flush
    // test fails.
    std::filesystem::create_directories(file.parent_path(), ec);
    const std::filesystem::path temp = file.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing pushes the buffered text out now, so a full disk shows up before the rename.
        // The end of the inner block then closes the stream, since Windows does not normally
        // rename an open file.
        if (!out.flush()) {
            engine::LogError("Cannot write " + file.string());
            return false;
        }
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        engine::LogError("Cannot write " + file.string());
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace

std::vector<int> LevelSetDeveloperTools::IsValidData(const LevelsDeserialization* reader) {
    std::vector<int> errors;
    if (!reader) {
        engine::LogError("You need to assign a text file first.");
        return errors;
    }
    for (int level = 1; level <= LAST_CHECKED_LEVEL; ++level) {
        LevelModel model;
        if (!reader->GetLevel(level, model)) errors.push_back(level);
    }
    if (errors.empty()) {
        engine::LogInfo("All levels passed all validations.");
    } else {
        engine::LogError("Issues found in the levels:");
        for (int level : errors) engine::LogError(std::to_string(level));
    }
    return errors;
}

bool LevelSetDeveloperTools::GenerateLevelBottlesAmount(const LevelsDeserialization& reader, int maxLevel,
                                                        const std::filesystem::path& folder) {
    std::string text;
    for (int level = 0; level < maxLevel; ++level) {
        // A new model each pass, so a failed read cannot repeat the previous level's count. With
        // maxLevel 2 the text has lines for levels 0 and 1.
        LevelModel model;
        reader.GetLevel(level, model);
        text += std::to_string(level) + " - " + std::to_string(model.Bottles.size()) + "\n";
    }
    return WriteWhole(folder / BOTTLES_COUNTED_FILE, text);
}

bool LevelSetDeveloperTools::CreateDecryptedLevelsFile(const LevelsDeserialization& reader,
                                                       const std::filesystem::path& folder) {
    return WriteWhole(folder / DECRYPTED_LEVELS_FILE, reader.Text());
}

}  // namespace gameplay
