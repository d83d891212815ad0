// The online board's content (its states while the service and the data
// access do not answer), its rows, and the level-end exchange.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/ScrollRect.h"
#include "engine/render/SpriteCatalog.h"
#include "gameplay/level/LevelManager.h"
#include "leaderboards/online/LeaderboardCaching.h"
#include "leaderboards/online/LeaderboardData.h"
#include "leaderboards/online/LeaderboardSystem.h"
#include "engine/animation/TweenManager.h"
#include "leaderboards/simulated/LeaderboardAnimator.h"
#include "leaderboards/simulated/LeaderboardAnimatorHelper.h"
#include "leaderboards/simulated/LeaderboardController.h"
#include "leaderboards/simulated/LeaderboardCurrentPlayerRow.h"
#include "leaderboards/simulated/LeaderboardRow.h"
#include "leaderboards/simulated/LeaderboardSprites.h"
#include "leaderboards/simulated/UI_Leaderboard.h"
#include "leaderboards/simulated/UI_LeaderboardPlayersScroll.h"
#include "platform/CrashLog.h"
#include "services/userdata/RedisUserDataSystem.h"
#include "services/userdata/ZamrockGameConfig_RedisUserData.h"

namespace leaderboards::testing {
namespace {

using State = UI_Leaderboard::LeaderboardState;

// Builds the online service, its cache and its data access without a backend. Requests stay
// pending until a test completes them by hand, which lets it choose each answer and its moment.
class OnlineBoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Engine::Current().Scenes().CreateScene("main");
        // Routines left waiting by an earlier test would otherwise run in this test's frames.
        engine::RoutineScheduler::Main().Clear();
        platform::CrashLog::Instance().Clear();
        // Flag lookups are remembered, including those that found nothing, so the cache is emptied
        // before the sprites are registered. A remembered miss for DE would hide the new sprite.
        LeaderboardSprites::ClearCache();
        engine::SpriteCatalog::Main().Register("flag_DE", {});
        engine::SpriteCatalog::Main().Register("avatar_3", {});
        auto& a = engine::Engine::Current().Assets();
        system = a.Create<LeaderboardSystem>("LeaderboardSystem");
        cache = a.Create<LeaderboardCaching>("LeaderboardCaching");
        cache->leaderboardSystem = system;
        data = a.Create<LeaderboardData>("LeaderboardData");
        data->leaderboardSystem = system;
        data->leaderboardCaching = cache;
        // The three assets refer to each other, so the system gets its links only after the other
        // two exist.
        system->leaderboardCaching = cache;
        system->leaderboardData = data;
        state = a.Create<framework::IntVariable>("LeaderboardUIState");
        refresh = a.Create<framework::SimpleEvent>("Refresh");
        userData = a.Create<services::RedisUserDataSystem>("RedisUserDataSystem");
        userConfig = a.Create<services::ZamrockGameConfig_RedisUserData>("GameConfig_RedisUserData");
        userConfig->defaultFlag = "flag_default";
    }
    void TearDown() override { engine::Engine::Reset(); }
    static void Frames(int n) { engine::Engine::Current().Loop().RunFrames(n); }
    // Rounds to the nearest frame and adds one, so the wait is never short: 3.0 s gives 181
    // frames, 0.3 s gives 19.
    static void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5) + 1); }

    // Uses the failsafe to get the service initialized with no answer from outside. Its time is
    // 0.1 s, and 15 frames give it 0.25 s.
    void MarkServiceInitialized() {
        system->useFailsafe = true;
        system->forceInitTime = 0.1f;
        system->Initialize();
        Frames(15);
    }

    // Returns the board inactive, so that a test can add a list or other parts first. The caller
    // must activate the owner and run a frame.
    UI_Leaderboard* MakeBoard() {
        engine::SceneObject* o = engine::NewObject("Online");
        o->SetActive(false);
        o->AddComponent<engine::RectTransform>();
        auto* b = o->AddComponent<UI_Leaderboard>();
        b->leaderboardSystem = system;
        b->leaderboardData = data;
        b->leaderboardState = state;
        b->refreshLeaderboardUI = refresh;
        return b;
    }

    // Builds a complete row in code. With no parent given it stands on its own, which is enough
    // for tests that fill it directly.
    LeaderboardRow* MakeRow(engine::SceneObject* parent = nullptr) {
        engine::SceneObject* o = engine::NewObject("Row", parent);
        o->AddComponent<engine::RectTransform>()->sizeDelta = {400.f, 100.f};
        o->AddComponent<engine::CanvasGroup>();
        auto* row = o->AddComponent<LeaderboardRow>();
        auto child = [o](const std::string& n) {
            engine::SceneObject* c = engine::NewObject(n, o);
            c->AddComponent<engine::RectTransform>();
            return c;
        };
        for (int i = 0; i < 4; ++i) row->parts.rankIcons.emplace_back(child("Icon" + std::to_string(i)));
        // The place text sits on the fourth icon's object, so it is seen only while that icon is
        // active. The three medals therefore hide it.
        row->parts.lowerRankText = row->parts.rankIcons[3]->AddComponent<engine::Text>();
        row->parts.playerName = child("Name")->AddComponent<engine::Text>();
        row->parts.score = child("Score")->AddComponent<engine::Text>();
        row->parts.avatar = child("Avatar")->AddComponent<engine::Image>();
        row->parts.flag = child("Flag")->AddComponent<engine::Image>();
        row->parts.flagHolder = child("Holder")->AddComponent<engine::Image>();
        // One frame for each of the first three places and a last one shared by the rest.
        row->flagHolderSprites = {"frame_1", "frame_2", "frame_3", "frame_rest"};
        row->userDataSystem = userData;
        return row;
    }

    // Gives the index of the one active icon, -1 for none and 99 for several. With icons 1 and 3
    // active, the loop first stores 1 and then 99, so a comparison with a real index fails in both
    // wrong cases.
    static int ShownIcon(const LeaderboardRow* row) {
        int shown = -1;
        for (std::size_t i = 0; i < row->RankIcons().size(); ++i)
            if (row->RankIcons()[i]->ActiveSelf()) shown = shown < 0 ? static_cast<int>(i) : 99;
        return shown;
    }

    LeaderboardSystem* system = nullptr;
    LeaderboardCaching* cache = nullptr;
    LeaderboardData* data = nullptr;
    framework::IntVariable* state = nullptr;
    framework::SimpleEvent* refresh = nullptr;
    services::RedisUserDataSystem* userData = nullptr;
    services::ZamrockGameConfig_RedisUserData* userConfig = nullptr;
};

// Follows the state through the missing service, the unanswered count and a failed count. The
// shared variable is compared with the board's own state along the way, since other parts read the
// variable.
TEST_F(OnlineBoardTest, TheBoardWaitsUninitializedForTheServiceThenStaysLoading) {
    UI_Leaderboard* board = MakeBoard();
    board->Owner()->SetActive(true);
    Frames(1);
    EXPECT_EQ(board->State(), State::Uninitialized);
    EXPECT_EQ(state->Value(), static_cast<int>(State::Uninitialized));
    board->Initialize();
    Seconds(3.0);
    EXPECT_EQ(board->State(), State::Uninitialized);
    EXPECT_EQ(state->Value(), static_cast<int>(State::Uninitialized));
    // The service is looked at again once a second.
    MarkServiceInitialized();
    // One second is 61 frames, so at least one of the once-a-second looks falls inside it,
    // whatever the phase of the wait.
    Seconds(1.0);
    EXPECT_EQ(board->State(), State::Loading);
    // A pending count has no time limit within these 20 seconds: the board stays at Loading and
    // doesn't turn to Error by itself.
    Seconds(20.0);
    EXPECT_EQ(board->State(), State::Loading);
    EXPECT_EQ(state->Value(), static_cast<int>(State::Loading));
    // The refresh event starts it again, and no count gives Error.
    refresh->Invoke();
    Frames(1);
    // Guards the call to back() below, which is undefined on an empty list.
    ASSERT_FALSE(data->PendingCounts().empty());
    // Answers the latest request, the one made by the refresh, since the earlier Initialize also
    // asked for a count.
    data->PendingCounts().back()->Complete(LeaderboardResponse<int>(-4, -1));
    Frames(1);
    EXPECT_EQ(board->State(), State::Error);
}

// The board reaches its end state only after the count, the rows and the player's entry. Here the
// count and the rows succeed, so the Error can be traced to the missing player entry.
TEST_F(OnlineBoardTest, ACountTheRowsAndThePlayerEntryDecideTheEnd) {
    MarkServiceInitialized();
    UI_Leaderboard* board = MakeBoard();
    engine::SceneObject* view = engine::NewObject("List", board->Owner());
    // The view is 250 high and a row 100, so the list makes more row objects than the two entries
    // need. That leaves spare rows whose hiding can be checked.
    view->AddComponent<engine::RectTransform>()->sizeDelta = {400.f, 250.f};
    engine::SceneObject* content = engine::NewObject("Content", view);
    auto* scrollRect = view->AddComponent<engine::ScrollRect>();
    scrollRect->content = content->AddComponent<engine::RectTransform>();
    scrollRect->viewport = view->GetComponent<engine::RectTransform>();
    // Inactive until the template is set, because the list needs it to create its rows once it
    // wakes.
    view->SetActive(false);
    auto* list = view->AddComponent<UI_LeaderboardPlayersScroll>();
    list->scrollElementTemplate = [this](engine::SceneObject* parent) { return MakeRow(parent)->Owner(); };
    view->SetActive(true);
    board->leaderboardPlayersScroll = list;
    board->Owner()->SetActive(true);
    Frames(1);
    std::vector<LeaderboardUserEntry> entries;
    // Ranks are 0-based: rank 0 has score 100 and rank 1 has 99, the value checked on the second
    // row below.
    for (int r = 0; r < 2; ++r) entries.emplace_back(r, "u" + std::to_string(r), std::to_string(100 - r), nullptr);
    // The first checked read starts the cache's age; the entries then stay.
    (void)cache->TryGetData(RegionType::World, KeyType::AllTime, 0);
    cache->CacheEntries(RegionType::World, KeyType::AllTime, entries);
    board->Initialize();
    Frames(2);
    data->PendingCounts().back()->Complete(LeaderboardResponse<int>(200, 2));
    Frames(5);
    // Two rows shown, the third past the end hidden; the player's own entry
    // is not read yet, so the end is Error.
    const auto& rows = list->Elements();
    // Stops the test on a wrong number of rows, so the indexing below stays inside the vector.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_TRUE(rows[0]->IsShown());
    EXPECT_TRUE(rows[1]->IsShown());
    EXPECT_FALSE(rows[2]->IsShown());
    EXPECT_EQ(rows[2]->canvas->alpha, 0.f);
    // The list holds its elements by a base type. The cast is valid because the template above
    // creates nothing but LeaderboardRow objects.
    EXPECT_EQ(static_cast<LeaderboardRow*>(rows[1])->Score()->text, "99");
    EXPECT_EQ(board->State(), State::Error);
}

// Ranks come in 0-based and are shown 1-based: rank 3 shows 4 and rank 12 shows 13. Ranks 0 to 2
// get a medal and leave the place text alone.
TEST_F(OnlineBoardTest, RowsShowMedalsOrThePlaceAndFillMissingNameAndFlag) {
    struct Case {
        int rank;
        int icon;
        const char* lowerRank;  // "" : untouched
        const char* frame;
    };
    const Case cases[] = {{0, 0, "", "frame_1"}, {1, 1, "", "frame_2"},     {2, 2, "", "frame_3"},
                          {3, 3, "4", "frame_rest"}, {12, 3, "13", "frame_rest"}};
    for (const Case& c : cases) {
        // A new row for each case, so no icon or text of the previous case can make a check pass.
        LeaderboardRow* row = MakeRow();
        // Emptied first, so a medal row that wrote a place would be noticed.
        row->LowerRankText()->text = "";
        row->UpdateUIElements(LeaderboardUserEntry(c.rank, "id", "000000000123", nullptr));
        EXPECT_EQ(ShownIcon(row), c.icon) << c.rank;
        EXPECT_EQ(row->LowerRankText()->text, c.lowerRank) << c.rank;
        EXPECT_EQ(row->FlagHolder()->sprite, c.frame) << c.rank;
        // The score is shown as the text it arrived in. Passing it through a number would drop the
        // leading zeros.
        EXPECT_EQ(row->Score()->text, "000000000123") << c.rank;
        // No record: a placeholder name and the default flag.
        EXPECT_EQ(row->PlayerName()->text.rfind("Player ", 0), 0u) << row->PlayerName()->text;
        EXPECT_EQ(row->Flag()->sprite, "flag_default");
    }
    LeaderboardRow* row = MakeRow();
    engine::Json::Value record = {{"username", "<color=red>Eve</color>"}, {"country", "DE"}, {"avatarId", "avatar_3"}};
    row->UpdateUIElements(LeaderboardUserEntry(5, "id", "7", record));
    EXPECT_EQ(row->PlayerName()->text, "<color=red>Eve</color>");
    // Player names come from outside, so rich text is off and the tags appear as plain characters
    // instead of colouring the row.
    EXPECT_FALSE(row->PlayerName()->richText);
    EXPECT_EQ(row->Flag()->sprite, "flag_DE");
    EXPECT_EQ(row->Avatar()->sprite, "avatar_3");
    // A country or avatar that is not a plain code or id finds no picture.
    row->UpdateUIElements(LeaderboardUserEntry(5, "id", "7", {{"country", "../DE"}, {"avatarId", "../avatar_3"}}));
    EXPECT_EQ(row->Flag()->sprite, "flag_default");
    // The two fall back differently on the same row: a refused country sets the default flag,
    // while a refused avatar leaves the earlier picture in place.
    EXPECT_EQ(row->Avatar()->sprite, "avatar_3");
}

// Adds the level-end controller to the online assets. Tests end a level, set the screen's state by
// hand and watch when the controller calls its exchange finished.
class OnlineExchangeTest : public OnlineBoardTest {
protected:
    void SetUp() override {
        // The base set-up resets the engine and makes the shared assets, so it must run before
        // anything is created or wired here.
        OnlineBoardTest::SetUp();
        auto& a = engine::Engine::Current().Assets();
        manager = a.Create<gameplay::LevelManager>("LevelManager");
        newest = a.Create<gameplay::GameStateVariable>("Newest");
        older = a.Create<gameplay::GameStateVariable>("Older");
        activate = a.Create<framework::SimpleEvent>("Activate");
        isFake = a.Create<framework::BoolVariable_Configurable>("IsFake");
        isFake->SetValue(false);
        controller = a.Create<LeaderboardController>("LeaderboardController");
        controller->levelManager = manager;
        controller->currentGameState = newest;
        controller->leaderboardData = data;
        controller->refreshLeaderboardUI = refresh;
        controller->onActivateLeaderboardAnimator = activate;
        controller->leaderboardState = state;
        controller->isFakeLeaderboard = isFake;
        // Enabled after wiring, so that it works with the level manager and variables set above.
        controller->Enable();
        // The level manager and the controller now point at the same game state, which makes the
        // ended level the newest one and not a replay.
        manager->CurrentState = newest;
        // Loading is not an end state, so the exchange has to wait until a test sets Players or
        // Error.
        state->SetValue(static_cast<int>(State::Loading));
    }
    // Searches for part of a line, so text around the message doesn't matter. The log is emptied
    // in the base set-up, so a hit belongs to the current test.
    static bool Failed() {
        for (const std::string& line : platform::CrashLog::Instance().Lines())
            if (line.find("Failed to get data.") != std::string::npos) return true;
        return false;
    }

    gameplay::LevelManager* manager = nullptr;
    gameplay::GameStateVariable* newest = nullptr;
    gameplay::GameStateVariable* older = nullptr;
    framework::SimpleEvent* activate = nullptr;
    framework::BoolVariable_Configurable* isFake = nullptr;
    LeaderboardController* controller = nullptr;
};

// The screen settles well, but the data behind the exchange gives no usable answer. The controller
// must still finish, refuse the showing and log the failure.
TEST_F(OnlineExchangeTest, AtPlayersTheExchangeFailsAndLogsIt) {
    int refreshed = 0, activated = 0;
    refresh->Subscribe([&] { ++refreshed; });
    activate->Subscribe([&] { ++activated; });
    manager->OnLevelEnded();
    EXPECT_FALSE(controller->ResponseProcessed());
    // No place known yet: the screen is refreshed instead of a forced read.
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(activated, 1);
    state->SetValue(static_cast<int>(State::Players));
    // Gives the waiting exchange frames in which to see the new state; setting the variable alone
    // is not relied on.
    Frames(2);
    EXPECT_TRUE(controller->ResponseProcessed());
    EXPECT_FALSE(controller->CanPlayLeaderboard());
    EXPECT_TRUE(Failed());
}

// Differs from the Players case just in the state set: with the screen already at Error no
// exchange is tried, so there is no failure to log.
TEST_F(OnlineExchangeTest, AtErrorItEndsWithoutALog) {
    manager->OnLevelEnded();
    state->SetValue(static_cast<int>(State::Error));
    Frames(2);
    EXPECT_TRUE(controller->ResponseProcessed());
    EXPECT_FALSE(controller->CanPlayLeaderboard());
    EXPECT_FALSE(Failed());
}

TEST_F(OnlineExchangeTest, AScreenThatNeverSettlesCountsAsErrorAfterThreeSeconds) {
    manager->OnLevelEnded();
    // Comes to 169 frames, about 2.82 s, still below the limit. The 19 frames that follow make
    // 188, about 3.13 s, so the two checks lie on either side of three seconds.
    Seconds(2.8);
    EXPECT_FALSE(controller->ResponseProcessed());
    Seconds(0.3);
    EXPECT_TRUE(controller->ResponseProcessed());
    EXPECT_FALSE(controller->CanPlayLeaderboard());
    EXPECT_FALSE(Failed());
}

TEST_F(OnlineExchangeTest, AReplayOrTheSimulatedBoardEndsAtOnce) {
    // The manager's state is no longer the one the controller holds as current, which is what
    // marks a replay.
    manager->CurrentState = older;
    int activated = 0;
    activate->Subscribe([&] { ++activated; });
    manager->OnLevelEnded();
    // Checked without running a frame: there is nothing to wait for, so the level end itself
    // finishes the exchange.
    EXPECT_TRUE(controller->ResponseProcessed());
    EXPECT_EQ(activated, 0);
    manager->CurrentState = newest;
    // The state is the newest again, so just the switch to the simulated board can keep the
    // animator event from firing.
    isFake->SetValue(true);
    manager->OnLevelEnded();
    EXPECT_EQ(activated, 0);
}

// The online level-end showing: scroll timings, and how rows make room.
class OnlineLevelEndTest : public OnlineBoardTest {
protected:
    void SetUp() override {
        OnlineBoardTest::SetUp();
        // Drops tweens of earlier tests, which could otherwise still move objects or use up time
        // in the measured frames.
        engine::TweenManager::Main().KillAll(false);
        root = engine::NewObject("Board");
        root->AddComponent<engine::RectTransform>();
        list = engine::NewObject("List", root)->AddComponent<engine::RectTransform>();
        // At 100 units a row, the list shows ten rows at once.
        list->sizeDelta = {400.f, 1000.f};
        content = engine::NewObject("Content", list->Owner())->AddComponent<engine::RectTransform>();
        animator = root->AddComponent<LeaderboardAnimator>();
        animator->content = content;
        animator->playerList = list;
        animator->rowHeight = 100.f;
    }
    // Seconds until `done` is set, counted in frames of 1/60 s.
    static double TimeUntil(const bool& done, int limitFrames = 60 * 60) {
        int frames = 0;
        // Reads `done` through a reference, so the callback run inside Frames ends the loop. If it
        // never comes, the loop stops at 3600 frames and returns 60.0, which no expected time
        // comes near.
        while (!done && frames < limitFrames) {
            Frames(1);
            ++frames;
        }
        return frames / 60.0;
    }
    // Rows showing places 1 to `count`, named "P<place>", top first.
    void MakeRows(int count) {
        for (int i = 0; i < count; ++i) {
            LeaderboardRow* row = MakeRow(content->Owner());
            // Puts the centre of each row half a row below its top edge: place 1 at -50, place 2
            // at -150, place 15 at -1450.
            row->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.f, -100.f * i - 50.f});
            row->UpdateUIElements(LeaderboardUserEntry(i, "u", std::to_string(1000 - i), {{"username", "P" + std::to_string(i + 1)}}));
            rows.push_back(row);
        }
        // The copy hangs under the board and not under the content, so it is not one of the list's
        // rows and can move apart from them.
        copyRow = MakeRow(root);
        copyRow->Owner()->SetActive(false);
        helper = root->AddComponent<LeaderboardAnimatorHelper>();
        helper->content = content;
        helper->copy = copyRow;
    }

    engine::SceneObject* root = nullptr;
    engine::RectTransform* list = nullptr;
    engine::RectTransform* content = nullptr;
    LeaderboardAnimator* animator = nullptr;
    LeaderboardAnimatorHelper* helper = nullptr;
    LeaderboardRow* copyRow = nullptr;
    std::vector<LeaderboardRow*> rows;
};

// When not speed based, the last argument is a time that grows with long distances; when speed
// based, it is rows per second. Both readings are measured in frames.
TEST_F(OnlineLevelEndTest, ScrollsTakeTheirTimeByDistance) {
    struct Case {
        int from, to;
        bool speedBased;
        float speed;
        double seconds;
    };
    // Dividing the speed-based cases out: 150 rows at 5 a second take 30 s upwards, and at 125 a
    // second 1.2 s downwards.
    const Case cases[] = {
        {1, 37, false, LeaderboardAnimator::FAST_SCROLL_TIME, 1.25},   // first scroll, 36 rows: x5
        {1, 10, false, LeaderboardAnimator::FAST_SCROLL_TIME, 0.25},   // 9 rows: as given
        {1, 151, false, LeaderboardAnimator::FAST_SCROLL_TIME, 6.25},  // 150 rows: x25
        {151, 1, true, 5.f, 30.0},                                     // a climb keeps 5 rows per second
        {1, 151, true, 5.f, 1.2},                                      // a drop of 150 rows: 125 rows per second
    };
    for (const Case& c : cases) {
        bool done = false;
        animator->AnimateScroll(c.from, c.to, [&] { done = true; }, c.speedBased, c.speed);
        // Two frames of tolerance cover the start and the end each falling on a whole frame.
        EXPECT_NEAR(TimeUntil(done), c.seconds, 2.0 / 60.0) << c.from << "->" << c.to;
        // The end offset is the target times the row height: 37 gives 3700. It is checked for each
        // case because the right duration alone wouldn't show the right landing.
        EXPECT_NEAR(content->AnchoredPosition().y, 100.f * c.to, 0.01f);
    }
}

// The player climbs from rank 12 to rank 5, that is from place 13 to place 6. The rows between
// take the entry from above them, and the landing row gets the player.
TEST_F(OnlineLevelEndTest, AClimbShiftsTheRowsBetweenBottomFirstAndTheLandingRowTakesTheCopy) {
    MakeRows(15);
    const LeaderboardUserEntry oldEntry(12, "me", "77", {{"username", "Me"}});
    const LeaderboardUserEntry newEntry(5, "me", "990", {{"username", "Me"}});
    // The copy must carry the player's old entry before the animation starts, since it is what
    // travels to the landing row.
    helper->InitializeCopyTemplate(oldEntry);
    bool done = false;
    // Rows showing 7 to 13 change; record the order in which they do.
    std::vector<std::string> before, order;
    for (LeaderboardRow* r : rows) before.push_back(r->PlayerName()->text);
    helper->DoRetractionAnimation(oldEntry, newEntry, [&] { done = true; });
    std::vector<std::string> last = before;
    for (int f = 0; f < 6 * 60 && !done; ++f) {
        Frames(1);
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i]->PlayerName()->text != last[i]) {
                // Stores the 1-based place of each row as its name changes. Rows are scanned top
                // first, so two changes in one frame would be noted in rising order and break the
                // expected falling one: each row must change in its own frame.
                order.push_back(std::to_string(i + 1));
                last[i] = rows[i]->PlayerName()->text;
            }
    }
    ASSERT_TRUE(done);
    Seconds(1.0);
    // Eight entries, one per row: none changes twice, and the landing row 6 comes last, after its
    // old content has moved down to row 7.
    EXPECT_EQ(order, (std::vector<std::string>{"13", "12", "11", "10", "9", "8", "7", "6"}));
    // Row 7 now shows P6 and row 13 shows P12; P13, the name at the player's old place, is gone.
    for (int place = 7; place <= 13; ++place)
        EXPECT_EQ(rows[place - 1]->PlayerName()->text, "P" + std::to_string(place - 1)) << place;
    EXPECT_EQ(rows[5]->PlayerName()->text, "Me");
    EXPECT_EQ(rows[5]->Score()->text, "990");
    for (int place : {1, 5, 14, 15}) EXPECT_EQ(rows[place - 1]->PlayerName()->text, before[place - 1]) << place;
    // The tenth row now shows the name P9 but still the place 10: names move between rows while
    // place numbers stay.
    EXPECT_EQ(LeaderboardAnimatorHelper::DisplayedRank(*rows[9]), 10);
    EXPECT_FALSE(copyRow->Owner()->ActiveSelf());
}

// The player falls from place 4 to place 9. The rows between don't shift, so the row at index 8 is
// the only one whose name changes, and the old place keeps its name.
TEST_F(OnlineLevelEndTest, ADropOnlyRefillsTheLandingRow) {
    MakeRows(15);
    const LeaderboardUserEntry oldEntry(3, "me", "50", {{"username", "Me"}});
    const LeaderboardUserEntry newEntry(8, "me", "40", {{"username", "Me"}});
    helper->InitializeCopyTemplate(oldEntry);
    std::vector<std::string> before;
    for (LeaderboardRow* r : rows) before.push_back(r->PlayerName()->text);
    bool done = false;
    helper->DoRetractionAnimation(oldEntry, newEntry, [&] { done = true; });
    // A wait that reached its limit would return 60, so this also proves that the callback came.
    EXPECT_LT(TimeUntil(done), 2.0);
    // Leaves time after the callback, so a late change to another row would still be caught by the
    // loop.
    Seconds(0.5);
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i]->PlayerName()->text, i == 8 ? "Me" : before[i]) << i + 1;
}

}  // namespace
}  // namespace leaderboards::testing
