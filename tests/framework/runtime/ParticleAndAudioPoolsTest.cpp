/*
 * Checks pools of particle systems and audio sources, and the components that publish a scene
 * object's component in a shared reference asset. Both pools build objects from a template under a
 * parent and take them back with InsertObject, but they rest them differently: particle objects
 * stay active and are parked far away, while audio objects are switched off. Each test begins with
 * a fresh engine, scene and audio device, since pools, references and voices all hang on that
 * state.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/gui/Canvas.h"
#include "engine/core/Engine.h"
#include "engine/core/WorldTransform.h"
#include "framework/runtime/AudioSourcePool.h"
#include "framework/runtime/CanvasReferenceSetter.h"
#include "framework/runtime/ParticleSystemPool.h"
#include "framework/runtime/ParticleSystemReferenceSetter.h"

namespace framework {
namespace {

class ParticleAndAudioPoolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Engine::Current().Scenes().CreateScene("main");
        engine::AudioSystem::Main().SetDevice(nullptr);  // a fresh headless device
    }
    void TearDown() override { engine::Engine::Reset(); }
    static void Frames(int n) { engine::Engine::Current().Loop().RunFrames(n); }
    static engine::AssetDatabase& Assets() { return engine::Engine::Current().Assets(); }
};

TEST_F(ParticleAndAudioPoolsTest, ParticlePoolPlaysAndParksInsteadOfSwitchingObjects) {
    auto* pool = Assets().Create<ParticleSystemPool>("Sparks");
    pool->templ = [](engine::SceneObject* under) {
        engine::SceneObject* o = engine::NewObject("spark", under);
        // With automatic play off, the playing state checked below can only come from the pool.
        o->AddComponent<engine::ParticleSystem>()->main.playOnAwake = false;
        return o;
    };
    engine::SceneObject* parent = engine::NewObject("parent");
    // The parent is deliberately off the origin, so that world and local positions differ.
    parent->transform.x = 100.f;
    parent->transform.y = 40.f;
    pool->Initialize(1, parent);
    engine::ParticleSystem* spark = pool->GetObject();
    ASSERT_NE(spark, nullptr);
    EXPECT_TRUE(spark->Owner()->ActiveSelf());
    EXPECT_TRUE(spark->IsPlaying());
    // Compares the world position, so the parent's offset of 100 must not be added. The pool hands
    // the object out still parked; moving it into view is up to the caller.
    EXPECT_EQ(engine::WorldTransform::Position(*spark->Owner()).x, ParticleSystemPool::kParkedPosition.x);

    // The user moves it elsewhere and lets it emit, then gives it back.
    engine::SceneObject* elsewhere = engine::NewObject("elsewhere");
    elsewhere->transform.x = -70.f;
    spark->Owner()->SetParent(elsewhere);
    // A second system below the first shows that giving back the root also clears its descendants.
    engine::ParticleSystem* child = spark->Owner()->CreateChild("trail")->AddComponent<engine::ParticleSystem>();
    spark->Emit(4);
    child->Emit(3);
    pool->InsertObject(spark);
    EXPECT_EQ(spark->Owner()->Parent(), parent);
    EXPECT_TRUE(spark->Owner()->ActiveSelf());
    EXPECT_EQ(spark->ParticleCount(), 0);
    EXPECT_EQ(child->ParticleCount(), 0);
    const engine::Vec3 parked = engine::WorldTransform::Position(*spark->Owner());
    // Had the parked position been set as a local one, the parent at 100, 40 would have shifted it
    // to -2900, -2960.
    EXPECT_FLOAT_EQ(parked.x, -3000.f);
    EXPECT_FLOAT_EQ(parked.y, -3000.f);
    EXPECT_EQ(pool->Count(), 1);
}

// Covers both settings of useDestroy: when it is on, destroying the setter clears the reference;
// when it is off, the reference keeps the component.
TEST_F(ParticleAndAudioPoolsTest, ReferenceSettersStoreAndClear) {
    struct Case {
        bool useDestroy;
        bool keptAfterSetterDestroyed;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.useDestroy);
        auto* ref = Assets().Create<ParticleSystemReference>(c.useDestroy ? "FxOn" : "FxOff");
        std::vector<std::pair<engine::ParticleSystem*, engine::ParticleSystem*>> changes;
        ref->onReferenceChanged += Listener<engine::ParticleSystem*, engine::ParticleSystem*>(
            [&](engine::ParticleSystem* was, engine::ParticleSystem* now) { changes.emplace_back(was, now); });
        engine::SceneObject* o = engine::NewObject("fx");
        // The object stays inactive while its components are added, so the setter has its
        // reference and flag before activation makes it store anything.
        o->SetActive(false);
        auto* system = o->AddComponent<engine::ParticleSystem>();
        auto* setter = o->AddComponent<ParticleSystemReferenceSetter>();
        setter->resultsButtonsReference = ref;
        setter->useDestroy = c.useDestroy;
        o->SetActive(true);
        EXPECT_EQ(ref->Reference(), system);
        // Destroys the setter alone; the particle system stays, which is why the kept reference
        // can still be compared with it. The frame lets the destruction take effect.
        setter->Destroy();
        Frames(1);
        EXPECT_EQ(ref->Reference(), c.keptAfterSetterDestroyed ? system : nullptr);
        // One change for storing, and a second for clearing when useDestroy is on.
        EXPECT_EQ(changes.size(), c.useDestroy ? 2u : 1u);
    }

    auto* canvasRef = Assets().Create<CanvasReference>("MenuCanvas");
    engine::SceneObject* menu = engine::NewObject("menu");
    menu->SetActive(false);
    auto* canvas = menu->AddComponent<engine::Canvas>();
    menu->AddComponent<CanvasReferenceSetter>()->canvasReference = canvasRef;
    menu->SetActive(true);
    EXPECT_EQ(canvasRef->Reference(), canvas);
    // Here the whole object goes, and the canvas reference is cleared without any flag having been
    // set.
    menu->Destroy();
    Frames(1);
    EXPECT_EQ(canvasRef->Reference(), nullptr);
}

TEST_F(ParticleAndAudioPoolsTest, PooledAudioSourceSilencedOnReturnAndNeverTouchesAReusedVoice) {
    engine::HeadlessAudioDevice* device = engine::AudioSystem::Main().Headless();
    ASSERT_NE(device, nullptr);
    // A clip has to be registered with the device before it can play; an unregistered name makes
    // Play return false, as checked below.
    device->RegisterClip("click", 0.5f);
    device->RegisterClip("whoosh", 2.f);
    auto* pool = Assets().Create<AudioSourcePool>("Sources");
    pool->templ = [](engine::SceneObject* under) {
        engine::SceneObject* o = engine::NewObject("source", under);
        o->AddComponent<AudioSourceComponent>();
        return o;
    };
    EXPECT_FALSE(pool->Initialized());
    pool->Initialize(1, engine::NewObject("sources"));
    EXPECT_TRUE(pool->Initialized());

    AudioSourceComponent* source = pool->GetObject();
    ASSERT_NE(source, nullptr);
    source->clip = "unknown";
    EXPECT_FALSE(source->Play());
    source->clip = "click";
    source->SetVolume(0.4f);
    ASSERT_TRUE(source->Play());
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->ClipLength(), 0.5f);
    pool->InsertObject(source);  // deactivated: silenced
    EXPECT_FALSE(source->Owner()->ActiveSelf());
    EXPECT_FALSE(source->IsPlaying());
    // One voice exists in all, and the next line gets it back silent, so returning the source has
    // released it.
    EXPECT_EQ(engine::AudioSystem::Main().PoolSize(), 1u);
    EXPECT_FALSE(engine::AudioSystem::Main().Acquire().IsPlaying());

    source = pool->GetObject();
    // The clip is not set again: the test relies on the pool's single source coming back with
    // click still on it.
    ASSERT_TRUE(source->Play());
    // The clip lasts 0.5 s, so 40 frames are enough as long as each advances at least 0.0125 s.
    Frames(40);  // the click ends; its voice goes back to the engine
    // Takes the voice that source has just finished with. From here on source must treat it as
    // foreign, neither reporting its sound as its own nor stopping it.
    engine::AudioSource& other = engine::AudioSystem::Main().Acquire();
    other.clip = "whoosh";
    ASSERT_TRUE(other.Play());
    EXPECT_FALSE(source->IsPlaying());
    source->Stop();
    EXPECT_TRUE(other.IsPlaying());  // someone else's sound goes on
}

}  // namespace
}  // namespace framework
