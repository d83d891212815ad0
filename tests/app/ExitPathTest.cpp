#include "app/Shutdown.h"

#include <gtest/gtest.h>

#include <csignal>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>

#include "../engine/TempFolder.h"
#include "app/Game.h"
#include "app/LaunchOptions.h"
#include "engine/animation/TweenManager.h"
#include "engine/core/Engine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/io/Paths.h"
#include "engine/io/PreferenceStore.h"
#include "framework/runtime/Dispatcher.h"
#include "framework/storage/ZamrockGameData.h"
#include "framework/variables/ISerialized.h"
#include "platform/AnalyticsClient.h"
#include "platform/CrashLog.h"

namespace app {
namespace {

// The whole game run as the process runs it (RunGame), on a temporary data
// folder, and what it leaves on disk once it is over.
class ExitPathTest : public ::testing::Test {
protected:
    void TearDown() override {
        engine::RoutineScheduler::Main().Clear();
        engine::TweenManager::Main().KillAll(false);
        engine::Engine::Reset();
        framework::Dispatcher::ResetForTests();
        platform::CrashLog::Instance().SetFile({});
        platform::AnalyticsClient::Instance().SetFile({});
        engine::PreferenceStore::Instance().Reopen(folder.path());
        engine::Paths::SetDataFolder({});
    }

    LaunchOptions Headless() const {
        LaunchOptions options;
        options.headless = true;
        options.dataDir = folder.path().string();
        return options;
    }

    std::string CrashLogText() const {
        std::ifstream in(folder.path() / "crash.jsonl");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    testing_support::TempFolder folder{"exit"};
};

// However the run ends, every saved variable is on disk as the game last
// held it: nothing changed in the last frames is left behind.
TEST_F(ExitPathTest, EveryWayOutLeavesTheLastStateOnDisk) {
    struct Case {
        const char* name;
        int frames;
        bool autoplay;
    };
    for (const Case& c : {Case{"autoplay to its level", -1, false}, Case{"end of --frames mid-level", 500, true}}) {
        SCOPED_TRACE(c.name);
        LaunchOptions options = Headless();
        options.frames = c.frames;
        options.autoplay = c.autoplay;
        ASSERT_EQ(RunGame(options), 0);

        auto* data = engine::Engine::Current().Assets().Find<framework::ZamrockGameData>("GameData_main");
        ASSERT_TRUE(data);
        engine::PreferenceStore disk(folder.path());
        int compared = 0;
        for (engine::Asset* asset : data->dataVariables) {
            auto* variable = dynamic_cast<framework::ISerialized*>(asset);
            ASSERT_TRUE(variable);
            SCOPED_TRACE(variable->Key());
            EXPECT_FALSE(variable->IsDirty()) << "changed but never written";
            if (!variable->Serialized()) continue;  // never made nor read a text
            ASSERT_TRUE(disk.Has(variable->Key()));
            EXPECT_EQ(disk.GetString(variable->Key()), *variable->Serialized());
            ++compared;
        }
        EXPECT_GT(compared, 2);
        TearDown();
    }
}

// A final save that cannot be written is said so, on stderr and in the exit
// code, and the process still ends.
TEST_F(ExitPathTest, FailedFinalSaveIsReportedAndSetsTheExitCode) {
    std::ofstream(folder.path() / "file") << "where the data folder should be";
    LaunchOptions options = Headless();
    options.dataDir = (folder.path() / "file" / "data").string();
    options.frames = 60;
    ::testing::internal::CaptureStderr();
    const int code = RunGame(options);
    const std::string stderrText = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, Shutdown::kExitSaveFailed);
    EXPECT_NE(stderrText.find("the last save could not be written"), std::string::npos) << stderrText;
}

// SIGTERM and SIGINT end the run the way closing the window does: the loop
// stops, the quit is announced (the save event of the storage), the store is
// written and the process exits 0.
TEST_F(ExitPathTest, TerminationSignalsEndTheRunCleanly) {
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        std::filesystem::remove_all(folder.path() / "prefs.db");
        std::filesystem::remove(folder.path() / "crash.jsonl");
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            LaunchOptions options = Headless();
            options.frames = 100000000;
            options.autoplay = true;
            ::_exit(RunGame(options));
        }
        // The child is in its loop once its storage has marked the store.
        bool started = false;
        for (int i = 0; i < 600 && !started; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            started = engine::PreferenceStore(folder.path()).Has("usePlayerPrefs");
        }
        ASSERT_TRUE(started);
        ::kill(child, signal);
        int status = 0;
        pid_t done = 0;
        for (int i = 0; i < 600 && done == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            done = ::waitpid(child, &status, WNOHANG);
        }
        if (done == 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            FAIL() << "the run did not end";
        }
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_NE(CrashLogText().find("Quit event invoked"), std::string::npos);
    }
}

}  // namespace
}  // namespace app
