/*
 * Follows a coin flight from the burst to the wallet, and checks the wiring rules, hit sounds and
 * scene-driven burst around it. The animator books the flight's coins as pending, and the giver
 * turns each rise in the arrival count into a credit and an equal cut in the pending coins. The
 * sum of wallet and pending coins therefore stays the same throughout a flight. The fixture builds
 * its objects inactive and activates them once wired, and the tests advance time by running frames
 * of 1/60 s.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/resources/Resource_HardCurrency.h"
#include "economy/rewards/RewardsGiver.h"
#include "economy/rewards/UI_CoinsAnimation.h"
#include "economy/rewards/UI_CoinsParticlesProgress.h"
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/scene2d/ParticleSystem.h"
#include "framework/events/SimpleEvent.h"
#include "framework/runtime/LogCapture.h"
#include "framework/variables/IntVariable.h"
#include "gameplay/bottle/IPlayableSound.h"
#include "gameplay/level/LevelManager.h"
#include "ui/animation/UI_ParticlesProgress.h"
#include "ui/winscreen/CoinsAnimator.h"

namespace economy {
namespace {

// Both overloads count as one play. The callback of the second is not called, so no audio source
// is needed.
class CountingSound : public gameplay::IPlayableSound {
public:
    int plays = 0;
    void Play() override { ++plays; }
    void Play(std::function<void(engine::AudioSource*)>) override { ++plays; }
};

// One coin flight on a fresh engine: a burst thrown from the origin into a
// collector 400 units to the right, its particle progress booking the pending
// coins, the giver crediting the wallet and the animator driving it.
class CoinFlightTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RoutineScheduler::Main().Clear();
        engine::Engine::Reset();
        engine::Engine::Current().Scenes().CreateScene("main");
        coins = Assets().Create<Resource_HardCurrency>("Coins");
        // A wallet that is not empty tells adding to the balance apart from overwriting it.
        coins->SetValue(100);
        pending = Assets().Create<framework::IntVariable>("Pending");
        levelManager = Assets().Create<gameplay::LevelManager>("LevelManager");
        ended = Assets().Create<framework::SimpleEvent>("FlightEnded");
        area = engine::NewObject("Area");
        area->SetActive(false);  // built whole, then started, as a scene is
        area->AddComponent<engine::RectTransform>();
        engine::SceneObject* collector = engine::NewObject("Collector", area);
        collector->AddComponent<engine::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 0}, {40, 40});
        burst = engine::NewObject("Burst", area);
        burst->AddComponent<engine::RectTransform>();
        particles = burst->AddComponent<engine::ParticleSystem>();
        // With no automatic start and an emission rate of 0, the system throws only what a flight
        // asks for, so the counts are exact.
        particles->main.playOnAwake = false;
        particles->main.loop = false;
        particles->main.duration = 0.05f;
        particles->main.startSpeed = 200.f;
        // A lifetime of 30 s is far beyond the 300 frames, or 5 s, that a test waits, so no coin
        // dies of age on its way.
        particles->main.startLifetime = 30.f;
        particles->main.maxParticles = 2000;
        particles->emission.rateOverTime = 0.f;
        particles->shape.radius = 30.f;
        progress = burst->AddComponent<ui::UI_ParticlesProgress>();
        progress->particleSystem = particles;
        progress->coinsToAward = pending;
        giver = AddGiver(burst);
        animator = area->AddComponent<ui::CoinsAnimator>();
        animator->coinsParticle = particles;
        animator->particlesProgress = progress;
        animator->onCoinsAnimationEnded = ended;
        animator->coinsCollider = collector->GetComponent<engine::RectTransform>();
        animator->levelManager = levelManager;
        area->SetActive(true);
    }
    void TearDown() override {
        engine::RoutineScheduler::Main().Clear();
        engine::Engine::Reset();
    }
    // Adds a giver wired to the fixture's shared progress and pending coins. The object should
    // still be inactive, so that the giver starts with its fields set; a test that wants other
    // wiring changes them before activating.
    RewardsGiver* AddGiver(engine::SceneObject* on) {
        auto* g = on->AddComponent<RewardsGiver>();
        g->particlesProgress = progress;
        g->defaultResource = coins;
        g->levelManager = levelManager;
        g->coinsToAward = pending;
        return g;
    }
    static engine::AssetDatabase& Assets() { return engine::Engine::Current().Assets(); }
    static void Frames(int n) { engine::Engine::Current().Loop().RunFrames(n); }

    Resource_HardCurrency* coins = nullptr;
    framework::IntVariable* pending = nullptr;
    gameplay::LevelManager* levelManager = nullptr;
    framework::SimpleEvent* ended = nullptr;
    engine::SceneObject *area = nullptr, *burst = nullptr;
    engine::ParticleSystem* particles = nullptr;
    ui::UI_ParticlesProgress* progress = nullptr;
    RewardsGiver* giver = nullptr;
    ui::CoinsAnimator* animator = nullptr;
};

TEST_F(CoinFlightTest, EveryArrivedCoinIsCreditedOnceAndThePendingCoinsReturn) {
    int endedCount = 0;
    ended->Subscribe(framework::SimpleEvent::ListenerType([&endedCount] { ++endedCount; }));
    // With no end event passed, the animator raises the one it was wired with.
    animator->PlayCoinsAnimation({0.f, 0.f}, 50, nullptr);
    EXPECT_EQ(pending->Value(), 50) << "booked at flight start";
    EXPECT_EQ(coins->Value(), 100);
    // Owed and paid always add up, frame after frame.
    for (int frame = 0; frame < 60 * 5 && endedCount == 0; ++frame) {
        // The loop gives up after 300 frames, so a flight that never ends fails the count below
        // instead of hanging.
        Frames(1);
        ASSERT_EQ(coins->Value() + pending->Value(), 150) << "frame " << frame;
    }
    EXPECT_EQ(endedCount, 1) << "the animator's own end event, none being given";
    EXPECT_EQ(coins->Value(), 150);
    EXPECT_EQ(pending->Value(), 0);
    Frames(30);
    EXPECT_EQ(coins->Value(), 150) << "repeated reports credit nothing more";

    // A flight given its own end event raises that one.
    auto* own = Assets().Create<framework::SimpleEvent>("OwnEnd");
    int ownCount = 0;
    own->Subscribe(framework::SimpleEvent::ListenerType([&ownCount] { ++ownCount; }));
    // The arrival count has to start over for the second flight: 5 arrivals measured against the
    // earlier 50 would be no increase and credit nothing.
    animator->PlayCoinsAnimation({0.f, 0.f}, 5, own);
    for (int frame = 0; frame < 60 * 5 && ownCount == 0; ++frame) Frames(1);
    EXPECT_EQ(ownCount, 1);
    EXPECT_EQ(endedCount, 1);
    EXPECT_EQ(coins->Value(), 155);
}

TEST_F(CoinFlightTest, ArrivalReportsCreditTheirIncreaseAtOnce) {
    struct Case {
        const char* name;
        std::vector<int> reports;  // -1: a level ends here
        std::vector<int> credits;
    };
    // A report is the total arrived so far, and only its rise above the highest one seen is paid.
    // Reports of 6, 2, 6, 8 pay 6, nothing, nothing and 2. After 10, a level end sets the count
    // back, so 5 pays 5 in full.
    const std::vector<Case> cases = {
        {"repeated counts are ignored", {3, 3, 7, 7, 7}, {3, 4}},
        {"a level end restarts the count", {10, -1, 5}, {10, 5}},
        {"counts going back are ignored", {6, 2, 6, 8}, {6, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The giver is shared by all the cases, so the count left by the previous one must go
        // first.
        giver->ResetLastResourceReceived();
        std::vector<int> credits;
        for (int report : c.reports) {
            if (report < 0) {
                levelManager->OnLevelEnded();
                continue;
            }
            const int before = coins->Value();
            const int owedBefore = pending->Value();
            giver->SetProgress(report);
            // The credit and the pending decrement land in the same call.
            if (coins->Value() != before) credits.push_back(coins->Value() - before);
            // Only differences are compared, because no flight booked these coins: the pending
            // count starts at 0 and runs negative, reaching -7 after the first case.
            EXPECT_EQ(owedBefore - pending->Value(), coins->Value() - before);
            Frames(1);
        }
        EXPECT_EQ(credits, c.credits);
    }
}

TEST_F(CoinFlightTest, ASharedProgressOrAOneSidedPendingIsAWiringError) {
    struct Case {
        const char* name;
        bool onTheSceneProgress;  // else on a progress of its own
        bool pendingOnGiver;
        const char* error;  // none: no error
    };
    // A progress may serve only one giver, and a giver and its progress must either both hold the
    // pending coins or both lack them. The second row gives them to the progress alone, and the
    // third has a progress of its own with both sides set.
    const std::vector<Case> cases = {
        {"two givers on one progress", true, true, RewardsGiver::kSharedProgressError},
        {"pending on the progress only", false, false, RewardsGiver::kPendingPairError},
        {"a pair of its own", false, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        framework::testing::LogCapture log;
        engine::SceneObject* other = engine::NewObject(std::string("Other ") + c.name);
        other->SetActive(false);
        RewardsGiver* second = AddGiver(other);
        if (!c.onTheSceneProgress) {
            auto* own = other->AddComponent<ui::UI_ParticlesProgress>();
            own->coinsToAward = pending;
            second->particlesProgress = own;
        }
        if (!c.pendingOnGiver) second->coinsToAward = nullptr;
        // Activated only now, so the giver checks the finished wiring rather than the defaults
        // from AddGiver().
        other->SetActive(true);
        std::string errors;
        // Only the two wiring errors are gathered, so unrelated log lines cannot fail the case
        // that expects none.
        for (const std::string& line : log.console)
            if (line.find(RewardsGiver::kSharedProgressError) != std::string::npos ||
                line.find(RewardsGiver::kPendingPairError) != std::string::npos)
                errors += line;
        if (c.error)
            EXPECT_NE(errors.find(c.error), std::string::npos) << errors;
        else
            EXPECT_EQ(errors, "");
        other->Destroy();
        // The frame lets the destruction take effect, so the next case does not meet this giver.
        Frames(1);
    }
}

TEST_F(CoinFlightTest, HitSoundsCloserThanTheDelayPlayOnce) {
    engine::SceneObject* object = engine::NewObject("Hits");
    object->SetActive(false);
    auto* hits = object->AddComponent<UI_CoinsParticlesProgress>();
    // The fixture's system has thrown nothing here, so there are no live particles and ten of ten
    // count as arrived, a fraction of 1.
    hits->particleSystem = particles;
    hits->totalParticles = 10;
    CountingSound sound;
    hits->coinHitSFX = &sound;
    std::vector<float> fractions;
    hits->SubscribeProgress([&fractions](float f) { fractions.push_back(f); });
    object->SetActive(true);
    hits->OnParticleCollision();
    Frames(2);  // 2/60 s: inside the 0.05 s
    hits->OnParticleCollision();
    EXPECT_EQ(sound.plays, 1);
    Frames(4);  // 6/60 s after the first
    hits->OnParticleCollision();
    EXPECT_EQ(sound.plays, 2);
    // Ten frames are enough for the repeated reports of the last collision to finish.
    Frames(10);
    // At once, then five times one frame apart, for each collision.
    ASSERT_FALSE(fractions.empty());
    EXPECT_FLOAT_EQ(fractions.back(), 1.f) << "no live particle: all ten arrived";
}

TEST_F(CoinFlightTest, TheSceneWiredBurstEmitsTheOwedCoinsAndEndsAfterItsDuration) {
    engine::SceneObject* holder = engine::NewObject("SceneBurst");
    holder->SetActive(false);
    engine::SceneObject* fx = engine::NewObject("Fx", holder);
    fx->AddComponent<engine::RectTransform>();
    auto* system = fx->AddComponent<engine::ParticleSystem>();
    system->main.playOnAwake = false;
    system->main.startLifetime = 30.f;
    system->emission.rateOverTime = 0.f;
    auto* animation = holder->AddComponent<UI_CoinsAnimation>();
    auto* play = Assets().Create<framework::Vector3ActionActionFloatEvent>("PlayCoins");
    animation->onPlayCoinsAnimation = play;
    animation->coinsToAwawrd = pending;
    animation->particles = system;
    animation->duration = 0.5f;
    CountingSound sound;
    animation->audioData = &sound;
    holder->SetActive(true);
    // The burst takes its size from the pending coins, so they are set before the event is raised.
    pending->SetValue(7);
    int completed = 0;
    play->Invoke(engine::Vec3{120.f, 80.f, 0.f}, [&completed] { ++completed; }, [](float) {});
    Frames(12);  // 0.2 s
    EXPECT_EQ(system->ParticleCount(), 0);
    // This makes 18 frames, or 0.3 s: the burst comes after a short pause, between 0.2 and 0.3 s,
    // and throws all its coins by then.
    Frames(6);
    EXPECT_EQ(system->ParticleCount(), 7) << "as many as the coins still owed";
    EXPECT_EQ(sound.plays, 1);
    EXPECT_TRUE(fx->ActiveSelf());
    EXPECT_EQ(completed, 0);
    // 48 frames in all, or 0.8 s, cover both the pause and the 0.5 s duration. The particles would
    // live for 30 s, so it is the duration that ends the animation and switches the object off.
    Frames(30);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(fx->ActiveSelf());
}

}  // namespace
}  // namespace economy
