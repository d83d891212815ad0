/*
 * Follows a level set from plain text to enciphered text and back, then examines the set the build
 * generated. The first two tests use small inputs made on the spot: a round trip through
 * LevelSetWriter, Encipher and Decipher, and a file that cannot be deciphered or does not exist.
 * The last one opens the built file with the default key settings, validates the record of each
 * level, and runs a sample of the boards through Solvable, which relies on nothing but the pour
 * rules.
 */
#include "gameplay/level/LevelSetCipher.h"

#include <algorithm>
#include <set>

#include <filesystem>
#include <fstream>
#include <map>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/EngineLog.h"
#include "gameplay/bottle/BottleRules.h"
#include "gameplay/level/LevelSetWriter.h"
#include "gameplay/level/LevelValidator.h"

namespace gameplay {
namespace {

EncryptionSettings TestSettings() {
    return EncryptionSettings{std::string(32, '\x11'), std::string(16, '\x22')};
}

TEST(LevelSetCipherTest, RoundTripOfATinySet) {
    LevelSetWriter writer;
    writer.Add(1, LevelModel{5, {{{1, 1, 2, 2}}, {{2, 2, 1, 1}}, {{0, 0, 0, 0}}}});
    writer.Add(2, LevelModel{6, {{{0, 1, 2, 2}}, {{0, 2, 1, 1}}, {{0, 0, 1, 2}}, {{0, 0, 0, 0}}}});
    const std::string plain = writer.Finish();
    const std::string stored = LevelSetCipher::Encipher(plain, TestSettings());
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored.find("\"l\""), std::string::npos);  // nothing readable in the clear

    const auto back = LevelSetCipher::Decipher(stored + "\n", TestSettings());
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, plain);

    // TestSettings builds a new object on each call, so changing one key byte here leaves the
    // right key intact for the calls below.
    EncryptionSettings wrong = TestSettings();
    wrong.key[0] = '\x12';
    const auto garbled = LevelSetCipher::Decipher(stored, wrong);
    // A wrong key almost always breaks the padding; if not, the text is not the set.
    EXPECT_TRUE(!garbled || *garbled != plain);
    EXPECT_FALSE(LevelSetCipher::Decipher("not base64!", TestSettings()));
    EXPECT_FALSE(LevelSetCipher::Decipher("", TestSettings()));
}

TEST(LevelSetCipherTest, OpenReportsMissingAndUndecipherableSets) {
    auto quiet = engine::SetLogSink([](engine::LogSeverity, std::string_view) {});
    const auto dir = std::filesystem::temp_directory_path() / ("levelset_cipher_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto file = dir / "levels.txt";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Open reads it.
    std::ofstream(file) << "AAAAAAAAAAAAAAAAAAAAAA==\n";

    // Filled beforehand, so the empty check below proves that ReadLevel clears the caller's model
    // when it fails.
    LevelModel model{1, {{{1, 1, 2, 2}}}};
    EXPECT_EQ(LevelSetCipher::Open(file, TestSettings()).ReadLevel(1, model), LevelReadStatus::SetUnavailable);
    EXPECT_TRUE(model.Bottles.empty());
    EXPECT_EQ(LevelSetCipher::Open(dir / "absent.txt", TestSettings()).ReadLevel(1, model),
              LevelReadStatus::SetUnavailable);
    std::filesystem::remove_all(dir);
    engine::SetLogSink(std::move(quiet));
}

// An independent, plain search (no shortcuts shared with the level builder):
// depth first over every pour the rules allow, boards compared as sorted
// lists of bottles. True when a solved board is reached within `budget`.
bool Solvable(const Board& start, size_t budget) {
    std::set<std::vector<LayerArray>> seen;
    auto key = [](const Board& b) {
        std::vector<LayerArray> k;
        for (const auto& bottle : b) k.push_back(bottle.shown);
        std::sort(k.begin(), k.end());
        return k;
    };
    std::vector<Board> stack{start};
    seen.insert(key(start));
    // Boards enter `seen` when they are pushed, so the budget limits boards discovered, not boards
    // popped. False therefore means either that no new board was left or that the budget ran out
    // first.
    while (!stack.empty() && seen.size() < budget) {
        Board board = std::move(stack.back());
        stack.pop_back();
        if (IsBoardSolved(board)) return true;
        // Pours onto a matching colour go on the stack last, so they are tried first.
        for (int matching = 0; matching < 2; ++matching)
            for (size_t i = 0; i < board.size(); ++i)
                for (size_t j = 0; j < board.size(); ++j) {
                    // Pass 0 keeps only empty targets and pass 1 only non-empty ones, so an
                    // ordered pair of bottles is tried in exactly one of the passes.
                    if (i == j || IsEmpty(board[j]) == (matching == 1)) continue;
                    Board next = board;
                    // Pour changes both bottles, hence the copy above. The key is recorded only
                    // after a pour that moved something, and before `next` is moved away.
                    if (Pour(next[i], next[j]) > 0 && seen.insert(key(next)).second) stack.push_back(std::move(next));
                }
    }
    return false;
}

// The set the build wrote with levelgen: every level present, valid, and the
// wrap-around lands on real records.
TEST(LevelSetCipherTest, GeneratedSetHasEveryLevel) {
    const std::filesystem::path file = std::filesystem::path(VIALMIX_BINARY_DIR) / "assets" / "levels.txt";
    if (!std::filesystem::exists(file)) GTEST_SKIP() << "no generated level set at " << file;
    const auto settings = EncryptionSettings::Load(EncryptionSettings::DefaultFile());
    ASSERT_TRUE(settings);
    const LevelsDeserialization reader = LevelSetCipher::Open(file, *settings);
    ASSERT_TRUE(reader.IsAvailable());

    // Highest colour index of a level, mapped to the number of levels that have it. The map is
    // ordered, so its last key is the highest colour found in the whole set.
    std::map<int, int> colorsSeen;
    for (int level = 1; level <= LevelsDeserialization::LAST_LEVEL; ++level) {
        LevelModel model;
        ASSERT_EQ(reader.ReadLevel(level, model), LevelReadStatus::Ok) << level;
        ASSERT_EQ(LevelValidator::Check(model.Bottles), LevelFault::None) << level;
        for (const auto& b : model.Bottles) {
            // Four entries per bottle means that no generated level has hidden layers, which take
            // the 8-entry form.
            ASSERT_EQ(b.Colors.size(), 4u) << level;
        }
        if (level <= 2) {
            EXPECT_EQ(model.Bottles.size(), 3u) << level;
        }
        int colors = 0;
        for (const auto& b : model.Bottles)
            for (int c : b.Colors) colors = std::max(colors, c);
        ++colorsSeen[colors];
    }
    EXPECT_EQ(colorsSeen.rbegin()->first, LevelValidator::LAST_COLOR_INDEX);

    for (int level : {1, 2, 3, 10, 20, 30, 45, 100, 500, 2999, 3000}) {
        LevelModel model;
        ASSERT_TRUE(reader.GetLevel(level, model));
        Board board;
        // The dereference relies on the loop above, which has already stopped the test if a level
        // broke the bottle rules.
        for (const auto& b : model.Bottles) board.push_back(*BottleFromLevelEntries(b.Colors));
        EXPECT_TRUE(Solvable(board, 100000)) << "level " << level;
    }
    LevelModel wrapped, direct;
    // Past level 3000 the numbers cycle through 2500 records: 500 + (5500 - 500) % 2500 = 500.
    ASSERT_TRUE(reader.GetLevel(5500, wrapped));
    ASSERT_TRUE(reader.GetLevel(500, direct));
    EXPECT_EQ(wrapped, direct);
}

}  // namespace
}  // namespace gameplay
