/*
 * Checks two things the running game depends on: that saved progress survives a trip through its
 * text form, and that the built level set can be read through LevelsLoader. The first test feeds
 * slot and undo list texts to OrderedRecordSerializer and compares what it writes back, then tries
 * texts that must be refused. The second sends each level number through one loader with the
 * shared decipherer, and ends with the numbers outside the set.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/runtime/LogCapture.h"
#include "framework/storage/ZamrockUtility_Encryption.h"
#include "gameplay/level/CommandsRegisteredVariable.h"
#include "gameplay/level/GameStateVariable.h"
#include "gameplay/level/LevelValidator.h"
#include "gameplay/level/LevelsLoader.h"

namespace gameplay {
namespace {

// The saved texts read back to the same text, member order included; an
// undo list saved by an older version (moves as objects) reads the same and
// is written in the compact form.
TEST(SavedLevelTextTest, SlotAndUndoListRoundTrip) {
    struct Case {
        const char* name;
        std::string text;
        bool list;
        std::string written = {};  // when not the text itself
    };
    // A move is written as start, end, amount, colour. The older object with start 2, end 2,
    // amount 1 and colour 4 thus becomes [2,2,1,4], and a list may mix both forms. In the
    // unclaimed slot the null members have to come back as null, not be left out.
    const std::vector<Case> cases = {
        {"slot",
         R"({"CurrentLevel":12,"BottleColors":[[0,0,1,3],[1,1,3,3],[0,0,0,0]],"LevelAnalyticsData":{"GameTrackingData":{"MovesDone":4,"TimeElapsed":37},"GameplayActionsTrackingData":{"UndosUsed":1,"RestartsUsed":0,"TubesAddsUsed":0,"HintsUsed":0,"InversionsUsed":0}},"UndosUsed":1,"ExtraBottlesUsed":0})",
         false},
        {"unclaimed slot", R"({"CurrentLevel":0,"BottleColors":null,"LevelAnalyticsData":null,"UndosUsed":0,"ExtraBottlesUsed":0})",
         false},
        {"undo list", "[[2,2,1,4],[0,2,2,0]]", true},
        {"undo list of an older version",
         R"([{"StartBottleControllerIndex":2,"EndBottleControllerIndex":2,"ColorsAmountTransferred":1,"ColorTransferred":4},{"StartBottleControllerIndex":0,"EndBottleControllerIndex":2,"ColorsAmountTransferred":2,"ColorTransferred":0}])",
         true, "[[2,2,1,4],[0,2,2,0]]"},
        {"undo list mixing both forms", R"([[2,2,1,4],{"StartBottleControllerIndex":0,"EndBottleControllerIndex":2,"ColorsAmountTransferred":2,"ColorTransferred":0}])",
         true, "[[2,2,1,4],[0,2,2,0]]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Slots and undo lists are different record types, so the flag picks the serializer.
        if (c.list) {
            const OrderedRecordSerializer<SaveCommandList> s;
            EXPECT_EQ(s.Serialize(s.Deserialize(c.text)), c.written.empty() ? c.text : c.written);
        } else {
            const OrderedRecordSerializer<GameStateData> s;
            auto record = s.Deserialize(c.text);
            // Needed before the record is used: the text null deserializes to a null pointer, as
            // checked further down.
            ASSERT_TRUE(record);
            EXPECT_EQ(s.Serialize(record), c.text);
        }
    }
    const OrderedRecordSerializer<GameStateData> s;
    EXPECT_EQ(s.Deserialize(std::string("null")), nullptr);
    EXPECT_EQ(s.Deserialize(std::string(R"({"CurrentLevel":3})"))->CurrentLevel, 3) << "absent members keep defaults";
    // Numbers outside a member's range throw instead of being cut down. 300 is already too large
    // for ExtraBottlesUsed, and 2^32 would leave CurrentLevel at 0 if only its low 32 bits were
    // kept.
    EXPECT_THROW(s.Deserialize(std::string(R"({"ExtraBottlesUsed":300})")), std::exception);
    EXPECT_THROW(s.Deserialize(std::string(R"({"CurrentLevel":4294967296})")), std::exception);
    const OrderedRecordSerializer<SaveCommandList> list;
    // In turn: too few numbers, too many, a string among them, a bare number where a move belongs,
    // and a number too large for an int.
    for (const char* bad : {"[[1,2,3]]", "[[1,2,3,4,5]]", "[[1,2,\"3\",4]]", "[7]", "[[1,2,3,4294967296]]"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(list.Deserialize(std::string(bad)), std::exception);
    }
}

// Every level of the built set, read the way the game reads it: the loader
// over the enciphered file, the shared decipherer and its key setting.
TEST(SavedLevelTextTest, BuiltSetHasEveryLevelThroughTheLoader) {
    const std::filesystem::path file = std::filesystem::path(VIALMIX_BINARY_DIR) / "assets" / "levels.txt";
    if (!std::filesystem::exists(file)) GTEST_SKIP() << "no generated level set at " << file;
    framework::ZamrockUtility_Encryption encryption("Encryption");
    LevelsLoader loader;
    // The loader gets a plain pointer, so the decipherer is declared first and outlives it.
    loader.encryptionTool = &encryption;
    loader.levelsJson = file.string();
    // One loader serves all levels, so each call has to replace the result of the one before.
    for (int level = 1; level <= LevelsDeserialization::LAST_LEVEL; ++level) {
        ASSERT_TRUE(loader.DeserializeLevel(level)) << level;
        ASSERT_EQ(loader.DeserializedLevel(), level);
        ASSERT_EQ(LevelValidator::Check(loader.DeserializedCurrentLevelData().Bottles), LevelFault::None) << level;
    }
    ASSERT_TRUE(loader.DeserializeLevel(0));
    EXPECT_EQ(loader.DeserializedLevel(), 1) << "level 0 reads record 1";
    ASSERT_TRUE(loader.DeserializeLevel(501));
    // A copy, because the next call to DeserializeLevel replaces the loader's data.
    const LevelModel wrappedFrom = loader.DeserializedCurrentLevelData();
    // 500 + (3001 - 500) % 2500 = 501, the level copied above.
    ASSERT_TRUE(loader.DeserializeLevel(3001));
    EXPECT_EQ(loader.DeserializedCurrentLevelData(), wrappedFrom);
}

}  // namespace
}  // namespace gameplay
