// The remote-configuration service against the client stand-in: the order of
// what a fetch reports, failures at every step, unmet conditions and a
// completion that arrives after the failsafe.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/TempFolder.h"
#include "engine/core/Engine.h"
#include "framework/runtime/Dispatcher.h"
#include "framework/runtime/Log.h"
#include "framework/systems/Condition_False.h"
#include "framework/systems/ZamrockSystemsInitializer.h"
#include "framework/variables/BoolVariable.h"
#include "framework/variables/IntVariable_Configurable.h"
#include "platform/CrashLog.h"
#include "platform/RemoteConfigClient.h"
#include "services/remoteconfig/RemoteConfigSystem.h"

namespace services {
namespace {

using Strings = std::vector<std::string>;

class RemoteConfigSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Engine::Current().Scenes().CreateScene("main");
        framework::Dispatcher::ResetForTests();
        engine::NewObject("dispatcher")->AddComponent<framework::Dispatcher>();
        previousConsole_ = framework::Log::SetConsoleSink([](engine::LogSeverity, std::string_view) {});
        platform::CrashLog::Instance().Clear();
        Client().ResetForTest();
        {
            std::ofstream(folder.path() / "remote.json") << R"({"undos_level_start": "5"})";
        }
        Client().SetDocumentPath(folder.path() / "remote.json");
        auto& assets = engine::Engine::Current().Assets();
        fetch = assets.Create<framework::BoolEvent>("RemoteConfig_OnFetch");
        system = assets.Create<RemoteConfigSystem>("RemoteConfigSystem");
        system->onFetch = fetch;
        undos = assets.Create<framework::IntVariable_Configurable>("UndosLevelStart");
        undos->SetKey("undos_level_start");
        undos->SetValue(3);
        undos->SetOnFetch(fetch);
        undos->Enable();
        fetch->Subscribe(framework::Listener<const bool&>::ForTarget(system, &kTag, [this](const bool& activated) {
            order.push_back(std::string("event ") + (activated ? "true" : "false"));
        }));
        system->onSystemInitialized += framework::Listener<>::ForTarget(system, &kTag, [this] {
            order.push_back(std::string("initialised ") + (system->Initialized() ? "before" : "now"));
        });
    }
    void TearDown() override {
        Client().ResetForTest();
        platform::CrashLog::Instance().Clear();
        framework::Log::SetConsoleSink(std::move(previousConsole_));
        engine::Engine::Reset();
    }
    static platform::RemoteConfigClient& Client() { return platform::RemoteConfigClient::Instance(); }
    // One frame with the client's completions delivered, as the game runs them.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Client().Poll();
            engine::Engine::Current().Loop().RunFrames(1);
        }
    }
    std::function<void(bool)> Recorder() {
        return [this](bool activated) { order.push_back(std::string("success ") + (activated ? "true" : "false")); };
    }
    // The crash log's failure lines (the information lines aside).
    static Strings Warnings() {
        Strings out;
        for (const std::string& line : platform::CrashLog::Instance().Lines())
            if (line.rfind(": Exception", 0) == 0 || line.rfind(": Activating", 0) == 0) out.push_back(line);
        return out;
    }

    static constexpr char kTag = 0;
    testing_support::TempFolder folder{"remoteconfig"};
    framework::BoolEvent* fetch = nullptr;
    RemoteConfigSystem* system = nullptr;
    framework::IntVariable_Configurable* undos = nullptr;
    Strings order;

private:
    framework::Log::ConsoleSink previousConsole_;
};

TEST_F(RemoteConfigSystemTest, ASuccessfulFetchReportsCallbackThenEventThenInitialised) {
    system->Initialize();
    EXPECT_FALSE(system->Initialized());
    Frames(3);
    EXPECT_EQ(order, (Strings{"event true", "initialised now"}));
    EXPECT_TRUE(system->Initialized());
    EXPECT_EQ(undos->Value(), 5);
    order.clear();
    system->Fetch(Recorder());
    Frames(3);
    EXPECT_EQ(order, (Strings{"success true", "event true", "initialised before"}));
    EXPECT_EQ(Client().Calls(), (Strings{"Fetch(0)", "Activate", "Fetch(0)", "Activate"}));
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(RemoteConfigSystemTest, FailuresStillReportTheEventAndInitialised) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        Strings order;  // of Initialize's fetch, then of a fetch with a callback
        std::string warning;
    };
    const std::string thrown =
        std::string(": Activating the remote config failed: ") + platform::RemoteConfigClient::kActivationThrowMessage;
    const std::vector<Case> cases = {
        {"fetch fails", [] { Client().FailNextFetchForTest("no network"); },
         {"event false", "initialised now", "event false", "initialised before"},
         ": Exception fetching remote config: no network"},
        {"activation reports false", [] { Client().SetActivationForTest(platform::RemoteConfigClient::Activation::ReportsFalse); },
         {"event false", "initialised now", "success false", "event false", "initialised before"}, ""},
        {"activation throws", [] { Client().SetActivationForTest(platform::RemoteConfigClient::Activation::Throws); },
         {"event false", "initialised now", "success false", "event false", "initialised before"}, thrown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        order.clear();
        platform::CrashLog::Instance().Clear();
        Client().ResetForTest();
        Client().SetDocumentPath(folder.path() / "remote.json");
        system->Reset();
        undos->SetValue(3);
        c.arrange();
        system->Initialize();
        Frames(3);
        EXPECT_TRUE(system->Initialized());
        c.arrange();
        system->Fetch(Recorder());
        Frames(3);
        EXPECT_EQ(order, c.order);
        EXPECT_EQ(Warnings(), c.warning.empty() ? Strings{} : (Strings{c.warning, c.warning}));
        // Nothing was activated: the variable re-read the client's values and kept its own.
        EXPECT_EQ(undos->Value(), 3);
    }
}

TEST_F(RemoteConfigSystemTest, UnmetConditionsCountAsInitialisedAndNothingIsFetched) {
    auto& assets = engine::Engine::Current().Assets();
    auto* off = assets.Create<framework::BoolVariable>("RemoteConfigOff");
    off->SetValue(true);
    auto* condition = assets.Create<framework::Condition_False>("RemoteConfigAllowed");
    condition->variable = off;
    system->initConditions.conditions = {condition};
    EXPECT_TRUE(system->Initialized());
    auto* initializer = assets.Create<framework::ZamrockSystemsInitializer>("Initializer");
    initializer->SetSequence({system});
    initializer->Init();
    Frames(5);
    EXPECT_TRUE(initializer->AllSystemsInitialized());
    EXPECT_TRUE(Client().Calls().empty());
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(undos->Value(), 3);
}

TEST_F(RemoteConfigSystemTest, ACompletionAfterTheFailsafeStillRaisesTheEventOnce) {
    system->useFailsafe = true;
    system->forceInitTime = 1.f;
    Client().HoldCompletionsForTest();
    system->Initialize();
    Frames(70);
    EXPECT_TRUE(system->Initialized());
    EXPECT_TRUE(system->wasForceInit());
    EXPECT_TRUE(order.empty());
    Client().ReleaseHeldForTest();
    Frames(3);
    EXPECT_EQ(order, (Strings{"event true", "initialised before"}));
    EXPECT_EQ(undos->Value(), 5);
}

}  // namespace
}  // namespace services
