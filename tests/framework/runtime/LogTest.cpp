#include "framework/runtime/Log.h"
#include "framework/runtime/LogCapture.h"
#include "platform/CrashLog.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "../../engine/TempFolder.h"
#include "engine/io/Paths.h"
#include "engine/io/PreferenceStore.h"

namespace framework {
namespace {

using Strings = std::vector<std::string>;
using testing::LogCapture;

TEST(Log, ThresholdTable) {
    ASSERT_EQ(Log::LogLevel(), 1);
    struct Case {
        char kind;  // m(essage), w(arning), e(rror)
        const char* message;
        const char* prefix;
        int level;
        Strings crash, console;
    };
    const std::vector<Case> cases = {
        {'m', "hello", "", 0, {": hello"}, {}},
        {'m', "hello", "", 1, {": hello"}, {"I|: hello"}},
        {'m', "below", "", -5, {": below"}, {}},
        {'w', "careful", "", 200, {": careful"}, {"W|: careful"}},
        {'e', "no solution", "Level Solver", 0, {"Level Solver: no solution"}, {}},
        {'e', "no solution", "Level Solver", 1, {"Level Solver: no solution"}, {"E|Level Solver: no solution"}},
        {'m', "<color=#FF0000>NOT Initialized</color>", "", 1,
         {": <color=#FF0000>NOT Initialized</color>"}, {"I|: <color=#FF0000>NOT Initialized</color>"}},
        {'m', "", "", 0, {": "}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.kind) + " " + c.message + " @" + std::to_string(c.level));
        LogCapture capture;
        if (c.kind == 'm') Log::Message(c.message, c.prefix, c.level);
        if (c.kind == 'w') Log::Warning(c.message, c.prefix, c.level);
        if (c.kind == 'e') Log::Error(c.message, c.prefix, c.level);
        EXPECT_EQ(capture.crash, c.crash);
        EXPECT_EQ(capture.console, c.console);
    }
}

TEST(Log, ExceptionRecordsItselfAndNeverThePrefix) {
    LogCapture capture;
    std::runtime_error error("disk full");
    Log::Exception(error, "Storage", 0);
    EXPECT_EQ(capture.exceptions, Strings{"disk full"});
    EXPECT_TRUE(capture.crash.empty());
    EXPECT_TRUE(capture.console.empty());

    Log::Exception(error, "Storage", 1);
    EXPECT_EQ(capture.console, Strings{"E|std::runtime_error: disk full"});
}

TEST(Log, FormattedMessageGoesToTheConsoleOnly) {
    LogCapture capture;
    Log::Message("{0} initialized in Time:{1}  Frames:{2}.", "", 1, "Ads", 1.5, 90);
    Log::Message("Pause event invoked with value: {0}", "", 1, true);
    Log::Message("kept {1} {x} {0", "", 1, "a");
    Log::Message("quiet {0}", "", 0, 7);
    // Number formats apply to the arguments themselves, not to their texts.
    Log::Message("{0:D2}|{1:F1}|{2:X}", "Solver", 1, 5, 2.26, 255);
    EXPECT_TRUE(capture.crash.empty());
    EXPECT_EQ(capture.console,
              (Strings{"I|: Ads initialized in Time:1.5  Frames:90.", "I|: Pause event invoked with value: True",
                       "I|: kept {1} {x} {0", "I|Solver: 05|2.3|FF"}));
}

TEST(Log, TemporaryCodeAndEngineSink) {
    LogCapture capture;
    Log::TemporaryCode(0);
    EXPECT_TRUE(capture.crash.empty());
    Log::TemporaryCode(1);
    EXPECT_EQ(capture.crash, Strings{": This feature is still Work in Progress!"});
    EXPECT_TRUE(capture.console.empty());

    // Engine diagnostics reach both, whatever the threshold.
    capture.crash.clear();
    engine::LogError("Error when constructing the level 12");
    EXPECT_EQ(capture.crash, Strings{"Error when constructing the level 12"});
    EXPECT_EQ(capture.console, Strings{"E|Error when constructing the level 12"});
}

TEST(Log, DefaultCrashSinkIsThePlatformCrashLog) {
    auto previousConsole = Log::SetConsoleSink([](engine::LogSeverity, std::string_view) {});
    platform::CrashLog::Instance().Clear();
    Log::Warning("low memory", "", 0);
    Log::Exception(std::out_of_range("index 9"), "", 0);
    EXPECT_EQ(platform::CrashLog::Instance().Lines(), Strings{": low memory"});
    EXPECT_EQ(platform::CrashLog::Instance().Exceptions(), Strings{"index 9"});
    platform::CrashLog::Instance().Clear();
    Log::SetConsoleSink(std::move(previousConsole));
}

TEST(Log, AFailingSinkNeverReachesTheCaller) {
    auto previous = Log::SetConsoleSink([](engine::LogSeverity, std::string_view) { throw std::runtime_error("x"); });
    EXPECT_NO_THROW(Log::Error("still fine", "", 1));
    Log::SetConsoleSink(std::move(previous));
}

// The process's statics go in the reverse order of their making, so a store
// made before the crash log outlives it; what that store logs while it goes
// (a flush it cannot make) must reach stderr, not the crash log that is gone.
// It used to hang there, or crash.
TEST(LogDeathTest, LineAfterTheCrashLogIsGoneReachesStderr) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process: statics made in this test's order
    EXPECT_EXIT(
        {
            ::alarm(30);  // a hang fails the test rather than holding it
            testing_support::TempFolder* folder = new testing_support::TempFolder("late-log");
            engine::Paths::SetDataFolder(folder->path());
            engine::PreferenceStore& store = engine::PreferenceStore::Instance();
            // A folder that cannot be made: the store keeps its values in
            // memory, and logging that makes the crash log, after the store.
            std::ofstream(folder->path() / "file") << "not a folder";
            store.Reopen(folder->path() / "file" / "data");
            platform::CrashLog::Instance().Log("made after the store");
            store.SetString("PlayerData_Coins", "12");
            delete folder;
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "crash log\\] Preference store: no database");
}

}  // namespace
}  // namespace framework
