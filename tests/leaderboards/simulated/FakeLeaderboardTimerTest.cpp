/*
 * Steps a settable clock through event starts and ends, checks the rank, prize and list that an
 * end leaves, and then how time spans are written. Check reads the fixture's now, so a test sets
 * it first. One Check either starts an event when none runs or ends one whose duration has passed,
 * so the next event begins a check later. An end takes the final rank and prize before the list is
 * rebuilt.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "LeaderboardFixture.h"
#include "framework/runtime/LogCapture.h"
#include "leaderboards/simulated/FakeLeaderboardTimeDisplayer.h"
#include "leaderboards/simulated/TimeSpanText.h"

namespace leaderboards {
namespace {

using testing::LeaderboardFixture;

class PlainText : public ui::TextElement {
    VIALMIX_TYPE(PlainText, ui::TextElement)
};

constexpr std::int64_t kSecond = engine::DateTime::kTicksPerSecond;

FakeLeaderboardPrize Prize(int coins, int hints = 0) {
    FakeLeaderboardPrize p;
    p.coins = coins;
    p.hints = hints;
    return p;
}

class FakeLeaderboardTimerTest : public LeaderboardFixture {
protected:
    void SetUp() override {
        LeaderboardFixture::SetUp();
        // Ten real players put the start position at 9, and the three prizes cover ranks 0 to 2.
        Build(10);
        prizes->SetValue(std::make_shared<PrizeTable>(PrizeTable{Prize(500, 3), Prize(300), Prize(100)}));
    }
    // One frame's check at `at`.
    void CheckAt(const engine::DateTime& at) {
        now = at;
        timer->Check();
    }
    engine::DateTime At(int day, int hour, int minute = 0, int second = 0) const {
        return engine::DateTime(2026, 12, day, hour, minute, second, engine::DateTimeKind::Local);
    }
};

TEST_F(FakeLeaderboardTimerTest, AOneDayEventEndsAtTheFirstCheckADayLaterAndTheNextStartsAFrameAfter) {
    timer->eventDuration->SetValue(1);
    int refreshes = 0;
    timer->refreshLeaderboardUI->Subscribe([&] { ++refreshes; });
    // This check starts event 1, so it is due on day 2 at 10:00; a check at exactly that time
    // already ends it.
    CheckAt(At(1, 10));
    EXPECT_TRUE(timer->eventStarted->Value());
    EXPECT_EQ(timer->eventId->Value(), 1);
    EXPECT_EQ(timer->currentEventDuration->Value(), 1);

    // Rank 1 picks the second prize, 300 coins. It is set before the end, since the end moves the
    // player back to 9.
    controller->SetCurrentUserRank(1);
    CheckAt(At(2, 9, 59, 59));
    EXPECT_TRUE(timer->eventStarted->Value()) << "one second short";
    EXPECT_EQ(timer->GetRemainingTime(), kSecond);
    CheckAt(At(2, 10));
    EXPECT_FALSE(timer->eventStarted->Value());
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(timer->leaderboardRank->Value(), 1);
    ASSERT_TRUE(timer->prizesToAward->HasPrize());
    EXPECT_EQ(*timer->prizesToAward->Value(), Prize(300));
    EXPECT_EQ(store->CurrentUserRank(), 9) << "the list is rebuilt around the start position";

    // The setting is taken over into currentEventDuration when an event starts, so a change made
    // between events applies to event 2.
    timer->eventDuration->SetValue(3);
    CheckAt(At(2, 10, 0, 1));
    EXPECT_TRUE(timer->eventStarted->Value());
    EXPECT_EQ(timer->eventId->Value(), 2);
    EXPECT_EQ(timer->currentEventDuration->Value(), 3) << "a fresh duration";
    EXPECT_EQ(refreshes, 1);
}

TEST_F(FakeLeaderboardTimerTest, TheEndWaitsWhileTheWinScreenPlays) {
    timer->eventDuration->SetValue(1);
    CheckAt(At(1, 10));
    timer->isPlayingWinScreen->SetValue(true);
    // Due on day 2 at 10:00, the event is 26 hours late here, and its end still waits for the flag
    // to drop.
    CheckAt(At(3, 12));
    EXPECT_TRUE(timer->eventStarted->Value());
    EXPECT_LT(timer->GetRemainingTime(), 0) << "overdue";
    timer->isPlayingWinScreen->SetValue(false);
    CheckAt(At(3, 12, 0, 1));
    EXPECT_FALSE(timer->eventStarted->Value());
}

TEST_F(FakeLeaderboardTimerTest, TheFinalPositionPicksItsPrize) {
    struct Case {
        int rank;
        std::optional<FakeLeaderboardPrize> prize;
    };
    // Rank 2 leaves a prize behind, so rank 3, which has none, also shows that the old prize is
    // cleared. The last row, -1, is why the saved text is null further down.
    for (const Case& c : std::vector<Case>{{0, Prize(500, 3)}, {2, Prize(100)}, {3, std::nullopt}, {-1, std::nullopt}}) {
        timer->SetPrize(c.rank);
        EXPECT_EQ(timer->leaderboardRank->Value(), c.rank);
        EXPECT_EQ(timer->prizesToAward->HasPrize(), c.prize.has_value()) << "rank " << c.rank;
        if (c.prize && timer->prizesToAward->HasPrize()) {
            EXPECT_EQ(*timer->prizesToAward->Value(), *c.prize);
        }
        EXPECT_EQ(prizeController->GetPrizeForRank(c.rank), c.prize);
    }
    auto copy = prizeController->GetPrizeForRank(0);
    copy->coins = 1;
    EXPECT_EQ(prizeController->GetPrizeForRank(0)->coins, 500) << "a copy, not the table's prize";
    EXPECT_EQ(timer->prizesToAward->Serialized_Save(), "null");
}

TEST_F(FakeLeaderboardTimerTest, ADurationOfZeroCountsAsOneDayLoggedOnce) {
    timer->eventDuration->SetValue(0);
    framework::testing::LogCapture log;
    int refreshes = 0;
    timer->refreshLeaderboardUI->Subscribe([&] { ++refreshes; });
    // Five checks one second apart would end and restart a zero-day event; the id staying at 1
    // shows that a full day is used.
    for (int frame = 0; frame < 5; ++frame) CheckAt(At(1, 10, 0, frame));
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(timer->eventId->Value(), 1);
    EXPECT_EQ(std::count_if(log.crash.begin(), log.crash.end(),
                            [](const std::string& l) {
                                return l.find(FakeLeaderboardTimer::kShortDurationMessage) != std::string::npos;
                            }),
              1);
    CheckAt(At(2, 10));
    EXPECT_EQ(refreshes, 1);
}

TEST_F(FakeLeaderboardTimerTest, AClockSetBackNeverEndsTheEvent) {
    timer->eventDuration->SetValue(1);
    CheckAt(At(5, 10));
    // The event is due on day 6 at 10:00, so from day 1 the time left is five days, more than its
    // whole duration, and it keeps running.
    CheckAt(At(1, 10));
    EXPECT_TRUE(timer->eventStarted->Value());
    EXPECT_GT(timer->GetRemainingTime(), engine::DateTime::kTicksPerDay);
}

TEST_F(FakeLeaderboardTimerTest, TheServiceChecksEveryFrame) {
    framework::Dispatcher::ResetForTests();
    timer->eventDuration->SetValue(1);
    now = At(1, 10);
    bool ready = false;
    timer->onSystemInitialized += [&] { ready = true; };
    timer->Initialize();
    EXPECT_TRUE(ready);
    EXPECT_EQ(timer->eventId->Value(), 1) << "the first pass runs at once";
    now = At(2, 10);
    // Each frame makes one step: the first ends event 1, the next starts event 2.
    engine::Engine::Current().Loop().RunFrame();
    EXPECT_FALSE(timer->eventStarted->Value());
    engine::Engine::Current().Loop().RunFrame();
    EXPECT_EQ(timer->eventId->Value(), 2);
    timer->Reset();
}

TEST_F(FakeLeaderboardTimerTest, TheTimeLeftShowsAtMostTwoUnitsOrADash) {
    struct Case {
        const char* name;
        std::int64_t ticks;
        const char* text;
    };
    const std::int64_t day = engine::DateTime::kTicksPerDay;
    // The largest nonzero unit and the one below it are shown and the rest dropped: 1 day 5
    // minutes gives 1d 0h, and 3h 7m 9s gives 3h 7m. Less than one whole second has no unit to
    // show, hence the dash.
    for (const Case& c : std::vector<Case>{
             {"days and hours, hours zero", day + 5 * 60 * kSecond, "1d 0h"},
             {"seconds only", 45 * kSecond, "45s"},
             {"hours and minutes", (3 * 3600 + 7 * 60 + 9) * kSecond, "3h 7m"},
             {"a fraction of a second", kSecond / 2, "-"},
             {"negative", -5 * kSecond, "-"},
             {"nothing", 0, "-"},
         })
        EXPECT_EQ(FakeLeaderboardTimeDisplayer::RemainingText(*localization.system, c.ticks), c.text) << c.name;
}

TEST_F(FakeLeaderboardTimerTest, TheDisplayerShowsTheRunningEventsTimeLeft) {
    timer->eventDuration->SetValue(2);
    CheckAt(At(1, 10));
    CheckAt(At(2, 9, 55));
    engine::SceneObject* object = engine::NewObject("TimeLeft");
    auto* text = object->AddComponent<engine::Text>();
    auto* element = object->AddComponent<PlainText>();
    element->SetTextComponent(text);
    auto* displayer = object->AddComponent<FakeLeaderboardTimeDisplayer>();
    displayer->timer = timer;
    displayer->localizationSystem = localization.system;
    displayer->remainingTime = element;
    displayer->Refresh();
    EXPECT_EQ(text->text, "1d 0h");

    // Written again when the shown seconds or the language change, and only then.
    text->text = "scribbled";
    displayer->Refresh();
    EXPECT_EQ(text->text, "scribbled");
    // Now 1 day, 4 minutes and 59 seconds are left: the text reads the same as before, but the
    // changed second makes the displayer write over the scribble.
    CheckAt(At(2, 9, 55, 1));
    displayer->Refresh();
    EXPECT_EQ(text->text, "1d 0h");
    CheckAt(At(2, 10, 0, 1));
    displayer->Refresh();
    EXPECT_EQ(text->text, "23h 59m");
    // The clock stands still from here, so the language change alone must cause the rewrite. The
    // format holds one form per unit, from days to seconds, split by semicolons.
    localization.config->SetTable(framework::Language::French, {{"time_format", "{0}j;{0}h;{0}min;{0}s"}});
    localization.language->SetValue(framework::Language::French);
    displayer->Refresh();
    EXPECT_EQ(text->text, "23h 59min");
}

TEST(TimeSpanTextTest, WritesTheConstantForm) {
    struct Case {
        std::int64_t ticks;
        const char* text;
    };
    const std::int64_t day = engine::DateTime::kTicksPerDay;
    // Days and the fraction appear when they are not zero, and the fraction has seven digits, so
    // minus a day and one tick ends in .0000001. INT64_MIN has no positive counterpart in 64 bits,
    // so its size can't be had by plain negation.
    for (const Case& c : std::vector<Case>{
             {7 * day - kSecond / 2, "6.23:59:59.5000000"},
             {45 * kSecond, "00:00:45"},
             {day, "1.00:00:00"},
             {-5 * 60 * kSecond, "-00:05:00"},
             {-(day + 1), "-1.00:00:00.0000001"},
             {0, "00:00:00"},
             {INT64_MIN, "-10675199.02:48:05.4775808"},
         })
        EXPECT_EQ(ConstantTimeSpanText(c.ticks), c.text);
}

}  // namespace
}  // namespace leaderboards
