// Waves received and sent, the wave fractions check, the pour sound's ramp,
// bubbles and confetti stopped when they are out of place, and the lifted
// bottle lowered for a developer position.

#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"
#include "engine/scene2d/ParticleSystem.h"
#include "gameplay/bottle/BottleAudio.h"
#include "gameplay/bottle/BottleFilledAnimation.h"
#include "gameplay/bottle/NormalBottleSelector.h"
#include "gameplay/bottle/BottleWavesReceived.h"
#include "gameplay/bottle/BottleWavesSent.h"
#include "gameplay/bottle/PourFixture.h"

namespace gameplay::testing {
namespace {

class LiquidEffects : public PourFixture {
protected:
    // Tap-tap selection over the fixture's pool, following the display.
    NormalBottleSelector* MakeSelector() {
        auto& assets = engine::Engine::Current().Assets();
        auto* canSelect = assets.Create<framework::BoolVariable>("test can select");
        canSelect->SetValue(true);
        // The object stays inactive until the selector's fields are set, so whatever runs on
        // activation finds them in place.
        auto* object = engine::NewObject("Selection");
        object->SetActive(false);
        auto* selector = object->AddComponent<NormalBottleSelector>();
        selector->base.canSelectBottle = canSelect;
        selector->base.selectedBottleController = assets.Create<BottleControllerVariable>("test lifted");
        selector->bottleDisplay = display;
        object->SetActive(true);
        return selector;
    }
    engine::ParticleSystem* Bubbles(int i) const {
        return B(i)->Owner()->FindChild("Bubbles")->GetComponent<engine::ParticleSystem>();
    }
    // Plays the bottle's bubbles until some are alive.
    void Bubble(int i) {
        Bubbles(i)->Play();
        Frames(30);
        // A failed ASSERT returns from this helper only; the calling test carries on after it.
        ASSERT_GT(Bubbles(i)->ParticleCount(), 0);
    }
};

// The direction is the sign of wave.z. It is drawn at random, so one target proves little: five
// targets with fixed seeds make the outcome repeatable, and at least one first arrival has to turn
// 5 into -5.
TEST_F(LiquidEffects, OnlyTheFirstOfOverlappingArrivalsDrawsADirection) {
    SetUpBottles({{1}, {}, {}, {}, {}, {}});
    auto* viaSource = B(0)->GetComponent<BottleWavesReceived>();
    bool firstFlipped = false;
    for (int target = 1; target < kPool; ++target) {
        engine::Random::InitState(static_cast<std::uint32_t>(target * 7));
        Bottle& t = *B(target)->GetBottle();
        // A long pour: its own stop never comes during the test.
        t.Graphics().wave.z = 5.f;
        viaSource->PrepareWaves(B(target), 100.f, 1);
        firstFlipped |= t.Graphics().wave.z == -5.f;
        // Back to the positive value, so that a flip by the second arrival would show as -5
        // whatever the first one drew.
        t.Graphics().wave.z = 5.f;
        viaSource->PrepareWaves(B(target), 100.f, 1);
        EXPECT_EQ(t.Graphics().wave.z, 5.f) << "the second arrival drew a direction";
        // The arrivals are counted on the target's own component, although both calls went through
        // bottle 0's.
        EXPECT_EQ(B(target)->GetComponent<BottleWavesReceived>()->BottleDroppingLiquid(), 2);
    }
    EXPECT_TRUE(firstFlipped);
}

TEST_F(LiquidEffects, TwoArrivalsRaiseTheAmplitudeAndCalmAfterTheLastStop) {
    SetUpBottles({{3}, {3}, {}});
    auto* receiving = B(2)->GetComponent<BottleWavesReceived>();
    Bottle& t = *B(2)->GetBottle();
    B(0)->StartColorTransfer(B(2));
    // Ten frames' delay makes the pours overlap without ending together, so there is a stretch in
    // which one arrival has stopped and the other is still running.
    Frames(10);
    B(1)->StartColorTransfer(B(2));
    int most = 0;
    float peak = 0.f, whenOneLeft = -1.f;
    for (int i = 0; i < 150; ++i) {
        Frame();
        most = std::max(most, receiving->BottleDroppingLiquid());
        peak = std::max(peak, t.Graphics().wave.y);
        // Takes the height in the first frame after the count has dropped from 2 to 1. The
        // starting -1 means not seen yet; if the drop never came, it would stay and fail the
        // comparison below.
        if (most == 2 && receiving->BottleDroppingLiquid() == 1 && whenOneLeft < 0) whenOneLeft = t.Graphics().wave.y;
    }
    EXPECT_EQ(most, 2);
    // waveYValues is indexed by arrivals less one, so entry 1 is the height for two streams at
    // once.
    EXPECT_NEAR(peak, receiving->waveYValues[1], 1e-4f);
    // The earlier stop only lowered the count: the surface was still at its height.
    EXPECT_NEAR(whenOneLeft, receiving->waveYValues[1], 1e-4f);
    EXPECT_EQ(receiving->BottleDroppingLiquid(), 0);
    EXPECT_NEAR(t.Graphics().wave.y, 0.f, 1e-5f);
}

TEST_F(LiquidEffects, APourWavesTheTargetAndCalmsIt) {
    SetUpBottles({{2, 2}, {}});
    Bottle& t = *B(1)->GetBottle();
    Bottle& s = *B(0)->GetBottle();
    float peakTarget = 0.f, peakSource = 0.f;
    B(0)->StartColorTransfer(B(1));
    for (int i = 0; i < 150; ++i) {
        Frame();
        // The waves rise and calm again within the pour, so the peaks have to be gathered frame by
        // frame; the final values alone would show nothing but a still surface.
        peakTarget = std::max(peakTarget, t.Graphics().wave.y);
        peakSource = std::max(peakSource, s.Graphics().wave.y);
    }
    EXPECT_GT(peakTarget, 0.03f);
    EXPECT_NEAR(peakSource, 0.1f, 1e-3f);
    EXPECT_NEAR(t.Graphics().wave.y, 0.f, 1e-5f);
    EXPECT_NEAR(s.Graphics().wave.y, 0.f, 1e-5f);
    EXPECT_EQ(B(1)->GetComponent<BottleWavesReceived>()->BottleDroppingLiquid(), 0);
    // A level set-up calms a surface at once.
    t.Graphics().wave.y = 0.2f;
    // No frame runs between this event and the check, so the surface must be flat by the time the
    // call returns, not eased down.
    manager.initialized();
    EXPECT_EQ(t.Graphics().wave.y, 0.f);
}

TEST_F(LiquidEffects, WrongFractionsOnTheReceivingSideFallBackWithAWarning) {
    // Must exist before the object is activated below, or the warning would go by uncounted.
    LogLines log;
    auto* object = engine::NewObject("Waves");
    object->SetActive(false);
    auto* received = object->AddComponent<BottleWavesReceived>();
    auto* sent = object->AddComponent<BottleWavesSent>();
    for (BottleWaves* w : std::vector<BottleWaves*>{received, sent}) {
        // The three fractions add up to 1.2, more than the whole duration they divide.
        w->createWavesTimePercent = 0.5f;
        w->updateWavesTimePercent = 0.4f;
        w->stopWavesTimePercent = 0.3f;
    }
    object->SetActive(true);
    // Both components got the same wrong fractions, so a count of exactly one shows that only one
    // of them complained.
    EXPECT_EQ(log.Count(BottleWaves::WRONG_PERCENTS_WARNING), 1);
    // All three values are replaced together, even those that would have been acceptable alone.
    EXPECT_EQ(received->createWavesTimePercent, 0.33f);
    EXPECT_EQ(received->updateWavesTimePercent, 0.33f);
    EXPECT_EQ(received->stopWavesTimePercent, 0.33f);
    EXPECT_EQ(sent->createWavesTimePercent, 0.5f);  // the sending side is never checked
}

// A sound that counts its plays and hands over a real audio source within the Play call itself, so
// the test can read the source's volume without waiting for anything to load.
class SourceHandingSound : public IPlayableSound {
public:
    void Play() override { ++plays; }
    void Play(std::function<void(engine::AudioSource*)> onSource) override {
        ++plays;
        engine::AudioSource& s = engine::AudioSystem::Main().Acquire();
        s.clip = "pour";
        onSource(&s);
    }
    int plays = 0;
};

TEST_F(LiquidEffects, PourSoundRampsItsVolumeAndStopsOnlyForItsBottle) {
    SourceHandingSound sound;
    auto* audio = B(0)->GetComponent<BottleAudio>();
    audio->wiring.audioData = &sound;
    audio->startVolume = 0.2f;
    audio->stopVolume = 0.8f;
    audio->transitionDuration = 0.5f;
    // The event reaches listeners with the pouring bottle as its argument; bottle 0's audio has to
    // ignore a start meant for bottle 1.
    onStartAudio->Invoke(B(1));
    EXPECT_EQ(sound.plays, 0);
    onStartAudio->Invoke(B(0));
    ASSERT_EQ(sound.plays, 1);
    ASSERT_NE(audio->CurrentSource(), nullptr);
    // Two frames are about 0.03 s of the 0.5 s ramp, so the volume must still be under 0.5, the
    // midpoint of 0.2 and 0.8. Forty more frames, about 0.67 s, take it past the end, where it has
    // to rest at 0.8.
    Frames(2);
    const float early = audio->CurrentSource()->Volume();
    Frames(40);
    EXPECT_LT(early, 0.5f);
    EXPECT_NEAR(audio->CurrentSource()->Volume(), 0.8f, 1e-4f);
    onStopAudio->Invoke(B(1));  // another bottle's stop: nothing
    audio->StopSound(B(0));     // stops whatever plays (or nothing, silently)
    EXPECT_FALSE(audio->CurrentSource()->IsPlaying());
}

TEST_F(LiquidEffects, BubblesStopWhenTheirBottleIsLiftedAndOnEveryScreenChange) {
    SetUpBottles({{1, 2}, {2}, {}});
    NormalBottleSelector* selector = MakeSelector();
    auto& assets = engine::Engine::Current().Assets();
    // Any asset can serve as a state here, since the test does no more than pass the pointers to
    // Announce.
    const engine::Asset* popup = assets.Create<framework::BoolVariable>("a popup state");
    const engine::Asset* screen = assets.Create<framework::BoolVariable>("a screen state");
    struct Case {
        const char* name;
        std::function<void()> act;
        bool othersStop;
    };
    // Lifting a bottle stops its own bubbles alone, while a popup or a screen change stops those
    // of both bottles.
    const std::vector<Case> cases = {
        {"bottle 0 lifted", [&] { selector->Select(B(0)); }, false},
        {"a popup opens", [&] { screens.Announce(popup, true); }, true},
        {"the screen changes", [&] { screens.Announce(screen, false); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both bottles must have live bubbles at the start of each case, as the one before may
        // have cleared them and an empty system would pass unnoticed.
        Bubble(0);
        Bubble(1);
        c.act();
        EXPECT_EQ(Bubbles(0)->ParticleCount(), 0);
        EXPECT_FALSE(Bubbles(0)->IsPlaying());
        EXPECT_EQ(Bubbles(1)->ParticleCount() == 0, c.othersStop);
        // Lowers the bottle the first case lifted, so the later cases begin with nothing selected.
        selector->DeselectBottle();
    }
}

TEST_F(LiquidEffects, ConfettiIsClearedOnEveryScreenChange) {
    SetUpBottles({{1, 1, 1, 1}, {}});
    engine::ParticleSystem* confetti = B(0)->GetComponent<BottleFilledAnimation>()->wiring.bottleFilledConfetti;
    for (bool isPopup : {true, false}) {
        SCOPED_TRACE(isPopup ? "popup" : "screen");
        // Raising the event directly starts the confetti without playing a pour first.
        onBottleFilled->Invoke(B(0));
        Frames(5);
        ASSERT_GT(confetti->ParticleCount(), 0);
        // Called without a state asset, so the clearing can't depend on which screen is announced.
        // The particles must be gone at once, and none may appear in the frames that follow.
        screens.Announce(nullptr, isPopup);
        EXPECT_EQ(confetti->ParticleCount(), 0);
        Frames(30);  // the burst's time runs out
        EXPECT_EQ(confetti->ParticleCount(), 0);
    }
}

TEST_F(LiquidEffects, ADeveloperPositionLowersTheLiftedBottle) {
    SetUpBottles({{1, 2}, {2}, {}});
    auto* autoLayout = engine::Engine::Current().Assets().Create<framework::BoolVariable>("test auto layout");
    autoLayout->SetValue(false);
    display->wiring.autoBottlesRearrangement = autoLayout;
    NormalBottleSelector* selector = MakeSelector();
    selector->Select(B(0));
    // Without this check the test could pass with no bottle ever lifted, because the selection is
    // expected to be null at the end.
    ASSERT_EQ(selector->SelectedBottleController(), B(0));
    display->SetCustomPosition(1, 3);
    EXPECT_EQ(selector->SelectedBottleController(), nullptr);
}

}  // namespace
}  // namespace gameplay::testing
