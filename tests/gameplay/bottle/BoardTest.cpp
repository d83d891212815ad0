/*
 * Plays whole boards through the bottle manager, the selection algorithms and the touch input, and
 * checks lifting, pouring, winning, extra bottles and inversion. A tap is raised on the click
 * event, from which the selector hands it to the current algorithm. A pour that starts announces
 * itself through OnTransferStarted, where the fixture queues its end operation instead of
 * animating it. The test thus decides when each pour ends and can look at the board while pours
 * overlap. Build has to run before the first tap, and FinishNextPour only while a pour is waiting.
 */
#include "gameplay/bottle/BoardFixture.h"

#include <deque>
#include <string>

#include "economy/resources/Resource_SoftCurrency.h"
#include "framework/runtime/Dispatcher.h"
#include "framework/runtime/LogCapture.h"
#include "gameplay/bottle/BottleClick.h"
#include "gameplay/bottle/BottleManager.h"
#include "gameplay/bottle/BottleSelector.h"
#include "gameplay/bottle/InputManager.h"
#include "gameplay/bottle/InversionBottleSelection.h"
#include "gameplay/bottle/InversionPowerUp.h"
#include "gameplay/bottle/Lifter.h"
#include "gameplay/bottle/PhysicsTapRaycaster.h"
#include "engine/scene2d/BoxCollider2D.h"
#include "engine/scene2d/Camera.h"
#include "gameplay/bottle/NormalBottleSelector.h"
#include "gameplay/level/LevelManager.h"

namespace gameplay::testing {
namespace {

// Serves as both the manager's display and its configurator. Calls are recorded in order for
// comparison, and the position queries give fixed zero answers, since no test here depends on
// where a bottle is shown.
struct FakeDisplay : IBottleDisplay, IBottleConfigurator {
    std::vector<int> shown;
    std::vector<std::pair<int, int>> configured;
    void ShowBottle(int index) override { shown.push_back(index); }
    int CustomPositionActiveBottles() const override { return 0; }
    engine::Vec3 GetBottlePosition(const BottleController&) const override { return {}; }
    void SetBottleConfiguration(int index, int model) override { configured.emplace_back(index, model); }
};

// The bottle manager, the selector with the tap-tap and inversion algorithms,
// and a stand-in animator that keeps each pour's end operation until told.
class BoardTest : public BoardFixture {
protected:
    // The case table also calls this by hand, so it must leave nothing behind from an earlier run:
    // the queued pours and the display records are emptied, and every asset is made again on the
    // engine that the base set-up has just reset.
    void SetUp() override {
        framework::Dispatcher::ResetForTests();
        BoardFixture::SetUp();
        pending.clear();
        display = FakeDisplay{};
        auto& a = engine::Engine::Current().Assets();
        transferringBottles = a.Create<framework::IntVariable>("transferringBottles");
        // The loop walks over the addresses of the members, so each one receives its own new
        // asset. The asset count in the name grows with each asset made, which keeps the names
        // apart.
        for (auto** flag : {&isTransferring, &canPause, &canSelect, &isGameOn, &isCustomPosition,
                            &isDisplayingCustomPosition, &isInversionSelected})
            *flag = a.Create<framework::BoolVariable>("flag" + std::to_string(a.Count()));
        isGameOn->SetValue(true);
        selectedModel = a.Create<framework::StringVariable>("selectedModel");
        selected = a.Create<BottleControllerVariable>("selectedBottle");
        extraOwned = a.Create<economy::Resource_SoftCurrency>("extraBottles");
        for (auto** e : {&onShowBottles, &onAddExtraBottle, &onAllBottlesFilled, &onAllTransfersCompleted,
                         &onLastCommandUndo, &onBottleDeselected, &onColorsInverted, &onInversionStarted,
                         &onInversionStopped})
            *e = a.Create<framework::SimpleEvent>("event" + std::to_string(a.Count()));
        onBottleModified = a.Create<framework::BottleModifiedEvent>("onBottleModified");
        onBuyResource = a.Create<framework::BuyResourceEvent>("onBuyResource");
        onExtraUsed = a.Create<framework::ExtraBottlesUsedModifiedEvent>("onExtraUsed");
        onBottleClick = a.Create<framework::BottleClickEvent>("onBottleClick");
        onMakingMove = a.Create<framework::IntIntEvent>("onMakingMove");
        onBottleSelected = a.Create<framework::BottleSelectedEvent>("onBottleSelected");
    }
    void TearDown() override {
        BoardFixture::TearDown();
        framework::Dispatcher::ResetForTests();
    }

    // Builds the board for `bottomFirst` in a pool of `poolSize` bottles.
    void Build(const std::vector<std::vector<int>>& bottomFirst, int poolSize) {
        // Call Build once per set-up. MakeBottles keeps the bottles it has already made, so a
        // second call would attach a second listener to each of them and queue every pour twice.
        MakeBottles(poolSize);
        for (auto* c : controllers)
            c->OnTransferStarted += framework::Listener<BottleController*, int, BottleController::EndOperation>(
                [this](BottleController* target, int, BottleController::EndOperation end) {
                    // The end operation is copied together with its target, because both are
                    // parameters that are gone when the listener returns. Until it is called, the
                    // manager counts the pour as running.
                    pending.emplace_back([target, end] { end(target); });
                });
        auto* root = engine::NewObject("Board");
        root->SetActive(false);  // wire everything before the components wake
        manager = root->AddComponent<BottleManager>();
        auto& w = manager->wiring;
        w.bottleControllers = controllers;
        w.extraBottlesOwned = extraOwned;
        w.extraBottleCurrency = extraOwned;
        w.transferringBottles = transferringBottles;
        w.isTransferring = isTransferring;
        w.canPause = canPause;
        w.canSelect = canSelect;
        w.isGameOn = isGameOn;
        w.isCustomPosition = isCustomPosition;
        w.isDisplayingCustomPosition = isDisplayingCustomPosition;
        w.selectedBottleModel = selectedModel;
        w.selectedBottleController = selected;
        w.onShowBottles = onShowBottles;
        w.onAddExtraBottle = onAddExtraBottle;
        w.onAllBottlesFilled = onAllBottlesFilled;
        w.onTransferCompleted = onTransferCompleted;
        w.onAllTransfersCompleted = onAllTransfersCompleted;
        w.onLastCommandUndo = onLastCommandUndo;
        w.onBottleModified = onBottleModified;
        w.onBottleFilled = onBottleFilled;
        w.onExtraBottlesUsedModified = onExtraUsed;
        w.onBuyResource = onBuyResource;
        w.bottleDisplay = &display;
        w.bottleConfigurationManager = &display;

        normal = root->AddComponent<NormalBottleSelector>();
        inversion = root->AddComponent<InversionBottleSelection>();
        // Both algorithms share the same variables, events and manager, so the lifted bottle and
        // the count of running pours stay common when the selector switches between them. The list
        // is positional and has to follow the order of the base's fields. No highlighter is given;
        // the lifter test adds one itself.
        for (SelectionAlgorithm* s : {static_cast<SelectionAlgorithm*>(normal), static_cast<SelectionAlgorithm*>(inversion)}) {
            s->base = {canPause, canSelect, isTransferring, transferringBottles, selected, onBottleDeselected,
                       onBottleSelected, nullptr, manager};
        }
        normal->onMakingMove = onMakingMove;
        inversion->isInversionSelected = isInversionSelected;
        inversion->onColorsInverted = onColorsInverted;
        inversion->onBottleModified = onBottleModified;
        selector = root->AddComponent<BottleSelector>();
        selector->onBottleClick = onBottleClick;
        selector->defaultSelectionAlgorithm = normal;
        w.bottleSelector = selector;
        root->SetActive(true);

        LevelModel l;
        for (const auto& b : bottomFirst) l.Bottles.push_back(Entries(b));
        // This comes last, on components that are wired and awake. It can already raise the win
        // event, so a listener that must hear that has to be subscribed before Build is called.
        manager->Initialize(l, palette, 0);
    }

    // The index counts through the whole pool, so it can also name a bottle that the level does
    // not use.
    void Tap(int index) { onBottleClick->Invoke(controllers[index]); }
    // Gives -1 when no bottle is lifted.
    int Lifted() const { return manager->GetSelectedBottleIndex(); }
    // Ends the oldest running pour. The operation leaves the queue before it runs, so listeners
    // that it triggers already find the queue without it. The queue must not be empty, as front()
    // on an empty deque is undefined.
    void FinishNextPour() {
        auto end = std::move(pending.front());
        pending.pop_front();
        end();
    }

    // The pointers below refer to assets of the current engine, made anew in each set-up, and must
    // not be used past the next engine reset.
    framework::IntVariable* transferringBottles = nullptr;
    framework::BoolVariable *isTransferring = nullptr, *canPause = nullptr, *canSelect = nullptr, *isGameOn = nullptr,
                            *isCustomPosition = nullptr, *isDisplayingCustomPosition = nullptr,
                            *isInversionSelected = nullptr;
    framework::StringVariable* selectedModel = nullptr;
    BottleControllerVariable* selected = nullptr;
    economy::Resource_SoftCurrency* extraOwned = nullptr;
    framework::SimpleEvent *onShowBottles = nullptr, *onAddExtraBottle = nullptr, *onAllBottlesFilled = nullptr,
                          *onAllTransfersCompleted = nullptr, *onLastCommandUndo = nullptr,
                          *onBottleDeselected = nullptr, *onColorsInverted = nullptr, *onInversionStarted = nullptr,
                          *onInversionStopped = nullptr;
    framework::BottleModifiedEvent* onBottleModified = nullptr;
    framework::BuyResourceEvent* onBuyResource = nullptr;
    framework::ExtraBottlesUsedModifiedEvent* onExtraUsed = nullptr;
    framework::BottleClickEvent* onBottleClick = nullptr;
    framework::IntIntEvent* onMakingMove = nullptr;
    framework::BottleSelectedEvent* onBottleSelected = nullptr;
    FakeDisplay display;
    BottleManager* manager = nullptr;
    NormalBottleSelector* normal = nullptr;
    InversionBottleSelection* inversion = nullptr;
    BottleSelector* selector = nullptr;
    // End operations of the pours still running, oldest first. Its size is what
    // transferringBottles is expected to show.
    std::deque<std::function<void()>> pending;
};

TEST_F(BoardTest, TapSequenceTable) {
    struct Case {
        const char* name;
        std::vector<std::vector<int>> board;
        std::vector<int> taps;  // -1: the oldest running pour ends; -2: selection switched off
        // Index of the bottle that is lifted once all taps are done, or -1 for none.
        int liftedAfter;
        int poursStarted;
    };
    // Boards are written bottom first, so {2, 1} has colour 1 on top. In the row with a receiving
    // bottle, taps 0 and 2 start a pour onto the 1 in bottle 2; taps 1 and 2 start another while
    // the first still runs. The two layers present and the two arriving make four, just enough
    // room, so two pours start and nothing stays lifted.
    const std::vector<Case> cases = {
        {"empty bottle first: nothing lifted", {{}, {1}}, {0}, -1, 0},
        {"complete bottle first: nothing lifted", {{1, 1, 1, 1}, {}}, {0}, -1, 0},
        {"mismatch lowers the first and lifts nothing", {{1}, {2}}, {0, 1}, -1, 0},
        {"after a mismatch the other can be lifted", {{1}, {2}}, {0, 1, 1}, 1, 0},
        {"same bottle again lowers it", {{1}, {2}}, {0, 0}, -1, 0},
        {"a matching target starts a pour", {{1}, {2, 1}}, {0, 1}, -1, 1},
        {"a receiving bottle may be a target again", {{1}, {1}, {2, 1}}, {0, 2, 1, 2}, -1, 2},
        {"a bottle pouring out cannot be lifted", {{1, 2}, {2}, {3}}, {0, 1, 0}, -1, 1},
        {"a bottle pouring out is ignored as target", {{2, 1}, {1}, {3, 1}}, {0, 1, 2, 0}, 2, 1},
        {"the lifted bottle may pour again once its pour ended", {{1, 1}, {1}, {2, 1}}, {0, 1, -1, 2, 1}, -1, 2},
        {"taps are ignored while selection is off", {{1}, {1}}, {-2, 0}, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case needs an untouched board, so the fixture is set up and torn down by hand
        // inside the loop. The framework's own set-up and tear-down still run around the whole
        // test, so both must bear being run several times in a row.
        SetUp();
        Build(c.board, 5);
        int pours = 0;
        // Pours are counted by the move event and not by the queue, because a case may already
        // have taken finished pours off the queue.
        onMakingMove->Subscribe([&](const int&, const int&) { ++pours; });
        for (int tap : c.taps) {
            if (tap == -1) FinishNextPour();
            else if (tap == -2) canSelect->SetValue(false);
            else Tap(tap);
        }
        EXPECT_EQ(Lifted(), c.liftedAfter);
        EXPECT_EQ(pours, c.poursStarted);
        // A pour ended by a -1 step has left both the count and the queue, so the two agree in the
        // middle of a case as well.
        EXPECT_EQ(transferringBottles->Value(), static_cast<int>(pending.size()));
        while (!pending.empty()) FinishNextPour();
        // With the queue drained, the board must be at rest whatever the case did, including the
        // cases that never started a pour.
        EXPECT_FALSE(isTransferring->Value());
        EXPECT_TRUE(canPause->Value());
        TearDown();
    }
}

TEST_F(BoardTest, WinIsRaisedOnceOnTheFinalPourEndAfterTheBookkeeping) {
    // Bottles 0 and 1 each hold two layers of colour 3, so it takes both pours to fill bottle 2
    // with four. Bottle 3 is complete from the start, which leaves the end of the second pour as
    // the one moment the level can be won.
    Build({{3, 3}, {3, 3}, {}, {4, 4, 4, 4}}, 5);
    std::vector<std::string> log;
    onAllTransfersCompleted->Subscribe([&] { log.push_back("all pours ended"); });
    onAllBottlesFilled->Subscribe([&] { log.push_back("win"); });
    onBottleModified->Subscribe([&](const std::vector<BottleController*>&, const int&) { log.push_back("modified"); });
    Tap(0), Tap(2);  // two pours into the empty bottle, the second while the first runs
    Tap(1), Tap(2);
    EXPECT_EQ(transferringBottles->Value(), 2);
    FinishNextPour();
    EXPECT_EQ(log, (std::vector<std::string>{"modified"})) << "the target is still receiving";
    FinishNextPour();
    // The order is part of the check: the end of all pours is announced first, then the win, and
    // this pour's own change to the board comes last.
    EXPECT_EQ(log, (std::vector<std::string>{"modified", "all pours ended", "win", "modified"}));
}

TEST_F(BoardTest, ALevelCompleteAtSetUpIsWonAtOnce) {
    int wins = 0;
    // Subscribed before Build, because the win is raised while the level is being initialised. The
    // empty bottle does not stand in the way of it.
    onAllBottlesFilled->Subscribe([&] { ++wins; });
    Build({{3, 3, 3, 3}, {}, {4, 4, 4, 4}}, 5);
    EXPECT_EQ(wins, 1);
    EXPECT_TRUE(canSelect->Value());
}

TEST_F(BoardTest, ExtraBottles) {
    // Two bottles in a pool of four leave room for exactly two extra ones.
    Build({{1, 2}, {2, 1}}, 4);
    std::vector<economy::Resource*> buyRequests;
    onBuyResource->Subscribe([&](economy::Resource* const& r) { buyRequests.push_back(r); });
    std::vector<std::string> log;
    manager->OnBottlesRepositioning() += framework::Listener<const std::vector<BottleController*>&, int>(
        [&](const std::vector<BottleController*>&, int n) { log.push_back("reposition " + std::to_string(n)); });
    onExtraUsed->Subscribe([&](const std::uint8_t& n) { log.push_back("used " + std::to_string(n)); });
    onAddExtraBottle->Subscribe([&] { log.push_back("added"); });
    onBottleModified->Subscribe([&](const std::vector<BottleController*>&, const int& n) {
        log.push_back("modified " + std::to_string(n));
    });

    manager->GiveExtraBottle();
    EXPECT_EQ(buyRequests, (std::vector<economy::Resource*>{extraOwned})) << "empty stock: the shop is asked";
    EXPECT_EQ(manager->ActiveBottles(), 2);

    extraOwned->SetValue(5);
    // The number at the end of the model name is what the configurator receives: bottle 2 is
    // configured with model 7 below.
    selectedModel->SetValue("BottleModels/7");
    // Lifts bottle 0 so that the check for -1 below can show that adding a bottle also lowers the
    // lifted one.
    Tap(0);
    manager->GiveExtraBottle();
    // Repositioning comes first and already carries the new total of 3, while the count of extras
    // used is 1.
    EXPECT_EQ(log, (std::vector<std::string>{"reposition 3", "used 1", "added", "modified 3"}));
    EXPECT_EQ(display.shown, (std::vector<int>{2}));
    EXPECT_EQ(display.configured, (std::vector<std::pair<int, int>>{{2, 7}}));
    EXPECT_EQ(Lifted(), -1);
    EXPECT_EQ(extraOwned->Value(), 4);
    EXPECT_EQ(controllers[2]->NumberOfColorsInBottle(), 0);

    Tap(0), Tap(2);  // a pour runs: no extra bottle meanwhile
    manager->GiveExtraBottle();
    EXPECT_EQ(manager->ActiveBottles(), 3);
    // The request made during the pour was dropped, not kept for later, so the bottle has to be
    // asked for again once the pour has ended.
    FinishNextPour();

    manager->GiveExtraBottle();
    EXPECT_EQ(manager->ActiveBottles(), 4);
    {
        framework::testing::LogCapture capture;
        // Both limits are reached now, with two extras used and all four bottles of the pool in
        // play. The empty log shows that the limit per level decides before the full pool can
        // cause its warning.
        manager->GiveExtraBottle();
        EXPECT_TRUE(capture.crash.empty()) << "a third one in the level does nothing, silently";
    }
    // Of the stock of 5, only the two bottles really added were paid for.
    EXPECT_EQ(extraOwned->Value(), 3);

    // A fresh level in a pool that is already full warns and keeps the stock.
    manager->Initialize(LevelModel{0, {Entries({1}), Entries({2}), Entries({1}), Entries({2})}}, palette, 0);
    framework::testing::LogCapture capture;
    // Initialising again has cleared the count of extras used, so this time the full pool is what
    // stops the request, and that case does log.
    manager->GiveExtraBottle();
    EXPECT_EQ(capture.crash, (std::vector<std::string>{": You probably need to add more bottles."}));
    EXPECT_EQ(extraOwned->Value(), 3);
    // Only the very first request, made with no stock, went to the shop; reaching a limit must not
    // send the player there.
    EXPECT_TRUE(buyRequests.size() == 1);
}

TEST_F(BoardTest, InversionPowerUpSpendsOneInversionPerActivation) {
    // Bottle 0 holds three colours and can be inverted, while bottle 1 holds a single one and
    // cannot.
    Build({{1, 1, 2, 3}, {4, 4}, {}}, 4);
    auto* object = engine::NewObject("Inversion");
    object->SetActive(false);
    auto* power = object->AddComponent<InversionPowerUp>();
    auto* owned = engine::Engine::Current().Assets().Create<economy::Resource_SoftCurrency>("inversions");
    power->inversionsOwned = owned;
    power->inversionSelectionAlgorithm = inversion;
    power->bottleSelector = selector;
    // The inversion algorithm is wired to this same event, which is how the power-up learns that
    // an inversion has taken place. The stock is spent then, and not when the button is pressed.
    power->onBottleInverted = onColorsInverted;
    power->onBuyCurrency = onBuyResource;
    auto* levelManager = engine::Engine::Current().Assets().Create<LevelManager>("LevelManager");
    // The slot starts out not marked for saving, so the checks below can tell a refused inversion
    // from one that was carried out.
    levelManager->CurrentState = engine::Engine::Current().Assets().Create<GameStateVariable>("slot");
    power->levelManager = levelManager;
    object->SetActive(true);
    std::vector<economy::Resource*> buyRequests;
    onBuyResource->Subscribe([&](economy::Resource* const& r) { buyRequests.push_back(r); });

    power->OnButtonClick();
    EXPECT_EQ(buyRequests, (std::vector<economy::Resource*>{owned}));
    EXPECT_EQ(selector->CurrentSelectionAlgorithm(), normal);

    owned->SetValue(1);
    power->OnButtonClick();
    EXPECT_EQ(selector->CurrentSelectionAlgorithm(), inversion);
    EXPECT_TRUE(isInversionSelected->Value());
    Tap(1);  // one colour: cannot be inverted
    // A refused tap costs nothing and does not end the mode: the next tap inverts bottle 0 without
    // another press of the button.
    EXPECT_EQ(owned->Value(), 1);
    EXPECT_FALSE(levelManager->CurrentState->IsDirty());
    Tap(0);
    EXPECT_EQ(Shown(*controllers[0]), (LayerArray{2, 3, 1, 1}));
    EXPECT_EQ(owned->Value(), 0);
    EXPECT_TRUE(levelManager->CurrentState->IsDirty()) << "the slot in use is marked for saving";
    // One inversion ends the mode by itself, giving the selector back its default algorithm and
    // clearing the flag.
    EXPECT_EQ(selector->CurrentSelectionAlgorithm(), normal);
    EXPECT_FALSE(isInversionSelected->Value());

    owned->SetValue(1);
    power->OnButtonClick();
    power->OnButtonClick();  // pressing again leaves the mode without spending
    EXPECT_EQ(owned->Value(), 1);
    EXPECT_EQ(selector->CurrentSelectionAlgorithm(), normal);
}

TEST_F(BoardTest, TheLifterRaisesTheLiftedBottleAndLowersItAgain) {
    Build({{1}, {2}}, 2);
    auto* lifter = engine::NewObject("Lifter")->AddComponent<Lifter>();
    normal->base.highlighter = lifter;
    // Starting at 2 and not 0 shows that the lift is measured from where the bottle stands: 2 + 1
    // = 3 when raised, and back to 2 when lowered.
    controllers[0]->Owner()->transform.y = 2.f;
    auto frames = [](int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Current().Loop().RunFrame();
    };
    Tap(0);
    // The movement is spread over frames; thirty are enough for it to finish before the height is
    // read.
    frames(30);
    EXPECT_FLOAT_EQ(controllers[0]->Owner()->transform.y, 3.f);
    Tap(1);  // mismatch: lowered
    frames(30);
    EXPECT_FLOAT_EQ(controllers[0]->Owner()->transform.y, 2.f);
    // The mismatching bottle was tapped but never lifted, so it must not have moved.
    EXPECT_FLOAT_EQ(controllers[1]->Owner()->transform.y, 0.f);
}

// Returns the same colliders for any position. The first in the list plays the front-most one,
// since it is the only one that the single raycast gives back.
struct FakeRaycaster : ITapRaycaster {
    std::vector<engine::Collider2D*> all;
    std::vector<engine::Collider2D*> RaycastAll(float, float, float) override { return all; }
    engine::Collider2D* Raycast(float, float) override { return all.empty() ? nullptr : all.front(); }
};

// Gives one answer for the whole screen, so a case switches it on or off without regard to the
// tap's position.
struct FakeTouchGate : ITouchGate {
    bool taken = false;
    bool IsTouchTaken(float, float) override { return taken; }
};

TEST_F(BoardTest, TouchesReachTheBottleUnlessGatedOrSwallowed) {
    Build({{1}, {1}}, 2);
    auto& a = engine::Engine::Current().Assets();
    auto* level = a.Create<framework::IntVariable>("currentLevel");
    auto* gdprEnabled = a.Create<framework::BoolVariable_Configurable>("gdprEnabled");
    auto* gdprVerified = a.Create<framework::BoolVariable>("gdprVerified");
    // Colliders are only compared, so any distinct addresses serve.
    int bottleColliderStorage = 0, buttonColliderStorage = 0;
    auto* bottleCollider = reinterpret_cast<engine::Collider2D*>(&bottleColliderStorage);
    auto* buttonCollider = reinterpret_cast<engine::Collider2D*>(&buttonColliderStorage);
    FakeRaycaster raycaster;
    FakeTouchGate screens;

    auto* object = engine::NewObject("Input");
    object->SetActive(false);
    auto* input = object->AddComponent<InputManager>();
    input->raycaster = &raycaster;
    input->touchGate = &screens;
    input->currentLevel = level;
    input->gdprEnabled = gdprEnabled;
    input->gdprVerified = gdprVerified;
    // A tap whose ray also meets one of these colliders is dropped, even if the bottle was hit
    // first. The swallowed row lists the button behind the bottle to check just that.
    input->avoidCollisions = {buttonCollider};
    auto* click = object->AddComponent<BottleClick>();
    click->inputManager = input;
    click->bottleController = controllers[0];
    click->bottleCollider = bottleCollider;
    click->isGameOn = isGameOn;
    click->onBottleClick = onBottleClick;
    object->SetActive(true);
    int clicks = 0;
    // The comparison adds 1 or 0, so only clicks for the bottle wired above are counted.
    onBottleClick->Subscribe([&](BottleController* const& c) { clicks += c == controllers[0]; });

    struct Case {
        const char* name;
        bool consentRequired;
        int level;
        bool consentGiven;
        bool gameOn;
        std::vector<engine::Collider2D*> hits;
        bool clicked;
        bool screensTake = false;
    };
    // Consent holds back taps only when it is required, has not been given and the level is 1. The
    // first row has level 1 without consent but does not require it, and the fourth requires it at
    // level 2; both go through.
    const std::vector<Case> cases = {
        {"plain tap", false, 1, false, true, {bottleCollider}, true},
        {"level 1 before consent", true, 1, false, true, {bottleCollider}, false},
        {"level 1 after consent", true, 1, true, true, {bottleCollider}, true},
        {"later level without consent", true, 2, false, true, {bottleCollider}, true},
        {"swallowed by a button", false, 2, false, true, {bottleCollider, buttonCollider}, false},
        {"nothing hit", false, 2, false, true, {}, false},
        {"game not on", false, 2, false, false, {bottleCollider}, false},
        {"taken by the screens", false, 2, false, true, {bottleCollider}, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        gdprEnabled->SetValue(c.consentRequired);
        level->SetValue(c.level);
        gdprVerified->SetValue(c.consentGiven);
        isGameOn->SetValue(c.gameOn);
        raycaster.all = c.hits;
        screens.taken = c.screensTake;
        // Press and release are put in separate frames, so each is seen on its own and the pointer
        // is up again before the next case. Together they may give one click at most.
        engine::Engine::Current().Headless()->InjectPointerDown(5.f, 5.f);
        engine::Engine::Current().Loop().RunFrame();
        engine::Engine::Current().Headless()->InjectPointerUp(5.f, 5.f);
        engine::Engine::Current().Loop().RunFrame();
        EXPECT_EQ(clicks, c.clicked ? 1 : 0);
    }
}

TEST_F(BoardTest, ARealTapOnABottleColliderPicksThatBottle) {
    Build({{1}, {2}}, 2);
    auto* cameraObject = engine::NewObject("Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetPixelSize(200, 200);
    camera->SetAspect(1.f);
    camera->orthographicSize = 5.f;  // 10 x 10 world units over 200 x 200 pixels, centred on 0
    // With 20 pixels to a world unit and the centre at pixel 100, x = 2.5 falls on pixel 100 + 2.5
    // * 20 = 150.
    controllers[1]->Owner()->transform.x = 2.5f;
    auto* collider = controllers[1]->Owner()->AddComponent<engine::BoxCollider2D>();
    PhysicsTapRaycaster raycaster;
    raycaster.camera = camera;
    EXPECT_EQ(raycaster.Raycast(150.f, 100.f), collider);
    // Pixel 100 is world position 0, which the collider around 2.5 does not reach. A miss gives
    // null.
    EXPECT_EQ(raycaster.Raycast(100.f, 100.f), nullptr);
    EXPECT_EQ(raycaster.RaycastAll(150.f, 100.f, InputManager::CANVAS_DISTANCE),
              (std::vector<engine::Collider2D*>{collider}));
}

}  // namespace
}  // namespace gameplay::testing
