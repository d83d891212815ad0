/*
 * Builds small scenes in the real engine and compares the exact sequence of lifecycle calls with
 * expected lists. Probe components append each step to the shared gLog, and the case lambdas drive
 * frames and drop "--" separators into the same log through Ctx. Engine::Reset tears down the
 * previous engine, and that teardown logs OnDisable and OnDestroy too, so gLog has to be cleared
 * after a reset and not before it. Two separate tests cover the teardown itself and a component
 * that throws.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"

namespace {

using engine::Component;
using engine::Engine;
using engine::LoadSceneMode;
using engine::Scene;
using engine::SceneObject;

std::vector<std::string> gLog;

// Entries carry the owner's name and nothing about the component, so a case needs a distinct name
// for each object that holds a Probe, or its log lines can't be told apart.
class Probe : public Component {
    VIALMIX_TYPE(Probe, Component)
public:
    std::string value = "unset";  // set by builders; shows what Awake saw
    // Has to be set while the owner is inactive: on an active object AddComponent has already run
    // Awake by the time it returns the pointer.
    bool deactivateOnAwake = false;

protected:
    void Note(const char* step) { gLog.push_back(Owner()->Name() + "." + step); }
    void Awake() override {
        gLog.push_back(Owner()->Name() + ".Awake(" + value + ")");
        // Switches the object off from inside its own wake, so the engine must look at the active
        // state again before it goes on to OnEnable.
        if (deactivateOnAwake) Owner()->SetActive(false);
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update(const engine::Time&) override { Note("Update"); }
    void LateUpdate(const engine::Time&) override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

// The class name matters: the error text is searched for "Thrower.Update".
class Thrower : public Component {
    VIALMIX_TYPE(Thrower, Component)
protected:
    void Update(const engine::Time&) override { throw std::runtime_error("boom"); }
};

// Holds references into the engine that Reset returned, so one is built for each case and not kept
// for the next.
struct Ctx {
    Engine& engine;
    Scene& scene;
    void Frame() { engine.Loop().RunFrame(); }
    void Mark(const char* text) { gLog.push_back(std::string("--") + text); }
};

// The expected list is the whole log, so an extra step fails a case just as a missing one does.
struct Case {
    const char* name;
    std::function<void(Ctx&)> run;
    std::vector<std::string> expected;
};

// Start runs directly before a component's first Update, not in a pass of its own, while
// LateUpdate waits until the updates are done: with two probes a frame gives a.Start, a.Update,
// b.Start, b.Update, a.LateUpdate, b.LateUpdate.
TEST(ComponentLifecycle, StepOrderTable) {
    const std::vector<Case> cases = {
        {"added to an active object of a loaded scene",
         [](Ctx& c) {
             c.scene.CreateObject("a")->AddComponent<Probe>();
             // Awake and OnEnable stand before this mark in the expected list, which pins them to
             // AddComponent and leaves Start to the first frame.
             c.Mark("frame");
             c.Frame();
             c.Mark("frame");
             c.Frame();
         },
         {"a.Awake(unset)", "a.OnEnable", "--frame", "a.Start", "a.Update", "a.LateUpdate", "--frame", "a.Update",
          "a.LateUpdate"}},
        {"deactivate and reactivate: enable/disable each time, wake and start once",
         [](Ctx& c) {
             SceneObject* a = c.scene.CreateObject("a");
             a->AddComponent<Probe>();
             c.Frame();
             c.Mark("off");
             a->SetActive(false);
             c.Frame();
             c.Mark("on");
             // Coming back gives OnEnable and Update but no second Awake or Start; those belong to
             // the component's life, not to each activation.
             a->SetActive(true);
             c.Frame();
         },
         {"a.Awake(unset)", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "--off", "a.OnDisable", "--on",
          "a.OnEnable", "a.Update", "a.LateUpdate"}},
        {"disabled component wakes with its object but enables only when enabled",
         [](Ctx& c) {
             SceneObject* a = c.scene.CreateObject("a");
             a->SetActive(false);
             Probe* p = a->AddComponent<Probe>();
             // Nothing is logged here, since a probe that has not woken has no enabled state to
             // leave.
             p->SetEnabled(false);
             c.Mark("activate");
             a->SetActive(true);
             // The object is active but the probe is disabled, so this frame adds nothing; Start
             // is held until the first frame after SetEnabled(true).
             c.Frame();
             c.Mark("enable");
             p->SetEnabled(true);
             c.Frame();
         },
         {"--activate", "a.Awake(unset)", "--enable", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}},
        {"child under an inactive parent stays dormant until the parent activates",
         [](Ctx& c) {
             SceneObject* parent = c.scene.CreateObject("p");
             parent->SetActive(false);
             // The child was never deactivated itself; only its parent's state keeps the probe
             // from waking.
             parent->CreateChild("c")->AddComponent<Probe>();
             c.Frame();
             c.Mark("activate");
             // No frame follows, so the wake has to happen inside SetActive.
             parent->SetActive(true);
         },
         {"--activate", "c.Awake(unset)", "c.OnEnable"}},
        {"destroy waits for the end of the frame: disable then destroy, children too",
         [](Ctx& c) {
             SceneObject* a = c.scene.CreateObject("a");
             a->AddComponent<Probe>();
             a->CreateChild("b")->AddComponent<Probe>();
             c.Frame();
             // Destroy only marks the object. The next frame still updates a and b, then disables
             // both, and only then destroys both, parent first each time.
             a->Destroy();
             c.Mark("frame");
             c.Frame();
             c.Mark("after");
             c.Frame();
         },
         {"a.Awake(unset)", "a.OnEnable", "b.Awake(unset)", "b.OnEnable", "a.Start", "a.Update", "b.Start",
          "b.Update", "a.LateUpdate", "b.LateUpdate", "--frame", "a.Update", "b.Update", "a.LateUpdate",
          "b.LateUpdate", "a.OnDisable", "b.OnDisable", "a.OnDestroy", "b.OnDestroy", "--after"}},
        {"destroying an object that never woke runs no steps",
         [](Ctx& c) {
             SceneObject* a = c.scene.CreateObject("a");
             a->SetActive(false);
             a->AddComponent<Probe>();
             // OnDestroy is paired with Awake: a probe that never woke gets neither, so the list
             // stays empty.
             a->Destroy();
             c.Frame();
         },
         {}},
        {"destroying a component alone",
         [](Ctx& c) {
             Probe* p = c.scene.CreateObject("a")->AddComponent<Probe>();
             // Called before the first frame, yet Start, Update and LateUpdate still run once,
             // because the removal comes at the end of that frame.
             p->Destroy();
             c.Frame();
         },
         {"a.Awake(unset)", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}},
        {"a component that deactivates its object on wake never enables",
         [](Ctx& c) {
             SceneObject* a = c.scene.CreateObject("a");
             a->SetActive(false);
             a->AddComponent<Probe>()->deactivateOnAwake = true;
             a->SetActive(true);
             // With no OnEnable there is no OnDisable to match it, and Start and Update don't run
             // either.
             c.Frame();
         },
         {"a.Awake(unset)"}},
        {"instantiated template wakes after its builder has set the fields",
         [](Ctx& c) {
             // The holder is active, so a plain AddComponent under it would wake at once and log
             // "unset". Instantiate has to keep the new objects dormant until the builder returns;
             // then t wakes and enables before its child u does.
             engine::Template tmpl = [](SceneObject* parent) {
                 SceneObject* root = engine::NewObject("t", parent);
                 root->AddComponent<Probe>()->value = "set";
                 root->CreateChild("u")->AddComponent<Probe>()->value = "child";
                 return root;
             };
             engine::Instantiate(tmpl, c.scene.CreateObject("holder"));
         },
         {"t.Awake(set)", "t.OnEnable", "u.Awake(child)", "u.OnEnable"}},
        {"async scene load: dormant while held, wakes in hierarchy order on activation",
         [](Ctx& c) {
             c.engine.Scenes().RegisterScene(1, "main", [](Scene& s) {
                 SceneObject* x = s.CreateObject("x");
                 x->AddComponent<Probe>()->value = "built";
                 x->CreateChild("y")->AddComponent<Probe>();
                 s.CreateObject("z")->AddComponent<Probe>();
             });
             auto op = c.engine.Scenes().LoadSceneAsync(1, LoadSceneMode::Additive);
             // While activation is held, the two frames below log nothing, not even the Awake of
             // objects the builder may have made.
             op->SetAllowSceneActivation(false);
             c.engine.Scenes().sceneLoaded.Add([](Scene& s, LoadSceneMode) { gLog.push_back("loaded " + s.Name()); });
             c.Frame();
             c.Frame();
             c.Mark("allow");
             op->SetAllowSceneActivation(true);
             // One frame does it all: the scene wakes depth first (x, y, z), sceneLoaded is raised
             // after the last OnEnable, and only then do the first Start and Update run.
             c.Frame();
         },
         {"--allow", "x.Awake(built)", "x.OnEnable", "y.Awake(unset)", "y.OnEnable", "z.Awake(unset)", "z.OnEnable",
          "loaded main", "x.Start", "x.Update", "y.Start", "y.Update", "z.Start", "z.Update", "x.LateUpdate",
          "y.LateUpdate", "z.LateUpdate"}},
        {"single load unloads the old scene at the end of the frame; kept roots survive",
         [](Ctx& c) {
             c.scene.CreateObject("old")->AddComponent<Probe>();
             SceneObject* kept = c.scene.CreateObject("kept");
             kept->AddComponent<Probe>();
             kept->KeepAcrossLoads();
             c.engine.Scenes().RegisterScene(2, "next", [](Scene& s) { s.CreateObject("new")->AddComponent<Probe>(); });
             c.Frame();
             c.Mark("load");
             // The new scene wakes inside this call, before the "--frame" mark, but the old one
             // lives through one more frame: "old" is updated next to "new" and gets OnDisable and
             // OnDestroy last. "kept" logs neither.
             c.engine.Scenes().LoadScene("next", LoadSceneMode::Single);
             c.Mark("frame");
             c.Frame();
         },
         {"old.Awake(unset)", "old.OnEnable", "kept.Awake(unset)", "kept.OnEnable", "old.Start", "old.Update",
          "kept.Start", "kept.Update", "old.LateUpdate", "kept.LateUpdate", "--load", "new.Awake(unset)",
          "new.OnEnable", "--frame", "old.Update", "kept.Update", "new.Start", "new.Update", "old.LateUpdate",
          "kept.LateUpdate", "new.LateUpdate", "old.OnDisable", "old.OnDestroy"}},
    };

    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        Engine& e = Engine::Reset();
        Ctx ctx{e, e.Scenes().CreateScene("test")};
        gLog.clear();
        tc.run(ctx);
        EXPECT_EQ(gLog, tc.expected);
    }
    // Tears down the last case's objects here, so that their steps don't land in the log of
    // whichever test runs next.
    Engine::Reset();
    gLog.clear();
}

// The log is cleared after the probe has woken and no frame is run, so both entries come from
// Reset alone. They appear although the probe never reached Start.
TEST(ComponentLifecycle, TeardownDisablesAndDestroysEverything) {
    Engine& e = Engine::Reset();
    e.Scenes().CreateScene("s").CreateObject("a")->AddComponent<Probe>();
    gLog.clear();
    Engine::Reset();
    EXPECT_EQ(gLog, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}));
    gLog.clear();
}

TEST(ComponentLifecycle, ExceptionInAStepIsLoggedAndOthersRun) {
    std::vector<std::string> errors;
    // The sink writes to a local vector through a reference, so the previous sink must be back
    // before this function returns. It is restored ahead of the ASSERT, which would otherwise
    // leave the function early with the sink still installed.
    auto previous = engine::SetLogSink([&](engine::LogSeverity s, std::string_view m) {
        if (s == engine::LogSeverity::Error) errors.emplace_back(m);
    });
    Engine& e = Engine::Reset();
    Scene& s = e.Scenes().CreateScene("s");
    // Created before the probe, so the exception is thrown first and p's steps show that the frame
    // went on after it.
    s.CreateObject("t")->AddComponent<Thrower>();
    s.CreateObject("p")->AddComponent<Probe>();
    gLog.clear();
    e.Loop().RunFrame();
    engine::SetLogSink(previous);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Thrower.Update"), std::string::npos);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
    EXPECT_EQ(gLog, (std::vector<std::string>{"p.Start", "p.Update", "p.LateUpdate"}));
    Engine::Reset();
    gLog.clear();
}

}  // namespace
