#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/GameFixture.h"
#include "economy/resources/Resource_HardCurrency.h"
#include "economy/resources/Resource_SoftCurrency.h"
#include "economy/rewards/BubbleRewardGiver.h"
#include "economy/rewards/UI_FloatingBubble.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "framework/variables/BoolVariable_Configurable.h"
#include "framework/variables/IntVariable_Configurable.h"
#include "monetization/ads/AdsSystem.h"
#include "platform/AnalyticsClient.h"
#include "ui/animation/UI_ParticlesProgress.h"

namespace economy {
namespace {

// Frames in one simulated second; RunUntil limits are frame counts, so 20 * kFps allows 1200
// frames.
constexpr int kFps = 60;

// The bubble of the running game's gameplay screen, on the fixed clock.
class FloatingBubbleTest : public app::testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState"; }, 600));
        ads = Asset<monetization::AdsSystem>("AdsSystem");
        hints = Asset<Resource_SoftCurrency>("PlayerData_Hints");
        coins = Asset<Resource_HardCurrency>("PlayerData_Coins");
        // These three fix the timeline the tests expect: first bubble at 30 counted seconds, gone
        // at 40, the next one at 100, since the cooldown runs after the duration.
        Config("RewardBubbleDelay")->SetValue(30);
        Config("RewardBubbleCooldown")->SetValue(60);
        Config("RewardBubbleDuration")->SetValue(10);
        Asset<framework::BoolVariable_Configurable>("RewardBubbleActivated")->SetValue(true);
        ads->rewardedAds.ready = true;
        ads->rewardedAds.answerDelay = 0.f;
        engine::SceneObject* o = E().Scenes().GetSceneByName(app::kMainSceneName)->Find("UI/FloatingBubbleCanvas/Area/Bubble");
        ASSERT_TRUE(o);
        bubble = o->GetComponent<UI_FloatingBubble>();
        // Two parents up from the bubble, past Area, is the canvas object that holds the giver.
        giver = o->Parent()->Parent()->GetComponent<BubbleRewardGiver>();
        ASSERT_TRUE(bubble && giver);
        EnterGameplay();
    }
    static framework::IntVariable_Configurable* Config(const char* name) {
        return Asset<framework::IntVariable_Configurable>(name);
    }
    // A failed ASSERT here returns from this helper alone. In SetUp that still keeps the test body
    // from running, but a test that calls it goes on.
    void EnterGameplay() {
        Asset<ui::UIStateBase>("GameplayState")->Activate();
        Frames(30);
        ASSERT_EQ(Screen(), "GameplayState");
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) E().Loop().RunFrame();
    }
    // Rounds to the nearest frame, so a float product just under 18 gives 18 frames and not 17.
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s * kFps))); }
    // Runs until the bubble is shown; the counted time it was shown at.
    float WaitForBubble(float limitSeconds) {
        // The result of the wait is dropped: on a timeout the last bubble time is returned all the
        // same, so callers check that the bubble is active afterwards.
        RunUntil([this] { return bubble->IsActive(); }, static_cast<int>(limitSeconds * kFps));
        return bubble->LastBubbleTime();
    }
    // Being active is not enough: an ending bubble stays active for a while after its raycaster
    // has been switched off.
    bool Tappable() const { return bubble->IsActive() && bubble->graphicRaycaster->Enabled(); }
    void TapBubble() {
        // The centre is read at the moment of the tap because the bubble keeps drifting.
        const engine::Vec2 c = bubble->GetComponent<engine::RectTransform>()->WorldRect().Center();
        player->Tap(c.x, c.y);
        Frames(3);
    }
    static std::vector<platform::AnalyticsEvent> Sources() {
        std::vector<platform::AnalyticsEvent> out;
        for (const auto& e : platform::AnalyticsClient::Instance().Events())
            if (e.name == kResourceSourceEvent) out.push_back(e);
        return out;
    }
    // A missing key yields a marker string, so the comparison fails with something readable in the
    // output.
    static platform::AnalyticsValue Param(const platform::AnalyticsEvent& e, const char* key) {
        for (const auto& [k, v] : e.params)
            if (k == key) return v;
        return std::string("<none>");
    }

    // Borrowed from the running game and looked up again in SetUp for each test; the fixture frees
    // none of them.
    monetization::AdsSystem* ads = nullptr;
    Resource_SoftCurrency* hints = nullptr;
    Resource_HardCurrency* coins = nullptr;
    UI_FloatingBubble* bubble = nullptr;
    BubbleRewardGiver* giver = nullptr;
};

TEST_F(FloatingBubbleTest, BubblesComeAfterTheDelayThenOncePerCooldownAndLiveTheirDuration) {
    // No ad ready: nothing is counted.
    ads->rewardedAds.ready = false;
    // Entering gameplay may already have counted some time, so the check is for no change rather
    // than for zero. The 40 s that follow exceed the 30 s delay, so a count that ran on would
    // bring a bubble.
    const float counted = bubble->TimeInGame();
    Seconds(40);
    EXPECT_EQ(bubble->TimeInGame(), counted);
    EXPECT_FALSE(bubble->IsActive());

    ads->rewardedAds.ready = true;
    RunUntil([&] { return bubble->TimeInGame() > 29.9f; }, 40 * kFps);
    EXPECT_FALSE(bubble->IsActive());
    const float first = WaitForBubble(1.f);
    ASSERT_TRUE(Tappable());
    EXPECT_GT(first, 30.f);
    EXPECT_LT(first, 30.1f);
    EXPECT_TRUE(bubble->canvas->Enabled());

    // While no ad is ready its lifetime stands still too, though it drifts on.
    ads->rewardedAds.ready = false;
    const engine::Vec2 at = bubble->GetComponent<engine::RectTransform>()->AnchoredPosition();
    // Twice the 10 s duration: a lifetime measured in frames would have ended the bubble by now.
    Seconds(20);
    EXPECT_TRUE(Tappable());
    EXPECT_NE(bubble->GetComponent<engine::RectTransform>()->AnchoredPosition(), at);
    ads->rewardedAds.ready = true;

    // 9.95 of 10 s should fill the timer to 0.995. One frame of overshoot adds under 0.002, well
    // within the tolerance.
    RunUntil([&] { return bubble->TimeInGame() - first > 9.95f; }, 20 * kFps);
    EXPECT_TRUE(Tappable());
    EXPECT_NEAR(bubble->timerFillAmount->FillAmount(), 0.995f, 0.01f);
    RunUntil([&] { return bubble->TimeInGame() - first > 10.01f; }, kFps);
    Frames(1);
    EXPECT_FALSE(bubble->graphicRaycaster->Enabled()) << "past its duration the bubble ends";
    // The end comes in two steps: taps are cut off at once, while the object and its canvas go
    // within the next second.
    Seconds(1);
    EXPECT_FALSE(bubble->IsActive());
    EXPECT_FALSE(bubble->canvas->Enabled());

    // 70 s is the 10 s shown plus the 60 s cooldown, so there must still be nothing a tenth of a
    // second before that.
    RunUntil([&] { return bubble->TimeInGame() - first > 69.9f; }, 70 * kFps);
    EXPECT_FALSE(bubble->IsActive());
    const float second = WaitForBubble(1.f);
    EXPECT_TRUE(bubble->IsActive());
    EXPECT_GT(second - first, 70.f);
    EXPECT_LT(second - first, 70.1f);
}

TEST_F(FloatingBubbleTest, TheOfferIsTheHighCpmAmountWhileAHighCpmInterstitialIsLoaded) {
    Config("RewardBubbleHints")->SetValue(3);
    Config("RewardBubbleHintsHighcpm")->SetValue(7);
    // Both passes use the same bubble, so the second one also shows that the amount is chosen at
    // each showing and not kept from the last.
    for (bool highCpm : {false, true}) {
        SCOPED_TRACE(highCpm);
        ads->interstitialAds.highCpmLoaded = highCpm;
        bubble->ShowFloatingBubble();
        Frames(2);
        EXPECT_EQ(bubble->Reward().resource, hints);
        EXPECT_EQ(bubble->Reward().amount, highCpm ? 7 : 3);
        EXPECT_EQ(bubble->amountText->text, highCpm ? "x7" : "x3");
        EXPECT_EQ(bubble->resourceIcon->sprite, hints->Image);
    }
}

TEST_F(FloatingBubbleTest, BubblesStartInsideTheAreaAndLegsEndOnEdgesNeverTwiceOnTheSameSideInARow) {
    bubble->ShowFloatingBubble();  // lays its canvas out
    const engine::Vec2 area = bubble->bubbleMoveArea->Size();
    const engine::Vec2 own = bubble->GetComponent<engine::RectTransform>()->Size();
    // Positions are measured from the middle of the area, and half the bubble's size is taken off
    // so that all of it stays inside: an area 1000 wide and a bubble 200 wide allow x from -400 to
    // 400.
    const float hx = (area.x - own.x) / 2, hy = (area.y - own.y) / 2;
    // Guards against sizes read before the layout ran; with a tiny range the edge checks below
    // would tell nothing.
    ASSERT_GT(hx, 200.f);
    ASSERT_GT(hy, 200.f);
    for (int i = 0; i < 20; ++i) {
        bubble->ShowFloatingBubble();
        const engine::Vec2 start = bubble->GetComponent<engine::RectTransform>()->AnchoredPosition();
        EXPECT_LE(std::fabs(start.x), hx + 1e-3f) << start.x;
        EXPECT_LE(std::fabs(start.y), hy + 1e-3f) << start.y;
    }
    Frames(2);
    for (std::uint32_t seed : {1u, 7u, 2024u}) {
        SCOPED_TRACE(seed);
        // A fixed seed makes the 300 points repeatable, and the trace names the seed that failed.
        engine::Random::InitState(seed);
        std::vector<engine::Vec2> points;
        for (int i = 0; i < 300; ++i) points.push_back(bubble->GetPoint());

        int topOrBottom = 0;
        bool lastWasX = false, lastTop = false, lastRight = false, anyTopOrBottom = false, anySide = false;
        for (const engine::Vec2& p : points) {
            // With hx 400 and hy 300, (120, -300) lies on a top or bottom edge and (400, 50) on a
            // side. A corner meets both conditions and is counted as a side below.
            const bool onX = std::fabs(std::fabs(p.y) - hy) < 1e-3f && std::fabs(p.x) <= hx + 1e-3f;
            const bool onSide = std::fabs(std::fabs(p.x) - hx) < 1e-3f && std::fabs(p.y) <= hy + 1e-3f;
            ASSERT_TRUE(onX || onSide) << p.x << ", " << p.y;
            if (onX && !onSide) {
                EXPECT_FALSE(lastWasX) << "two top-or-bottom points in a row";
                const bool top = p.y > 0;
                // The comparison is with the last top-or-bottom point, even if side points came
                // between: top, right, top fails, while top, right, bottom passes.
                if (anyTopOrBottom) {
                    EXPECT_FALSE(top && lastTop) << "two top points in a row";
                }
                lastTop = top;
                anyTopOrBottom = true;
                ++topOrBottom;
                lastWasX = true;
            } else {
                const bool right = p.x > 0;
                if (anySide) {
                    EXPECT_FALSE(right && lastRight) << "two right points in a row";
                }
                lastRight = right;
                anySide = true;
                lastWasX = false;
            }
        }
        // As no two top-or-bottom points may be neighbours, at most 150 of the 300 can be of that
        // kind; a tenth is enough to show that both occur.
        EXPECT_GT(topOrBottom, 30) << "both kinds of edge come up";
    }
}

TEST_F(FloatingBubbleTest, ADropOutsideTheAreaEndsTheBubbleAndOneInsideMovesItOn) {
    struct Case {
        const char* name;
        float drag;  // screen pixels, to the right
        bool ends;
    };
    const std::vector<Case> cases = {{"inside", 20.f, false}, {"outside", 5000.f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bubble->ShowFloatingBubble();
        Frames(30);
        ASSERT_TRUE(Tappable());
        auto* rect = bubble->GetComponent<engine::RectTransform>();
        // Starts from the centre, so the drift of the last 30 frames cannot decide whether 20
        // pixels stay inside or 5000 go out.
        rect->SetAnchoredPosition({0, 0});
        engine::PointerEventData data;
        bubble->OnBeginDrag(data);
        data.delta = {c.drag, 0.f};
        bubble->OnDrag(data);
        EXPECT_GT(rect->AnchoredPosition().x, 0.f) << "the bubble follows the finger";
        const engine::Vec2 dropped = rect->AnchoredPosition();
        // Five frames would visibly move a drifting bubble, so an unchanged position shows that
        // dragging suspends the drift.
        Frames(5);
        EXPECT_EQ(rect->AnchoredPosition(), dropped) << "no leg while held";
        bubble->OnEndDrag(data);
        EXPECT_FALSE(bubble->Dragging());
        Frames(30);
        EXPECT_EQ(bubble->graphicRaycaster->Enabled(), !c.ends);
        if (!c.ends) {
            EXPECT_NE(rect->AnchoredPosition(), dropped) << "a new leg from where it was dropped";
        }
        Seconds(1);
        EXPECT_EQ(bubble->IsActive(), !c.ends);
    }
}

TEST_F(FloatingBubbleTest, ComingBackOnAnotherLevelEndsTheBubbleAndRestartsTheTimer) {
    struct Case {
        const char* name;
        bool otherLevel;
    };
    for (const Case& c : {Case{"same level", false}, Case{"another level", true}}) {
        SCOPED_TRACE(c.name);
        // Begins a new count for each row; the 40 s limit leaves 10 s to spare over the delay.
        bubble->BubbleTimerStart();
        WaitForBubble(40.f);
        ASSERT_TRUE(Tappable());
        const float shownAt = bubble->LastBubbleTime();
        Asset<ui::UIStateBase>("MainMenuState")->Activate();
        Frames(30);
        EXPECT_FALSE(bubble->IsActive());
        EXPECT_FALSE(bubble->TimerActive());
        // The bubble and its timer are off in the menu, yet the giver remembers that one was
        // showing, which is what lets it return on the same level.
        EXPECT_TRUE(giver->WasActive());
        auto* playing = Asset<framework::IntVariable>("PlayerData_PlayingLevel");
        const int level = playing->Value();
        if (c.otherLevel) playing->SetValue(level + 1);
        EnterGameplay();
        Seconds(1);
        EXPECT_TRUE(bubble->TimerActive());
        EXPECT_EQ(bubble->IsActive(), !c.otherLevel);
        // -1 stands for no bubble shown since the count restarted; on the same level the old time
        // is kept, so the bubble resumes its life.
        EXPECT_EQ(bubble->LastBubbleTime(), c.otherLevel ? -1.f : shownAt);
        if (c.otherLevel) {
            // Entering takes 30 frames and the wait 60 more, about 1.5 s in all, so a count
            // carried over from before would be far above 2.
            EXPECT_LT(bubble->TimeInGame(), 2.f) << "counting starts again";
            playing->SetValue(level);
        }
        bubble->BubbleDeactivate();
        Seconds(1);
    }
}

TEST_F(FloatingBubbleTest, ARewardedTapAwardsTheOfferOnceAndFliesIt) {
    using Outcome = monetization::RewardedAdsStandIn::Outcome;
    struct Case {
        const char* name;
        Outcome outcome;
        int deliveries;
        bool rewarded;
    };
    const std::vector<Case> cases = {
        {"watched", Outcome::Reward, 1, true},
        {"answered twice", Outcome::Reward, 2, true},
        {"closed early", Outcome::NoReward, 1, false},
    };
    Config("RewardBubbleHints")->SetValue(2);
    // Four flying particles for an offer of two hints: the differing numbers show that the
    // particle count does not set the amount granted.
    Config("RewardItemsAmount")->SetValue(4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ads->rewardedAds.outcome = c.outcome;
        ads->rewardedAds.deliveries = c.deliveries;
        bubble->ShowFloatingBubble();
        Frames(30);
        ASSERT_TRUE(Tappable());
        const int hintsBefore = hints->Value(), coinsBefore = coins->Value();
        const auto asked = ads->rewardedAds.Placements().size();
        // Cleared just before the tap, so Sources() holds events of this row alone.
        platform::AnalyticsClient::Instance().Clear();
        TapBubble();
        ASSERT_EQ(ads->rewardedAds.Placements().size(), asked + 1);
        EXPECT_EQ(ads->rewardedAds.Placements().back(), "reward_bubble");
        // Switched off as soon as the ad is asked for, so a further tap cannot reach the bubble.
        EXPECT_FALSE(bubble->graphicRaycaster->Enabled());
        Seconds(3);  // the flight lands
        EXPECT_FALSE(bubble->IsActive());
        EXPECT_EQ(hints->Value(), hintsBefore + (c.rewarded ? 2 : 0));
        EXPECT_EQ(coins->Value(), coinsBefore);
        const auto sources = Sources();
        ASSERT_EQ(sources.size(), c.rewarded ? 1u : 0u);
        if (c.rewarded) {
            EXPECT_EQ(Param(sources[0], "source"), platform::AnalyticsValue(std::string("reward_bubble")));
            EXPECT_EQ(Param(sources[0], "currency"), platform::AnalyticsValue(hints->LocalizationKey));
            // The value is a variant, and variants holding different types are unequal, so the
            // number has to be a long long here.
            EXPECT_EQ(Param(sources[0], "amount"), platform::AnalyticsValue(2LL));
            EXPECT_EQ(giver->particlesProgress->TotalParticles(), 4);
        }
    }
}

}  // namespace
}  // namespace economy
