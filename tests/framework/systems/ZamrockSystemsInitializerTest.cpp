/*
 * Checks the frame-by-frame start of services in dependency order, along with the condition and
 * configuration classes used around it. Init runs a first pass at once, which queues the services
 * whose dependencies are initialized; the dispatcher's next drain starts them, and later passes
 * pick up the rest. A service counts as done once it reports or its failsafe forces it, and when
 * all are done a single event is raised through the same queue. The expected frame numbers depend
 * on this order of drain and pass within a frame.
 */
#include "framework/systems/ZamrockSystemsInitializer.h"

#include <gtest/gtest.h>

#include "SystemsTestSupport.h"
#include "framework/runtime/LogCapture.h"
#include "framework/systems/Condition_False.h"
#include "framework/systems/Condition_GreaterThan.h"
#include "framework/systems/Condition_NoAds.h"
#include "framework/systems/Conditions.h"
#include "framework/systems/ZamrockSystem_Configurable.h"

namespace framework {
namespace {

using testing::TestSystem;

class InitializerTest : public testing::EngineFixture {
protected:
    TestSystem* System(const char* name) { return Assets().Create<TestSystem>(name); }
    ZamrockSystemsInitializer* Initializer(std::vector<ZamrockSystem*> systems) {
        auto* init = Assets().Create<ZamrockSystemsInitializer>("MainInitializer");
        init->SetSequence(std::move(systems));
        init->onAllSystemsHandled = Assets().Create<SimpleEvent>("AllHandled");
        // Capturing this is sound because TearDown resets the engine, and the event with it,
        // before the fixture's members are destroyed.
        init->onAllSystemsHandled->Subscribe([this] { ++allHandled; allHandledFrame = FrameCount(); });
        return init;
    }
    int allHandled = 0;
    long long allHandledFrame = -1;
};

TEST_F(InitializerTest, DependantStartsAFrameAfterItsDependencyReports) {
    TestSystem* a = System("A");
    TestSystem* b = System("B");
    TestSystem* c = System("C");
    // C depends on nothing and stands behind B, so it shows that a waiting service does not hold
    // up those after it.
    b->dependencies = {a};
    auto* init = Initializer({a, b, c});
    init->Init();
    // The first pass ran inside Init: A and C queued, nothing started yet.
    EXPECT_EQ(init->initCalled(), (std::vector<ZamrockSystem*>{a, c}));
    EXPECT_EQ(a->starts + c->starts, 0);
    Frame();
    EXPECT_EQ(a->startFrame, 1);
    EXPECT_EQ(c->startFrame, 1);
    EXPECT_EQ(b->starts, 0);
    Frames(3);
    EXPECT_EQ(b->starts, 0);  // A has not reported
    a->Report();              // frame 4
    Frame();                  // frame 5: the pass takes B
    EXPECT_EQ(b->starts, 0);
    Frame();
    // A reports in frame 4, the pass in frame 5 takes B, and the drain in frame 6 starts it. A
    // frame drains its queue before the pass runs, so whatever a pass queues waits for the next
    // frame.
    EXPECT_EQ(b->startFrame, 6);
    EXPECT_GE(b->startFrame, a->reportFrame + 1);
    EXPECT_EQ(allHandled, 0);
    c->Report();
    b->Report();
    // One frame for the pass to see that all three have reported and to queue the raise, one more
    // for the drain to deliver it.
    Frames(2);
    EXPECT_EQ(allHandled, 1);
    EXPECT_TRUE(init->AllSystemsInitialized());
    Frames(3);
    EXPECT_EQ(allHandled, 1);
    EXPECT_EQ(a->starts + b->starts + c->starts, 3);
}

TEST_F(InitializerTest, ReportInsideInitializeLetsDependantBeTakenNextPass) {
    TestSystem* a = System("A");
    TestSystem* b = System("B");
    // A reports while the drain of frame 1 is still running, so the pass in that same frame
    // already sees it. B then starts in frame 2, one frame after A, not two frames after the
    // report as in the test above.
    a->reportAtOnce = true;
    b->reportAtOnce = true;
    b->dependencies = {a};
    Initializer({a, b})->Init();
    Frame();  // drain starts A (reports); the pass takes B
    Frame();  // drain starts B
    EXPECT_EQ(a->startFrame, 1);
    EXPECT_EQ(b->startFrame, 2);
    Frame();  // the pass sees all; the raise is queued
    Frame();
    EXPECT_EQ(allHandled, 1);
}

TEST_F(InitializerTest, AlreadyInitialisedServiceIsNotStartedAgain) {
    TestSystem* a = System("A");
    // Initialized() is true without any report, which is enough to satisfy B's dependency.
    a->alwaysInitialized = true;
    TestSystem* b = System("B");
    b->dependencies = {a};
    b->reportAtOnce = true;
    Initializer({a, b})->Init();
    Frames(3);
    EXPECT_EQ(a->starts, 0);
    EXPECT_EQ(b->starts, 1);
    EXPECT_EQ(allHandled, 1);
}

TEST_F(InitializerTest, EmptySequenceRaisesAtTheNextDrain) {
    // The first pass finds nothing to start and queues the raise, which the drain of frame 1
    // delivers.
    Initializer({})->Init();
    EXPECT_EQ(allHandled, 0);  // never inside the pass
    Frame();
    EXPECT_EQ(allHandled, 1);
    EXPECT_EQ(allHandledFrame, 1);
}

TEST_F(InitializerTest, SecondInitStopsTheFirstPassRoutine) {
    TestSystem* a = System("A");
    auto* init = Initializer({a});
    init->Init();
    init->Init();
    // SetUp cleared the scheduler, so the count covers only what the two Init calls left behind.
    const auto routines = engine::RoutineScheduler::Main().Count();
    EXPECT_EQ(routines, 1u);
    Frame();
    a->Report();
    Frames(3);
    // One pass routine alone sees the sequence complete, so the raise goes out once.
    EXPECT_EQ(allHandled, 1);
}

TEST_F(InitializerTest, WhenToInitializeEventStartsTheSequence) {
    TestSystem* a = System("A");
    a->reportAtOnce = true;
    auto* init = Initializer({a});
    init->whenToInitialize = Assets().Create<SimpleEvent>("StartInit");
    // Enabling only connects the event: the frame that follows starts nothing until the event is
    // invoked.
    init->Enable();
    Frame();
    EXPECT_EQ(a->starts, 0);
    init->whenToInitialize->Invoke();
    Frames(2);
    EXPECT_EQ(a->starts, 1);
    init->Disable();
    init->whenToInitialize->Invoke();
    Frames(2);
    EXPECT_EQ(a->starts, 1);
}

TEST_F(InitializerTest, FailsafeForcesAServiceThatNeverReportsOnce) {
    testing::LogCapture log;
    TestSystem* stuck = System("Stuck");
    stuck->useFailsafe = true;
    stuck->forceInitTime = 5.f;
    TestSystem* dependant = System("Dependant");
    // Shows that a forced service satisfies a dependency just as one that reported does.
    dependant->dependencies = {stuck};
    // Has the same time limit as Stuck but reports as soon as it starts, so the failsafe must
    // leave it alone.
    TestSystem* quick = System("Quick");
    quick->useFailsafe = true;
    quick->forceInitTime = 5.f;
    quick->reportAtOnce = true;
    Initializer({stuck, dependant, quick})->Init();
    // At 60 frames a second this is 295 frames, about 4.9 seconds and just short of the limit. The
    // ten frames further down bring it to 305, about 5.1 seconds and just past it.
    Frames(60 * 5 - 5);
    EXPECT_FALSE(stuck->Initialized());
    EXPECT_EQ(dependant->starts, 0);
    Frames(10);
    EXPECT_TRUE(stuck->Initialized());
    EXPECT_TRUE(stuck->wasForceInit());
    EXPECT_FALSE(quick->wasForceInit());
    // Six more seconds exceed the limit once again, so a second forcing would show up as a second
    // analytics event below.
    Frames(60 * 6);
    EXPECT_EQ(dependant->starts, 1);

    const auto events = platform::AnalyticsClient::Instance().Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "system_force_init");
    ASSERT_EQ(events[0].params.size(), 2u);
    EXPECT_EQ(events[0].params[0].first, "system");
    EXPECT_EQ(std::get<std::string>(events[0].params[0].second), "Stuck");
    EXPECT_EQ(events[0].params[1].first, "time");
    // The time is in seconds; the tolerance of 0.1 equals six frames.
    EXPECT_NEAR(std::get<double>(events[0].params[1].second), 5.0, 0.1);
    EXPECT_NE(std::find(log.crash.begin(), log.crash.end(), ": Forcefully initializing system: Stuck"), log.crash.end());

    // A late report after the failsafe runs the listeners but marks nothing again.
    int late = 0;
    stuck->onSystemInitialized += [&] { ++late; };
    stuck->Report();
    EXPECT_EQ(late, 1);
    EXPECT_EQ(platform::AnalyticsClient::Instance().Events().size(), 1u);
}

TEST_F(InitializerTest, LogsStartTakenAndWaitingLines) {
    testing::LogCapture log;
    TestSystem* a = System("A");
    TestSystem* b = System("B");
    b->dependencies = {a};
    Initializer({a, b})->Init();
    // Holds the log by reference, so it also finds lines written after this point.
    auto has = [&](const std::string& text) {
        return std::any_of(log.crash.begin(), log.crash.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(has("<color=#FFFFFF>Initializer</color>: [MainInitializer]->START"));
    EXPECT_TRUE(has("<color=#FFFFFF>Initializer</color>: Dependency A - <color=#FF0000>NOT Initialized</color>"));
    // In the first pass A is taken and B is left over, hence a count of one on both sides.
    EXPECT_TRUE(has("Initializer: <color=#00FF00>ZamrockSystemsInitializer: 1 systems.</color>\n"
                    "<color=#FF0000>Left to handle: (1)=[B]</color>"));
    // The "Initializing" line belongs to the actual start in the drain, not to the moment the pass
    // takes the service.
    Frame();
    EXPECT_TRUE(has("Initializing <color=#0000FF> A </color>...."));
    a->Report();
    // No frame is needed here: this line is written while Report runs.
    EXPECT_TRUE(has("<color=#0000FF> A </color> initialized in Time:"));
}

struct TestConfig : engine::Asset {
    VIALMIX_TYPE(TestConfig, engine::Asset)
};
struct OtherAsset : engine::Asset {
    VIALMIX_TYPE(OtherAsset, engine::Asset)
};
class ConfiguredSystem : public ZamrockSystem_Configurable<TestConfig> {
    using Base = ZamrockSystem_Configurable<TestConfig>;
    VIALMIX_TYPE(ConfiguredSystem, Base)
public:
    std::string configName() const override { return "GameConfig_Test"; }
};

TEST_F(InitializerTest, ConfigurationIsFoundByNameAndType) {
    ConfiguredSystem system;
    // Both assets bear the same name, so only the type tells them apart. The failed lookup must
    // not be remembered, or the configuration created next would stay hidden.
    Assets().Create<OtherAsset>("GameConfig_Test");
    EXPECT_EQ(system.config(), nullptr);  // another type
    auto* config = Assets().Create<TestConfig>("GameConfig_Test");
    EXPECT_EQ(system.config(), config);  // looked up again
}

struct FixedCondition : Condition {
    VIALMIX_TYPE(FixedCondition, Condition)
public:
    bool valid = true;
    bool IsValid() const override { return valid; }
};

TEST(Conditions, MetUnlessOneIsInvalid) {
    Conditions none;
    EXPECT_FALSE(none.HasConditions());
    // An empty set counts as met.
    EXPECT_TRUE(none.ConditionsMet());
    FixedCondition first, second, third;
    second.valid = false;
    Conditions three{{&first, &second, &third}};
    const Condition* failed = nullptr;
    EXPECT_TRUE(three.ConditionsViolated(failed));
    // The out parameter names the condition that failed, here the second of three.
    EXPECT_EQ(failed, &second);
    second.valid = true;
    // Set to a known pointer to show that the out parameter is written only when a violation is
    // found.
    failed = &third;
    EXPECT_FALSE(three.ConditionsViolated(failed));
    EXPECT_EQ(failed, &third);  // unchanged
    EXPECT_TRUE(three.ConditionsMet());
}

TEST(Conditions, VariableKindsNeedTheirVariables) {
    BoolVariable flag;
    IntVariable first, second;
    Condition_False isFalse;
    Condition_NoAds noAds;
    Condition_GreaterThan greater;
    // A condition whose variables are not assigned is invalid; it does not fail on the null
    // pointers.
    EXPECT_FALSE(isFalse.IsValid());
    EXPECT_FALSE(noAds.IsValid());
    EXPECT_FALSE(greater.IsValid());
    // Both conditions share one flag and read it in opposite ways, so setting it to true below
    // swaps their answers.
    isFalse.variable = &flag;
    noAds.noAdsBought = &flag;
    greater.variableFirst = &first;
    greater.variableSecond = &second;
    EXPECT_TRUE(isFalse.IsValid());
    EXPECT_FALSE(noAds.IsValid());
    EXPECT_FALSE(greater.IsValid());  // equal is not greater
    flag.SetValue(true);
    first.SetValue(2);
    EXPECT_FALSE(isFalse.IsValid());
    EXPECT_TRUE(noAds.IsValid());
    EXPECT_TRUE(greater.IsValid());
    // The queue is process-wide, whereas the variables are locals that end with this test.
    Dispatcher::ResetForTests();  // drop the notifications the sets queued
}

}  // namespace
}  // namespace framework
