/*
 * Runs particle bursts, view-driven particle parts and a twinkling star through real frames and
 * checks when each starts, reports and stops. Bursts are built by one helper whose spawn radius
 * decides whether the particles arrive spread out or together. The view test opens and closes a
 * view by activating one state and then another, so its parts follow the view and are not played
 * directly. Random ranges are given equal ends where a value must be exact.
 */
#include <gtest/gtest.h>

#include "engine/gui/Image.h"
#include "engine/scene2d/ParticleSystem.h"
#include "engine/core/Random.h"
#include "ui/animation/ParticleSystemAnimation.h"
#include "ui/animation/ShiningStar.h"
#include "ui/animation/UI_ParticlesProgress.h"
#include "ui/views/UIComponent_Particles.h"
#include "ui/views/ViewTestSupport.h"

namespace ui::testing {

// A wallet as the economy defines one: an integer with an "Image" sprite.
class TestWallet : public framework::Guarded_IntVariable {
    using Base = framework::Guarded_IntVariable;
    VIALMIX_TYPE(TestWallet, Base)
public:
    std::string Image;
    // Visits the inherited fields first and then adds the sprite name, so the wallet still exposes
    // everything its base does.
    void Fields(engine::FieldVisitor& v) override {
        Super::Fields(v);
        v.Field("Image", Image);
    }
};
VIALMIX_REGISTER_TYPE(TestWallet);

}  // namespace ui::testing

namespace ui {
namespace {

class ParticleEffectsTest : public testing::ViewFixture {
protected:
    // The base must run first: it creates the UI service that MakeState binds each state to.
    void SetUp() override {
        ViewFixture::SetUp();
        M = MakeState<UIState>("Main");
        G = MakeState<UIState>("Gameplay");
    }
    UIState *M = nullptr, *G = nullptr;

    // A burst of particles flying from `radius` around the origin into a
    // collector point 500 units to the right.
    engine::ParticleSystem* NewBurst(float radius, engine::SceneObject*& object) {
        // Stays inactive while it is put together, so the caller can add its components and fill
        // in their fields before activating it.
        object = engine::NewObject("coins");
        object->SetActive(false);
        auto* system = object->AddComponent<engine::ParticleSystem>();
        system->main.playOnAwake = false;
        system->main.loop = false;
        system->main.duration = 0.05f;
        system->main.startSpeed = 0.f;
        // Nothing is emitted over time, so the count after Play comes from the total the progress
        // component was given.
        system->emission.rateOverTime = 0.f;
        // With radius 0 the particles share one starting point and so one distance to the
        // collector, which makes them arrive in the same frame.
        system->shape.radius = radius;
        engine::SceneObject* collector = engine::NewObject("collector");
        collector->transform.x = 500.f;
        system->SetCollector(collector, 0.f, 1000.f);
        return system;
    }
};

TEST_F(ParticleEffectsTest, ProgressReportsTheEndOfEveryBurst) {
    struct Case {
        const char* name;
        float radius;  // 0: every particle arrives in the same frame
        int bursts;
    };
    const std::vector<Case> cases = {
        {"staggered arrivals", 200.f, 1},
        {"two staggered bursts", 200.f, 2},
        {"two bursts arriving at once", 0.f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SceneObject* object = nullptr;
        engine::ParticleSystem* system = NewBurst(c.radius, object);
        // The case name is part of each asset name, so every case gets its own wallet and its own
        // owed amount starting afresh.
        auto* wallet = Assets().Create<testing::TestWallet>(std::string("Coins ") + c.name);
        wallet->Image = "coin_icon";
        auto* owed = Assets().Create<framework::IntVariable>(std::string("Owed ") + c.name);
        auto* progress = object->AddComponent<UI_ParticlesProgress>();
        progress->particleSystem = system;
        progress->defaultResource = wallet;
        progress->coinsToAward = owed;
        int finished = 0;
        std::vector<int> reported;
        progress->OnProgressFinished += framework::Listener<>([&] { ++finished; });
        progress->OnProgressChanged += framework::Listener<int>([&](int n) { reported.push_back(n); });
        object->SetActive(true);
        EXPECT_EQ(system->texture, "coin_icon");

        for (int burst = 1; burst <= c.bursts; ++burst) {
            // Progress counts from the start again for each burst, so old reports must go or the
            // sorted check below would see 5 followed by a lower number. The finished count is
            // kept and grows by one per burst.
            reported.clear();
            progress->SetTotalParticles(5);
            system->Play();
            ASSERT_EQ(system->ParticleCount(), 5);
            Seconds(1.0);
            EXPECT_EQ(finished, burst);
            ASSERT_FALSE(reported.empty());
            EXPECT_EQ(reported.back(), 5);
            // Equal neighbours pass this check; only a report lower than the one before it fails.
            EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
            EXPECT_FALSE(system->IsPlaying());
        }
        // The award adds up across bursts: two bursts of 5 leave 10 owed.
        EXPECT_EQ(owed->Value(), 5 * c.bursts);
    }
}

TEST_F(ParticleEffectsTest, ParticlePartsAndStarFollowTheView) {
    engine::Random::InitState(7);
    View v = MakeView("rewards", {M}, fade);
    v.object->SetActive(false);  // parts added below are collected on the next enable
    engine::SceneObject* fx = v.content->CreateChild("fx");
    fx->SetActive(false);
    auto* system = fx->AddComponent<engine::ParticleSystem>();
    system->main.playOnAwake = false;
    fx->AddComponent<UIComponent_Particles>();
    engine::SceneObject* extra = v.content->CreateChild("extra");
    extra->SetActive(false);
    extra->AddComponent<ParticleEnabler>();
    engine::SceneObject* starObject = v.content->CreateChild("star");
    starObject->AddComponent<engine::RectTransform>()->SetAnchoredPosition({50.f, 60.f});
    auto* image = starObject->AddComponent<engine::Image>();
    auto* rotator = starObject->AddComponent<Rotate>();
    rotator->SetEnabled(false);
    auto* star = starObject->AddComponent<ShiningStar>();
    star->sprites = {"star_a", "star_b"};
    // Equal ends turn each random range into one value. A round is then 0.5 s of delay, 0.2 s
    // fading in, 0.3 s shining and 0.2 s fading out, 1.2 s in all.
    star->startDelay = {0.5f, 0.5f};
    star->fadeInDuration = {0.2f, 0.2f};
    star->shineDuration = {0.3f, 0.3f};
    star->fadeOutDuration = {0.2f, 0.2f};
    star->rotateSpeed = {90.f, 90.f};
    star->pixelsRange = {10.f, 10.f};
    v.object->SetActive(true);
    Frames(1);

    M->Activate();
    EXPECT_TRUE(fx->ActiveSelf());
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_TRUE(extra->ActiveSelf());
    EXPECT_TRUE(rotator->Enabled());
    EXPECT_FLOAT_EQ(rotator->speed, 90.f);
    EXPECT_FLOAT_EQ(image->color.a, 0.f);
    // The sprite is still picked at random, so either one is accepted.
    EXPECT_TRUE(image->sprite == "star_a" || image->sprite == "star_b");
    // The offset is 10 on both axes, so the star goes from (50, 60) to (60, 70).
    const engine::Vec2 placed = image->GetRectTransform()->AnchoredPosition();
    EXPECT_FLOAT_EQ(placed.x, 60.f);
    EXPECT_FLOAT_EQ(placed.y, 70.f);
    Seconds(0.4);
    EXPECT_FLOAT_EQ(image->color.a, 0.f);  // still in its start delay
    // 47 frames in all, about 0.78 s: the fade-in ended at 0.7 s and the shine lasts until 1.0 s.
    Seconds(0.35);
    EXPECT_FLOAT_EQ(image->color.a, 1.f);
    // 84 frames in all, 1.4 s: the first round ended at 1.2 s and the second is still in its start
    // delay until 1.7 s.
    Seconds(0.6);  // shone and faded out: a new round from alpha 0
    EXPECT_FLOAT_EQ(image->color.a, 0.f);
    // The offset is taken from the remembered first position. If it were added to the last one, x
    // would now be 70.
    const engine::Vec2 again = image->GetRectTransform()->AnchoredPosition();
    EXPECT_FLOAT_EQ(again.x, 60.f);  // around the first position, not drifting

    G->Activate();
    EXPECT_FALSE(fx->ActiveSelf());
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_FALSE(rotator->Enabled());

    // Closed during the first start delay: the star must not fade in.
    M->Activate();
    Seconds(0.2);
    G->Activate();
    // 41 frames since opening, about 0.68 s. A fade that survived the close would have begun at
    // 0.5 s and be almost complete by now.
    Seconds(0.45);  // past the delay, well inside a fade-in and its shine
    EXPECT_FLOAT_EQ(image->color.a, 0.f);
}

TEST_F(ParticleEffectsTest, ParticleAnimationPlaysTheSystemWhenItStarts) {
    engine::SceneObject* object = engine::NewObject("burst");
    auto* system = object->AddComponent<engine::ParticleSystem>();
    system->main.playOnAwake = false;
    system->main.duration = 0.75f;
    auto* anim = object->AddComponent<ParticleSystemAnimation>();
    EXPECT_FALSE(anim->Play(nullptr).IsActive());  // no system set
    anim->particleSystem = system;
    EXPECT_TRUE(anim->CheckParameter(nullptr));
    engine::TweenHandle tween = anim->Play(nullptr);
    // The tween takes its length from the particle system's own duration.
    EXPECT_FLOAT_EQ(tween.Duration(), 0.75f);
    // Play only builds the tween; the particles start when the tween gets its first update, one
    // frame later.
    EXPECT_FALSE(system->IsPlaying());
    Frames(1);
    EXPECT_TRUE(system->IsPlaying());
}

}  // namespace
}  // namespace ui
