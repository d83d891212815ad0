/*
 * Exercises JSON parsing and dumping together with the whole-file reads and writes beneath them.
 * Failures are expected as return values: a result with ok false and an error text, an empty
 * optional, or false from a write. The file tests work in a temporary folder and count its entries
 * at the end, so a leftover from an unfinished write would show up.
 */
#include "engine/io/Files.h"
#include "engine/io/Json.h"

#include "engine/core/EngineLog.h"
#include "engine/TempFolder.h"

#include <gtest/gtest.h>

using engine::Files;
using engine::Json;
using testing_support::TempFolder;
namespace fs = std::filesystem;

TEST(JsonTest, ParseReportsErrorsWithoutThrowing) {
    struct Case {
        std::string text;
        bool ok;
    };
    const std::vector<Case> cases = {
        {R"({"b":1,"a":[true,null,"x"]})", true},
        {"42", true},
        {"", false},
        {"{", false},
        {R"({"a":1} trailing)", false},
        {R"({"a":"\xff"})", false},  // invalid UTF-8
        {std::string(100000, '['), false},
    };
    for (const auto& c : cases) {
        // Cuts the trace to 40 characters, since one row is 100000 brackets long.
        SCOPED_TRACE(c.text.substr(0, 40));
        const Json::Result result = Json::Parse(c.text);
        EXPECT_EQ(result.ok, c.ok);
        // The error text is filled exactly when parsing fails, so either field can be tested.
        EXPECT_EQ(result.error.empty(), c.ok);
        if (!c.ok) {
            EXPECT_TRUE(result.value.is_null());
        }
    }
    // Member order is the document's.
    EXPECT_EQ(Json::Dump(Json::Parse(R"({"b":1,"a":2})").value), R"({"b":1,"a":2})");
    // The lone byte FF is not valid UTF-8; dumping replaces it with U+FFFD, whose UTF-8 bytes are
    // EF BF BD, instead of failing.
    EXPECT_EQ(Json::Dump(Json::Value("bad \xff")), "\"bad \xEF\xBF\xBD\"");
}

TEST(JsonTest, FilesAreWrittenWholeAndReadBack) {
    TempFolder folder("json");
    const fs::path file = folder.path() / "sub" / "doc.json";
    EXPECT_FALSE(Files::ReadAll(file).has_value());
    // The path exists but is a folder, which must read as no value just like a missing file.
    EXPECT_FALSE(Files::ReadAll(folder.path()).has_value());
    EXPECT_FALSE(Json::ReadFile(file).ok);

    Json::Value doc;
    doc["z"] = 1;
    doc["a"] = "ü";
    // The folder "sub" does not exist yet, so the write has to create it.
    ASSERT_TRUE(Json::WriteFile(file, doc));
    const Json::Result back = Json::ReadFile(file);
    ASSERT_TRUE(back.ok) << back.error;
    EXPECT_EQ(back.value, doc);
    EXPECT_EQ(back.value.begin().key(), "z");

    ASSERT_TRUE(Files::WriteAtomic(file, "{broken"));
    const Json::Result broken = Json::ReadFile(file);
    EXPECT_FALSE(broken.ok);
    EXPECT_NE(broken.error.find("doc.json"), std::string::npos);

    ASSERT_TRUE(Files::WriteAtomic(file, ""));
    // An empty file yields an empty string, distinct from the empty optional of a missing file.
    EXPECT_EQ(Files::ReadAll(file), std::string());
    // The explicit length is needed because the literal starts with a NUL byte.
    const std::string bytes("\0\x01\xff", 3);
    ASSERT_TRUE(Files::WriteAtomic(file, bytes));
    EXPECT_EQ(Files::ReadAll(file), bytes);
    // No temporary files left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
}

TEST(JsonTest, FailedAtomicWriteKeepsTheOldFile) {
    TempFolder folder("json");
    const fs::path file = folder.path() / "keep.txt";
    ASSERT_TRUE(Files::WriteAtomic(file, "old"));
    // Silences the log while the writes below fail on purpose.
    auto previous = engine::SetLogSink([](engine::LogSeverity, std::string_view) {});
    std::string error;
    // A folder in the way of the rename target makes the last step fail.
    const fs::path blocked = folder.path() / "dir";
    // The child makes the target a folder with content, which a rename cannot replace by a file.
    fs::create_directories(blocked / "child");
    EXPECT_FALSE(Files::WriteAtomic(blocked, "new", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(Files::WriteAtomic(file / "under-a-file", "new"));
    engine::SetLogSink(previous);
    EXPECT_EQ(Files::ReadAll(file), "old");
    EXPECT_TRUE(fs::is_directory(blocked / "child"));
    // Two entries, keep.txt and dir, mean that the failed writes left no temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2);
}
