/*
 * Tests how remote configuration values travel from a JSON document to typed getters. Fetch reads
 * the chosen document, Poll delivers the completion, and only activation makes the fetched values
 * visible. Failures must leave the current values alone and give a reason. The last test covers
 * which of three places the document is taken from.
 */
#include "platform/RemoteConfigClient.h"

#include "engine/core/EngineLog.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/TempFolder.h"

#include <gtest/gtest.h>

using platform::RemoteConfigClient;
using testing_support::TempFolder;

class RemoteConfigClientTest : public ::testing::Test {
protected:
    // ResolveDocumentPath looks in the data folder, so each test gets an empty one of its own, and
    // TearDown puts the setting back.
    void SetUp() override { engine::Paths::SetDataFolder(data.path()); }
    void TearDown() override { engine::Paths::SetDataFolder({}); }
    TempFolder data{"remote-data"};
    TempFolder docs{"remote-docs"};
    RemoteConfigClient client;
};

TEST_F(RemoteConfigClientTest, FetchActivateAndReadValues) {
    const auto doc = docs.path() / "config.json";
    ASSERT_TRUE(engine::Files::WriteAtomic(doc, R"({
        "text": "hello", "int": 42, "neg": "-7", "float": 0.25, "flag": true, "yes": "Yes",
        "table": {"b": [1, 2], "a": null}, "nothing": null, "big": 9007199254740993 })"));
    client.SetDocumentPath(doc);

    std::vector<std::string> order;
    client.Fetch([&](bool ok) { order.push_back(ok ? "fetched" : "failed"); });
    EXPECT_TRUE(order.empty());               // completion waits for Poll
    EXPECT_EQ(client.GetValue("text"), "");   // fetched values are invisible until activated
    // The result is the number of completions delivered, here the single fetch.
    EXPECT_EQ(client.Poll(), 1);
    client.ActivateAsync([&](bool activated) { order.push_back(activated ? "activated" : "not activated"); });
    client.Poll();
    EXPECT_FALSE(client.Activate());  // nothing new to activate
    EXPECT_EQ(order, (std::vector<std::string>{"fetched", "activated"}));

    struct Case {
        const char* key;
        std::string text;
        std::int64_t asInt;
        bool asBool;
        double asDouble;
    };
    // Each row reads one key through all four getters. Text that holds a number converts, so "-7"
    // gives -7, while 0.25 as an integer is cut to 0. The number 42 is not true as a bool, but
    // "Yes" is. The big value is 2^53 + 1, which fits an int64 exactly but which a double rounds
    // to 9007199254740992.
    const std::vector<Case> cases = {
        {"text", "hello", 0, false, 0},
        {"int", "42", 42, false, 42},
        {"neg", "-7", -7, false, -7},
        {"float", "0.25", 0, false, 0.25},
        {"flag", "true", 0, true, 0},
        {"yes", "Yes", 0, true, 0},
        {"table", R"({"b":[1,2],"a":null})", 0, false, 0},
        {"nothing", "", 0, false, 0},
        {"absent", "", 0, false, 0},
        {"big", "9007199254740993", 9007199254740993LL, false, 9007199254740992.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(client.GetValue(c.key), c.text);
        EXPECT_EQ(client.GetInt64(c.key), c.asInt);
        EXPECT_EQ(client.GetBool(c.key), c.asBool);
        EXPECT_EQ(client.GetDouble(c.key), c.asDouble);
    }
    // ActivateAsync is recorded under the same name as Activate, and neither Poll nor the getters
    // add an entry.
    EXPECT_EQ(client.Calls(), (std::vector<std::string>{"Fetch(0)", "Activate", "Activate"}));
}

TEST_F(RemoteConfigClientTest, FailedFetchKeepsCurrentValuesAndGivesAReason) {
    client.SetValuesForTest({{"k", "old"}});
    struct Case {
        const char* name;
        std::string contents;  // empty: no file at all
    };
    // "broken" stops in the middle of the JSON, while "not an object" is valid JSON of the wrong
    // kind, so both parsing and the check of the top level are covered.
    const std::vector<Case> cases = {{"missing", ""}, {"broken", "{\"k\": "}, {"not an object", "[1,2]"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto doc = docs.path() / (std::string(c.name) + ".json");
        if (!c.contents.empty()) {
            ASSERT_TRUE(engine::Files::WriteAtomic(doc, c.contents));
        }
        client.SetDocumentPath(doc);
        // Starts as true so that the expectation below holds only if the callback really ran and
        // reported failure.
        bool result = true;
        client.Fetch([&](bool ok) { result = ok; });
        client.Poll();
        EXPECT_FALSE(result);
        EXPECT_FALSE(client.LastError().empty());
        // A failed fetch leaves nothing waiting, so there is nothing to activate.
        EXPECT_FALSE(client.Activate());
        EXPECT_EQ(client.GetValue("k"), "old");
        // Loading the same document directly, without fetch and activate, must refuse it too and
        // keep the old value.
        EXPECT_FALSE(client.LoadDocument(doc));
        EXPECT_EQ(client.GetValue("k"), "old");
    }
    ASSERT_TRUE(engine::Files::WriteAtomic(docs.path() / "good.json", R"({"k":"new"})"));
    client.SetDocumentPath(docs.path() / "good.json");
    // The document itself is good here, so the failure and its reason come from this call alone.
    client.FailNextFetchForTest("no network");
    bool result = true;
    client.Fetch([&](bool ok) { result = ok; });
    client.Poll();
    EXPECT_FALSE(result);
    EXPECT_EQ(client.LastError(), "no network");
}

TEST_F(RemoteConfigClientTest, DocumentChoiceSettingThenDataFolderThenDefault) {
    const auto fallback = docs.path() / "default.json";
    client.SetDefaultDocumentPath(fallback);
    // No file is in the data folder yet, so the default is what remains. Each later step adds a
    // source of higher rank while the lower ones stay in place.
    EXPECT_EQ(client.ResolveDocumentPath(), fallback);
    const auto inData = data.path() / RemoteConfigClient::kDataFolderFileName;
    ASSERT_TRUE(engine::Files::WriteAtomic(inData, "{}"));
    EXPECT_EQ(client.ResolveDocumentPath(), inData);
    client.SetDocumentPath(docs.path() / "setting.json");
    EXPECT_EQ(client.ResolveDocumentPath(), docs.path() / "setting.json");

    // The shipped default document is an object and reads cleanly.
    EXPECT_TRUE(client.LoadDocument(std::filesystem::path(VIALMIX_SOURCE_DIR) / "assets" / "remote_config.json"))
        << client.LastError();
}
