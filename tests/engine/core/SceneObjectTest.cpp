/*
 * Checks the life and structure of scene objects: deferred destruction, active state through the
 * hierarchy, component lookup and child order. Each test builds a small tree in a fresh scene and
 * queries it, and the first one also runs a frame. Much of the result depends on the hierarchy: a
 * change to a parent alters what its children and their components report, without touching their
 * own flags. The engine is global, so it is reset around each test.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace {

using engine::Component;
using engine::Engine;
using engine::Handle;
using engine::Scene;
using engine::SceneObject;

class Marker : public Component {
    VIALMIX_TYPE(Marker, Component)
};
// Derives from Marker so that lookups by base type can be told apart from lookups by exact type.
class SpecialMarker : public Marker {
    VIALMIX_TYPE(SpecialMarker, Marker)
};
// Makes the type available to the registry's lookup by name, which ComponentQueries uses.
VIALMIX_REGISTER_TYPE(SpecialMarker);

class SceneObjectTest : public ::testing::Test {
protected:
    // The scene belongs to the engine that Reset returns, so the pointer is good until TearDown
    // resets it again.
    void SetUp() override { scene = &Engine::Reset().Scenes().CreateScene("s"); }
    void TearDown() override { Engine::Reset(); }
    Scene* scene = nullptr;
};

TEST_F(SceneObjectTest, HandlesReadDeadOnlyAfterTheEndOfFrame) {
    SceneObject* root = scene->CreateObject("root");
    SceneObject* child = root->CreateChild("child");
    Handle<SceneObject> rootHandle(root), childHandle(child);
    Handle<Component> component(child->AddComponent<Marker>());
    // Converted from another handle to a base type; it must go dead together with the object it
    // refers to.
    Handle<engine::Object> asObject(component);

    // Destroy during a frame: still alive for the rest of it.
    bool aliveInLateUpdate = false;
    // Destroys the root in the Update phase of the first frame. LateUpdate comes later in that
    // frame and still sees it, alive but marked for destruction.
    Engine::Current().Loop().AddPhaseHandler(engine::Phase::Update, [&](const engine::Time& t) {
        if (t.frameCount == 1) root->Destroy();
    });
    Engine::Current().Loop().AddPhaseHandler(engine::Phase::LateUpdate, [&](const engine::Time& t) {
        if (t.frameCount == 1) aliveInLateUpdate = rootHandle.IsAlive() && rootHandle->IsDestroyPending();
    });
    EXPECT_TRUE(asObject->IsActiveAndEnabled());
    Engine::Current().Loop().RunFrame();
    EXPECT_TRUE(aliveInLateUpdate);
    EXPECT_FALSE(rootHandle);
    // Destroying the root takes its child and the child's component with it.
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(component);
    EXPECT_EQ(asObject.Get(), nullptr);
    // Compares the stored pointer without dereferencing it, so it works on a dead handle too.
    EXPECT_TRUE(component == component.Raw());  // identity survives death
    EXPECT_EQ(scene->RootCount(), 0u);
}

TEST_F(SceneObjectTest, ActiveAndEnabledFollowsHierarchyAndFlag) {
    SceneObject* root = scene->CreateObject("root");
    SceneObject* child = root->CreateChild("child");
    Marker* m = child->AddComponent<Marker>();
    EXPECT_TRUE(m->IsActiveAndEnabled());
    root->SetActive(false);
    EXPECT_FALSE(child->ActiveInHierarchy());
    // The child's own flag is unchanged; it is inactive only through its parent.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(m->IsActiveAndEnabled());
    root->SetActive(true);
    // With the hierarchy active again, the component's own flag alone is enough to turn it off.
    m->SetEnabled(false);
    EXPECT_FALSE(m->IsActiveAndEnabled());
    m->SetEnabled(true);
    EXPECT_TRUE(m->IsActiveAndEnabled());
    // Reparenting under an inactive object deactivates in hierarchy.
    SceneObject* off = scene->CreateObject("off");
    off->SetActive(false);
    child->SetParent(off);
    EXPECT_FALSE(m->IsActiveAndEnabled());
    EXPECT_EQ(child->Parent(), off);
    // Moving the child also takes it out of its former parent's list.
    EXPECT_EQ(root->ChildCount(), 0u);
}

TEST_F(SceneObjectTest, ComponentQueries) {
    SceneObject* root = scene->CreateObject("root");
    SceneObject* mid = root->CreateChild("mid");
    SceneObject* leaf = mid->CreateChild("leaf");
    SpecialMarker* special = leaf->AddComponent<SpecialMarker>();
    Marker* rootMarker = root->AddComponent<Marker>();

    EXPECT_EQ(leaf->GetComponent<Marker>(), special);  // derived counts
    EXPECT_EQ(leaf->GetComponent<SpecialMarker>(), special);
    EXPECT_EQ(root->GetComponent<SpecialMarker>(), nullptr);
    EXPECT_EQ(leaf->GetComponentInParent<SpecialMarker>(), special);
    // The search begins at the object itself and goes upwards: mid has no marker, so the root's is
    // found.
    EXPECT_EQ(mid->GetComponentInParent<Marker>(), rootMarker);
    EXPECT_EQ(root->GetComponentInChildren<SpecialMarker>(), special);
    // The starting object's component comes first, then those further down.
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(), (std::vector<Marker*>{rootMarker, special}));

    mid->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<SpecialMarker>(), nullptr);
    // Passing true makes the search include inactive objects.
    EXPECT_EQ(root->GetComponentInChildren<SpecialMarker>(true), special);
    EXPECT_EQ(leaf->GetComponentInParent<Marker>(), rootMarker);  // inactive leaf and mid skipped
    // With inactive objects included, the leaf's own component is found before the root's.
    EXPECT_EQ(leaf->GetComponentInParent<Marker>(true), special);

    // By runtime type, as data-driven builders do.
    const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find("SpecialMarker");
    ASSERT_NE(type, nullptr);
    Component* made = root->AddComponent(*type);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsA<SpecialMarker>());
    // The root also has a plain Marker, but that is not a SpecialMarker, so the new component is
    // returned.
    EXPECT_EQ(root->GetComponent(*type), made);
    // SceneObject is not a component type, so nothing is created.
    EXPECT_EQ(root->AddComponent(SceneObject::StaticType()), nullptr);
}

TEST_F(SceneObjectTest, ChildrenOrderNamesAndTags) {
    SceneObject* root = scene->CreateObject("root");
    SceneObject* a = root->CreateChild("a");
    SceneObject* b = root->CreateChild("b");
    SceneObject* c = root->CreateChild("c");
    a->CreateChild("deep")->SetTag("Player");
    EXPECT_EQ(root->Children(), (std::vector<SceneObject*>{a, b, c}));
    // Moves c to the front and shifts the others back, so b goes from index 1 to 2.
    c->SetSiblingIndex(0);
    EXPECT_EQ(root->Children(), (std::vector<SceneObject*>{c, a, b}));
    EXPECT_EQ(b->SiblingIndex(), 2);
    EXPECT_EQ(root->FindChild("b"), b);
    EXPECT_EQ(root->FindChild("a/deep")->Name(), "deep");
    // A scene path begins with the name of a root object; FindChild paths start below the object.
    EXPECT_EQ(scene->Find("root/a/deep"), root->FindChild("a/deep"));
    EXPECT_EQ(root->FindChild("nope"), nullptr);
    EXPECT_EQ(root->FindChild("a/nope"), nullptr);

    auto& scenes = Engine::Current().Scenes();
    EXPECT_EQ(scenes.FindWithTag("Player"), root->FindChild("a/deep"));
    a->SetActive(false);
    // The tagged object is still active itself, but its parent is not, and the tag search skips
    // it.
    EXPECT_EQ(scenes.FindWithTag("Player"), nullptr);

    // Accepting this would close a loop between root and a; root stays at the top level.
    root->SetParent(a);  // under its own child: refused
    EXPECT_EQ(root->Parent(), nullptr);
}

}  // namespace
