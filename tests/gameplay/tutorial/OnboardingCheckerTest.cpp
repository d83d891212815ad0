/*
 * Drives the onboarding checker frame by frame and syncs an onboarding variable with remote
 * values. The fixture builds a checker from fresh assets, and a test adds items, invokes the start
 * event, runs frames and then reads two things: the displayed flag of each item and the list of
 * items the action announced. Flag and action are watched apart because they change on different
 * frames. The last test needs no checker and works on process-wide singletons, which it resets
 * itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/RoutineScheduler.h"
#include "framework/runtime/Dispatcher.h"
#include "gameplay/tutorial/OnboardingVariable_Checker.h"
#include "platform/RemoteConfigClient.h"

namespace gameplay {
namespace {

// Holds one checker with its start event and level variable, and records in shown the variable of
// each item the onboarding action reports.
class OnboardingChecker : public ::testing::Test {
protected:
    // One test also calls this by hand for each table row, so it has to clear what the row before
    // left: the recorded items, the engine's assets and routines still waiting in the shared
    // scheduler. The event and the level variable are assigned before Enable, so the checker has
    // them when it starts.
    void SetUp() override {
        shown.clear();
        engine::Engine::Reset();
        engine::RoutineScheduler::Main().Clear();
        auto& assets = engine::Engine::Current().Assets();
        checker = assets.Create<OnboardingVariable_Checker>("Checker");
        checker->onGameStart = assets.Create<framework::SimpleEvent>("OnLevelStart");
        checker->levelVariable = assets.Create<framework::IntVariable>("Level");
        checker->Enable();
        checker->onboardingAction += framework::Listener<const OnboardingObject&>(
            [this](const OnboardingObject& o) { shown.push_back(o.variable); });
    }
    void TearDown() override {
        engine::RoutineScheduler::Main().Clear();
        engine::Engine::Reset();
    }

    // The asset names take their number from the current list size, such as Item0 and Shown0, so
    // they stay distinct within one checker. The returned object points to the same assets as the
    // one in the list, so its displayed flag shows what the checker did.
    OnboardingObject Add(bool on, int level, bool displayed) {
        auto& assets = engine::Engine::Current().Assets();
        const std::string n = std::to_string(checker->onboarding.size());
        OnboardingObject o{assets.Create<OnboardingVariable>("Item" + n), assets.Create<framework::BoolVariable>("Shown" + n)};
        o.variable->SetValue(std::make_shared<OnboardingItem>(OnboardingItem{on, level, "key" + n}));
        o.displayed->SetValue(displayed);
        checker->onboarding.push_back(o);
        return o;
    }
    static void Frames(int n) { engine::Engine::Current().Loop().RunFrames(n); }

    OnboardingVariable_Checker* checker = nullptr;
    std::vector<OnboardingVariable*> shown;
};

struct Row {
    bool on;
    int level;
    bool displayed;
};

// Which item a check at level 5 chooses, in priority order.
TEST_F(OnboardingChecker, ChoosesTheFirstItemOnReachedAndNotShown) {
    const struct {
        const char* name;
        std::vector<Row> items;
        int chosen;  // -1: none
    } cases[] = {
        {"two qualify: only the first", {{true, 3, false}, {true, 4, false}}, 0},
        {"level equal to the level variable", {{true, 5, false}}, 0},
        {"switched off passed over", {{false, 1, false}, {true, 2, false}}, 1},
        {"not reached passed over", {{true, 6, false}, {true, 5, false}}, 1},
        {"displayed passed over", {{true, 1, true}, {true, 1, false}}, 1},
        {"none qualifies", {{false, 1, false}, {true, 6, false}, {true, 1, true}}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has run SetUp only once for the whole test. Each row needs its own checker
        // with an empty list, so setup and teardown are repeated inside the loop; the framework's
        // own TearDown afterwards, or after a failed assertion, simply resets once more.
        SetUp();
        checker->levelVariable->SetValue(5);
        std::vector<OnboardingObject> objects;
        for (const Row& r : c.items) objects.push_back(Add(r.on, r.level, r.displayed));
        checker->onGameStart->Invoke();
        // Two frames are enough for the check and the action; the third would show an action
        // raised once too often.
        Frames(3);
        // A flag may be true for two reasons: the item was chosen now or it was displayed before.
        // With chosen at -1 no index matches, so the flags must equal those in the row.
        for (int i = 0; i < static_cast<int>(objects.size()); ++i)
            EXPECT_EQ(objects[i].displayed->Value(), i == c.chosen || c.items[i].displayed) << "item " << i;
        if (c.chosen < 0) {
            EXPECT_TRUE(shown.empty());
        } else {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0], objects[c.chosen].variable);
        }
        TearDown();
    }
}

// The check runs a frame after the start; the item is marked before the
// action, which follows a frame later; the next start offers the next item.
TEST_F(OnboardingChecker, MarksFirstThenRaisesAFrameLaterAndOffersTheRestAtLaterStarts) {
    checker->levelVariable->SetValue(3);
    const OnboardingObject undo = Add(true, 3, false);
    const OnboardingObject restart = Add(true, 3, false);
    checker->onGameStart->Invoke();
    EXPECT_FALSE(undo.displayed->Value());
    Frames(1);
    EXPECT_TRUE(undo.displayed->Value());
    EXPECT_TRUE(shown.empty());
    Frames(1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], undo.variable);
    EXPECT_FALSE(restart.displayed->Value());

    // Without the delay the check runs inside Invoke, so the flag is already set before a frame
    // has passed. The first item is marked by now, which is why the second one gets its turn.
    checker->useDelay = false;
    checker->onGameStart->Invoke();
    EXPECT_TRUE(restart.displayed->Value());
    Frames(2);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1], restart.variable);
    // Both items are displayed, so a further start finds nothing to offer and the list stays at
    // two.
    checker->onGameStart->Invoke();
    Frames(2);
    EXPECT_EQ(shown.size(), 2u);
}

// The remote value replaces the stored item; an empty or unreadable one keeps it.
TEST(OnboardingVariable, RemoteValueReplacesTheItemUnlessEmptyOrUnreadable) {
    engine::Engine::Reset();
    auto& client = platform::RemoteConfigClient::Instance();
    auto* v = engine::Engine::Current().Assets().Create<OnboardingVariable_Configurable>("Onboarding_Undo");
    v->SetKey("onboarding_undo");
    v->SetValue(std::make_shared<OnboardingItem>(OnboardingItem{true, 3, "onboarding_undo_text"}));
    const struct {
        const char* name;
        const char* remote;
        bool on;
        int level;
        const char* text;
    } cases[] = {
        {"empty keeps", "", true, 3, "onboarding_undo_text"},
        {"json replaces", R"({"show_tutorial":false,"level":7,"text":""})", false, 7, ""},
        {"not json keeps", "{level", false, 7, ""},
    };
    // The rows build on each other, since v is not reset between them. The second row replaces the
    // item, and its empty text counts as a real value; the third row then expects that replaced
    // item, not the one set at the start.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        client.SetValuesForTest({{"onboarding_undo", c.remote}});
        v->Sync(true);
        const OnboardingItem item = v->Item();
        EXPECT_EQ(item.show_tutorial, c.on);
        EXPECT_EQ(item.level, c.level);
        EXPECT_EQ(item.text, c.text);
    }
    // The client and the dispatcher are shared by the whole process, so the remote value would
    // otherwise reach tests that run later.
    client.ResetForTest();
    engine::Engine::Reset();
    framework::Dispatcher::ResetForTests();
}

}  // namespace
}  // namespace gameplay
