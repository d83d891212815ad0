/*
 * Runs the loading screen through simulated frames, from the initializers' completion events to
 * the activation of the main scene. The fixture builds the screen's objects and registers a main
 * scene that counts its builds; Make then wires a screen and wakes it. Raising the completion
 * events lets the load begin, and the tests step frames and watch the progress bar, the load
 * operation and the build count. They cover the timing of the bar, the counting of completions and
 * the failsafe for an initializer that stays silent.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/EngineLog.h"
#include "framework/runtime/Dispatcher.h"
#include "framework/systems/ZamrockSystemsInitializer.h"
#include "ui/UiTestSupport.h"
#include "ui/shell/LoadingScreen.h"

namespace ui {
namespace {

// A service that never reports (the failsafe case).
class SilentSystem : public framework::ZamrockSystem {
    VIALMIX_TYPE(SilentSystem, framework::ZamrockSystem)
};
VIALMIX_REGISTER_TYPE(SilentSystem);

class LoadingScreenTest : public testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The counters are cleared here and not only where they are declared, because one test
        // calls SetUp again for each of its cases.
        mainBuilds = 0;
        allDoneRaises = 0;
        engine::Engine::Current().Scenes().RegisterScene(LoadingScreen::kMainSceneBuildIndex, "Main",
                                                         [this](engine::Scene& s) {
                                                             // Counting inside the builder shows that the scene
                                                             // was really built, which a load request alone would
                                                             // not.
                                                             ++mainBuilds;
                                                             s.CreateObject("MainRoot");
                                                         });
        root = engine::NewObject("Loading");
        canvas = root->AddComponent<engine::Canvas>();
        raycaster = root->AddComponent<engine::GraphicRaycaster>();
        camera = root->AddComponent<engine::Camera>();
        auto* barObject = root->CreateChild("Bar");
        barObject->AddComponent<engine::RectTransform>()->sizeDelta = {600.f, 40.f};
        bar = barObject->AddComponent<ProgressBar>();
        auto* fill = barObject->CreateChild("Fill")->AddComponent<engine::RectTransform>();
        bar->fillBar = fill;
        bar->SetFillAmountInstant(0.f);
        allDone = Assets().Create<framework::SimpleEvent>("OnAllMainSystemsInitialized");
        allDone->Subscribe([this] { ++allDoneRaises; });
    }

    // Wakes a loading screen on a dormant object so its fields are set first.
    LoadingScreen* Make(std::vector<framework::SimpleEvent*> completions, float failsafe = 0.f) {
        root->SetActive(false);
        auto* screen = root->AddComponent<LoadingScreen>();
        screen->startAnimationDelay = 0.f;
        screen->endAnimationDelay = 0.2f;
        screen->animationSpeed = 0.5f;
        screen->endAnimationSpeed = 2.f;
        screen->onAllMainSystemsInitialized = allDone;
        screen->onInitializersCompleted = std::move(completions);
        screen->progressionBar = bar;
        screen->canvas = canvas;
        screen->camera = camera;
        screen->graphicRaycaster = raycaster;
        // The default of 0 does not force the load: a screen with a completion missing is still
        // waiting after 120 frames.
        screen->initializersFailsafeTime = failsafe;
        root->SetActive(true);
        return screen;
    }
    framework::SimpleEvent* Event(const std::string& name) { return Assets().Create<framework::SimpleEvent>(name); }
    static double Now() { return engine::Engine::Current().GetTime().time; }

    engine::SceneObject* root = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::GraphicRaycaster* raycaster = nullptr;
    engine::Camera* camera = nullptr;
    ProgressBar* bar = nullptr;
    framework::SimpleEvent* allDone = nullptr;
    int allDoneRaises = 0;
    int mainBuilds = 0;
};

// The worked timing: the bar heads for 0.9 at 0.5/s; the load stands at 0.9
// near 1.5 s (bar 0.75), the bar then runs to 1 at 2/s (0.125 s) and the
// scene is let in 0.2 s later, at about 1.825 s.
TEST_F(LoadingScreenTest, BarTimingLetsTheSceneInAtAbout1825ms) {
    framework::SimpleEvent* done = Event("OnInitDone");
    LoadingScreen* screen = Make({done});
    // The initializer completes two frames before 1.5 s: one frame to build the
    // scene, one for the routine to see it at 0.9.
    while (Now() < 1.5 - 2.0 / 60.0 - 1e-9) Frames(1);
    done->Invoke();
    // No frame runs between the two lines, so the last completion raises the all-done event from
    // within its own Invoke.
    EXPECT_EQ(allDoneRaises, 1);
    std::optional<double> cutAt, allowedAt;
    float barAtCut = 0.f;
    // The limit of 3 s ends the loop if the scene is never let in, and the assertion after it then
    // fails instead of the test hanging.
    while (Now() < 3.0 && !allowedAt) {
        Frames(1);
        // Only the first frame that reports the new scene is kept, together with the bar's fill at
        // that moment.
        if (!cutAt && screen->LoadingNewScene()) cutAt = Now(), barAtCut = bar->FillAmount();
        if (screen->MainSceneLoad() && screen->MainSceneLoad()->AllowSceneActivation()) allowedAt = Now();
    }
    ASSERT_TRUE(cutAt && allowedAt);
    // The state is sampled once per frame, so the moment can be off by a frame of 1/60 s.
    EXPECT_NEAR(*cutAt, 1.5, 1.0 / 60.0 + 1e-6);
    EXPECT_NEAR(barAtCut, 0.75f, 2.f / 60.f + 0.01f);  // read after one frame of the new run
    EXPECT_NEAR(*allowedAt, 1.825, 2.0 / 60.0);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 1.f);
    // Permission to activate is not activation yet. These frames let the scene come in and the
    // loading screen switch off its canvas, raycaster and camera.
    Frames(2);
    EXPECT_EQ(mainBuilds, 1);
    ASSERT_NE(engine::Engine::Current().Scenes().GetSceneByBuildIndex(1), nullptr);
    EXPECT_TRUE(engine::Engine::Current().Scenes().GetSceneByBuildIndex(1)->IsLoaded());
    EXPECT_FALSE(canvas->Enabled());
    EXPECT_FALSE(raycaster->Enabled());
    EXPECT_FALSE(camera->Enabled());
}

// Completions are counted by raises, against the number of completion events.
TEST_F(LoadingScreenTest, CompletionsCountRaisesToTheListLength) {
    struct Case {
        const char* name;
        int events;
        std::vector<int> raises;  // which event each raise uses
        bool loads;
    };
    const std::vector<Case> cases = {
        {"each once", 2, {0, 1}, true},
        {"one twice counts twice", 2, {0, 0}, true},
        {"one missing waits", 2, {0}, false},
        {"empty list never loads", 0, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp and TearDown are called by hand around each case, on top of the pair the test
        // framework runs, so both must bear repeated calls. Each case thus gets a new root, new
        // events and cleared counters.
        SetUp();
        std::vector<framework::SimpleEvent*> events;
        for (int i = 0; i < c.events; ++i) events.push_back(Event("Done" + std::to_string(i)));
        LoadingScreen* screen = Make(events);
        for (int r : c.raises) events[r]->Invoke();
        // 120 frames are 2 s. The bar's last run takes at most 1 / 2 = 0.5 s and the end delay 0.2
        // s, so a screen with no load by now is one that waits.
        Frames(120);
        // Two raises of the same event meet a list of two. With an empty list, 0 completions out
        // of 0 do not count as finished.
        EXPECT_EQ(screen->InitializersInvoked(), c.loads);
        EXPECT_EQ(screen->MainSceneLoad() != nullptr, c.loads);
        EXPECT_EQ(mainBuilds, c.loads ? 1 : 0);
        TearDown();
    }
}

// A silent initializer is named in the log with what it waits for, and the load goes on.
TEST_F(LoadingScreenTest, LateInitializerIsReportedAndLoadGoesOn) {
    // Reset at the start and again at the end, so that no dispatcher is carried from one test into
    // another.
    framework::Dispatcher::ResetForTests();
    engine::NewObject("Dispatcher")->AddComponent<framework::Dispatcher>();
    auto* silent = Assets().Create<SilentSystem>("AdsSystem");
    auto* init = Assets().Create<framework::ZamrockSystemsInitializer>("AdsInitializer");
    framework::SimpleEvent* done = Event("OnAdsInitialized");
    init->onAllSystemsHandled = done;
    init->SetSequence({silent});
    // The silent system never reports back, so the initializer never raises its completion event
    // and only the failsafe can move the screen on.
    init->Init();
    std::vector<std::string> warnings;
    auto previous = engine::SetLogSink([&](engine::LogSeverity s, std::string_view text) {
        if (s == engine::LogSeverity::Warning) warnings.emplace_back(text);
    });
    LoadingScreen* screen = Make({done}, 1.f);
    // 50 frames are about 0.83 s, short of the 1 s failsafe; the 20 after them bring it to about
    // 1.17 s, just past it.
    Frames(50);
    EXPECT_FALSE(screen->InitializersInvoked());
    EXPECT_TRUE(warnings.empty());
    Frames(20);
    // The sink writes to a local vector, so it is put back before the checks: a failed ASSERT
    // leaves the test at once and would otherwise leave the sink pointing at a dead variable.
    engine::SetLogSink(previous);
    // True although no completion was ever raised: the failsafe stands in for the missing one.
    EXPECT_TRUE(screen->InitializersInvoked());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("AdsInitializer"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("AdsSystem"), std::string::npos) << warnings[0];
    Frames(120);
    EXPECT_EQ(mainBuilds, 1);
    framework::Dispatcher::ResetForTests();
}

}  // namespace
}  // namespace ui
