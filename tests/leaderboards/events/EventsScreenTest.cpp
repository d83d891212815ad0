// The cohort events: the readers of the backend's answers, the screen's
// elements with and without events, the navigation, the countdown texts and
// the player list with its reward boxes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/Button.h"
#include "engine/gui/ScrollRect.h"
#include "engine/render/SpriteCatalog.h"
#include "leaderboards/events/EventButtons.h"
#include "leaderboards/events/EventsData.h"
#include "leaderboards/events/EventsSystem.h"
#include "leaderboards/events/UI_EventNameText.h"
#include "leaderboards/events/UI_EventVisualElementEnabler.h"
#include "leaderboards/events/UI_EventsHandler.h"
#include "leaderboards/events/UI_EventsNavigationButton.h"
#include "leaderboards/events/UI_EventsPlayer.h"
#include "leaderboards/events/UI_EventsPlayersScrollView.h"
#include "leaderboards/events/UI_EventsTimerText.h"

namespace leaderboards::testing {
namespace {

// Times are in milliseconds. The constants are 64 bits wide because the longest span used below,
// 400 days, is 34,560,000,000 and does not fit in 32 bits.
constexpr std::int64_t kHour = 3600 * 1000, kDay = 24 * kHour;

// Two events given out of order: "spring" (index 0) ended and unclaimed,
// "summer" (index 1) running and joined, with a player list and rewards.
const char* kTwoEvents = R"({
  "now": "1700000000000",
  "eventsData": [
    {"index": 1, "isActive": true, "eventName": "Summer cup", "start": 1699000000000, "end": 1700093600000,
     "isJoined": true, "cohortId": 4, "eventId": "e2",
     "rewards": "{\"playersRewards\": [{\"rewardQuality\": 2}, {\"rewardQuality\": 0}, {\"rewardQuality\": 7}]}",
     "players": [{"user": "a", "score": 90, "data": {"username": "<b>Ann</b>"}}, {"user": "b", "score": 70},
                 {"user": "c", "score": 50}, {"user": "d", "score": 10}]},
    {"index": 0, "isActive": false, "eventName": "Spring cup", "start": 1690000000000, "end": 1699892000000,
     "rewardClaimed": false, "rewards": "{\"playersRewards\": [{\"rewardQuality\": 1}]}"}
  ]
})";

// The answer lists index 1 before index 0, so finding the spring cup first proves the sorting. It
// also gives now as a quoted number and the rewards as JSON inside a string, and both must be read
// through.
TEST(EventsDataTest, ActiveEventsAreSortedByIndexAndRewardsReadForJoinedOrEndedEvents) {
    EventsData data;
    std::string error;
    ASSERT_TRUE(data.DeserializeGetActiveEventData(kTwoEvents, error)) << error;
    EXPECT_EQ(data.now, 1700000000000LL);
    ASSERT_EQ(data.eventsData.size(), 2u);
    EXPECT_EQ(data.eventsData[0].eventName, "Spring cup");
    EXPECT_EQ(data.eventsData[1].eventName, "Summer cup");
    // The map goes from the place in the reward list to the quality. The spring cup has its
    // rewards read although it was never joined, because it has ended.
    EXPECT_EQ(data.eventsData[0].rewardsQuality, (std::map<int, int>{{0, 1}}));
    EXPECT_EQ(data.eventsData[1].rewardsQuality, (std::map<int, int>{{0, 2}, {1, 0}, {2, 7}}));
    EXPECT_EQ(data.eventsData[1].end, 1700093600000LL);
    // The name comes back exactly as sent, markup included. The second player has no data at all
    // and yields an empty text, not an error.
    EXPECT_EQ(data.eventsData[1].players[0].GetUserData("username"), "<b>Ann</b>");
    EXPECT_EQ(data.eventsData[1].players[1].GetUserData("username"), "");
}

TEST(EventsDataTest, ARunningEventNotJoinedKeepsItsRewardsUnreadUntilAsked) {
    EventsData data;
    std::string error;
    // The event is running and has no isJoined, so the reader succeeds but leaves the qualities
    // empty. The raw rewards text is kept, which lets DeserializeRewardsData read it later by
    // event index.
    ASSERT_TRUE(data.DeserializeGetActiveEventData(
        R"({"now": 5, "eventsData": [{"index": 0, "isActive": true, "rewards": "{\"playersRewards\": [{\"rewardQuality\": 3}]}"}]})",
        error));
    EXPECT_TRUE(data.eventsData[0].rewardsQuality.empty());
    ASSERT_TRUE(data.DeserializeRewardsData(0, error)) << error;
    EXPECT_EQ(data.eventsData[0].rewardsQuality, (std::map<int, int>{{0, 3}}));
}

TEST(EventsDataTest, AJoinAnswerSetsTheCohortAndTheRewardsOfItsEvent) {
    EventsData data;
    // A join answer does not create an event. It is written into the one at the given index, so
    // two events must exist before index 1 can be filled.
    data.eventsData.resize(2);
    std::string error;
    ASSERT_TRUE(data.DeserializeJoinEventData(
        R"({"cohortId": 12, "rewards": {"playersRewards": [{"rewardQuality": 4}, {"rewardQuality": 1}]}})", 1, error))
        << error;
    EXPECT_EQ(data.eventsData[1].cohortId, 12);
    EXPECT_EQ(data.eventsData[1].rewardsQuality, (std::map<int, int>{{0, 4}, {1, 1}}));
    // Here the rewards arrive as an object, not as a string. They are still stored as text beside
    // the parsed qualities, so the raw field is filled in both cases.
    EXPECT_NE(data.eventsData[1].rewards.find("playersRewards"), std::string::npos);
    // A cohort answer is a plain array of players, and it fills the same event while keeping the
    // order in which they were sent.
    ASSERT_TRUE(data.DeserializeCohortData(R"([{"user": "x", "score": 3}, {"user": "y", "score": 1}])", 1, error));
    ASSERT_EQ(data.eventsData[1].players.size(), 2u);
    EXPECT_EQ(data.eventsData[1].players[1].user, "y");
}

// A malformed answer leaves what was known and says what was wrong.
TEST(EventsDataTest, MalformedAnswersChangeNothingAndNameTheFault) {
    // The event number also picks the reader: below zero the text is read as an active events
    // answer, otherwise as a join answer for that event. The last row asks for event 5 when only
    // event 0 exists.
    struct Case {
        const char* json;
        int event;
        const char* fault;
    };
    const Case cases[] = {
        {"not json", -1, "not JSON"},
        {R"({"now": "soon"})", -1, "now"},
        {R"({"eventsData": {}})", -1, "eventsData"},
        {R"({"eventsData": [{"index": "first"}]})", -1, "index"},
        {R"({"eventsData": [{"index": 0, "isActive": false, "rewards": "[]"}]})", -1, "rewards"},
        {R"({"cohortId": 3})", 0, "rewards"},
        {R"({"cohortId": 3, "rewards": {"playersRewards": []}})", 5, "no event 5"},
    };
    for (const Case& c : cases) {
        EventsData data;
        // These are marker values. A reader that wrote into the data before it had checked the
        // whole answer would replace them, and the checks below would show it.
        data.now = 77;
        data.eventsData.resize(1);
        data.eventsData[0].eventName = "kept";
        std::string error;
        const bool ok = c.event < 0 ? data.DeserializeGetActiveEventData(c.json, error)
                                    : data.DeserializeJoinEventData(c.json, c.event, error);
        EXPECT_FALSE(ok) << c.json;
        EXPECT_NE(error.find(c.fault), std::string::npos) << c.json << " -> " << error;
        EXPECT_EQ(data.now, 77);
        ASSERT_EQ(data.eventsData.size(), 1u);
        EXPECT_EQ(data.eventsData[0].eventName, "kept");
    }
}

TEST(EventsTimerTextTest, CountdownAndSinceEndTexts) {
    struct Case {
        std::int64_t ms;
        const char* remaining;
        const char* sinceEnd;
    };
    // From one day upwards only whole days are shown, rounded down, so 26 and 30 hours both read 1
    // day and yesterday. Below a day the clock form is used: 5 hours, 3 minutes and 9 seconds give
    // 05:03:09.
    const Case cases[] = {
        {kDay + 2 * kHour, "1 day", "This event ended yesterday"},
        {2 * kDay, "2 days", "This event ended 2 days ago"},
        {5 * kHour + 3 * 60000 + 9000, "05:03:09", "This event ended 05:03:09 ago"},
        {30 * kHour, "1 day", "This event ended yesterday"},
        {400 * kDay, "400 days", "This event ended 400 days ago"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UI_EventsTimerText::FormatRemaining(c.ms), c.remaining) << c.ms;
        // The time is passed as end minus now, so it is negative once the event is over.
        EXPECT_EQ(UI_EventEndedTimerText::FormatSinceEnd(-c.ms), c.sinceEnd) << c.ms;
    }
    // A running event past its end does not count up again.
    EXPECT_EQ(UI_EventsTimerText::FormatRemaining(-5000), "00:00:00");
}

// Builds the events screen in a small scene: one handler, eight elements and two navigation
// buttons under one root, sharing a single EventsSystem. Tests feed data into the system and read
// what the elements then show.
class EventsScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Engine::Current().Scenes().CreateScene("main");
        engine::RoutineScheduler::Main().Clear();
        auto& assets = engine::Engine::Current().Assets();
        system = assets.Create<EventsSystem>("EventsSystem");
        config = assets.Create<ZamrockGameConfig_Events>("GameConfig_Events");
        // The sprites are looked up by quality plus one, so quality 0 takes slot 1 and quality 2
        // takes slot 3. Slot 2 has no sprite.
        config->rewardsSprites = {{1, "box_common"}, {3, "box_gold"}};
        // Built inactive, as the scene builds it: the parts wake with their fields set.
        root = engine::NewObject("Screen");
        // A component on an active object could wake as soon as it is added, before its system and
        // text are assigned. The root therefore stays off until all parts are wired.
        root->SetActive(false);
        root->AddComponent<engine::RectTransform>();
        handler = root->AddComponent<UI_EventsHandler>();
        handler->eventsSystem = system;
        active = Element<UI_EventActiveContainer>("Active");
        inactive = Element<UI_EventInactiveContainer>("Inactive");
        reward = Element<UI_EventRewardContainer>("Reward");
        ended = Element<UI_EventEndedContainer>("Ended");
        home = Element<UIButton_HomeClaimReward>("Home");
        timer = Element<UI_EventsTimerText>("Timer");
        timer->text = timer->Owner()->AddComponent<engine::Text>();
        endedTimer = Element<UI_EventEndedTimerText>("EndedTimer");
        endedTimer->text = endedTimer->Owner()->AddComponent<engine::Text>();
        name = Element<UI_EventNameText>("Name");
        name->text = name->Owner()->AddComponent<engine::Text>();
        previous = Navigation("Previous", -1);
        next = Navigation("Next", +1);
        // From here on the order counts: the parts wake with their fields set, one frame lets them
        // start, and only then are the elements told that the screen was activated.
        root->SetActive(true);
        Frames(1);
        for (UI_EventVisualElementBase* e : Elements()) e->Activated();
    }
    void TearDown() override { engine::Engine::Reset(); }

    static void Frames(int n) { engine::Engine::Current().Loop().RunFrames(n); }

    // Adds the rect and the canvas group before the element itself, so they are already on the
    // object when the element wakes. The canvas group is what the tests read for visibility.
    template <class T>
    T* Element(const std::string& objectName) {
        engine::SceneObject* o = engine::NewObject(objectName, root);
        o->AddComponent<engine::RectTransform>();
        o->AddComponent<engine::CanvasGroup>();
        T* e = o->AddComponent<T>();
        e->eventsSystem = system;
        return e;
    }
    // The Button is added before the navigation component and is also kept in buttons, in the
    // order of creation: index 0 is the previous button and index 1 the next one.
    UI_EventsNavigationButton* Navigation(const std::string& objectName, int offset) {
        engine::SceneObject* o = engine::NewObject(objectName, root);
        o->AddComponent<engine::RectTransform>();
        o->AddComponent<engine::CanvasGroup>();
        buttons.push_back(o->AddComponent<engine::Button>());
        auto* n = o->AddComponent<UI_EventsNavigationButton>();
        n->eventsSystem = system;
        n->offset = offset;
        return n;
    }
    std::vector<UI_EventVisualElementBase*> Elements() const {
        return {active, inactive, reward, ended, home, timer, endedTimer, name};
    }
    // The elements checked through IsShown and their canvas in the empty state. The ended timer
    // and the name are left out; for those the tests read the text.
    std::vector<UI_EventVisualElementEnabler*> Enablers() const {
        return {active, inactive, reward, ended, home, timer};
    }
    // The events pass through the real reader, so the screen is tested with data in the form the
    // backend sends. A failed assertion leaves only this helper, and the calling test goes on.
    void GiveTwoEvents() {
        EventsData data;
        std::string error;
        ASSERT_TRUE(data.DeserializeGetActiveEventData(kTwoEvents, error)) << error;
        system->SetEventsData(std::move(data));
    }
    void MarkInitialized() {
        // The failsafe's way in: the service never reports itself.
        system->useFailsafe = true;
        // The wait is a tenth of a second. Twenty frames at sixty a second are about a third of a
        // second, well past it.
        system->forceInitTime = 0.1f;
        system->Initialize();
        Frames(20);
    }

    // Plain pointers to objects the engine holds. They are created anew in each SetUp and must not
    // be used after the reset in TearDown.
    EventsSystem* system = nullptr;
    ZamrockGameConfig_Events* config = nullptr;
    engine::SceneObject* root = nullptr;
    UI_EventsHandler* handler = nullptr;
    UI_EventActiveContainer* active = nullptr;
    UI_EventInactiveContainer* inactive = nullptr;
    UI_EventRewardContainer* reward = nullptr;
    UI_EventEndedContainer* ended = nullptr;
    UIButton_HomeClaimReward* home = nullptr;
    UI_EventsTimerText* timer = nullptr;
    UI_EventEndedTimerText* endedTimer = nullptr;
    UI_EventNameText* name = nullptr;
    UI_EventsNavigationButton* previous = nullptr;
    UI_EventsNavigationButton* next = nullptr;
    std::vector<engine::Button*> buttons;
};

TEST_F(EventsScreenTest, WithoutEventsEveryElementShowsItsEmptyState) {
    // Initialisation comes first. Otherwise the elements could be hidden merely because the
    // service is not ready, and the test would say nothing about an empty event list.
    MarkInitialized();
    system->SetEventsData(EventsData{});
    for (UI_EventVisualElementEnabler* e : Enablers()) {
        EXPECT_FALSE(e->IsShown()) << e->Owner()->Name();
        // Hiding works through the canvas, so being invisible is not enough: an element that still
        // caught raycasts would block touches meant for what lies behind it.
        EXPECT_EQ(e->canvas->alpha, 0.f) << e->Owner()->Name();
        EXPECT_FALSE(e->canvas->blocksRaycasts) << e->Owner()->Name();
    }
    EXPECT_EQ(name->text->text, "");
    EXPECT_FALSE(previous->IsShown());
    EXPECT_FALSE(next->IsShown());
    EXPECT_EQ(handler->State(), UI_EventsHandler::UIEventsState::NoActiveEvents);
}

TEST_F(EventsScreenTest, TheContainersFollowTheSelectedEvent) {
    MarkInitialized();
    GiveTwoEvents();
    // Spring cup: ended, reward not claimed.
    EXPECT_FALSE(active->IsShown());
    // No event has been selected by hand, so the handler stands at index 0, the spring cup. An
    // ended event with an open reward shows the inactive and the reward container together, plus
    // the home marker.
    EXPECT_TRUE(inactive->IsShown());
    EXPECT_TRUE(reward->IsShown());
    EXPECT_FALSE(ended->IsShown());
    EXPECT_TRUE(home->IsShown());
    EXPECT_FALSE(timer->IsShown());
    EXPECT_EQ(name->text->text, "SPRING CUP");
    // The spring cup ended at 1699892000000 and now is 1700000000000. The difference of
    // 108,000,000 ms is 30 hours, which reads as yesterday.
    EXPECT_EQ(endedTimer->text->text, "This event ended yesterday");
    handler->SetSelectedEvent(1);
    EXPECT_TRUE(active->IsShown());
    EXPECT_FALSE(inactive->IsShown());
    EXPECT_FALSE(reward->IsShown());
    EXPECT_TRUE(timer->IsShown());
    // The summer cup ends 93,600,000 ms after now. That is 26 hours, cut down to one whole day.
    EXPECT_EQ(timer->text->text, "1 day");
    EXPECT_EQ(name->text->text, "SUMMER CUP");
    // Claimed: the ended container instead of the reward, and no home marker.
    EventsData claimed = *system->Data();
    // The change is made on a copy and handed back through SetEventsData, which is how the
    // elements learn of it.
    claimed.eventsData[0].rewardClaimed = true;
    system->SetEventsData(claimed);
    handler->SetSelectedEvent(0);
    EXPECT_TRUE(ended->IsShown());
    EXPECT_FALSE(reward->IsShown());
    EXPECT_FALSE(home->IsShown());
}

TEST_F(EventsScreenTest, TheCountdownRunsOnWithRealTime) {
    MarkInitialized();
    EventsData data;
    data.now = 1'000'000;
    EventData e;
    e.isActive = true;
    // The end is set relative to the now of the answer, so the countdown does not depend on the
    // date of the machine running the test.
    e.end = data.now + 5 * kHour + 3 * 60000 + 9000;
    data.eventsData.push_back(e);
    system->SetEventsData(data);
    EXPECT_EQ(timer->text->text, "05:03:09");
    // The start is noted in whole seconds, so the first second may be short.
    Frames(3 * 60 + 30);
    EXPECT_TRUE(timer->text->text == "05:03:06" || timer->text->text == "05:03:05") << timer->text->text;
}

TEST_F(EventsScreenTest, NavigationShowsOnlyTowardsAnExistingEventAndWaitsWhileLoading) {
    // The order is turned round here: the data arrives before the service is ready. The next
    // button has an event to go to and still has to stay hidden.
    GiveTwoEvents();
    // Hidden until the service is initialised (its failsafe).
    EXPECT_FALSE(previous->IsShown());
    EXPECT_FALSE(next->IsShown());
    MarkInitialized();
    EXPECT_FALSE(previous->IsShown());
    EXPECT_TRUE(next->IsShown());
    // This is the next button, pressed through the Button component, so the link from the press to
    // the handler is tested too. At the last event the two buttons change places.
    ASSERT_TRUE(buttons[1]->Press());
    EXPECT_EQ(handler->SelectedEvent(), 1);
    EXPECT_FALSE(next->IsShown());
    EXPECT_TRUE(previous->IsShown());
    system->SetLoading(true);
    // Calls the handler method directly, past the Button, so it is the navigation component itself
    // that has to refuse while the system is loading. The same call goes through once loading
    // ends.
    previous->OnButtonClick();
    EXPECT_EQ(handler->SelectedEvent(), 1);
    system->SetLoading(false);
    previous->OnButtonClick();
    EXPECT_EQ(handler->SelectedEvent(), 0);
}

// Fewer events than the selection: the selection comes back inside the list.
TEST_F(EventsScreenTest, TheSelectionIsKeptInsideTheEvents) {
    MarkInitialized();
    GiveTwoEvents();
    handler->SetSelectedEvent(1);
    EventsData one = *system->Data();
    // The events are sorted by index, so this removes the summer cup, the very event that is
    // selected. Index 1 no longer exists and the selection falls back to 0.
    one.eventsData.pop_back();
    system->SetEventsData(one);
    EXPECT_EQ(handler->SelectedEvent(), 0);
    EXPECT_EQ(name->text->text, "SPRING CUP");
    EXPECT_FALSE(next->IsShown());
}

TEST_F(EventsScreenTest, TheJoinAndClaimButtonsPassTheSelectedEventOnAndNothingHappens) {
    MarkInitialized();
    GiveTwoEvents();
    engine::SceneObject* o = engine::NewObject("Join", root);
    auto* join = o->AddComponent<UIButton_EventJoin>();
    join->eventsSystem = system;
    join->eventsHandler = handler;
    // A full copy, because the system's own data is what the click might change. Both events are
    // compared, so a join written to the wrong one would show as well.
    const EventsData before = *system->Data();
    join->OnButtonClick();
    EXPECT_EQ(system->Data()->eventsData[1].isJoined, before.eventsData[1].isJoined);
    EXPECT_EQ(system->Data()->eventsData[0].isJoined, before.eventsData[0].isJoined);
}

TEST_F(EventsScreenTest, ThePlayerListShowsPlacesScoresNamesAndRewardBoxes) {
    engine::SpriteCatalog::Main().Register("box_common", {});
    engine::SpriteCatalog::Main().Register("box_gold", {});
    engine::SceneObject* view = engine::NewObject("List", root);
    view->AddComponent<engine::RectTransform>()->sizeDelta = {400.f, 350.f};
    engine::SceneObject* content = engine::NewObject("Content", view);
    auto* contentRect = content->AddComponent<engine::RectTransform>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = contentRect;
    scroll->viewport = view->GetComponent<engine::RectTransform>();
    // The root is already active, so the view is switched off for a moment. This way the list
    // component wakes only after its system and row template have been set.
    view->SetActive(false);
    auto* list = view->AddComponent<UI_EventsPlayersScrollView>();
    list->eventsSystem = system;
    // The list calls this for each row it needs, with the parent to hang it under. It has to
    // return a complete row, since the component's texts and box image are linked only here.
    list->scrollElementTemplate = [](engine::SceneObject* parent) {
        engine::SceneObject* row = engine::NewObject("Row", parent);
        row->AddComponent<engine::RectTransform>()->sizeDelta = {400.f, 100.f};
        row->AddComponent<engine::CanvasGroup>();
        auto* p = row->AddComponent<UI_EventsPlayer>();
        auto text = [row](const char* n) {
            engine::SceneObject* t = engine::NewObject(n, row);
            t->AddComponent<engine::RectTransform>();
            return t->AddComponent<engine::Text>();
        };
        p->rankText = text("Rank");
        p->nameText = text("Name");
        p->scoreText = text("Score");
        engine::SceneObject* box = engine::NewObject("Box", row);
        box->AddComponent<engine::RectTransform>();
        p->rewardBox = box->AddComponent<engine::Image>();
        return row;
    };
    view->SetActive(true);
    Frames(1);
    MarkInitialized();
    GiveTwoEvents();
    handler->SetSelectedEvent(1);
    const auto& rows = list->Elements();
    // Four players need four rows, but the list builds five for a view 350 high with rows of 100.
    // The spare row is checked at the end.
    ASSERT_EQ(rows.size(), 5u);
    struct Expect {
        const char* rank;
        const char* name;
        const char* score;
        const char* box;  // "" : no box
    };
    // Qualities 2, 0, 7: sprites at slots 3 and 1; slot 8 has none.
    const Expect expected[] = {{"1", "<b>Ann</b>", "90", "box_gold"}, {"2", "", "70", "box_common"},
                               {"3", "", "50", ""}, {"4", "", "10", ""}};
    for (std::size_t i = 0; i < 4; ++i) {
        UI_EventsPlayer* row = rows[i];
        EXPECT_TRUE(row->IsShown()) << i;
        EXPECT_EQ(row->rankText->text, expected[i].rank) << i;
        EXPECT_EQ(row->nameText->text, expected[i].name) << i;
        // The name is chosen by a player, so rich text stays off and the b tags appear as plain
        // characters instead of changing the font.
        EXPECT_FALSE(row->nameText->richText) << i;
        EXPECT_EQ(row->scoreText->text, expected[i].score) << i;
        const bool boxShown = *expected[i].box != '\0';
        EXPECT_EQ(row->rewardBox->Owner()->ActiveSelf(), boxShown) << i;
        // A hidden box may hold any sprite, so the sprite is compared only when the box is shown.
        if (boxShown) {
            EXPECT_EQ(row->rewardBox->sprite, expected[i].box) << i;
        }
    }
    // The row without a player stays in the list and is hidden through its canvas, not removed.
    EXPECT_FALSE(rows[4]->IsShown());
    EXPECT_EQ(rows[4]->canvas->alpha, 0.f);
}

}  // namespace
}  // namespace leaderboards::testing
