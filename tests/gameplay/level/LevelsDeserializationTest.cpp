/*
 * Covers reading a level by its number from the plain text of a set. A number past the end is
 * wrapped first, then a valid override for the resulting level wins over its record, and otherwise
 * the record is parsed and validated. The tests pin the status, the model handed back and the
 * exact log line for each outcome. LogCapture swaps the engine's log sink while it lives, so those
 * lines can be compared.
 */
#include "gameplay/level/LevelsDeserialization.h"

#include <gtest/gtest.h>

#include "engine/core/EngineLog.h"
#include "gameplay/level/LevelSetWriter.h"

namespace gameplay {
namespace {

using Bottles = std::vector<BottlesModel>;

// Captures engine log lines for the duration of a test.
struct LogCapture {
    std::vector<std::string> lines;
    engine::LogSink previous;
    // The sink keeps a pointer to this object, so a capture must stay where it was built until its
    // destructor has put the previous sink back.
    LogCapture() {
        previous = engine::SetLogSink([this](engine::LogSeverity, std::string_view m) { lines.emplace_back(m); });
    }
    // Runs on each way out of the scope, also when a failed ASSERT returns from the test early.
    ~LogCapture() { engine::SetLogSink(std::move(previous)); }
};

LevelModel Model(int seed, Bottles bottles) { return LevelModel{seed, std::move(bottles)}; }

const Bottles kTutorial{{{1, 1, 2, 2}}, {{2, 2, 1, 1}}, {{0, 0, 0, 0}}};
// Valid like kTutorial but with other colours and one bottle more, so a mix-up of the two records
// cannot go unnoticed.
const Bottles kEleven{{{3, 3, 1, 1}}, {{1, 1, 3, 3}}, {{0, 0, 0, 0}}, {{0, 0, 0, 0}}};

TEST(LevelsDeserializationTest, WrapAround) {
    // Above 3000 the rows follow 500 + (n - 500) % 2500. So 5499 gives 500 + 2499 = 2999, while
    // 5500 gives 500 and not 3000: record 3000 is reached by its own number, not by wrapping.
    const std::vector<std::pair<int, int>> table = {
        {1, 1}, {500, 500}, {2999, 2999}, {3000, 3000}, {3001, 501}, {3002, 502},
        {5499, 2999}, {5500, 500}, {5501, 501}, {8000, 500},
    };
    for (auto [in, out] : table) {
        int level = in;
        // Changes its argument in place, hence the copy of the table's input.
        LevelsDeserialization::PreprocessLevelNumber(level);
        EXPECT_EQ(level, out) << in;
    }
}

TEST(LevelsDeserializationTest, ReadsRecordsByNumber) {
    LevelSetWriter writer;
    // Added out of numerical order, so the reader has to find records by number and not by
    // position.
    writer.Add(11, Model(-5, kEleven));
    writer.Add(1, Model(42, kTutorial));
    writer.Add(501, Model(7, kTutorial));
    const LevelsDeserialization reader(writer.Finish());

    LevelModel model;
    ASSERT_EQ(reader.ReadLevel(1, model), LevelReadStatus::Ok);
    // The record of level 11 stands first, but `"l":"1",` does not occur in it.
    EXPECT_EQ(model, Model(42, kTutorial));
    ASSERT_TRUE(reader.GetLevel(11, model));
    EXPECT_EQ(model, Model(-5, kEleven));
    ASSERT_TRUE(reader.GetLevel(3001, model));
    // Levels 1 and 501 share the same bottles here; only seed 7 shows that 3001 went to record
    // 501.
    EXPECT_EQ(model.Seed, 7);

    // The model still holds level 501 at this point, so the check below shows that a failed read
    // empties it.
    EXPECT_EQ(reader.ReadLevel(2, model), LevelReadStatus::NotFound);
    EXPECT_TRUE(model.Bottles.empty());
}

TEST(LevelsDeserializationTest, MalformedAndInvalidRecords) {
    const std::string good = R"("l":"3","s":"0","d":[["1","1","2","2"],["2","2","1","1"],["0","0","0","0"]])";
    const std::string malformed = "Level 3 of the level set is malformed: ";
    const std::string invalid = "Level 3 of the level set is invalid: ";
    struct Case {
        const char* name;
        std::string text;
        LevelReadStatus expected;
        std::string log;  // the one line logged, empty for none
    };
    // Malformed means the text could not be turned into a board; Invalid means it could, but the
    // board breaks a LevelValidator rule. Where the end of a list is missing, the next record's
    // closing brackets are taken for it, and the text between the records then fails as an entry.
    // A missing seed is accepted, an unreadable one is not. A level that is merely absent logs
    // nothing.
    const std::vector<Case> cases = {
        {"well formed", good, LevelReadStatus::Ok, ""},
        {"no seed", R"("l":"3","d":[["1","1","2","2"],["2","2","1","1"],["0","0","0","0"]])", LevelReadStatus::Ok, ""},
        {"seed not a number", R"("l":"3","s":"x1","d":[["1","1","2","2"],["2","2","1","1"],["0","0","0","0"]])",
         LevelReadStatus::Malformed, malformed + "seed is not an integer"},
        {"colour not a number", R"("l":"3","s":"0","d":[["1","1","2","z"],["2","2","1","1"],["0","0","0","0"]])",
         LevelReadStatus::Malformed, malformed + "entry 'z' is not an integer"},
        {"five entries", R"("l":"3","s":"0","d":[["1","1","2","2","2"],["2","2","1","1"],["0","0","0","0"]])",
         LevelReadStatus::Malformed, malformed + "a bottle with more than four entries"},
        {"an empty bottle in the list",
         R"("l":"3","s":"0","d":[["1","1","2","2"],["2","2","1","1"],[],["0","0","0","0"]])",
         LevelReadStatus::Malformed, malformed + "bottle list does not match its bottle marks"},
        {"a bottle without its opening bracket",
         R"("l":"3","s":"0","d":[["1","1","2","2"],"2","2","1","1"],["0","0","0","0"]])", LevelReadStatus::Malformed,
         malformed + "bottle list does not match its bottle marks"},
        {"no end", R"("l":"3","s":"0","d":[["1","1","2","2"],["2","2","1","1"],["0","0","0","0"])",
         LevelReadStatus::Malformed, malformed + "no end of the bottle list"},
        {"end only in the next record",
         R"({"l":"3","s":"0","d":[["1","1","2","2"],["2","2","1","1"]},{"l":"4","s":"0","d":[["0","0","0","0"]]})",
         LevelReadStatus::Malformed, malformed + "entry '},{' is not an integer"},
        {"no bottle list", R"("l":"3","s":"0"]])", LevelReadStatus::Malformed, malformed + "no bottle list"},
        {"colour three times", R"("l":"3","s":"0","d":[["1","1","2","2"],["2","2","1","3"],["0","0","0","0"]])",
         LevelReadStatus::Invalid, invalid + "a colour does not occur exactly four times"},
        {"a layer above two empty slots",
         R"("l":"3","s":"0","d":[["0","1","0","0"],["2","2","1","1"],["0","2","2","1"],["0","0","0","0"]])",
         LevelReadStatus::Invalid, invalid + "malformed bottle"},
        {"sorted when read (won at once)", R"("l":"3","s":"0","d":[["1","1","1","1"],["2","2","2","2"],["0","0","0","0"]])",
         LevelReadStatus::Ok, ""},
        {"record of another level", R"("l":"13","s":"0","d":[["0","0","0","0"]])", LevelReadStatus::NotFound, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the reader, so lines logged while the reader is being built are captured
        // too.
        LogCapture log;
        const LevelsDeserialization reader(c.text);
        // Seed and bottles are both set to other values, so the comparison with LevelModel{}
        // catches either one being left over after a failure.
        LevelModel model{99, kEleven};
        EXPECT_EQ(reader.ReadLevel(3, model), c.expected);
        if (c.expected != LevelReadStatus::Ok) {
            EXPECT_EQ(model, LevelModel{});
        }
        EXPECT_EQ(log.lines, c.log.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.log});
    }

    // A set that could not be deciphered answers without crashing.
    const LevelsDeserialization empty("");
    LevelModel model{1, kTutorial};
    EXPECT_EQ(empty.ReadLevel(1, model), LevelReadStatus::SetUnavailable);
    EXPECT_EQ(model, LevelModel{});
}

TEST(LevelsDeserializationTest, OverridesReplaceOnlyWhenValid) {
    LevelSetWriter writer;
    writer.Add(7, Model(1, kTutorial));
    writer.Add(501, Model(2, kTutorial));
    const std::vector<int> hidden{3, -1, -1, -1, 3, 5, 7, 2};
    // The hidden bottle's real layers 3, 5, 7 and 2 complete the three of each colour in the other
    // bottles, so this override passes validation.
    const std::vector<std::vector<int>> valid{hidden, {3, 3, 3, 5}, {5, 5, 7, 7}, {7, 2, 2, 2}, {0, 0, 0, 0}};
    // Differs from `valid` only in the last real entry, a 0 that the shown side marks as a hidden
    // layer.
    const std::vector<std::vector<int>> unsafe{{3, -1, -1, -1, 3, 5, 7, 0}, {3, 3, 3, 5}, {5, 5, 7, 7},
                                               {7, 2, 2, 2}, {0, 0, 0, 0}};
    OverwroteLevels overrides;
    overrides.overwroteLevels = {
        {7, 70, valid},
        {501, 99, unsafe},
        {7, 71, std::vector<std::vector<int>>{{1, 1, 2, 2}, {2, 2, 1, 1}, {0, 0, 0, 0}}},  // a later entry for the same level is not consulted
    };
    // The lambda hands out the address of `overrides`, which is declared before the reader and
    // therefore outlives it.
    const LevelsDeserialization reader(writer.Finish(), [&] { return &overrides; });

    LevelModel model;
    LogCapture log;
    ASSERT_TRUE(reader.GetLevel(7, model));
    // 70 is the seed of the first matching override; the record has 1 and the later entry 71.
    EXPECT_EQ(model.Seed, 70);
    ASSERT_EQ(model.Bottles.size(), 5u);
    EXPECT_EQ(model.Bottles[0].Colors, hidden);
    EXPECT_TRUE(log.lines.empty());

    // 3001 wraps to 501, whose override hides a layer over an empty slot.
    ASSERT_TRUE(reader.GetLevel(3001, model));
    // Seed 2 comes from the record, so a refused override falls back to it and the read still
    // succeeds. The log names 501 and not 3001 because the number is wrapped before overrides are
    // looked up.
    EXPECT_EQ(model, Model(2, kTutorial));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("501"), std::string::npos);
}

}  // namespace
}  // namespace gameplay
