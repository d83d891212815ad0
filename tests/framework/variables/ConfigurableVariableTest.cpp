/*
 * Checks how variables tied to a remote config key pick up new text. The fixture resets the shared
 * config client around each test and gives the variables it makes one fetch event, so a test sets
 * remote values, enables the variable and invokes the event. Plain number variables and the JSON
 * record also read once when enabled, while the bottles table waits for the event. The last test
 * gets its variable from asset data instead, where the event is found by its name.
 */
#include "framework/runtime/LogCapture.h"
#include "framework/variables/BackgroundsVariable_Configurable.h"
#include "framework/variables/BoolVariable_Configurable.h"
#include "framework/variables/BottlesVariable_Configurable.h"
#include "framework/variables/DictionaryVariable_Configurable.h"
#include "framework/variables/FloatVariable_Configurable.h"
#include "framework/variables/IntArrayVariable_Configurable.h"
#include "framework/variables/IntVariable_Configurable.h"
#include "framework/variables/JSONVariable_Configurable.h"
#include "framework/variables/StringArrayVariable_Configurable.h"
#include "framework/variables/StringVariable_Configurable.h"
#include "VariableFixture.h"

#include <algorithm>

namespace framework {
namespace {

// The defaults matter to the JSON test: a remote text without "label" has to leave "none" in
// place.
struct Tuning {
    int moves = 0;
    std::string label = "none";
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Tuning, moves, label)

class TuningVariable : public JSONVariable_Configurable<Tuning> {
    VIALMIX_TYPE(TuningVariable, JSONVariable_Configurable<Tuning>)
};

class ConfigurableVariableTest : public testing::VariableFixture {
protected:
    // The config client is a singleton, so it is reset here and again in TearDown; otherwise one
    // test's remote values would be read by the next test's Enable.
    void SetUp() override {
        VariableFixture::SetUp();
        platform::RemoteConfigClient::Instance().ResetForTest();
        // The last test names this same asset in its "_onFetch" field, so the two spellings must
        // stay equal.
        fetch = engine::Engine::Current().Assets().Create<BoolEvent>("RemoteConfig_OnFetch");
    }
    void TearDown() override {
        platform::RemoteConfigClient::Instance().ResetForTest();
        VariableFixture::TearDown();
    }
    // Uses the key as asset name too and attaches the fetch event before returning, because Enable
    // is where the variable subscribes to it. The variable comes back not yet enabled, so each
    // test decides whether remote values exist before or after that moment.
    template <class T>
    T& Configurable(std::string key) {
        T& v = Make<T>(key, key);
        v.SetOnFetch(fetch);
        return v;
    }
    // Replaces the whole set of remote values: after Remote({}) a key given earlier reads as an
    // empty text. Tests invoke the fetch event themselves to have the new values read.
    static void Remote(std::map<std::string, std::string> values) {
        platform::RemoteConfigClient::Instance().SetValuesForTest(std::move(values));
    }
    BoolEvent* fetch = nullptr;
};

// Three values tell the reads apart: 3 can only come from Enable, 4 from the fetch, and 5 must not
// arrive because Disable has dropped the subscription.
TEST_F(ConfigurableVariableTest, EnableSyncsOnceThenEveryFetchReadsAgain) {
    auto& v = Configurable<IntVariable_Configurable>("moves");
    Remote({{"moves", "3"}});
    v.Enable();
    v.Enable();  // no second subscription
    EXPECT_EQ(v.Value(), 3);
    Remote({{"moves", "4"}});
    fetch->Invoke(false);  // the argument does not matter
    EXPECT_EQ(v.Value(), 4);
    // A doubled subscription would also end at 4, so the listener count is what reveals it.
    EXPECT_EQ(fetch->Listeners().size(), 1u);
    v.Disable();
    Remote({{"moves", "5"}});
    fetch->Invoke(true);
    EXPECT_EQ(v.Value(), 4);
}

// Both routes, enabling and fetching, meet the empty text. The integer reader would turn it into
// 0, so it has to be skipped before parsing, or the loaded 7 would be lost.
TEST_F(ConfigurableVariableTest, AnEmptyRemoteTextKeepsValueAndDirtyFlag) {
    auto& v = Configurable<IntVariable_Configurable>("moves");
    v.Serialized_Load(std::string("7"));
    Remote({{"moves", ""}});
    v.Enable();
    fetch->Invoke(true);
    EXPECT_EQ(v.Value(), 7);
    EXPECT_FALSE(v.IsDirty());
}

TEST_F(ConfigurableVariableTest, EachKindTakesTheRemoteTextItsOwnWay) {
    auto& i = Configurable<IntVariable_Configurable>("i");
    auto& b = Configurable<BoolVariable_Configurable>("b");
    auto& f = Configurable<FloatVariable_Configurable>("f");
    auto& s = Configurable<StringVariable_Configurable>("s");
    auto& sa = Configurable<StringArrayVariable_Configurable>("sa");
    auto& ia = Configurable<IntArrayVariable_Configurable>("ia");
    auto& d = Configurable<DictionaryVariable_Configurable>("d");
    // Enabled while the client holds no values, so the results below come from the fetch and not
    // from the first read.
    i.Enable(), b.Enable(), f.Enable(), s.Enable(), sa.Enable(), ia.Enable(), d.Enable();
    Remote({{"i", "4294967303"},  // 2^32 + 7: only the low 32 bits stay
            {"b", "true"},
            {"f", "0.25"},
            {"s", "remote text"},
            {"sa", "a,b,"},
            {"ia", "[1,2,3]"},
            {"d", R"({"5":1,"2":9})"}});
    fetch->Invoke(true);
    EXPECT_EQ(i.Value(), 7);
    EXPECT_TRUE(b.Value());
    EXPECT_FLOAT_EQ(f.Value(), 0.25f);
    EXPECT_EQ(s.Value(), "remote text");
    // The comma at the end of "a,b," closes the second element and adds no empty third one.
    EXPECT_EQ(sa.Value(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(ia.Value(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(d.Value(), (OrderedDictionary<int, int>{{5, 1}, {2, 9}}));
    // A set is saved with the next save; a loaded text is read again next start.
    EXPECT_TRUE(i.IsDirty());
    EXPECT_TRUE(s.IsDirty());
    EXPECT_EQ(s.Serialized_Save(), "remote text");
    EXPECT_FALSE(ia.IsDirty());
    EXPECT_FALSE(d.IsDirty());
    // No SetConfigName call was made, so the config name is the variable's key.
    EXPECT_EQ(i.ConfigName(), "i");
    EXPECT_TRUE(i.IsConfigurable());
}

// One fetch event serves three variables here. An exception that escaped from the malformed
// table's handler could keep the other two from syncing, so it has to end as a log line.
TEST_F(ConfigurableVariableTest, AMalformedTableIsLoggedAndTheOtherVariablesStillSync) {
    testing::LogCapture log;
    auto& skins = Configurable<BottlesVariable_Configurable>("skinsVar");
    skins.SetConfigName("bottles_config");
    auto& backgrounds = Configurable<BackgroundsVariable_Configurable>("bgVar");
    backgrounds.SetConfigName("backgrounds_config");
    auto& after = Configurable<StringVariable_Configurable>("after");
    // Gives the rejected read something to preserve; with a null table, a kept value and a cleared
    // one would look the same.
    skins.SetValue(std::make_shared<BottlesData>(BottlesData{{{"Bottles/Old", 1, 0}}}));
    skins.Enable(), backgrounds.Enable(), after.Enable();
    Remote({{"bottles_config", "{not json"},
            {"backgrounds_config", R"({"d":[{"id":"Sea","l":3,"c":50,"col":"#112233"}]})"},
            {"after", "synced"}});
    fetch->Invoke(true);
    ASSERT_TRUE(skins.Value());
    EXPECT_EQ(skins.Value()->t.front().a, "Bottles/Old") << "the table is kept";
    ASSERT_TRUE(backgrounds.Value());
    EXPECT_EQ(backgrounds.Value()->d, (std::vector<BackgroundsData::Data>{{"Sea", 3, 50, "#112233"}}));
    EXPECT_EQ(after.Value(), "synced");
    // Searches for a part of a line, since a logged line may carry more detail than the text asked
    // for.
    auto has = [&](const std::string& text) {
        return std::any_of(log.crash.begin(), log.crash.end(), [&](auto& l) { return l.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(has("Remote config value rejected for key bottles_config"));
    // The incoming text is logged even though it is then rejected, so the log shows what arrived.
    EXPECT_TRUE(has(": Updating config variable bottles_config with value: {not json"));
}

// Unlike the integer variable, the table ignores a valid text already present at Enable. On the
// fetch the key is gone: the line is still logged, with nothing after "value: ", and the table
// stays null.
TEST_F(ConfigurableVariableTest, TablesReadOnlyOnFetchAndLogEvenAnEmptyText) {
    testing::LogCapture log;
    auto& skins = Configurable<BottlesVariable_Configurable>("skinsVar");
    skins.SetConfigName("bottles_config");
    Remote({{"bottles_config", R"({"t":[{"a":"Bottles/New","l":2,"c":10}]})"}});
    skins.Enable();
    EXPECT_FALSE(skins.Value()) << "no read when enabled";
    EXPECT_TRUE(log.crash.empty());
    Remote({});
    fetch->Invoke(true);
    EXPECT_FALSE(skins.Value());
    EXPECT_EQ(log.crash, (std::vector<std::string>{": Updating config variable bottles_config with value: "}));
}

TEST_F(ConfigurableVariableTest, JsonVariableReadsItsRecordFromTheNewOrKeptText) {
    testing::LogCapture log;
    auto& v = Configurable<TuningVariable>("tuning");
    Remote({{"tuning", R"({"moves":12})"}});
    v.Enable();
    EXPECT_EQ(v.objectValue.moves, 12);
    EXPECT_EQ(v.objectValue.label, "none") << "absent members keep their defaults";
    // The text is written from the whole record, so the absent label appears too. It precedes
    // moves because nlohmann::json sorts object keys by default.
    EXPECT_EQ(v.DefaultValueText(), R"({"label":"none","moves":12})");
    Remote({{"tuning", "[broken"}});
    fetch->Invoke(true);
    EXPECT_EQ(v.objectValue.moves, 12);
    // The single line belongs to the broken text, so the successful read before it logged nothing
    // here.
    EXPECT_EQ(log.crash.size(), 1u);
}

TEST_F(ConfigurableVariableTest, LoadedFromDataAVariableFollowsItsNamedFetchEvent) {
    // Has to precede the load: loading enables the variable, and that is when the 9 is read
    // without any fetch.
    Remote({{"hint_delay", "9"}});
    auto result = engine::Engine::Current().Assets().LoadDocuments(
        {{"config.json",
          R"({"type": "IntVariable_Configurable", "name": "HintDelay", "key": "hint_delay", "_onFetch": "RemoteConfig_OnFetch"})"}});
    ASSERT_TRUE(result.Ok());
    auto* v = engine::Engine::Current().Assets().Find<IntVariable_Configurable>("HintDelay");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Value(), 9) << "synced when the load enabled it";
    // The name in the document has resolved to the fixture's own event object, which is why
    // invoking it below reaches this variable.
    EXPECT_EQ(v->OnFetch(), fetch);
    Remote({{"hint_delay", "11"}});
    fetch->Invoke(true);
    EXPECT_EQ(v->Value(), 11);
}

}  // namespace
}  // namespace framework
