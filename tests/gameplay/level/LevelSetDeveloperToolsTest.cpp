/*
 * Runs the level set tools over a set of two records, one valid and one not, and compares their
 * return values, log lines and written files with exact expectations.
 */
#include "gameplay/level/LevelSetDeveloperTools.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/EngineLog.h"
#include "gameplay/level/LevelSetWriter.h"

namespace gameplay {
namespace {

std::string ReadFile(const std::filesystem::path& file) {
    // A file that cannot be opened reads as an empty text, so a missing output shows up as a
    // failed comparison.
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LevelSetDeveloperToolsTest, ChecksCountsAndDumps) {
    std::vector<std::string> log;
    auto previous = engine::SetLogSink([&](engine::LogSeverity, std::string_view m) { log.emplace_back(m); });
    const auto folder = std::filesystem::temp_directory_path() / ("levelset_tools_" + std::to_string(::getpid()));

    LevelSetWriter writer;
    writer.Add(1, LevelModel{0, {{{1, 1, 2, 2}}, {{2, 2, 1, 1}}, {{0, 0, 0, 0}}}});
    writer.Add(2, LevelModel{0, {{{1, 1, 2, 2}}, {{2, 2, 1, 3}}, {{0, 0, 0, 0}}}});  // colour 3 once
    const LevelsDeserialization reader(writer.Finish());

    const std::vector<int> errors = LevelSetDeveloperTools::IsValidData(&reader);
    ASSERT_EQ(errors.size(), 498u);  // level 2 and the missing 3..499
    EXPECT_EQ(errors.front(), 2);
    EXPECT_NE(std::find(log.begin(), log.end(), "Issues found in the levels:"), log.end());

    log.clear();
    // Without a reader the error list is empty as well, so only the log line tells this apart from
    // a set without faults.
    EXPECT_TRUE(LevelSetDeveloperTools::IsValidData(nullptr).empty());
    EXPECT_EQ(log, std::vector<std::string>{"You need to assign a text file first."});

    // Nothing in the test creates the folder, so the tool has to do it before writing.
    ASSERT_TRUE(LevelSetDeveloperTools::GenerateLevelBottlesAmount(reader, 3, folder));
    // The 3 is an exclusive end: levels 0 to 2 are listed. Level 2 has three bottles in its record
    // but counts as 0, because it breaks the colour rule.
    EXPECT_EQ(ReadFile(folder / "BottlesCounted.txt"), "0 - 0\n1 - 3\n2 - 0\n");
    ASSERT_TRUE(LevelSetDeveloperTools::CreateDecryptedLevelsFile(reader, folder));
    EXPECT_EQ(ReadFile(folder / "LEVELS_DECRYPTED.txt"), reader.Text());

    std::filesystem::remove_all(folder);
    engine::SetLogSink(std::move(previous));
}

}  // namespace
}  // namespace gameplay
