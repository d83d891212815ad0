/*
 * Checks the variables that hold collections, reversed text or records: when they notify, when
 * they become dirty, how they are written as text and how they take defaults and legacy values.
 * Some edits queue their notification until the next frame, others call the listeners before the
 * edit returns. Tests tell the two apart by looking at the recorder before and after Frame. Dirty
 * flags are checked beside this, because an edit may notify without the same rules applying to
 * loads, defaults or record updates.
 */
#include "framework/variables/BottlesDataVariable.h"
#include "framework/variables/DictionaryVariable_IntInt.h"
#include "framework/variables/DictionaryVariable_LangBool.h"
#include "framework/variables/DictionaryVariable_LangInt.h"
#include "framework/variables/DictionaryVariable_LangStringArray.h"
#include "framework/variables/HashsetStringVariable.h"
#include "framework/variables/IntArrayVariable.h"
#include "framework/variables/IntVariable.h"
#include "framework/variables/ListVariable_String.h"
#include "framework/variables/ReversedVariable.h"
#include "framework/variables/StringArrayVariable.h"
#include "VariableFixture.h"

namespace framework {
namespace {

using testing::Recorder;
using Strings = std::vector<std::string>;

class CollectionVariableTest : public testing::VariableFixture {};

// Answers every legacy question from a table.
class TableMigrator : public ReactiveVariableMigrator {
public:
    // Two separate tables, so a test can make a key exist in its plain form, its per-language form
    // or neither, and can change that while it runs.
    std::set<std::string> keys, langKeys;
    // The set compares std::string only, so the view has to be converted before the lookup.
    bool ShouldMigrate(std::string_view key) const override { return keys.contains(std::string(key)); }
    bool ShouldMigrateLangSpecific(std::string_view key) const override { return langKeys.contains(std::string(key)); }
    // The key is ignored; the fixed 77 differs from any value the test loads, so its source is
    // plain.
    int MigrateInt(std::string_view) override { return 77; }
    OrderedDictionary<Language, int> MigrateDictionaryLangInt(std::string_view) override {
        return {{Language::French, 4}};
    }
};

TEST_F(CollectionVariableTest, StringArrayAddQueuesWhileRemoveNotifiesAtOnce) {
    // Queued notifications need a dispatcher to deliver them; tests of immediate notifications do
    // without one.
    AddDispatcher();
    auto& v = Make<StringArrayVariable>();
    Recorder rec(v);
    v.Add("x");
    EXPECT_EQ(v.Value(), (Strings{"x"}));
    // The value has changed already, but the listener hears of it only in the next frame.
    EXPECT_TRUE(rec.seen.empty());
    Frame();
    EXPECT_EQ(rec.seen.size(), 1u);
    v.Add("y");
    v.Add("x");
    Frame();
    // The list is now x, y, x. Recorder and dirty flag are reset so that the checks below show the
    // effect of Remove alone.
    rec.seen.clear();
    rec.displays = 0;
    v.SetIsDirty(false);
    v.Remove("x");  // both occurrences, listeners before it returns
    EXPECT_EQ(rec.seen, (std::vector<Strings>{{"y"}}));
    EXPECT_EQ(rec.displays, 1);
    EXPECT_TRUE(v.IsDirty());
    EXPECT_TRUE(v.Contains("y"));
    EXPECT_FALSE(v.Contains("Y"));
    v.Clear();
    EXPECT_TRUE(v.Value().empty());
}

TEST_F(CollectionVariableTest, IntArrayAddAndContains) {
    auto& v = Make<IntArrayVariable>();
    v.Add(3);
    v.Add(5);
    EXPECT_TRUE(v.Contains(5));
    EXPECT_FALSE(v.Contains(4));
    // Every element is followed by a comma, the last one included.
    EXPECT_EQ(v.Serialized_Save(), "3,5,");
}

TEST_F(CollectionVariableTest, ListEditsCallOnlyTheChangeListenersAtOnce) {
    auto& v = Make<ListVariable_String>();
    Recorder rec(v);
    v.Add("a");
    v.Add("b");
    // Removing a text that is not in the list still notifies, which is why the state a, b appears
    // twice in the record below.
    v.Remove("zzz");
    v.RemoveAt(0);
    EXPECT_EQ(rec.seen, (std::vector<Strings>{{"a"}, {"a", "b"}, {"a", "b"}, {"b"}}));
    // These edits do not reach the display listeners, unlike Remove on the string array above.
    EXPECT_EQ(rec.displays, 0);
    EXPECT_TRUE(v.IsDirty());
    // Only one element is left, so index 5 is out of range and throws.
    EXPECT_THROW(v.RemoveAt(5), std::out_of_range);

    v.SetDefault({"d1", "d2"});
    v.SetDefaultValue();
    v.Add("more");
    EXPECT_EQ(v.DefaultValue(), (Strings{"d1", "d2"})) << "the default list is never the held one";
    EXPECT_EQ(v.Value(), (Strings{"d1", "d2", "more"}));
}

TEST_F(CollectionVariableTest, HashsetAddNotifiesAtOnceAndSavesAsJson) {
    auto& v = Make<HashsetStringVariable>();
    Recorder rec(v);
    v.Add("b");
    v.Add("a");
    // The duplicate adds nothing to the set but still notifies: three calls, three notifications.
    v.Add("a");
    EXPECT_EQ(rec.seen.size(), 3u);
    EXPECT_TRUE(v.Contains("a"));
    EXPECT_EQ(v.Serialized_Save(), R"(["a","b"])");
}

TEST_F(CollectionVariableTest, ReversedReadsBackToFrontAndSettingLeavesItClean) {
    AddDispatcher();
    auto& v = Make<ReversedVariable>();
    Recorder rec(v);
    // In UTF-8 é takes two bytes, so the reversal has to work on characters; turning the bytes
    // around would break it.
    v.SetValue("abcé");
    EXPECT_EQ(v.Value(), "écba");
    EXPECT_FALSE(v.IsDirty());
    Frame();
    // Even after a frame nothing arrives, so setting this variable neither notifies nor marks it
    // dirty.
    EXPECT_TRUE(rec.seen.empty());
}

TEST_F(CollectionVariableTest, RecordUpdateForTypeCopiesIntoTheHeldRecordWithoutNotification) {
    AddDispatcher();
    auto& v = Make<BottlesDataVariable>();
    v.Serialized_Load(std::string(R"({"t":[{"a":"Old","l":1,"c":0}]})"));
    // Lets notifications from the load go out before the recorder is attached, so it can see only
    // what the update causes.
    Frame();
    Recorder rec(v);
    // Value() yields a shared pointer, so the comparison below checks the object's identity and
    // not its contents.
    auto before = v.Value();
    BottlesData source{{{"New", 2, 30}}};
    v.UpdateForType(std::make_shared<BottlesData>(source));
    EXPECT_EQ(v.Value(), before) << "the record object is kept";
    // Whoever already held the record sees the new contents through the old pointer.
    EXPECT_EQ(before->t, source.t);
    EXPECT_FALSE(v.IsDirty());
    Frame();
    EXPECT_TRUE(rec.seen.empty());
}

TEST_F(CollectionVariableTest, RecordWithoutValueTakesAFreshCopyOfItsDefault) {
    auto& v = Make<BottlesDataVariable>();
    auto def = std::make_shared<BottlesData>(BottlesData{{{"Round", 0, 0}}});
    v.SetDefault(def);
    ASSERT_FALSE(v.Value());
    v.SetDefaultValue();
    ASSERT_TRUE(v.Value());
    // Another object, yet equal in contents: the variable holds a copy, so clearing it below
    // leaves the default's one entry in place.
    EXPECT_NE(v.Value(), def);
    EXPECT_EQ(*v.Value(), *def);
    EXPECT_FALSE(v.IsDirty());
    v.Value()->t.clear();
    EXPECT_EQ(def->t.size(), 1u) << "no storage shared with the default";
}

TEST_F(CollectionVariableTest, DictionaryValueDefaultsAndInPlaceUpdate) {
    AddDispatcher();
    auto& d = Make<DictionaryVariable_IntInt>();
    Recorder rec(d);
    EXPECT_TRUE(d.Value().empty());
    Frame();
    EXPECT_TRUE(rec.seen.empty()) << "reading creates no notification";
    // Edit gives direct access to the table and announces nothing; UpdateValue then reports the
    // three changes as one notification.
    d.Edit().Set(1, 10);
    d.Edit().Set(2, 20);
    d.Edit().Set(3, 30);
    d.UpdateValue();
    EXPECT_TRUE(d.IsDirty());
    Frame();
    EXPECT_EQ(rec.seen.size(), 1u);
    d.SetDefault({{9, 90}});
    d.SetDefaultValue();
    // Taking the default replaces the whole table: the entries 1, 2 and 3 are gone.
    EXPECT_EQ(d.Value(), (OrderedDictionary<int, int>{{9, 90}}));
    EXPECT_FALSE(d.IsDirty());
    EXPECT_EQ(d.Serialized(), d.GetSerializedDefaultValue());
    // JSON object keys are strings, so the number 9 is written as "9".
    EXPECT_EQ(d.Serialized(), R"({"9":90})");
}

TEST_F(CollectionVariableTest, PerLanguageSetNotifiesAtOnceAndAMissingReadStoresNothing) {
    auto& flags = Make<DictionaryVariable_LangBool>("flags");
    Recorder rec(flags);
    EXPECT_FALSE(flags.Get(Language::French));
    flags.Set(Language::French, true);
    EXPECT_EQ(rec.seen.size(), 1u);
    EXPECT_TRUE(flags.IsDirty());
    EXPECT_TRUE(flags.Get(Language::French));
    EXPECT_EQ(flags.Serialized_Save(), R"({"French":true})");

    auto& lists = Make<DictionaryVariable_LangStringArray>("lists");
    EXPECT_TRUE(lists.Get(Language::German).empty());
    EXPECT_FALSE(lists.Value().Contains(Language::German));
    lists.Set(Language::English, {"a_b", "c"});
    // An underscore separates the language from its list, so the one inside a_b is written as a
    // different character.
    EXPECT_EQ(lists.Serialized_Save(), "English_[\"a\u2194b\",\"c\"]");
    // Entries are separated by a semicolon. Loading replaces the list held for English and leaves
    // the variable clean.
    lists.Serialized_Load(std::string("English_[\"x\"];German_[]"));
    EXPECT_EQ(lists.Get(Language::English), (Strings{"x"}));
    EXPECT_FALSE(lists.IsDirty());
}

TEST_F(CollectionVariableTest, MigrationTakesTheLegacyValueOnlyWhenItsKeyExists) {
    TableMigrator migrator;
    auto& i = Make<IntVariable>("i");
    i.SetMigration(&migrator, "OldLevel");
    i.Serialized_Load(std::string("5"));
    EXPECT_FALSE(i.NeedsMigration());
    // Without the legacy key this call changes nothing: the loaded 5 stays and the variable
    // remains clean.
    i.Migrate();
    EXPECT_EQ(i.Value(), 5);
    EXPECT_FALSE(i.IsDirty());
    migrator.keys.insert("OldLevel");
    EXPECT_TRUE(i.NeedsMigration());
    // Once the key exists, the legacy 77 replaces the loaded 5, and the variable becomes dirty.
    i.Migrate();
    EXPECT_EQ(i.Value(), 77);
    EXPECT_TRUE(i.IsDirty());

    // Per-language tables also migrate on a prefixed key alone.
    auto& perLang = Make<DictionaryVariable_LangInt>("perLang");
    // The third argument turns on the per-language question. "Stars" is entered in langKeys alone,
    // so the plain lookup would not find it.
    perLang.SetMigration(&migrator, "Stars", true);
    migrator.langKeys.insert("Stars");
    EXPECT_TRUE(perLang.NeedsMigration());
    perLang.Migrate();
    EXPECT_EQ(perLang.Get(Language::French), 4);
}

}  // namespace
}  // namespace framework
