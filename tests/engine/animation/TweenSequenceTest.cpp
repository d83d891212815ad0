/*
 * Runs sequences through a tween manager one simulated frame at a time and compares what happened
 * with a hand-worked timeline. Tracked tweens and marker callbacks write to a shared event log
 * stamped with the fixture's frame number, so both order and timing can be checked. The tests
 * build a sequence first and then step it, because building is refused once a sequence has
 * started. A default step is a sixtieth of a second, so 0.25 s is 15 frames and the expected frame
 * numbers follow from that. Further tests cover loops, nesting, early kills, manual positioning
 * and refused pieces.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/animation/TweenManager.h"
#include "engine/TweenTestSupport.h"

namespace engine {
namespace {

using testing::TweenFixture;

class TweenSequenceTest : public TweenFixture {
protected:
    // A linear 0 -> 1 tween of `slot` that logs its start and completion.
    TweenHandle Track(float& slot, const std::string& name, float duration) {
        // The getter and setter hold slot by reference, so the variable must outlive the tween.
        // The name is captured by copy and may be a temporary.
        return manager.To([&slot] { return slot; }, [&slot](float v) { slot = v; }, 1.f, duration)
            .SetEase(Ease::Linear)
            .OnStart([this, name] { Log(name + " start"); })
            .OnComplete([this, name] { Log(name + " complete"); });
    }
    std::function<void()> Mark(const std::string& name) {
        return [this, name] { Log(name); };
    }
    // The fixture's frame counter is read at the moment of the call, so an event carries the frame
    // on which its callback ran.
    void Log(const std::string& what) { events.push_back({frame, what}); }

    struct Event {
        int frame;
        std::string what;
        bool operator==(const Event&) const = default;
    };
    std::vector<Event> events;
};

TEST_F(TweenSequenceTest, AppendJoinInsertAndCallbacksFireOnTheirFrames) {
    float a = 0, b = 0, c = 0;
    Sequence s = manager.CreateSequence();
    // Append places a piece at the current end, and Join places it at the start of the piece
    // appended before it. Insert takes an absolute time and can lengthen the timeline: C ends at
    // 1.0, so the interval appended after it runs from 1.0 to 1.25.
    s.Append(Track(a, "A", 0.5f))                  // 0 .. 0.5
        .Join(Track(b, "B", 0.25f))                // 0 .. 0.25
        .AppendCallback(Mark("after A"))           // 0.5
        .Insert(0.75f, Track(c, "C", 0.25f))       // 0.75 .. 1.0
        .InsertCallback(0.25f, Mark("quarter"))    // 0.25
        .AppendInterval(0.25f)                     // timeline ends at 1.25
        .AppendCallback(Mark("end"));              // 1.25
    s.OnStart(Mark("seq start")).OnComplete(Mark("seq complete"));
    EXPECT_FLOAT_EQ(s.Duration(), 1.25f);
    Steps(100);

    // Order within a frame matters too. On frame 15 tween B completes before the callback at the
    // same time runs, on frame 30 A completes before its follow-up, and the sequence's own
    // completion comes after its last callback.
    const std::vector<Event> expected = {
        {1, "seq start"},  {1, "A start"},     {1, "B start"},      {15, "B complete"},   {15, "quarter"},
        {30, "A complete"}, {30, "after A"},   {45, "C start"},     {60, "C complete"},   {75, "end"},
        {75, "seq complete"},
    };
    // This has to be an ASSERT: the loop indexes both lists by the expected size, and a shorter
    // log would be read past its end.
    ASSERT_EQ(events.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(events[i].frame, expected[i].frame) << expected[i].what;
        EXPECT_EQ(events[i].what, expected[i].what);
    }
    EXPECT_FLOAT_EQ(a, 1.f);
    EXPECT_FLOAT_EQ(b, 1.f);
    EXPECT_FLOAT_EQ(c, 1.f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, PrependAndIntervalsShiftTheTimeline) {
    float a = 0, b = 0;
    Sequence s = manager.CreateSequence();
    // Each prepend pushes the existing pieces later. A starts at 0, moves to 0.5 when B goes in
    // front, and moves to 0.75 after the interval. The result is B at 0.25 to 0.75 and A at 0.75
    // to 1.0.
    s.Append(Track(a, "A", 0.25f)).Prepend(Track(b, "B", 0.5f)).PrependInterval(0.25f);
    EXPECT_FLOAT_EQ(s.Duration(), 1.f);
    // 14 frames are about 0.233 s, just short of the 0.25 s interval.
    Steps(14);
    EXPECT_EQ(b, 0.f);  // still in the prepended interval
    Steps(31);  // 0.75 s: B done, A just starting
    EXPECT_FLOAT_EQ(b, 1.f);
    EXPECT_NEAR(a, 0.f, 1e-3f);
    Steps(15);
    EXPECT_FLOAT_EQ(a, 1.f);
}

TEST_F(TweenSequenceTest, ChainedTweensOfOnePropertyStartFromWhereThePreviousEnded) {
    float x = 0.f;
    auto get = [&x] { return x; };
    auto set = [&x](float v) { x = v; };
    Sequence s = manager.CreateSequence();
    // Both tweens are made while x is 0. If the second took its start value now, it would run from
    // 0 to 0, and x would be 0 instead of 5 halfway through it.
    s.Append(manager.To(get, set, 10.f, 0.5f).SetEase(Ease::Linear))
        .Append(manager.To(get, set, 0.f, 0.5f).SetEase(Ease::Linear));
    Steps(45);
    EXPECT_NEAR(x, 5.f, 1e-3f);
    Steps(15);
    EXPECT_FLOAT_EQ(x, 0.f);
}

TEST_F(TweenSequenceTest, NestedSequenceAndYoyoLoopsRunBackAndForth) {
    float a = 0, b = 0;
    Sequence inner = manager.CreateSequence();
    inner.Append(Track(b, "B", 0.25f));
    Sequence outer = manager.CreateSequence();
    // One pass lasts 0.5 s, A for the first half and the inner sequence for the second. The two
    // yoyo passes give the total of 1 s.
    outer.Append(Track(a, "A", 0.25f)).Append(inner).InsertCallback(0.125f, Mark("cb"));
    outer.SetLoops(2, LoopType::Yoyo);
    EXPECT_FLOAT_EQ(outer.Duration(), 1.f);
    EXPECT_FALSE(inner.IsPlaying());  // nested: moved only by its parent
    Steps(30);
    EXPECT_FLOAT_EQ(a, 1.f);
    EXPECT_FLOAT_EQ(b, 1.f);
    // Frame 45 is 0.75 s, which is position 0.25 on the way back. The inner sequence has been
    // fully rewound while A is just about to start its own way back.
    Steps(15);  // halfway back
    EXPECT_NEAR(b, 0.f, 1e-3f);
    EXPECT_FLOAT_EQ(a, 1.f);
    Steps(15);
    EXPECT_FLOAT_EQ(a, 0.f);
    std::vector<int> cbFrames;
    for (const Event& e : events)
        if (e.what == "cb") cbFrames.push_back(e.frame);
    // Position 0.125 s lies at 7.5 frames, so it is first passed on frame 8. On the way back it is
    // reached at 0.875 s, or 52.5 frames, hence frame 53.
    EXPECT_EQ(cbFrames, (std::vector<int>{8, 53}));  // passed forward, then backward
    EXPECT_FALSE(outer.IsActive());
}

TEST_F(TweenSequenceTest, RestartLoopsRewindChildrenAndRefireCallbacks) {
    float a = 0;
    Sequence s = manager.CreateSequence();
    s.InsertCallback(0.f, Mark("zero")).Append(Track(a, "A", 0.5f)).SetLoops(3);
    // Frame 45 is 0.25 s into the second loop. A value of 0.5 shows that the tween was rewound to
    // 0 when the loop began.
    Steps(45);
    EXPECT_NEAR(a, 0.5f, 1e-3f);
    Steps(45);
    EXPECT_FLOAT_EQ(a, 1.f);
    int zeros = 0, completes = 0;
    for (const Event& e : events) {
        // The comparison adds 1 when it is true and 0 otherwise.
        zeros += e.what == "zero";
        completes += e.what == "A complete";
    }
    // A callback at time 0 sits right on the loop boundary, so it has to fire once at the start of
    // each loop and must be neither lost nor doubled there.
    EXPECT_EQ(zeros, 3);
    EXPECT_EQ(completes, 3);
}

TEST_F(TweenSequenceTest, IncrementalLoopsContinueFromTheLastLoop) {
    float a = 0;
    Sequence s = manager.CreateSequence();
    s.Append(Track(a, "A", 0.5f)).SetLoops(3, LoopType::Incremental);
    // 75 frames are 1.25 s, two and a half loops. Each loop adds the full change of 1, which gives
    // 2.5.
    Steps(75);
    EXPECT_NEAR(a, 2.5f, 1e-3f);
    Steps(15);
    EXPECT_FLOAT_EQ(a, 3.f);
}

TEST_F(TweenSequenceTest, KillWithCompleteSetsEndValuesWithoutInsertedCallbacks) {
    float a = 0, b = 0;
    Sequence s = manager.CreateSequence();
    s.Append(Track(a, "A", 0.5f)).AppendCallback(Mark("cb")).Append(Track(b, "B", 0.5f));
    s.OnComplete(Mark("seq complete"));
    Steps(10);
    // Only A has started by frame 10. Completing the sequence still has to run B through its start
    // and its end, in timeline order, while the inserted callback between them is passed over.
    s.Kill(true);
    EXPECT_FLOAT_EQ(a, 1.f);
    EXPECT_FLOAT_EQ(b, 1.f);
    std::vector<std::string> names;
    for (const Event& e : events) names.push_back(e.what);
    EXPECT_EQ(names, (std::vector<std::string>{"A start", "A complete", "B start", "B complete", "seq complete"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, GotoPlacesAManualSequenceAndDurationElapsedReport) {
    float a = 0, b = 0;
    Sequence s = manager.CreateSequence();
    s.Append(Track(a, "A", 0.5f)).Append(Track(b, "B", 0.5f)).SetManualUpdate();
    // Ordinary frames do not move a sequence set to manual update.
    Steps(30);
    EXPECT_EQ(a, 0.f);
    s.Goto(0.75f);
    EXPECT_FLOAT_EQ(a, 1.f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_FLOAT_EQ(s.Elapsed(), 0.75f);
    // Going back has to undo the later pieces as well: B returns to its start value while A lands
    // halfway.
    s.Goto(0.25f);  // backwards
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0.f);
    // The step is added to the current position: 0.25 + 0.25 = 0.5, exactly the end of A.
    s.ManualUpdate(0.25f);
    EXPECT_FLOAT_EQ(a, 1.f);
    EXPECT_FLOAT_EQ(s.Duration(false), 1.f);
}

TEST_F(TweenSequenceTest, PausedSequenceWaitsAndNestedDeadTargetIsSkipped) {
    Object owner;
    float a = 0, b = 0;
    Sequence s = manager.CreateSequence();
    // The two tweens run side by side, so one can lose its target while the other still has time
    // left.
    s.Append(Track(a, "A", 0.5f).SetTarget(&owner)).Join(Track(b, "B", 0.5f));
    s.Pause();
    Steps(10);
    EXPECT_EQ(a, 0.f);
    s.Play();
    Steps(10);
    // A is about a third of the way here. The value is kept to show that it no longer changes once
    // the target is dead.
    const float reached = a;
    owner.MarkDead();
    // Together with the earlier 10 frames this passes the 30 that B needs. The sequence still
    // finishes although one child was dropped.
    Steps(30);
    EXPECT_EQ(a, reached);
    EXPECT_FLOAT_EQ(b, 1.f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, BuildingRefusesStartedOrForeignPieces) {
    float a = 0, b = 0;
    TweenHandle started = Track(a, "A", 1.f);
    // This step starts the tween, and a tween that is already running cannot be put into a
    // sequence.
    Step();
    Sequence s = manager.CreateSequence();
    s.Append(started);
    EXPECT_EQ(warnings.size(), 1u);
    // A refused piece leaves the timeline as it was, so the sequence is still empty.
    EXPECT_EQ(s.Duration(), 0.f);
    s.Append(s);
    EXPECT_EQ(warnings.size(), 2u);
    TweenHandle ok = Track(b, "B", 0.5f);
    s.Append(ok);
    Sequence other = manager.CreateSequence();
    other.Append(ok);  // already inside s
    EXPECT_EQ(warnings.size(), 3u);
    // This starts s itself. The interval that follows is refused, and the duration stays at 0.5
    // instead of growing to 1.5.
    Step();
    s.AppendInterval(1.f);  // s started
    EXPECT_EQ(warnings.size(), 4u);
    EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
}

}  // namespace
}  // namespace engine
