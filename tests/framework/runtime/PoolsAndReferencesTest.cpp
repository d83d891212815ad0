/*
 * Tests object pools, asset-held references and promises, and a small stack. The fixture resets
 * the engine around its tests, makes a scene and a parent object, and builds pool assets whose
 * template callback counts the instances it creates, so a test can tell growth from reuse by
 * reading one counter. Error text is caught by swapping the engine's log sink for the lifetime of
 * a local object. Destroyed objects go away when a frame runs, so tests step the loop before
 * checking that something is gone. The stack test needs no engine and stands outside the fixture.
 */
#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"
#include "framework/runtime/ComponentPool.h"
#include "framework/runtime/SceneObjectChildReferenceSetter.h"
#include "framework/runtime/SceneObjectPool.h"
#include "framework/runtime/SceneObjectReferenceSetter.h"
#include "framework/runtime/StackList.h"
#include "framework/runtime/Vector3Promise.h"

#include <gtest/gtest.h>

#include <set>

namespace framework {
namespace {

class Marker : public engine::Component {
    VIALMIX_TYPE(Marker, engine::Component)
};

class MarkerPool : public ComponentPool<Marker> {
    using Base = ComponentPool<Marker>;
    VIALMIX_TYPE(MarkerPool, Base)
};

// Records engine console errors while alive.
struct EngineErrors {
    EngineErrors() {
        // The callback holds this object's address, so the object must stay in place until its
        // destructor takes the callback out again. Nothing is passed on to the previous sink
        // meanwhile.
        previous = engine::SetLogSink([this](engine::LogSeverity s, std::string_view text) {
            if (s == engine::LogSeverity::Error) lines.emplace_back(text);
        });
    }
    // Puts back the sink found at construction, so nested captures must end in reverse order of
    // their start.
    ~EngineErrors() { engine::SetLogSink(std::move(previous)); }
    engine::LogSink previous;
    std::vector<std::string> lines;
};

class PoolsAndReferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        scene = &engine::Engine::Current().Scenes().CreateScene("main");
        // The parent lands in the scene made just before, so unloading that scene also takes away
        // the instances pooled under it.
        parent = engine::NewObject("PoolParent");
    }
    void TearDown() override { engine::Engine::Reset(); }
    static void Frame() { engine::Engine::Current().Loop().RunFrame(); }
    template <class P>
    P& MakePool(int extend) {
        P* pool = engine::Engine::Current().Assets().Create<P>("pool");
        pool->extendAmount = extend;
        // The callback holds the fixture's address, so the pool must not grow after the fixture is
        // gone. The counter names the instances Instance0, Instance1 and so on, and also tells how
        // many were ever made. The Marker is what MarkerPool hands out; a plain object pool just
        // carries it along.
        pool->templ = [this](engine::SceneObject* under) {
            auto* obj = engine::NewObject("Instance" + std::to_string(made++), under);
            obj->AddComponent<Marker>();
            return obj;
        };
        return *pool;
    }
    engine::Scene* scene = nullptr;
    engine::SceneObject* parent = nullptr;
    int made = 0;
};

// The counter goes 0, 3, 5: three are made up front, the fourth request finds the pool empty and
// makes two, and the fifth request uses the one left over without growing.
TEST_F(PoolsAndReferencesTest, PoolGrowsByItsExtendAmountOnlyWhenEmpty) {
    auto& pool = MakePool<SceneObjectPool>(2);
    EXPECT_FALSE(pool.Initialized());
    EXPECT_EQ(pool.Count(), 0);
    pool.Initialize(3, parent);
    EXPECT_EQ(pool.Count(), 3);
    std::vector<engine::SceneObject*> out;
    for (int i = 0; i < 3; ++i) out.push_back(pool.GetObject());
    EXPECT_EQ(made, 3);
    for (auto* obj : out) EXPECT_TRUE(obj->ActiveSelf());
    out.push_back(pool.GetObject());  // empty: two new ones, one given
    EXPECT_EQ(made, 5);
    EXPECT_EQ(pool.Count(), 1);
    out.push_back(pool.GetObject());
    EXPECT_EQ(made, 5);
    // A set merges equal pointers, so five entries prove that no instance was given out twice.
    std::set<engine::SceneObject*> distinct(out.begin(), out.end());
    EXPECT_EQ(distinct.size(), 5u);
    for (auto* obj : out) {
        // Detached on purpose, so that the parent check below can pass only if InsertObject itself
        // moves the object back under the pool's parent.
        obj->SetParent(nullptr);
        pool.InsertObject(obj);
    }
    pool.InsertObject(out.front());  // already idle: not queued twice
    EXPECT_EQ(pool.Count(), 5);
    for (auto* obj : out) {
        EXPECT_FALSE(obj->ActiveSelf());
        EXPECT_EQ(obj->Parent(), parent);
    }
}

TEST_F(PoolsAndReferencesTest, ComponentPoolGivesComponentsAndActsOnTheirObjects) {
    auto& pool = MakePool<MarkerPool>(1);
    pool.Initialize(1, parent);
    Marker* m = pool.GetObject();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->Owner()->ActiveSelf());
    pool.InsertObject(m);
    EXPECT_FALSE(m->Owner()->ActiveSelf());
    // The returned marker is the one idle entry, so getting the same pointer back shows reuse
    // rather than growth.
    EXPECT_EQ(pool.GetObject(), m);
}

TEST_F(PoolsAndReferencesTest, DeadInstancesAreDroppedAndASecondInitializeDestroysTheFirstIdleOnes) {
    auto& pool = MakePool<SceneObjectPool>(1);
    pool.Initialize(2, parent);
    // A handle, because the object is destroyed during the test and a raw pointer could not be
    // asked about that afterwards.
    engine::Handle<engine::SceneObject> first = pool.GetObject();
    pool.InsertObject(first.Get());
    // Two idle instances are discarded and one new one is made, which is why the parent ends with
    // one child and the pool with a count of one.
    pool.Initialize(1, parent);
    Frame();  // destroys happen at the end of the frame
    EXPECT_FALSE(first.IsAlive()) << "idle instances of the first queue are not leaked";
    EXPECT_EQ(parent->ChildCount(), 1u);
    EXPECT_EQ(pool.Count(), 1);

    // The scene holding the instances goes away; the pool asset stays.
    engine::Engine::Current().Scenes().UnloadScene(*scene);
    Frame();
    // Nobody took the queued instance out: the count falls from 1 to 0 because the instance died
    // with its scene.
    EXPECT_EQ(pool.Count(), 0);
    engine::Engine::Current().Scenes().CreateScene("next");
    // The old parent went with its scene, so a new one is passed. Nothing is made up front, so the
    // next request must grow the pool by its extend amount of 1.
    pool.Initialize(0, engine::NewObject("NewParent"));
    engine::SceneObject* fresh = pool.GetObject();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->IsAlive());
}

TEST_F(PoolsAndReferencesTest, APoolThatCannotGrowLogsAndGivesNothing) {
    // Capture starts before the pool exists, so an unexpected error while making or initializing
    // it would fail the exact comparison too.
    EngineErrors errors;
    auto& pool = MakePool<SceneObjectPool>(0);
    pool.Initialize(0, parent);
    EXPECT_EQ(pool.GetObject(), nullptr);
    EXPECT_EQ(errors.lines, (std::vector<std::string>{std::string(kPoolEmptyMessage)}));
}

TEST_F(PoolsAndReferencesTest, ReferenceListenersSeeOldThenNewAndSettersFollowTheirObject) {
    auto* ref = engine::Engine::Current().Assets().Create<SceneObjectReference>("ref");
    std::vector<std::pair<engine::SceneObject*, engine::SceneObject*>> changes;
    // Listeners run before the new value is stored: inside the callback the asset still returns
    // the old object.
    ref->onReferenceChanged += [&](engine::SceneObject* old, engine::SceneObject* now) {
        EXPECT_EQ(ref->Reference(), old);
        changes.emplace_back(old, now);
    };
    auto* a = engine::NewObject("a");
    auto* b = engine::NewObject("b");
    ref->SetReference(a);
    ref->SetReference(b);
    // The first pair starts with null because a new asset refers to nothing.
    EXPECT_EQ(changes, (decltype(changes){{nullptr, a}, {a, b}}));

    // Setters store when they wake (here: when their object is activated).
    auto* childRef = engine::Engine::Current().Assets().Create<SceneObjectReference>("childRef");
    auto* holder = engine::NewObject("holder");
    holder->CreateChild("child");
    // Deactivating first holds back the component's wake, which leaves time to assign the asset it
    // will write to.
    holder->SetActive(false);
    holder->AddComponent<SceneObjectChildReferenceSetter>()->sceneObjectReference = childRef;
    holder->SetActive(true);
    EXPECT_EQ(childRef->Reference(), holder->Child(0));
    auto* own = engine::NewObject("own");
    own->SetActive(false);
    own->AddComponent<SceneObjectReferenceSetter>()->sceneObjectReference = ref;
    own->SetActive(true);
    // The setter replaces b, which was still stored from above.
    EXPECT_EQ(ref->Reference(), own);
    own->Destroy();
    Frame();
    // Destroying the object clears the reference to null; it does not go back to b.
    EXPECT_EQ(ref->Reference(), nullptr);
}

TEST_F(PoolsAndReferencesTest, PromiseReportsMissingAndReplacedProviders) {
    EngineErrors errors;
    auto* promise = engine::Engine::Current().Assets().Create<Vector3Promise>("bubbleStart");
    EXPECT_FALSE(promise->IsInitialized());
    EXPECT_EQ(promise->Get(), (engine::Vec3{}));
    // The Get above logged the missing provider and gave a zero vector. This first Set is silent;
    // the second logs that a provider exists but still replaces it, so 4, 5, 6 is read.
    promise->Set([] { return engine::Vec3{1, 2, 3}; });
    promise->Set([] { return engine::Vec3{4, 5, 6}; });
    EXPECT_EQ(promise->Get(), (engine::Vec3{4, 5, 6}));
    EXPECT_EQ(errors.lines, (std::vector<std::string>{std::string(kPromiseNotSetMessage),
                                                      std::string(kPromiseAlreadySetMessage)}));
}

TEST(StackListTest, PushPopPeekRemoveAndTheEmptyCases) {
    StackList<std::string> stack;
    // On an empty stack Pop and Peek give the type's default value, an empty string here and a
    // null pointer below, and add nothing to Items.
    EXPECT_EQ(stack.Pop(), "");
    EXPECT_EQ(stack.Peek(), "");
    EXPECT_TRUE(stack.Items.empty());
    stack.Push("a");
    stack.Push("b");
    stack.Push("c");
    EXPECT_EQ(stack.Peek(), "c");
    EXPECT_EQ(stack.Pop(), "c");
    // Remove counts from the bottom. With a and b left, index 0 takes a away; index 1 is then one
    // past the end and throws.
    stack.Remove(0);
    EXPECT_EQ(stack.Items, (std::vector<std::string>{"b"}));
    EXPECT_THROW(stack.Remove(1), std::out_of_range);
    StackList<int*> pointers;
    EXPECT_EQ(pointers.Pop(), nullptr);
}

}  // namespace
}  // namespace framework
