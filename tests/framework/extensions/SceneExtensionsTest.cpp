/*
 * Checks the helpers for scene objects, components, types and rectangles against a running engine.
 * Each test starts from a reset engine with one scene, builds a small tree and compares names,
 * positions or sizes with values worked out by hand. Destruction is deferred, so those tests call
 * Frame() before they look at the outcome; DestroyRecorder writes the owner's name to a list
 * shared by the whole file, which makes the order visible. The rectangle tests extend the same
 * fixture with a parent and an off-centre child.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/WorldTransform.h"
#include "framework/extensions/ArgumentError.h"
#include "framework/extensions/CompExtensions.h"
#include "framework/extensions/RectTransformExtensions2.h"
#include "framework/extensions/SceneObjectExtensions.h"
#include "framework/extensions/TransformExtensions.h"
#include "framework/extensions/TypeExtensions.h"
#include "framework/runtime/Dispatcher.h"
#include "framework/runtime/LogCapture.h"

namespace framework {
namespace {

// Owner names in the order of destruction. It lies outside the fixture because the recorder
// components have no access to the fixture, so SetUp has to empty it.
std::vector<std::string> destroyed;

class DestroyRecorder : public engine::Component {
    VIALMIX_TYPE(DestroyRecorder, engine::Component)
protected:
    // Reads the owner's name, so it relies on the owner still being there while its component is
    // destroyed.
    void OnDestroy() override { destroyed.push_back(Owner()->Name()); }
};

class SceneExtensionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes first so that the scene is created in the fresh engine, and the list is
        // cleared last so that names recorded earlier don't count.
        engine::Engine::Reset();
        engine::Engine::Current().Scenes().CreateScene("main");
        destroyed.clear();
    }
    void TearDown() override { engine::Engine::Reset(); }
    // Runs one pass of the main loop, at the end of which pending destructions are carried out.
    static void Frame() { engine::Engine::Current().Loop().RunFrame(); }
    static std::vector<std::string> Names(const std::vector<engine::SceneObject*>& objects) {
        std::vector<std::string> out;
        for (auto* o : objects) out.push_back(o->Name());
        return out;
    }
};

TEST_F(SceneExtensionsTest, HierarchyAndDescendantsDepthFirst) {
    engine::SceneObject* a = engine::NewObject("A");
    engine::SceneObject* b = a->CreateChild("B");
    engine::SceneObject* c = b->CreateChild("C");
    b->CreateChild("D")->SetActive(false);  // inactive ones count too
    a->CreateChild("E");
    EXPECT_EQ(SceneObjectExtensions::Hierarchy(*c), "A -> B -> C");
    EXPECT_EQ(SceneObjectExtensions::Hierarchy(*a), "A");
    // Each object comes before its own children, so C and D stand between B and E. The starting
    // object A is not part of the result.
    EXPECT_EQ(Names(TransformExtensions::GetAllChildren(*a)), (std::vector<std::string>{"B", "C", "D", "E"}));
    std::vector<engine::SceneObject*> list{a};
    TransformExtensions::GetAllChildren(*b, &list);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"A", "C", "D"})) << "appended to the given list";

    // Created just before the picks, so the first captured entry belongs to them.
    testing::LogCapture log;
    engine::Random::InitState(3);
    std::set<std::string> picked;
    for (int i = 0; i < 100; ++i) picked.insert(TransformExtensions::GetRandomChild(*a)->Name());
    EXPECT_EQ(picked, (std::set<std::string>{"B", "C", "D", "E"})) << "a descendant at any depth";
    // Fatal on purpose: front() on an empty vector would be undefined.
    ASSERT_FALSE(log.crash.empty());
    // The pick logs the number of candidates, here the four descendants of A.
    EXPECT_EQ(log.crash.front(), ": 4");
    // A leaf has nothing to pick from and gives null, which the loop above can dereference without
    // checking because A has descendants.
    EXPECT_EQ(TransformExtensions::GetRandomChild(*c), nullptr);
}

TEST_F(SceneExtensionsTest, WorldCoordinatesUnderAMovedParent) {
    engine::SceneObject* parent = engine::NewObject("Parent");
    parent->transform.SetLocalPosition({10.f, 5.f, 0.f});
    parent->transform.SetLocalScale({2.f, 2.f, 1.f});
    engine::SceneObject* child = parent->CreateChild("Child");
    child->transform.SetLocalPosition({1.f, 1.f, 0.f});
    // Parent position plus scale times local position: 10 + 2 * 1 = 12, and 5 + 2 * 1 = 7 for y.
    EXPECT_FLOAT_EQ(TransformExtensions::GetX(*child), 12.f);
    EXPECT_FLOAT_EQ(TransformExtensions::GetY(*child), 7.f);
    TransformExtensions::SetX(*child, 0.f);
    // World 0 under a parent at 10 with scale 2 is (0 - 10) / 2 = -5 locally.
    EXPECT_FLOAT_EQ(child->transform.x, -5.f) << "the world x is set, not the local one";
    EXPECT_FLOAT_EQ(TransformExtensions::GetY(*child), 7.f);
    TransformExtensions::IncreaseY(*child, 2.f);
    EXPECT_FLOAT_EQ(TransformExtensions::GetY(*child), 9.f);
    TransformExtensions::SetZ(*child, 3.f);
    TransformExtensions::IncreaseZ(*child, 1.f);
    EXPECT_FLOAT_EQ(TransformExtensions::GetZ(*child), 4.f);
    TransformExtensions::SetY(*child, 1.f);
    TransformExtensions::IncreaseX(*child, 4.f);
    // x was set to 0 and raised by 4, y was overwritten with 1; neither call disturbs the other
    // axis.
    const engine::Vec3 world = engine::WorldTransform::Position(*child);
    EXPECT_FLOAT_EQ(world.x, 4.f);
    EXPECT_FLOAT_EQ(world.y, 1.f);
}

TEST_F(SceneExtensionsTest, DestroyingChildrenInOrderAndComponents) {
    struct Case {
        const char* name;
        void (*destroy)(engine::SceneObject&);
        // Expected order of destruction. The children are created as a, b, c, so the two helpers
        // differ in direction alone.
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {"all children", &SceneObjectExtensions::DestroyAllChildren, {"a", "b", "c"}},
        {"all children, last first", &SceneObjectExtensions::DestroyImmediateAllChildren, {"c", "b", "a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        destroyed.clear();
        engine::SceneObject* parent = engine::NewObject("Parent");
        for (const char* n : {"a", "b", "c"}) parent->CreateChild(n)->AddComponent<DestroyRecorder>();
        // The handle can tell whether the object still exists, which the raw pointer can't once
        // the object is destroyed.
        engine::Handle<engine::SceneObject> kept(parent);
        c.destroy(*parent);
        // Holds for both helpers, including the one with Immediate in its name: nothing is
        // destroyed before the frame runs.
        EXPECT_TRUE(destroyed.empty()) << "removed at the end of the frame";
        Frame();
        EXPECT_EQ(destroyed, c.order);
        // Fatal, because the next line goes through the raw parent pointer.
        ASSERT_TRUE(kept.IsAlive());
        EXPECT_EQ(parent->ChildCount(), 0u);
        SceneObjectExtensions::Destroy(*parent);
        Frame();
        EXPECT_FALSE(kept.IsAlive());
    }

    engine::SceneObject* holder = engine::NewObject("Holder");
    auto* recorder = holder->AddComponent<DestroyRecorder>();
    // Starts from a component and works on its owner. Equal pointers, and the count of one below,
    // show that the second call finds what the first one added.
    EXPECT_EQ(CompExtensions::GetOrAddComponent<engine::RectTransform>(*recorder),
              CompExtensions::GetOrAddComponent<engine::RectTransform>(*recorder));
    EXPECT_EQ(holder->GetComponents<engine::RectTransform>().size(), 1u);
    // Takes away that component alone; the holder and its recorder survive the frame.
    CompExtensions::Destroy(*holder->GetComponent<engine::RectTransform>());
    Frame();
    EXPECT_EQ(holder->GetComponent<engine::RectTransform>(), nullptr);
    EXPECT_NE(holder->GetComponent<DestroyRecorder>(), nullptr);
}

TEST_F(SceneExtensionsTest, SubClassesAreTheCreatableDescendantsOnly) {
    const auto subclasses = TypeExtensions::GetAllSubClasses(engine::Component::StaticType());
    std::set<std::string_view> names;
    for (const engine::TypeInfo* t : subclasses) {
        names.insert(t->name);
        EXPECT_TRUE(t->IsA(engine::Component::StaticType())) << t->name;
        // A type without a creation function, such as one that can't be instantiated, must not be
        // listed.
        EXPECT_TRUE(static_cast<bool>(t->create)) << t->name;
    }
    EXPECT_TRUE(names.count("RectTransform"));
    EXPECT_TRUE(names.count("Dispatcher"));
    // The starting type is not its own subclass, and SceneObject is no component.
    EXPECT_FALSE(names.count("Component"));
    EXPECT_FALSE(names.count("SceneObject"));
}

// A rectangle under a 1000 x 500 parent whose pivot is not its centre.
class RectExtensionsTest : public SceneExtensionsTest {
protected:
    void SetUp() override {
        // The base part must run first, as it resets the engine that the objects below are created
        // in.
        SceneExtensionsTest::SetUp();
        engine::SceneObject* root = engine::NewObject("Parent");
        parent = root->AddComponent<engine::RectTransform>();
        parent->sizeDelta = {1000.f, 500.f};
        rect = root->CreateChild("Rect")->AddComponent<engine::RectTransform>();
        // Both anchors lie at the parent's centre and the pivot sits a quarter in from the left on
        // the top edge. At 100 x 40 the rectangle reaches from -25 to 75 and from -40 to 0 around
        // its pivot, so code that assumes a centred pivot gives different numbers.
        rect->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 1.f}, {0.f, 0.f}, {100.f, 40.f});
    }
    // A corner of the rectangle in the parent's space.
    engine::Vec2 Corner(float fx, float fy) const {
        // The rectangle is relative to its pivot and p is the pivot in the parent's space, so
        // their sum is the lower left corner; fx and fy, from 0 to 1, move from there to the
        // wanted one.
        const engine::Rect r = rect->GetRect();
        const engine::Vec3 p = rect->LocalPosition();
        return {p.x + r.x + fx * r.width, p.y + r.y + fy * r.height};
    }
    engine::RectTransform* parent = nullptr;
    engine::RectTransform* rect = nullptr;
};

TEST_F(RectExtensionsTest, SizesGrowAboutThePivot) {
    EXPECT_EQ(RectTransformExtensions2::GetSize(*rect), (engine::Vec2{100.f, 40.f}));
    const engine::Vec2 pivotBefore = rect->AnchoredPosition();
    RectTransformExtensions2::SetSize(*rect, {200.f, 60.f});
    EXPECT_FLOAT_EQ(RectTransformExtensions2::GetWidth(*rect), 200.f);
    EXPECT_FLOAT_EQ(RectTransformExtensions2::GetHeight(*rect), 60.f);
    EXPECT_EQ(rect->AnchoredPosition(), pivotBefore) << "the pivot stays where it was";
    // The pivot splits the new size: 0.25 * 200 = 50 lies to its left and 150 to its right, and
    // all 60 of the height lies below it.
    EXPECT_EQ(rect->OffsetMin(), (engine::Vec2{-50.f, -60.f}));
    EXPECT_EQ(rect->OffsetMax(), (engine::Vec2{150.f, 0.f}));
    RectTransformExtensions2::SetHeight(*rect, 100.f);
    EXPECT_EQ(RectTransformExtensions2::GetSize(*rect), (engine::Vec2{200.f, 100.f}));
    RectTransformExtensions2::SetWidth(*rect, 50.f);
    EXPECT_EQ(RectTransformExtensions2::GetSize(*rect), (engine::Vec2{50.f, 100.f}));
}

TEST_F(RectExtensionsTest, CornerPlacementPutsThatCornerOnThePoint) {
    struct Case {
        const char* name;
        void (*place)(engine::RectTransform&, engine::Vec2);
        // Position of the corner as a fraction of width and height, as Corner() takes it.
        float fx, fy;
    };
    const Case cases[] = {
        {"bottom left", &RectTransformExtensions2::SetBottomLeftPosition, 0.f, 0.f},
        {"top left", &RectTransformExtensions2::SetTopLeftPosition, 0.f, 1.f},
        {"bottom right", &RectTransformExtensions2::SetBottomRightPosition, 1.f, 0.f},
        {"top right", &RectTransformExtensions2::SetRightTopPosition, 1.f, 1.f},
    };
    // Gives the depth a value other than zero, so a placement that overwrites z is noticed.
    rect->Owner()->transform.z = 7.f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one rectangle without resetting it, which works because a placement
        // doesn't depend on the earlier position. For the bottom left corner the pivot has to land
        // at (-120 + 25, 30 + 40) = (-95, 70).
        c.place(*rect, {-120.f, 30.f});
        const engine::Vec2 corner = Corner(c.fx, c.fy);
        EXPECT_FLOAT_EQ(corner.x, -120.f);
        EXPECT_FLOAT_EQ(corner.y, 30.f);
        EXPECT_FLOAT_EQ(rect->LocalPosition().z, 7.f);
    }
}

TEST_F(RectExtensionsTest, AnchorsMoveOntoTheCornersAndThePlaceStays) {
    // Moves the edges to 75 and 175 across and to -40 and 0 up, measured from the parent's centre.
    // Divided by 1000 and 500 and added to 0.5, they are the anchors expected below.
    rect->SetAnchoredPosition({100.f, 0.f});
    const engine::Rect before = rect->WorldRect();
    RectTransformExtensions2::AnchorToCorners(rect);
    EXPECT_FLOAT_EQ(rect->anchorMin.x, 0.5f + 75.f / 1000.f);
    EXPECT_FLOAT_EQ(rect->anchorMin.y, 0.5f - 40.f / 500.f);
    EXPECT_FLOAT_EQ(rect->anchorMax.x, 0.5f + 175.f / 1000.f);
    EXPECT_FLOAT_EQ(rect->anchorMax.y, 0.5f);
    // With the anchors on the corners no distance is left between them, which is why both offsets
    // are zero.
    EXPECT_EQ(rect->OffsetMin(), (engine::Vec2{0.f, 0.f}));
    EXPECT_EQ(rect->OffsetMax(), (engine::Vec2{0.f, 0.f}));
    const engine::Rect after = rect->WorldRect();
    // The place is recomputed from fractions of the parent's size, so a small rounding difference
    // is allowed.
    EXPECT_NEAR(after.x, before.x, 1e-3f);
    EXPECT_NEAR(after.y, before.y, 1e-3f);
    EXPECT_NEAR(after.width, before.width, 1e-3f);
    EXPECT_NEAR(after.height, before.height, 1e-3f);

    try {
        RectTransformExtensions2::AnchorToCorners(nullptr);
        ADD_FAILURE() << "no error for a missing rectangle";
    } catch (const ArgumentError& e) {
        EXPECT_EQ(e.ParamName(), "transform");
    }
    const engine::Vec2 rootAnchor = parent->anchorMin;
    // Anchors are fractions of a parent, so a rectangle without one is left alone, while a null
    // pointer is an error.
    RectTransformExtensions2::AnchorToCorners(parent);  // no parent: nothing
    EXPECT_EQ(parent->anchorMin, rootAnchor);
}

TEST_F(RectExtensionsTest, PivotAnchorsAndAnchorInPivot) {
    // One point is used for all three fields, so the two anchors coincide and the rectangle no
    // longer depends on the parent's size for its own.
    RectTransformExtensions2::SetPivotAndAnchors(*rect, {0.f, 1.f});
    EXPECT_EQ(rect->pivot, (engine::Vec2{0.f, 1.f}));
    EXPECT_EQ(rect->anchorMin, (engine::Vec2{0.f, 1.f}));
    EXPECT_EQ(rect->anchorMax, (engine::Vec2{0.f, 1.f}));

    // Moves the pivot away from the anchors first, so AnchorInPivot doesn't start from a zero
    // offset; both anchors must again come out as one point.
    rect->SetAnchoredPosition({-30.f, 40.f});
    RectTransformExtensions2::AnchorInPivot(*rect);
    EXPECT_EQ(rect->anchorMin, (engine::Vec2{0.f, 0.5f}));
    EXPECT_EQ(rect->anchorMax, (engine::Vec2{0.f, 0.5f}));
}

}  // namespace
}  // namespace framework
