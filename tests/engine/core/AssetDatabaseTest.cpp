/*
 * Loads assets from JSON, from a folder on disk as well as from text held in memory, and checks
 * fields, references, lookups and error messages. Each test asset type lists its fields by name in
 * one method, and the loader fills them through that visitor. References are written as asset
 * names and are resolved after the entries have been read, so an entry may name one that comes
 * later. The on-load hook runs after that step. Faulty input yields messages in the result while
 * the remaining assets still load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/AssetDatabase.h"
#include "engine/core/EngineLog.h"

namespace {

using engine::Asset;
using engine::AssetDatabase;
using engine::AssetSource;
using engine::FieldVisitor;

// JSON gives this as its number, so the value 1 in the folder test means On.
enum class Mode { Off, On, Auto };

class TestEvent : public Asset {
    VIALMIX_TYPE(TestEvent, Asset)
public:
    int raises = 0;
    void Fields(FieldVisitor& v) override { v.Field("raises", raises); }
};

// A derived event, used to show that a lookup or reference by base type also finds derived assets.
class LoudEvent : public TestEvent {
    VIALMIX_TYPE(LoudEvent, TestEvent)
public:
    float volume = 1.f;
    void Fields(FieldVisitor& v) override {
        // The base fields must be listed too, otherwise a value for raises would not be loaded for
        // this type.
        Super::Fields(v);
        v.Field("volume", volume);
    }
};

// Has a field of each kind the loader is tested with. Several defaults are neither zero nor empty,
// so a test can tell a kept default from a cleared field.
class TestConfig : public Asset {
    VIALMIX_TYPE(TestConfig, Asset)
public:
    int count = 3;
    std::int64_t big = 0;
    float speed = 0.5f;
    double ratio = 2.0;
    bool flag = true;
    std::string label = "default";
    std::vector<int> ints;
    std::vector<float> floats{1.f};
    std::vector<double> doubles;
    std::vector<bool> bools;
    std::vector<std::string> words;
    Mode mode = Mode::Auto;
    nlohmann::ordered_json extra;
    TestEvent* onDone = nullptr;
    std::vector<TestEvent*> starts;
    // This counter and the pointer below are not listed in Fields. They record what the load did
    // and cannot be set from JSON.
    int loadedCalls = 0;
    TestEvent* onDoneAtLoad = nullptr;

    void Fields(FieldVisitor& v) override {
        v.Field("count", count);
        v.Field("big", big);
        v.Field("speed", speed);
        v.Field("ratio", ratio);
        v.Field("flag", flag);
        v.Field("label", label);
        v.Field("ints", ints);
        v.Field("floats", floats);
        v.Field("doubles", doubles);
        v.Field("bools", bools);
        v.Field("words", words);
        v.Field("mode", mode);
        v.Field("extra", extra);
        v.Field("onDone", onDone);
        v.Field("starts", starts);
    }
    void OnLoaded() override {
        ++loadedCalls;
        // Copies the reference as it stands at this moment. It would be null if the hook ran
        // before references were resolved.
        onDoneAtLoad = onDone;
    }
};

// The loader finds a type by the name given in the JSON, so a type has to be registered before
// documents can use it.
VIALMIX_REGISTER_TYPE(TestEvent);
VIALMIX_REGISTER_TYPE(LoudEvent);
VIALMIX_REGISTER_TYPE(TestConfig);

// Keeps the load's expected errors off the console.
struct QuietLog {
    // Setting a sink returns the one it replaces. It is kept and put back by the destructor, so
    // the silence ends with the scope, even when a test returns early.
    QuietLog() : previous(engine::SetLogSink([](engine::LogSeverity, std::string_view) {})) {}
    ~QuietLog() { engine::SetLogSink(previous); }
    engine::LogSink previous;
};

TEST(AssetDatabase, LoadsFolderWithDefaultsReferencesAndLookups) {
    namespace fs = std::filesystem;
    fs::path root = fs::path(testing::TempDir()) / "vialmix_assets_test";
    // A run that stopped early may have left files here, and they would change the number of
    // loaded assets.
    fs::remove_all(root);
    fs::create_directories(root / "events");
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the folder is loaded.
    auto write = [&](const fs::path& p, const std::string& text) { std::ofstream(root / p) << text; };
    // The config refers forward to events in a later file of the folder.
    write("a_config.json", R"({"type": "TestConfig", "name": "GameConfig_Main",
        "count": 7, "big": 5000000000, "speed": 2, "flag": false, "label": "hello",
        "ints": [1, 2, 3], "bools": [true, false], "words": ["x", "y"], "mode": 1,
        "extra": {"nested": [1, {"k": "v"}]}, "onDone": "Done", "starts": ["Start1", "Done"]})");
    // A file may hold a list of assets, and subfolders are searched as well. The name Done is used
    // by two types, so a reference needs the type of its field to choose between them.
    write("events/all.json", R"([{"type": "TestEvent", "name": "Start1", "raises": 2},
                                 {"type": "LoudEvent", "name": "Done", "volume": 0.25},
                                 {"type": "TestConfig", "name": "Done"}])");
    // A file that is not JSON is passed over without an error and is not counted.
    write("notes.txt", "not an asset");

    AssetDatabase db;
    auto result = db.LoadFolder(root);
    EXPECT_TRUE(result.Ok()) << (result.errors.empty() ? "" : result.errors.front());
    EXPECT_EQ(result.loaded, 4);

    auto* config = db.Find<TestConfig>("GameConfig_Main");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->count, 7);
    // The value does not fit in 32 bits, so this also shows that the field is read at its full
    // width.
    EXPECT_EQ(config->big, 5000000000LL);
    EXPECT_EQ(config->speed, 2.f);
    EXPECT_EQ(config->ratio, 2.0);  // absent: default kept
    EXPECT_FALSE(config->flag);
    EXPECT_EQ(config->label, "hello");
    EXPECT_EQ(config->ints, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(config->floats, (std::vector<float>{1.f}));  // absent: default kept
    EXPECT_EQ(config->bools, (std::vector<bool>{true, false}));
    EXPECT_EQ(config->words, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(config->mode, Mode::On);
    EXPECT_EQ(config->extra["nested"][1]["k"], "v");

    auto* done = db.Find<LoudEvent>("Done");
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->volume, 0.25f);
    EXPECT_EQ(config->onDone, done);
    EXPECT_EQ(config->onDoneAtLoad, done);  // references resolved before OnLoaded
    EXPECT_EQ(config->loadedCalls, 1);
    // The list keeps the order of the file, and an asset may be referenced from several places.
    EXPECT_EQ(config->starts, (std::vector<TestEvent*>{db.Find<TestEvent>("Start1"), done}));

    // Same name, different types; lookups by type and base.
    EXPECT_EQ(db.Find<TestEvent>("Done"), done);
    EXPECT_NE(db.Find<TestConfig>("Done"), nullptr);
    // Start1 is a plain TestEvent. A lookup by a derived type must not return a base object.
    EXPECT_EQ(db.Find<LoudEvent>("Start1"), nullptr);
    EXPECT_EQ(db.Find<TestEvent>("Nope"), nullptr);
    // Lookups by base type include derived assets: Start1 and the loud Done here, and all four for
    // Asset.
    EXPECT_EQ(db.FindAll<TestEvent>().size(), 2u);
    EXPECT_EQ(db.FindAll<Asset>().size(), 4u);

    QuietLog quiet;
    EXPECT_FALSE(db.LoadFolder(root / "missing").Ok());
    fs::remove_all(root);
}

TEST(AssetDatabase, CodeAssetsRegisterAndResolve) {
    AssetDatabase db;
    TestEvent* made = db.Create<TestEvent>("MadeInCode");
    ASSERT_NE(made, nullptr);
    // The handle follows the asset and does not keep it alive, as the check after Clear shows.
    engine::Handle<TestEvent> handle(made);
    {
        QuietLog quiet;
        EXPECT_EQ(db.Create<TestEvent>("MadeInCode"), nullptr);  // same name and type
    }
    EXPECT_NE(db.Create<LoudEvent>("MadeInCode"), nullptr);  // another type may share it

    auto result = db.LoadDocuments({{"later.json", R"({"type":"TestConfig","name":"C","onDone":"MadeInCode"})"}});
    EXPECT_TRUE(result.Ok());
    // Both the TestEvent and the LoudEvent of this name would fit the field, since one type
    // derives from the other. The one created first is taken.
    EXPECT_EQ(db.Find<TestConfig>("C")->onDone, made);  // the first registered match

    db.Clear();
    // Clearing destroys the assets, and the handle must then read as empty. The raw pointer made
    // must not be used from here on.
    EXPECT_FALSE(handle);
    EXPECT_EQ(db.Count(), 0u);
}

TEST(AssetDatabase, LoadErrorsNameFileFieldAndValue) {
    struct Case {
        const char* name;
        std::string text;
        // Each part has to appear somewhere in the single error message; their order is not
        // checked.
        std::vector<std::string> mustContain;
        bool configLoads;  // the asset still registers, the bad field at its default
    };
    // The first group has a bad field in an otherwise usable asset, which still registers. The
    // later group, from malformed JSON on, cannot be turned into an asset at all. The value
    // 4294967296 is 2^32, too large for an int, and a number is not accepted as a bool.
    const std::vector<Case> cases = {
        {"missing reference", R"({"type":"TestConfig","name":"C","onDone":"Ghost"})",
         {"bad.json", "asset 'C'", "field 'onDone'", "'Ghost'", "TestEvent"}, true},
        {"reference of another type", R"([{"type":"TestConfig","name":"C","onDone":"Other"},
                                         {"type":"TestConfig","name":"Other"}])",
         {"bad.json", "asset 'C'", "field 'onDone'", "'Other'"}, true},
        {"missing reference in a list", R"([{"type":"TestEvent","name":"E"},
                                           {"type":"TestConfig","name":"C","starts":["E","Ghost"]}])",
         {"bad.json", "asset 'C'", "field 'starts[1]'", "'Ghost'"}, true},
        {"string for an int", R"({"type":"TestConfig","name":"C","count":"7"})",
         {"bad.json", "asset 'C'", "field 'count'", "integer", "string"}, true},
        {"fraction for an int", R"({"type":"TestConfig","name":"C","count":1.5})",
         {"field 'count'", "integer"}, true},
        {"int out of range", R"({"type":"TestConfig","name":"C","count":4294967296})",
         {"field 'count'", "out of range"}, true},
        {"bad list element", R"({"type":"TestConfig","name":"C","ints":[1,"two"]})",
         {"asset 'C'", "field 'ints[1]'", "string"}, true},
        {"number for a bool", R"({"type":"TestConfig","name":"C","flag":1})",
         {"field 'flag'", "boolean"}, true},
        {"name expected for a reference", R"({"type":"TestConfig","name":"C","onDone":3})",
         {"field 'onDone'", "asset name"}, true},
        {"malformed JSON", R"({"type":"TestConfig","name":"C",)", {"bad.json", "malformed JSON"}, false},
        {"unknown type", R"({"type":"Nonsense","name":"C"})", {"bad.json", "asset 'C'", "unknown asset type 'Nonsense'"},
         false},
        {"not a type of asset", R"({"type":"Object","name":"C"})", {"unknown asset type 'Object'"}, false},
        {"missing name", R"([{"type":"TestConfig"}])", {"bad.json", "entry 0", "\"name\""}, false},
        {"missing type", R"({"name":"C"})", {"bad.json", "asset 'C'", "\"type\""}, false},
        {"not an object", R"([42])", {"bad.json", "entry 0", "object"}, false},
    };
    QuietLog quiet;
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        // A new database for each case, so assets named C from earlier cases cannot affect the
        // result.
        AssetDatabase db;
        // A good document is loaded before the bad one to show that a fault stays limited to its
        // own entry.
        auto result = db.LoadDocuments({{"ok.json", R"({"type":"TestEvent","name":"Fine"})"}, {"bad.json", tc.text}});
        // This has to be an ASSERT because the first error is read below. It also rules out
        // follow-up errors from a single fault.
        ASSERT_EQ(result.errors.size(), 1u);
        for (const std::string& part : tc.mustContain)
            EXPECT_NE(result.errors[0].find(part), std::string::npos) << result.errors[0] << " lacks " << part;
        EXPECT_NE(db.Find<TestEvent>("Fine"), nullptr);  // the rest still loads
        auto* config = db.Find<TestConfig>("C");
        EXPECT_EQ(config != nullptr, tc.configLoads);
        if (config) {
            EXPECT_EQ(config->count, 3);
            EXPECT_EQ(config->onDone, nullptr);
            // One bad element rejects the whole list: [1, "two"] leaves ints empty instead of
            // holding just the 1.
            EXPECT_TRUE(config->ints.empty());
        }
    }
}

TEST(AssetDatabase, DuplicatesAndUnknownFields) {
    QuietLog quiet;
    AssetDatabase db;
    // A misspelt field gives a warning and the asset still loads. A second asset of the same name
    // and type is an error, and the value 9 must not overwrite the first one's 1.
    auto result = db.LoadDocuments({{"a.json", R"({"type":"TestEvent","name":"E","raises":1,"raise":2})"},
                                    {"b.json", R"({"type":"TestEvent","name":"E","raises":9})"}});
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_NE(result.errors[0].find("b.json: asset 'E' of type TestEvent already exists"), std::string::npos);
    EXPECT_EQ(db.Find<TestEvent>("E")->raises, 1);  // the first one is kept
    ASSERT_EQ(result.warnings.size(), 1u);
    EXPECT_NE(result.warnings[0].find("field 'raise'"), std::string::npos);
}

}  // namespace
