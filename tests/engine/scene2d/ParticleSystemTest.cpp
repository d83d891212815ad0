/*
 * Drives particle systems through the fixture's frames or direct Simulate calls and checks
 * collection, emission, repeatability and how play, stop and clear reach children. Each system has
 * playOnAwake turned off as soon as it is added, so emission waits until the test has set its
 * values and calls Play.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/UiTestSupport.h"
#include "engine/scene2d/ParticleSystem.h"

namespace {

using engine::ParticleSystem;

class ParticleSystemTest : public uitest::UiFixture {
protected:
    // The new object is a child of parent, or a root when parent is null.
    ParticleSystem* Make(engine::SceneObject* parent, const char* name) {
        engine::SceneObject* o = parent ? parent->CreateChild(name) : Root(name);
        auto* ps = o->AddComponent<ParticleSystem>();
        ps->main.playOnAwake = false;
        return ps;
    }
};

TEST_F(ParticleSystemTest, CollectedParticlesAreReportedExactlyOnceEach) {
    auto* canvas = MakeCanvas("c");
    auto* counter = Element(canvas->Owner(), "counter", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {300, 700}, {80, 80});
    auto* emitter = Element(canvas->Owner(), "coins", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {10, 10});
    auto* ps = emitter->Owner()->AddComponent<ParticleSystem>();
    ps->main.playOnAwake = false;
    ps->main.loop = false;
    ps->main.duration = 1.f;
    ps->main.startSpeed = 300.f;
    // At a speed of 300, a life of 0.2 s covers only 60, far short of the counter's offset of
    // (300, 700).
    ps->main.startLifetime = 0.2f;  // a collector overrides dying of age
    ps->emission.rateOverTime = 0.f;
    ps->SetBurstCount(25);
    ps->SetCollector(counter->Owner(), 0.3f, 1500.f);
    std::vector<engine::Vec2> hits;
    ps->onParticleCollision.Add([&](engine::Vec2 p) { hits.push_back(p); });
    ps->Play();
    // The burst is due at time 0 and goes out within Play, before any frame has run.
    EXPECT_EQ(ps->ParticleCount(), 25);
    int frames = 0;
    // The cap of 600 frames ends the loop if some particle never arrives.
    while (ps->ParticleCount() > 0 && frames < 600) {
        Frame();
        ++frames;
        // A particle reported twice, or gone without a report, would break this sum.
        EXPECT_EQ(static_cast<int>(hits.size()) + ps->ParticleCount(), 25) << "frame " << frames;
    }
    EXPECT_EQ(hits.size(), 25u);
    EXPECT_EQ(ps->CollectedCount(), 25);
    const engine::Rect box = counter->WorldRect();
    for (const auto& p : hits) EXPECT_TRUE(box.Contains(p));
    Frame(61);  // past the duration: non-looping and empty, so it stops
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_EQ(hits.size(), 25u);
}

TEST_F(ParticleSystemTest, SimulationIsDeterministicAndHonoursShapeAndEmission) {
    auto run = [&](std::uint32_t seed) {
        ParticleSystem* ps = Make(nullptr, "ps");
        ps->randomSeed = seed;
        ps->shape.radius = 0.f;
        ps->shape.arc = 90.f;       // first quadrant only
        ps->main.startSpeed = 1.f;
        // Outlasts the one second simulated, so no particle dies before it is counted.
        ps->main.startLifetime = 10.f;
        ps->emission.rateOverTime = 30.f;
        ps->emission.bursts = {{0.f, 3}, {0.5f, 2}};
        ps->Play();
        std::vector<engine::Vec2> out;
        for (int i = 0; i < 60; ++i) ps->Simulate(1.f / 60.f);
        for (const auto& p : ps->Particles()) out.push_back(p.velocity);
        ps->Owner()->Destroy();
        return out;
    };
    const auto a = run(7), b = run(7), c = run(8);
    // The bursts give 3 and 2, and a rate of 30 over 60 steps of 1/60 s gives 30.
    ASSERT_EQ(a.size(), 3u + 2u + 30u);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    for (const auto& v : a) {
        EXPECT_GE(v.x, -1e-5f);
        EXPECT_GE(v.y, -1e-5f);
    }
}

TEST_F(ParticleSystemTest, PlayStopClearReachChildrenAndTimeWraps) {
    ParticleSystem* parent = Make(nullptr, "parent");
    ParticleSystem* child = Make(parent->Owner(), "child");
    for (ParticleSystem* p : {parent, child}) {
        p->main.duration = 1.f;
        p->main.startLifetime = 5.f;
        p->emission.rateOverTime = 60.f;
    }
    parent->Play();
    EXPECT_TRUE(child->IsPlaying());
    Frame(90);
    // 90 frames are 1.5 s, which wraps to 0.5 in a duration of 1.
    EXPECT_NEAR(parent->PlaybackTime(), 0.5f, 1e-3f);
    // About 60 * 1.5 = 90 have been emitted and all live 5 s; 80 leaves a margin.
    EXPECT_GT(child->ParticleCount(), 80);
    parent->Stop();
    EXPECT_FALSE(child->IsPlaying());
    const int left = child->ParticleCount();
    Frame();
    EXPECT_EQ(child->ParticleCount(), left) << "stopping only ends emission";
    parent->Clear();
    EXPECT_EQ(parent->ParticleCount(), 0);
    EXPECT_EQ(child->ParticleCount(), 0);
    child->Play(false);
    // With emission off the parent stays empty while playing, as the child fills again on its own.
    parent->emission.enabled = false;
    parent->Play(false);
    Frame(10);
    EXPECT_EQ(parent->ParticleCount(), 0);
    EXPECT_GT(child->ParticleCount(), 0);
}

}  // namespace
