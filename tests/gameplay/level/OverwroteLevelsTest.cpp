/*
 * Covers the JSON documents that feed the level code: overrides, a single level's data and the
 * encryption settings. Parsing yields an empty result when a document as a whole is unusable,
 * whereas a bad entry in the override list is dropped alone. The final test joins the pieces:
 * LevelsConfigurable takes in override texts and a LevelsDeserialization reads through it.
 */
#include "gameplay/level/OverwroteLevels.h"

#include <gtest/gtest.h>

#include "engine/core/EngineLog.h"
#include "gameplay/level/EncryptionSettings.h"
#include "gameplay/level/LevelData.h"

namespace gameplay {
namespace {

TEST(OverwroteLevelsTest, ParsesDocumentAndDropsBadEntries) {
    auto quiet = engine::SetLogSink([](engine::LogSeverity, std::string_view) {});
    // Levels 7 and 11 remain. Level 8 has its number as a string, 9 a string among its colours,
    // and 10 the value 2^32, whose low 32 bits are 0 and would pass for an empty slot if it were
    // cut down.
    const auto doc = OverwroteLevels::Parse(R"({"overwroteLevels":[
        {"Level":7,"Seed":3,"Bottles":[[3,-1,-1,-1,3,5,7,2],[0,0,0,0]]},
        {"Level":"8","Seed":0,"Bottles":[[0,0,0,0]]},
        {"Level":9,"Seed":0,"Bottles":[[0,0,"x",0]]},
        {"Level":10,"Seed":0,"Bottles":[[0,0,0,4294967296]]},
        {"Level":11,"Seed":0}
    ]})");
    engine::SetLogSink(std::move(quiet));
    ASSERT_TRUE(doc);
    ASSERT_EQ(doc->overwroteLevels.size(), 2u);
    const OverwroteLevel* seven = doc->Find(7);
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->Seed, 3);
    // Parsing does not apply the board rules: colour 3 has one real layer here, yet the entry is
    // kept. Validation comes when a level is read.
    EXPECT_EQ((*seven->Bottles)[0], (std::vector<int>{3, -1, -1, -1, 3, 5, 7, 2}));
    EXPECT_EQ(doc->Find(11), nullptr);  // present, but without bottles
    EXPECT_EQ(doc->Find(8), nullptr);

    std::string error;
    EXPECT_FALSE(OverwroteLevels::Parse("not json", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(OverwroteLevels::Parse(R"({"overwroteLevels":5})"));
    EXPECT_FALSE(OverwroteLevels::Parse("[]"));
    // A missing list counts as no overrides, unlike a list of the wrong type above.
    const auto none = OverwroteLevels::Parse("{}");
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->overwroteLevels.empty());
}

TEST(OverwroteLevelsTest, LevelDataDocument) {
    const auto data = LevelData::Parse(R"({"Bottles":[{"Colors":[1,1,2,2]},{"Colors":[2,2,1,1]},{"Colors":[0,0,0,0]}]})");
    ASSERT_TRUE(data);
    const LevelModel model = data->ToLevelModel();
    ASSERT_EQ(model.Bottles.size(), 3u);
    EXPECT_EQ(model.Bottles[1].Colors, (std::vector<int>{2, 2, 1, 1}));
    // Here a missing bottle list is an error. Fractions and numbers too large for an int are
    // refused, not rounded or cut down.
    for (const char* bad : {"", "{}", R"({"Bottles":[[1,1,2,2]]})", R"({"Bottles":[{"Colors":[1.5]}]})",
                            R"({"Bottles":[{"Colors":[99999999999]}]})"})
        EXPECT_FALSE(LevelData::Parse(bad)) << bad;
}

TEST(OverwroteLevelsTest, EncryptionSettingsFile) {
    const auto shipped = EncryptionSettings::Load(EncryptionSettings::DefaultFile());
    ASSERT_TRUE(shipped);
    EXPECT_EQ(shipped->key.size(), 32u);
    EXPECT_EQ(shipped->iv.size(), 16u);

    const auto s = EncryptionSettings::Parse(R"({"key1":"000102030405060708090a0b0c0d0e0f",
        "key2":"101112131415161718191A1B1C1D1E1F","vector1":"2021222324252627","vector2":"28292a2b2c2d2e2f"})");
    ASSERT_TRUE(s);
    // The key is key1 followed by key2, 16 bytes each, so byte 31 is the last of key2. The iv is
    // joined from two halves of 8 bytes, so byte 8 is the first of vector2. The upper-case digits
    // in key2 show that both cases are read.
    EXPECT_EQ(static_cast<unsigned char>(s->key[31]), 0x1f);
    EXPECT_EQ(static_cast<unsigned char>(s->iv[8]), 0x28);

    std::string error;
    // Proper hex digits, but one byte where 16 or 8 are needed.
    EXPECT_FALSE(EncryptionSettings::Parse(R"({"key1":"00","key2":"00","vector1":"00","vector2":"00"})", &error));
    EXPECT_FALSE(EncryptionSettings::Parse(R"({"key1":"zz0102030405060708090a0b0c0d0e0f",
        "key2":"101112131415161718191a1b1c1d1e1f","vector1":"2021222324252627","vector2":"28292a2b2c2d2e2f"})"));
    EXPECT_FALSE(EncryptionSettings::Load("/nonexistent/GameConfig_Encryption.json"));
}

}  // namespace
}  // namespace gameplay

#include "gameplay/level/LevelsConfigurable.h"
#include "gameplay/level/LevelSetWriter.h"

namespace gameplay {
namespace {

TEST(OverwroteLevelsTest, RemoteSyncKeepsGoodOverrides) {
    auto quiet = engine::SetLogSink([](engine::LogSeverity, std::string_view) {});
    LevelsConfigurable config;
    config.SetKey("overwrote_levels");
    LevelSetWriter writer;
    writer.Add(4, LevelModel{1, {{{1, 1, 2, 2}}, {{2, 2, 1, 1}}, {{0, 0, 0, 0}}}});
    // The reader asks the source at each read, so documents synced after this line still take
    // effect.
    const LevelsDeserialization reader(writer.Finish(), config.Source());

    EXPECT_TRUE(config.SyncText(R"({"overwroteLevels":[{"Level":4,"Seed":9,"Bottles":[[2,2,1,1],[1,1,2,2],[0,0,0,0]]}]})"));
    LevelModel model;
    ASSERT_TRUE(reader.GetLevel(4, model));
    // The seed tells who answered: 9 is the override, 1 the record.
    EXPECT_EQ(model.Seed, 9);

    // A text that cannot be used reports false and leaves the last good overrides in force.
    EXPECT_FALSE(config.SyncText(""));
    EXPECT_FALSE(config.SyncText("{broken"));
    ASSERT_TRUE(reader.GetLevel(4, model));
    EXPECT_EQ(model.Seed, 9);

    // An empty list is a valid document, so it does replace the old overrides and the record shows
    // through again.
    EXPECT_TRUE(config.SyncText(R"({"overwroteLevels":[]})"));
    ASSERT_TRUE(reader.GetLevel(4, model));
    EXPECT_EQ(model.Seed, 1);
    engine::SetLogSink(std::move(quiet));
}

}  // namespace
}  // namespace gameplay
