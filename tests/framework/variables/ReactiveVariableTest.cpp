/*
 * Checks how a variable's value, stored text, dirty flag and notifications move together. A set
 * marks the variable dirty and queues a notification that runs in a later Frame(), and only once a
 * dispatcher exists; ForceSerialize calls the listeners directly. Loading a text or restoring the
 * default leaves the variable clean, and a save makes new text only for a dirty one. The last
 * tests cover names, keys, display text and loading from asset data.
 */
#include "framework/variables/BigIntegerVariable.h"
#include "framework/variables/BoolVariable.h"
#include "framework/variables/ColorVariable.h"
#include "framework/variables/DateTimeVariable.h"
#include "framework/variables/FloatVariable.h"
#include "framework/variables/IntVariable.h"
#include "framework/variables/StringVariable.h"
#include "framework/runtime/LogCapture.h"
#include "framework/variables/DictionaryVariable_IntInt.h"
#include "framework/variables/BottlesDataVariable.h"
#include "VariableFixture.h"

#include <stdexcept>

namespace framework {
namespace {

using testing::Recorder;

class ReactiveVariableTest : public testing::VariableFixture {};

// Setters do not compare old and new values, so setting 0 over 0 counts as well. Notifications
// carry no value of their own: both read 5 when they run, and the intermediate 0 is never seen.
TEST_F(ReactiveVariableTest, EverySetQueuesOneNotificationRunAtTheNextDrainEvenForAnEqualValue) {
    AddDispatcher();
    auto& v = Make<IntVariable>();
    Recorder rec(v);
    v.SetValue(0);  // the value it already holds
    v.SetValue(5);
    EXPECT_TRUE(v.IsDirty());
    EXPECT_TRUE(rec.seen.empty()) << "listeners never run inside the setter";
    EXPECT_EQ(rec.displays, 0);
    Frame();
    // Two notifications, each reading the value current when it runs.
    EXPECT_EQ(rec.seen, (std::vector<int>{5, 5}));
    EXPECT_EQ(rec.displays, 2);
    // A second frame with no new set shows that the queue was emptied and nothing is delivered
    // twice.
    Frame();
    EXPECT_EQ(rec.seen.size(), 2u);
}

TEST_F(ReactiveVariableTest, ChangeCallbacksRunBeforeTheDisplayCallbackAndInSetOrderWithOtherWork) {
    AddDispatcher();
    auto& a = Make<IntVariable>("a");
    auto& b = Make<IntVariable>("b");
    std::vector<std::string> journal;
    a.Subscribe([&] { journal.push_back("a change"); });
    a.OnDisplayValueChanged += [&] { journal.push_back("a display"); };
    b.Subscribe([&] { journal.push_back("b change"); });
    a.SetValue(1);
    // Goes into the same queue as the notifications. The change and display callbacks of one set
    // form a single queue entry, so this work cannot slip in between them.
    Dispatcher::RunOnMain([&] { journal.push_back("other"); });
    b.SetValue(2);
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"a change", "a display", "other", "b change"}));
}

TEST_F(ReactiveVariableTest, ASetBeforeAnyDispatcherExistsIsDeliveredOnceOneAppears) {
    auto& v = Make<IntVariable>();
    Recorder rec(v);
    v.SetValue(3);
    // Frames without a dispatcher must leave the queued notification alone; dropping it would lose
    // the set for good.
    Frame();
    Frame();
    EXPECT_TRUE(rec.seen.empty());
    AddDispatcher();
    Frame();
    EXPECT_EQ(rec.seen, (std::vector<int>{3}));
}

TEST_F(ReactiveVariableTest, AThrowingListenerStopsOnlyItsOwnNotification) {
    AddDispatcher();
    auto& a = Make<IntVariable>("a");
    auto& b = Make<IntVariable>("b");
    testing::LogCapture log;
    a.Subscribe([] { throw std::runtime_error("listener failed"); });
    // Subscribed after the throwing listener, so recA comes later in a's list and is cut off. The
    // display callback runs after the change callbacks and is skipped with it, while b has its own
    // queue entry and still runs.
    Recorder recA(a), recB(b);
    a.SetValue(1);
    b.SetValue(2);
    Frame();
    EXPECT_TRUE(recA.seen.empty());
    EXPECT_EQ(recA.displays, 0);
    EXPECT_EQ(recB.seen, (std::vector<int>{2}));
}

// No dispatcher is added and no frame runs, so these calls can only come from ForceSerialize
// itself. Subscribing twice means two calls, and one Unsubscribe removes one of them: 2 + 1 gives
// 3.
TEST_F(ReactiveVariableTest, ForceSerializeCallsListenersAtOnceAndSubscribeCountsDuplicates) {
    auto& v = Make<IntVariable>();
    int calls = 0;
    // Kept as a named object because Unsubscribe needs the same listener that was subscribed.
    Listener<> listener([&] { ++calls; });
    v.Subscribe(listener);
    v.Subscribe(listener);
    v.ForceSerialize();
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(v.IsDirty());
    v.Unsubscribe(listener);
    v.ForceSerialize();
    EXPECT_EQ(calls, 3);
}

TEST_F(ReactiveVariableTest, LoadingAnEmptyTextGivesTheKindsDefaultTextCleanWithOneNotification) {
    AddDispatcher();
    auto& i = Make<IntVariable>("i");
    auto& f = Make<FloatVariable>("f");
    auto& b = Make<BoolVariable>("b");
    auto& big = Make<BigIntegerVariable>("big");
    auto& date = Make<DateTimeVariable>("date");
    auto& colour = Make<ColorVariable>("colour");
    // Set before the recorder exists, yet its notification is still waiting in the queue. The
    // recorder therefore hears it too, and by then the value is already the loaded 0, not 9.
    i.SetValue(9);
    Recorder rec(i);
    i.Serialized_Load(std::string());
    f.Serialized_Load(std::nullopt);
    b.Serialized_Load(std::string());
    big.Serialized_Load(std::string());
    date.Serialized_Load(std::string());
    colour.Serialized_Load(std::string());

    EXPECT_EQ(i.Serialized(), "0");
    EXPECT_EQ(i.Value(), 0);
    EXPECT_FALSE(i.IsDirty());
    EXPECT_EQ(f.Serialized(), "0");
    EXPECT_EQ(b.Serialized(), "False");
    EXPECT_EQ(big.Serialized(), "0");
    // Dates and colours: the default text is one their own reader takes back.
    EXPECT_EQ(date.Value(), engine::DateTime::MinValue());
    ASSERT_TRUE(date.Serialized());
    // The date reader throws on an empty text, so the variable must hold a real default text or
    // its own next read would fail.
    EXPECT_EQ(date.GetSerializer().Deserialize(date.Serialized()), engine::DateTime::MinValue());
    // Alpha is 0 here, which six hex digits cannot express: "#000000" would read back as opaque
    // black.
    EXPECT_EQ(colour.Value(), (engine::Color{0, 0, 0, 0}));
    for (SerializedVariable* v : std::initializer_list<SerializedVariable*>{&f, &b, &big, &date, &colour})
        EXPECT_FALSE(v->IsDirty()) << v->Name();
    Frame();
    EXPECT_EQ(rec.seen, (std::vector<int>{0, 0})) << "the earlier set and the load each notify once";
}

// Value() is "" in both cases, so only Serialized() shows the difference: a set to "" leaves a
// present, empty text, while loading an empty text leaves none.
TEST_F(ReactiveVariableTest, TextVariableTellsAMissingTextFromAnEmptyOne) {
    auto& s = Make<StringVariable>();
    s.SetValue("");
    EXPECT_EQ(s.Serialized_Save(), "");
    EXPECT_EQ(s.Serialized(), std::optional<std::string>(""));
    s.Serialized_Load(std::string());
    EXPECT_FALSE(s.Serialized().has_value()) << "an empty stored text leaves no text, not an empty one";
    EXPECT_EQ(s.Value(), "");
    s.Serialized_Load(std::string("hello"));
    EXPECT_EQ(s.Serialized(), std::optional<std::string>("hello"));
    EXPECT_EQ(s.Value(), "hello");
}

// The save callback runs for a clean variable as well, so it signals that a save was asked for,
// not that the text changed. Making the text clears the dirty flag.
TEST_F(ReactiveVariableTest, SaveMakesTheTextOnlyWhenDirtyAndAlwaysRaisesOnSave) {
    auto& v = Make<IntVariable>();
    int saves = 0;
    v.AddOnSave([&] { ++saves; });
    v.Serialized_Load(std::string("12"));
    v.SetIsDirty(false);
    // A clean variable hands out its last text, even if the value changed in place.
    EXPECT_EQ(v.Serialized_Save(), "12");
    EXPECT_EQ(saves, 1);
    v.SetValue(40);
    EXPECT_EQ(v.Serialized_Save(), "40");
    EXPECT_FALSE(v.IsDirty());
    EXPECT_EQ(saves, 2);
}

TEST_F(ReactiveVariableTest, SetDefaultValueTakesWritesAndReadsBackTheDefault) {
    auto& v = Make<IntVariable>();
    v.SetDefault(7);
    v.SetValue(1);
    // The default is written to text and read back, so value and text both end at 7, and the dirty
    // flag raised by SetValue(1) is cleared.
    v.SetDefaultValue();
    EXPECT_EQ(v.Value(), 7);
    EXPECT_EQ(v.Serialized(), "7");
    EXPECT_FALSE(v.IsDirty());
    EXPECT_EQ(v.GetSerializedDefaultValue(), "7");

    // The exception goes by asset name, so this variable has to be created under exactly that
    // name. Its default of 7 is not taken and the loaded 3 stays.
    auto& progress = Make<IntVariable>(std::string(kDailyChallengeProgressAsset));
    progress.SetDefault(7);
    progress.Serialized_Load(std::string("3"));
    progress.SetDefaultValue();
    EXPECT_EQ(progress.Value(), 3) << "that asset keeps its value; its text is only made and read back";
    EXPECT_EQ(progress.Serialized(), "3");
}

TEST_F(ReactiveVariableTest, CloudStorageKeyDropsThePlayerDataPrefixOnceAndKeepsIt) {
    auto& v = Make<IntVariable>("v", "PlayerData_Coins");
    // The first call works out the cloud key and keeps it, so a later SetKey has no effect on it.
    // A key has to be final before anyone asks for this.
    EXPECT_EQ(v.CloudStorageKey(), "Coins");
    v.SetKey("PlayerData_Other");
    EXPECT_EQ(v.CloudStorageKey(), "Coins");
    // The file id of a variable that was given none; the asset data test sets one explicitly.
    EXPECT_EQ(v.FileId(), "main");
}

TEST_F(ReactiveVariableTest, DisplayValueIsTheCultureTextOfTheValue) {
    auto& b = Make<BoolVariable>("b");
    auto& i = Make<IntVariable>("i");
    auto& big = Make<BigIntegerVariable>("big");
    auto& s = Make<StringVariable>("s");
    b.Serialized_Load(std::string("True"));
    i.Serialized_Load(std::string("-42"));
    big.Serialized_Load(std::string("1234567"));
    s.Serialized_Load(std::string("text"));
    EXPECT_EQ(b.DisplayValue(), "True");
    EXPECT_EQ(i.DisplayValue(), "-42");
    // Display text has the culture's group separators, unlike the stored form "1234567", so it
    // must not be used for saving.
    EXPECT_EQ(big.DisplayValue(), "1,234,567");
    EXPECT_EQ(s.DisplayValue(), "text");
}

// Only an empty or missing text is replaced by the kind's default. A non-empty text the reader
// refuses throws out of Serialized_Load, so the code that loads stored text has to be ready for
// it.
TEST_F(ReactiveVariableTest, ADateOrColourTextItsReaderRejectsReachesTheCaller) {
    auto& date = Make<DateTimeVariable>("d");
    auto& colour = Make<ColorVariable>("c");
    EXPECT_THROW(date.Serialized_Load(std::string("not a date")), std::invalid_argument);
    EXPECT_THROW(colour.Serialized_Load(std::string("#XYZ")), std::invalid_argument);
}

TEST_F(ReactiveVariableTest, VariablesLoadFromAssetDataWithTheirFieldsListedOnce) {
    auto& db = engine::Engine::Current().Assets();
    testing::LogCapture log;
    auto result = db.LoadDocuments({{"vars.json", R"([
        {"type": "IntVariable", "name": "PlayerData_Level", "key": "PlayerData_Level", "_defaultValue": 1, "_value": 4},
        {"type": "ColorVariable", "name": "Tint", "key": "tint", "_fileId": "settings", "_defaultValue": "#FF0000"},
        {"type": "DictionaryVariable_IntInt", "name": "Table", "key": "table", "_defaultValue": {"1": 2, "3": 4}},
        {"type": "BottlesDataVariable", "name": "Skins", "key": "skins",
         "_defaultValue": {"t": [{"a": "Bottles/Round", "l": 5, "c": 100}]}},
        {"type": "ColorVariable", "name": "Bad", "key": "bad", "_defaultValue": "not a colour"}
    ])"}});
    // The rejected value is the load's one error, named by file, asset and field.
    ASSERT_EQ(result.errors.size(), 1u);
    // rfind from position 0 tests for a prefix only, which leaves the wording of the reason after
    // it free to change.
    EXPECT_EQ(result.errors[0].rfind("vars.json: asset 'Bad' field '_defaultValue': ", 0), 0u) << result.errors[0];
    // Five includes "Bad": a rejected field is reported but does not cost the asset its place.
    EXPECT_EQ(result.loaded, 5);
    auto* level = db.Find<IntVariable>("PlayerData_Level");
    ASSERT_NE(level, nullptr);
    // "_value" and "_defaultValue" are separate fields, so the loaded 4 does not overwrite the
    // default 1, nor the other way round.
    EXPECT_EQ(level->Value(), 4);
    EXPECT_EQ(level->DefaultValue(), 1);
    EXPECT_TRUE(level->IsPlayerData());
    // Lookup through the base type works as well, so code that needs only the common part need not
    // know the kind.
    EXPECT_EQ(db.Find<SerializedVariable>("Tint")->FileId(), "settings");
    EXPECT_EQ(db.Find<ColorVariable>("Tint")->DefaultValue(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(db.Find<DictionaryVariable_IntInt>("Table")->DefaultValue(), (OrderedDictionary<int, int>{{1, 2}, {3, 4}}));
    auto* skins = db.Find<BottlesDataVariable>("Skins");
    // Guards the dereference below: a table that failed to read would be a null pointer.
    ASSERT_TRUE(skins->DefaultValue());
    EXPECT_EQ(skins->DefaultValue()->t, (std::vector<BottlesUnlock>{{"Bottles/Round", 5, 100}}));
    // A value its serialiser rejects keeps the field's default; the rest loads.
    EXPECT_EQ(db.Find<ColorVariable>("Bad")->DefaultValue(), engine::Color{});
}

}  // namespace
}  // namespace framework
