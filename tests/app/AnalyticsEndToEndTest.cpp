/*
 * Runs the game from its start with the analytics and attribution clients writing to files in the
 * data folder, then checks what those files say about device, launches, loads and levels. The
 * helpers read a file back line by line and filter it by type and name, so a test sees what was
 * written and not the clients' memory. Relaunch starts the game again over the same folder, which
 * is how the tests tell first-run reports from those of every run and apply a changed device
 * profile. Effects are measured from the draw list, by the particles drawn.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "../monetization/FirstRunProperties.h"

#include "GameFixture.h"
#include "engine/core/HeadlessBackend.h"
#include "engine/stage/SceneRenderer.h"
#include "framework/runtime/LogCapture.h"
#include "framework/events/SimpleEvent.h"
#include "gameplay/level/LevelManager.h"
#include "monetization/analytics/AnalyticsSystem.h"
#include "monetization/audio/PerformanceAdjustmentComponent.h"
#include "monetization/audio/PerformanceAdjustmentSystem.h"
#include "platform/AnalyticsClient.h"
#include "platform/AttributionClient.h"
#include "platform/DeviceProfile.h"

namespace app {
namespace {

using platform::AnalyticsClient;
using platform::AttributionClient;

// The game with its analytics and attribution files in the data folder, as
// the process wires them.
class AnalyticsEndToEndTest : public testing::GameFixture {
protected:
    void SetUp() override {
        // The clients are cleared and given their files before the base SetUp starts the game, so
        // that events of the start itself are recorded and none from an earlier test remain.
        AnalyticsClient::Instance().Clear();
        AttributionClient::Instance().Clear();
        AnalyticsClient::Instance().SetFile(folder.path() / AnalyticsClient::kFileName);
        AttributionClient::Instance().SetFile(folder.path() / AttributionClient::kFileName);
        GameFixture::SetUp();
        E().Headless()->SetScreenSize(1080, 2400);
    }
    void TearDown() override {
        // The game ends first, while the clients still have their files. The clients are
        // process-wide, so their paths and records are then dropped before the next test.
        GameFixture::TearDown();
        AnalyticsClient::Instance().SetFile({});
        AttributionClient::Instance().SetFile({});
        AnalyticsClient::Instance().Clear();
        AttributionClient::Instance().Clear();
    }
    void Relaunch() {
        NewProcess();
        E().Headless()->SetScreenSize(1080, 2400);
    }
    bool ReachMainMenu() { return RunUntil([] { return Screen() == "MainMenuState"; }, 900); }
    std::vector<nlohmann::json> Lines(const char* file) const {
        // Without the flush, the latest events might not be in the file yet when it is read below.
        // A file that does not exist gives an empty list.
        AnalyticsClient::Instance().Flush();
        std::vector<nlohmann::json> out;
        std::ifstream in(folder.path() / file);
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }
    std::vector<nlohmann::json> Analytics(const std::string& type, const std::string& name = "") const {
        std::vector<nlohmann::json> out;
        // An empty name lets through all lines of the type. The reference is non-const because
        // operator[] for a missing key gives null on a mutable json but is undefined on a const
        // one.
        for (auto& l : Lines(AnalyticsClient::kFileName))
            if (l["type"] == type && (name.empty() || l["name"] == name)) out.push_back(l);
        return out;
    }
    // Particles drawn by the bottles' bubbles and celebrations in the last frame.
    static std::size_t EffectParticlesDrawn() {
        std::size_t n = 0;
        for (const engine::DrawCommand& d : engine::SceneRenderer::Main().LastDrawList())
            if (d.kind == engine::DrawKind::Particles && (d.texture == "bubble" || d.texture == "confetti_rect"))
                n += d.particles.size();
        return n;
    }
    // Wins the level in play with the autoplayer; the most effect particles one frame drew.
    std::size_t WinALevelCountingEffects() {
        std::size_t most = 0;
        const int level = PlayingLevel();
        // EXPECT and not ASSERT, since gtest's fatal macros return without a value and do not
        // compile in a function that returns one.
        EXPECT_TRUE(RunUntil(
            [&] {
                // Sampled inside the predicate, so the peak is taken while the level runs; a
                // single look at the end could fall between two bursts.
                most = std::max(most, EffectParticlesDrawn());
                return PlayingLevel() > level;
            },
            60 * 60, true));
        // The celebration plays on after the last pour.
        RunUntil([&] { most = std::max(most, EffectParticlesDrawn()); return false; }, 60);
        return most;
    }

    framework::testing::LogCapture log;
};

TEST_F(AnalyticsEndToEndTest, AFirstRunDescribesTheDeviceOnceAndEveryRunReportsItsStart) {
    ASSERT_TRUE(ReachMainMenu());
    auto* analytics = Asset<monetization::AnalyticsSystem>("AnalyticsSystem");
    ASSERT_TRUE(analytics && analytics->Initialized());
    // Initialised by its own delayed call, not by the failsafe.
    EXPECT_FALSE(analytics->wasForceInit());
    EXPECT_NEAR(analytics->initializationTime(), analytics->firstSessionInitDelay, 0.05f);

    // The list keeps order and repeats, the map just the last value for each name, so comparing
    // the list also finds a property reported twice.
    std::vector<std::string> names;
    std::map<std::string, nlohmann::json> values;
    for (const auto& p : Analytics("user_property")) {
        names.push_back(p["name"]);
        values[p["name"]] = p["value"];
    }
    EXPECT_EQ(names, monetization::testing::kFirstRunProperties);
    // The longer side comes first, although the screen was set 1080 wide and 2400 high.
    EXPECT_EQ(values["screen_resolution"], "2400x1080");
    EXPECT_EQ(values["custom_first_open_a"], values["custom_first_open_b"]);
    // The map yields null for an absent name as well; whether a property was reported is settled
    // by the comparison of names above.
    EXPECT_TRUE(values["split_test_name"].is_null());
    EXPECT_EQ(values["performance_score_gpu"], "5.625");  // the shipped profile: 2048 MB at shader level 50
    const auto started = Analytics("event", "memory_start");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_GT(started[0]["params"]["total_memory"].get<long long>(), 0);
    const auto test = Analytics("event", "remote_config_test");
    ASSERT_EQ(test.size(), 1u);
    EXPECT_FLOAT_EQ(test[0]["params"]["delay"].get<float>(), analytics->firstSessionInitDelay);

    // The attribution client started with the component's settings and reported its tracker.
    bool startedAttribution = false, tracker = false;
    for (const auto& l : Lines(AttributionClient::kFileName)) {
        if (l["call"] == "start") {
            startedAttribution = true;
            EXPECT_EQ(l["url_strategy"], "default");  // no saved country
            EXPECT_EQ(l.dump().find("vx-9f41"), std::string::npos) << "the app secret was recorded";
        }
        tracker = tracker || (l["call"] == "attribution" && l["tracker_name"] == "Organic");
    }
    EXPECT_TRUE(startedAttribution);
    EXPECT_TRUE(tracker);
    EXPECT_TRUE(AnalyticsClient::Instance().CollectionEnabled());

    E().Headless()->InjectLowMemory();
    RunUntil([] { return false; }, 2);
    EXPECT_EQ(Analytics("event", "memory_low").size(), 1u);

    // Both runs write to the same file, so the counts below are totals: 12 properties from the
    // first run alone, and one start event from each run.
    Relaunch();
    ASSERT_TRUE(ReachMainMenu());
    EXPECT_EQ(Analytics("user_property").size(), 12u);  // none added by the second run
    EXPECT_EQ(Analytics("event", "memory_start").size(), 2u);
    EXPECT_EQ(Analytics("event", "remote_config_test").size(), 2u);
}

TEST_F(AnalyticsEndToEndTest, TheAssetServiceReportsItsLoads) {
    ASSERT_TRUE(ReachMainMenu());
    RunUntil([] { return false; }, 30);  // the menu background's load ends
    std::vector<std::string> loaded;
    for (const auto& e : Analytics("event", "addressables_load")) {
        EXPECT_EQ(e["params"]["success"], "True") << e.dump();
        loaded.push_back(e["params"]["path"]);
    }
    EXPECT_NE(std::find(loaded.begin(), loaded.end(), "Backgrounds/1[1]"), loaded.end()) << ::testing::PrintToString(loaded);
}

TEST_F(AnalyticsEndToEndTest, CollectionIsSwitchedOnByTheLoadingScene) {
    // The client outlives the relaunch. With collection switched off here, finding it on below
    // shows that the second start switched it on.
    AnalyticsClient::Instance().SetCollectionEnabled(false);
    Relaunch();
    ASSERT_TRUE(ReachMainMenu());
    EXPECT_TRUE(AnalyticsClient::Instance().CollectionEnabled());
}

TEST_F(AnalyticsEndToEndTest, ALowMemoryProfileTurnsTheEffectsOff) {
    ASSERT_TRUE(ReachMainMenu());
    EXPECT_EQ(E().App().QualityLevel(), Asset<monetization::PerformanceAdjustmentSystem>("PerformanceAdjustmentSystem")
                                            ->CurrentQualityLevel());
    EXPECT_GT(E().App().QualityLevel(), 0);
    EXPECT_GT(WinALevelCountingEffects(), 0u);  // bubbles and the celebration on a capable device

    // The graphics values equal the shipped profile's, so the 1000 of system memory is what brings
    // the quality down to 0.
    std::ofstream(folder.path() / platform::DeviceProfile::kFileName)
        << R"([{"type":"DeviceProfile","name":"DeviceProfile","graphicsMemorySize":2048,)"
           R"("graphicsShaderLevel":50,"systemMemorySize":1000}])";
    // Leaves just the lines logged from here on for the search below, which compares endings
    // because a line may carry a prefix.
    log.crash.clear();
    Relaunch();
    ASSERT_TRUE(ReachMainMenu());
    bool logged = false;
    for (const auto& l : log.crash) logged = logged || l.ends_with("[PerformanceAdjustmentSystem] Setting QualityLevel to: 0");
    EXPECT_TRUE(logged);
    EXPECT_EQ(E().App().QualityLevel(), 0);
    EXPECT_FALSE(Asset<monetization::PerformanceAdjustmentSystem>("PerformanceAdjustmentSystem")->CanUseParticles());
    EXPECT_EQ(WinALevelCountingEffects(), 0u);
}

TEST_F(AnalyticsEndToEndTest, PlayingTheFirstLevelsReportsEachStartAndEndWithItsPours) {
    ASSERT_TRUE(ReachMainMenu());
    // The pours of each level, as the game announces them. The winning pour
    // ends the level inside its own announcement, so a level's pours run from
    // its start to the next level's start.
    std::map<int, int> poursOf;
    // Pours before the first start event would be filed under 0, outside the levels compared
    // below.
    int level = 0;
    auto* transfer = Asset<framework::SimpleEvent>("OnTransferCompleted");
    auto* manager = Asset<gameplay::LevelManager>("LevelManager");
    ASSERT_TRUE(transfer && manager);
    // Both listeners are named so that the same objects can be removed again after play; they hold
    // references to locals of this test.
    const framework::Listener<> counter([&] { ++poursOf[level]; });
    transfer->Subscribe(counter);
    const framework::Listener<const gameplay::LevelStartedData&> started(
        [&](const gameplay::LevelStartedData& d) { level = d.CurrentLevel; });
    manager->OnLevelStarted += started;
    ASSERT_TRUE(RunUntil([] { return PlayingLevel() > 3; }, 60 * 60 * 6, true));
    transfer->Unsubscribe(counter);
    manager->OnLevelStarted -= started;

    const auto starts = Analytics("event", "level_start");
    const auto ends = Analytics("event", "level_end");
    // The wait ended as soon as level 4 was in play, and just the three won levels are expected in
    // either list.
    ASSERT_EQ(starts.size(), 3u);
    ASSERT_EQ(ends.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(starts[i]["params"]["level"], i + 1);
        EXPECT_EQ(starts[i]["params"]["game_mode"], "progress");
        EXPECT_EQ(ends[i]["params"]["level"], i + 1);
        EXPECT_GT(poursOf[i + 1], 0);
        EXPECT_EQ(ends[i]["params"]["moves"], poursOf[i + 1]);
        EXPECT_EQ(ends[i]["params"]["restarts_used"], 0);
    }
    std::vector<std::string> steps;
    for (const auto& e : Analytics("event"))
        if (e["name"].get<std::string>().rfind("tutorial_step_", 0) == 0) steps.push_back(e["name"]);
    // Guards steps[0] below, which would read past the end of an empty vector.
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps[0], "tutorial_step_1_1");
}

}  // namespace
}  // namespace app
