// The localisation service: the language chosen at start and after a lost
// table, lookups with their text cases, fonts, durations, and the stored
// language variable.

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/EngineLog.h"
#include "engine/io/Culture.h"
#include "framework/runtime/Dispatcher.h"
#include "framework/systems/Condition.h"
#include "framework/variables/ReactiveVariableMigrator.h"
#include "platform/CrashLog.h"
#include "services/localization/LocalizationExtensions.h"
#include "services/localization/LocalizationTestSupport.h"

namespace services {
namespace {

using framework::Language;
using TC = LocalizationSystem::TextCase;

// These tests build the localisation service in memory and drive it through its three inputs: the
// locale in the environment, the stored language variable and the text tables. The fixture gives
// each test a fresh engine and dispatcher, and puts back the log sink, culture and environment,
// which are shared by the whole process. Most tests call Standard() first, then set the device
// language, then call Initialize(), because the device is read no earlier than that. Results are
// read from returned texts, from the variable and from the collected log lines.
class FixedCondition : public framework::Condition {
    VIALMIX_TYPE(FixedCondition, framework::Condition)
public:
    bool IsValid() const override { return valid; }
    // Stands for "this is a first game". While true, Initialize() takes the language from the
    // device; a test sets it to false to act out a later start, where the stored language has to
    // win.
    bool valid = true;
};

// The device language through the environment, as the game reads it.
void SetDeviceLanguage(const char* locale) {
    // Both are cleared so that a value inherited from the machine running the tests cannot compete
    // with the locale given here.
    unsetenv("LC_MESSAGES");
    unsetenv("LANG");
    // The final 1 overwrites an existing value. Without it a second call in the same test would
    // keep the first locale.
    setenv("LC_ALL", locale, 1);
}

class LocalizationSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Runs before anything is created, because assets and objects are made on the current
        // engine, and a later reset would take them away.
        Fresh();
        // The sink captures this fixture, so it must not outlive it; the one it replaces is kept
        // for TearDown.
        previousSink_ = engine::SetLogSink([this](engine::LogSeverity, std::string_view m) { logged.emplace_back(m); });
    }
    void TearDown() override {
        engine::SetLogSink(std::move(previousSink_));
        // The culture is process-wide, and the Turkish checks change it. Left in place, it would
        // alter casing in later tests.
        engine::Culture::SetCurrent(engine::Culture::Invariant());
        unsetenv("LC_ALL");
        LocalizationExtensions::ResetForTests();
        engine::Engine::Reset();
    }
    // A new process: engine, dispatcher, no duration formats read yet.
    static void Fresh() {
        // The order matters: the scene and the dispatcher object belong to the new engine, and the
        // old dispatcher is forgotten before the new one registers. Pointers from an earlier
        // Standard() belong to the engine being reset, so call Standard() again afterwards.
        engine::Engine::Reset();
        engine::Engine::Current().Scenes().CreateScene("main");
        framework::Dispatcher::ResetForTests();
        engine::NewObject("dispatcher")->AddComponent<framework::Dispatcher>();
        LocalizationExtensions::ResetForTests();
    }

    // English, French, German, each with its code; German's time formats missing.
    testing::LocalizationSetup Standard(Language current = Language::English) {
        // A "time_format" holds four formats split by semicolons, in the order days, hours,
        // minutes, seconds. One day and three hours in French thus read "1 j 3 h".
        auto s = testing::MakeLocalization(
            {{Language::English, {{"hello", "Hello"}, {"time_format", "{0}d;{0}h;{0}m;{0}s"}}},
             {Language::French, {{"hello", "Bonjour"}, {"time_format", "{0} j;{0} h;{0} min;{0} s"}}},
             {Language::German, {{"hello", "Hallo"}}}},
            current,
            {{Language::English, {"en"}}, {Language::French, {"fr"}}, {Language::German, {"de"}}});
        // Kept in the fixture as well, so that a test can change the answer after the system has
        // been wired to it.
        condition = engine::Engine::Current().Assets().Create<FixedCondition>("FirstGame");
        s.system->firstGame = condition;
        return s;
    }

    // Gathers messages for the whole test; Fresh() does not empty it, so the "logged once" counts
    // cover every call made before them.
    std::vector<std::string> logged;
    FixedCondition* condition = nullptr;

private:
    engine::LogSink previousSink_;
};

TEST_F(LocalizationSystemTest, TheLanguageComesFromTheDeviceOnAFirstGameOnly) {
    // First start with "fr": French is stored.
    auto s = Standard();
    SetDeviceLanguage("fr_FR.UTF-8");
    // Standard() stored English, so finding French afterwards proves that Initialize() wrote the
    // device language to the variable.
    s.system->Initialize();
    EXPECT_TRUE(s.system->Initialized());
    EXPECT_EQ(s.language->Value(), Language::French);
    // Serialize() turns the current value into its stored form, which is the name of the language
    // and not a number.
    s.language->Serialize();
    EXPECT_EQ(s.language->Serialized().value_or(""), "French");
    // A second start with "de" keeps it.
    condition->valid = false;
    SetDeviceLanguage("de_DE.UTF-8");
    // Acts out a restart on the same assets: the system forgets that it was initialised while the
    // variable keeps French. With the condition now false, "de" is ignored even though German has
    // a table.
    s.system->Reset();
    s.system->Initialize();
    EXPECT_EQ(s.language->Value(), Language::French);
    EXPECT_EQ(s.system->Localize("hello"), "Bonjour");
}

TEST_F(LocalizationSystemTest, DeviceCodesPickTheFirstListingPair) {
    auto s = Standard();
    // Portuguese and Spanish both claim "pt", so the order of the list decides. Neither has a
    // table here, which shows that GetSystemLanguage() goes by this list alone.
    s.config->supportedLanguages = {{Language::English, {"en"}},
                                    {Language::Portuguese, {"pt"}},
                                    {Language::Spanish, {"es", "pt"}}};
    struct Case {
        const char* code;
        Language expected;
    };
    // "pt" stops at the Portuguese entry before Spanish is reached. "PT" falls to English because
    // codes are compared with case, and so do an unlisted code and an empty one.
    for (const Case& c : {Case{"pt", Language::Portuguese}, Case{"es", Language::Spanish}, Case{"xx", Language::English},
                          Case{"PT", Language::English}, Case{"", Language::English}}) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(s.system->GetSystemLanguage(c.code), c.expected);
    }
}

TEST_F(LocalizationSystemTest, ALanguageWithoutATableIsChosenAgainAndStored) {
    struct Case {
        const char* name;
        const char* device;
        std::vector<Language> removed;
        Language expected;
        std::string hello;
    };
    const std::vector<Case> cases = {
        {"device language", "fr_FR", {Language::German}, Language::French, "Bonjour"},
        {"device language lost its table too: English", "fr_FR", {Language::German, Language::French},
         Language::English, "Hello"},
        {"unlisted device language: English", "ja_JP", {Language::German}, Language::English, "Hello"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, since the case removes tables and the lookup rewrites the
        // stored language.
        auto s = Standard(Language::German);
        condition->valid = false;  // not a first game: the check works anyway
        // Removed after the setup, so the variable still names German although German no longer
        // has texts.
        for (Language l : c.removed) s.config->RemoveTable(l);
        SetDeviceLanguage(c.device);
        s.system->Initialize();
        EXPECT_EQ(s.language->Value(), Language::German);  // nothing looked up yet
        // This lookup makes the new choice, not Initialize(). In the first case German has no
        // table, the device says "fr", French has one, so "Bonjour" comes back and French is
        // stored. In the second French is gone too, which leaves English.
        EXPECT_EQ(s.system->Localize("hello"), c.hello);
        EXPECT_EQ(s.language->Value(), c.expected);
        // Prepares the next case; SetUp already did this for the first one.
        Fresh();
    }
}

TEST_F(LocalizationSystemTest, WithoutAnEnglishTableKeysShowAndTheFaultIsLoggedOnce) {
    auto s = Standard(Language::German);
    // Takes away both the device's language and the last resort. French keeps its table but is not
    // used, since nothing selects it.
    for (Language l : {Language::German, Language::English}) s.config->RemoveTable(l);
    s.config->fonts = framework::ZamrockGameConfig_Localization::Fonts{{"default", {{Language::German, "narrow"}}}};
    SetDeviceLanguage("de_DE");
    // The key comes back as written even though upper case was asked for, so a missing text stays
    // recognisable.
    EXPECT_EQ(s.system->Localize("hello", TC::UPPERCASE), "hello");
    EXPECT_EQ(s.system->GetFont("default"), "");
    EXPECT_EQ(s.system->Localize("hello"), "hello");
    // Two lookups and a font query have run by now, yet the message may appear just once. Only a
    // fragment is matched, so the rest of its wording may change.
    EXPECT_EQ(std::count_if(logged.begin(), logged.end(),
                            [](const std::string& m) { return m.find("none for English") != std::string::npos; }),
              1);
}

TEST_F(LocalizationSystemTest, LocalizeKeepsMissingKeysAndAppliesReplacementsAndCases) {
    // In "lines" the doubled backslash leaves a backslash and an n in the table, as two
    // characters; the lookup turns them into a line break. Likewise #COMMA# becomes a comma at
    // each place it occurs.
    auto s = testing::MakeLocalization(
        {{Language::English,
          {{"plain", "hello world"}, {"comma", "a#COMMA#b#COMMA#c"}, {"lines", "one\\ntwo"},
           {"mixed", "the PLAY button"}, {"city", "istanbul"}}}});
    struct Case {
        const char* key;
        TC textCase;
        std::string expected;
    };
    // Casing touches found texts only, so the empty and missing keys come back unchanged. Title
    // case leaves a word in capitals alone, giving "The PLAY Button", while lower case changes it
    // too.
    const std::vector<Case> cases = {
        {"", TC::UPPERCASE, ""},
        {"", TC::Capitalized, ""},
        {"missing_key", TC::UPPERCASE, "missing_key"},
        {"missing_key", TC::Capitalized, "missing_key"},
        {"missing_key", TC::TitleCase, "missing_key"},
        {"comma", TC::AsIs, "a,b,c"},
        {"lines", TC::AsIs, "one\ntwo"},
        {"plain", TC::AsIs, "hello world"},
        {"plain", TC::UPPERCASE, "HELLO WORLD"},
        {"plain", TC::lowercase, "hello world"},
        {"plain", TC::Capitalized, "Hello world"},
        {"plain", TC::TitleCase, "Hello World"},
        {"mixed", TC::TitleCase, "The PLAY Button"},
        {"mixed", TC::lowercase, "the play button"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " case " + std::to_string(static_cast<int>(c.textCase)));
        EXPECT_EQ(s.system->Localize(c.key, c.textCase), c.expected);
    }
    // Casing follows the current culture.
    ASSERT_TRUE(engine::Culture::SetCurrent("tr-TR"));
    EXPECT_EQ(s.system->Localize("city", TC::UPPERCASE), "\xC4\xB0STANBUL");
    EXPECT_EQ(s.system->Localize("city", TC::TitleCase), "\xC4\xB0stanbul");
    EXPECT_EQ(s.system->Localize("city", TC::Capitalized), "\xC4\xB0stanbul");
}

TEST_F(LocalizationSystemTest, FormattedLookupsShowAStrayBraceAsWritten) {
    auto s = testing::MakeLocalization({{Language::English, {{"level", "Level {0}"}, {"broken", "Level {0"}}}});
    EXPECT_EQ(s.system->LocalizeFormatted("level", TC::UPPERCASE, {7}), "LEVEL 7");
    // The brace never closes, so the text is returned unformatted instead of failing.
    EXPECT_EQ(s.system->LocalizeFormatted("broken", TC::AsIs, {7}), "Level {0");
    // A missing key serves as its own format: "absent {0}" with 7 gives "absent 7".
    EXPECT_EQ(s.system->LocalizeFormatted("absent {0}", TC::AsIs, {7}), "absent 7");
}

TEST_F(LocalizationSystemTest, FontsSwapOnlyForTheLanguagesThatListThem) {
    auto s = Standard();
    s.config->fonts = framework::ZamrockGameConfig_Localization::Fonts{{"default", {{Language::French, "condensed"}}}};
    // An empty result means that no replacement is listed, here because only French has one.
    EXPECT_EQ(s.system->GetFont("default"), "");
    s.language->SetValue(Language::French);
    EXPECT_EQ(s.system->GetFont("default"), "condensed");
    EXPECT_EQ(s.system->GetFont("title"), "");
    // The font list is optional; without it each query gives the same empty answer as an unlisted
    // font.
    s.config->fonts.reset();
    EXPECT_EQ(s.system->GetFont("default"), "");
}

TEST_F(LocalizationSystemTest, DurationsShowAtMostSizeUnits) {
    auto s = Standard();
    struct Case {
        const char* name;
        int size, d, h, m, sec;
        std::string expected;
    };
    // Units run from days to seconds. Positive ones are shown, but once something is shown, the
    // last free slot takes the next unit whatever its value. With size 3 and 2d 0h 4m 0s, days
    // fill slot one, zero hours are skipped, minutes fill slot two and seconds are forced into
    // slot three: "2d 4m 0s".
    const std::vector<Case> cases = {
        {"hours then the zero minutes", 2, 0, 5, 0, 0, "5h 0m"},
        {"days then the zero hours", 2, 1, 0, 30, 0, "1d 0h"},
        {"seconds alone", 2, 0, 0, 0, 30, "30s"},
        {"all zero", 2, 0, 0, 0, 0, ""},
        {"size 0", 0, 1, 2, 3, 4, ""},
        {"negative size", -1, 1, 2, 3, 4, ""},
        {"zero units between shown ones skipped", 3, 2, 0, 4, 0, "2d 4m 0s"},
        {"a negative in the forced slot", 2, 0, 5, -3, 0, "5h -3m"},
        {"a negative elsewhere counts as zero", 2, -1, 5, 0, 0, "5h 0m"},
        {"size past the units", 6, 1, 2, 3, 4, "1d 2h 3m 4s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LocalizationExtensions::GetLocalizedTime(*s.system, c.size, c.d, c.h, c.m, c.sec), c.expected);
    }
    // The English formats have been used by now, so this also shows that a language change brings
    // in the new ones.
    s.language->SetValue(Language::French);
    EXPECT_EQ(LocalizationExtensions::GetLocalizedTime(*s.system, 2, 1, 3, 0, 0), "1 j 3 h");
    // German has no "time_format": the English formats, logged once.
    s.language->SetValue(Language::German);
    EXPECT_EQ(LocalizationExtensions::GetLocalizedTime(*s.system, 2, 0, 0, 2, 5), "2m 5s");
    // With size 1 the leading zero units are not forced, since nothing is shown before them;
    // minutes take the only slot and the seconds are dropped.
    EXPECT_EQ(LocalizationExtensions::GetLocalizedTime(*s.system, 1, 0, 0, 2, 5), "2m");
    EXPECT_EQ(std::count_if(logged.begin(), logged.end(),
                            [](const std::string& m) { return m.find("of German does not hold") != std::string::npos; }),
              1);
}

class LegacyLanguage : public framework::ReactiveVariableMigrator {
    VIALMIX_TYPE(LegacyLanguage, framework::ReactiveVariableMigrator)
public:
    bool ShouldMigrate(std::string_view key) const override { return key == "lang"; }
    // Ignores its argument. Russian is set nowhere else in the test, so seeing it proves that this
    // method supplied the value.
    Language MigrateSystemLanguage(std::string_view) override { return Language::Russian; }
};

TEST_F(LocalizationSystemTest, TheStoredLanguageIsItsNameAndMigratesFromTheLegacyKey) {
    // The crash log is shared by the process; older lines would spoil the count below.
    platform::CrashLog::Instance().Clear();
    LanguageVariable variable;
    struct Case {
        const char* stored;
        Language expected;
    };
    // Names are matched to languages on load. "Unknown" is a real name and is kept, whereas an
    // unrecognised or empty one gives Afrikaans.
    for (const Case& c : {Case{"English", Language::English}, Case{"ChineseSimplified", Language::ChineseSimplified},
                          Case{"Unknown", Language::Unknown}, Case{"Klingon", Language::Afrikaans},
                          Case{"", Language::Afrikaans}}) {
        SCOPED_TRACE(c.stored);
        variable.Serialized_Load(std::string(c.stored));
        EXPECT_EQ(variable.Value(), c.expected);
    }
    const auto crash = platform::CrashLog::Instance().Lines();
    EXPECT_EQ(std::count_if(crash.begin(), crash.end(),
                            [](const std::string& m) { return m.find("[Klingon] is not an ENUM") != std::string::npos; }),
              1);
    variable.SetValue(Language::German);
    variable.Serialize();
    EXPECT_EQ(variable.Serialized().value_or(""), "German");

    LegacyLanguage migrator;
    // ShouldMigrate() refuses "other", so Migrate() has to leave German in place; only "lang" lets
    // the legacy value replace it.
    variable.SetMigration(&migrator, "other");
    variable.Migrate();
    EXPECT_EQ(variable.Value(), Language::German);
    variable.SetMigration(&migrator, "lang");
    variable.Migrate();
    EXPECT_EQ(variable.Value(), Language::Russian);
}

}  // namespace
}  // namespace services
