/*
 * Creates the guidance components and joins them to each other, to the board and to named assets.
 * Most sit on one root object that stays inactive until the last field is set; the hint button
 * gets its toggler directly. The solver is the shared centre: hints, stuck detection, the idle
 * hint and the inversion tutorial all hold it, and its start and end events also reach the hint
 * button's toggler. Control enters through the hint button's click and the event assets.
 * BuildGuidance reads the bottle manager's wiring, so the board has to be built first.
 */
#include "app/scenes/GuidanceBuilder.h"

#include "app/scenes/LocalizedTexts.h"
#include "app/scenes/SceneAssets.h"
#include "app/scenes/UiKit.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "framework/events/BottleClickEvent.h"
#include "framework/variables/BoolVariable_Configurable.h"
#include "gameplay/bottle/BottleDisplay.h"
#include "gameplay/hints/ExtendedHint.h"
#include "gameplay/hints/HintToggler.h"
#include "gameplay/hints/LevelStuckHelper.h"
#include "gameplay/tutorial/InversionTutorial.h"
#include "gameplay/tutorial/TutorialManager.h"
#include "gameplay/tutorial/TutorialToggler.h"
#include "ui/states/UIStateBase.h"
#include "ui/states/UISystem.h"

namespace app {
namespace {

using kit::At;

template <class T>
T* Get(const std::string& name) {
    return SceneAsset<T>(name);
}
framework::SimpleEvent* Event(const std::string& name) { return Get<framework::SimpleEvent>(name); }

// World sprites over the bottles: above them and the liquids.
constexpr int kArrowSortingOrder = 50;
// The hint's two arrows: gold over the bottle to lift, green over the target.
constexpr engine::Color kLiftTint{1.f, 0.78f, 0.16f, 1.f};
constexpr engine::Color kPourTint{0.36f, 0.86f, 0.42f, 1.f};
// Where a message panel waits, above the screen, and where it shows.
constexpr float kParkedPanelY = 400.f;
// Dark ink panels with white text, the stuck and inversion messages.
constexpr engine::Color kMessagePanelTint{0.1f, 0.12f, 0.25f, 0.92f};

// Creates a child sprite that starts disabled, so nothing is drawn until the component holding it
// switches it on. The scale applies to x and y; z stays 1.
engine::SpriteRenderer* WorldSprite(engine::SceneObject* parent, const std::string& name, const std::string& sprite,
                                    engine::Color tint, float scale) {
    engine::SceneObject* o = parent->CreateChild(name);
    o->transform.SetLocalScale({scale, scale, 1.f});
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    r->sprite = sprite;
    r->color = tint;
    r->sortingOrder = kArrowSortingOrder;
    r->SetEnabled(false);
    return r;
}

// A message panel hidden (alpha 0, not blocking) at the top of the board.
engine::CanvasGroup* MessagePanel(engine::SceneObject* canvas, const std::string& name, const std::string& key,
                                  engine::RectTransform*& shownAt) {
    // At 400 above the canvas's top edge the 170-high panel lies wholly outside the view; the
    // alpha of 0 hides it as well.
    engine::Image* panel = kit::MakeImage(canvas, name, At({0.5f, 1.f}, {0, kParkedPanelY}, {940, 170}), "panel_inner",
                                          kMessagePanelTint, true);
    // The backdrop takes no touches of its own, so a shown message doesn't swallow taps meant for
    // the bottles beneath it.
    panel->raycastTarget = false;
    engine::Text* text = kit::MakeText(panel->Owner(), "Message", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-50, -20}}, key,
                                       50.f);
    text->horizontalOverflow = engine::HorizontalWrap::Wrap;
    texts::Localize(text);
    auto* group = panel->Owner()->AddComponent<engine::CanvasGroup>();
    group->alpha = 0.f;
    group->interactable = false;
    group->blocksRaycasts = false;
    // An empty marker 330 below the top edge, given back through shownAt. It is a separate node on
    // the canvas, not a child of the panel, so it stays put while the panel moves.
    shownAt = kit::Node(canvas, name + "Position", At({0.5f, 1.f}, {0, -330}, {10, 10}));
    return group;
}

// Takes the centre of a UI rectangle as a screen point and turns it into a world point at z 0, so
// that world sprites can be placed over a button. If the rectangle or the camera is gone, the
// result is the world origin.
engine::Vec3 UiCentreInWorld(const engine::Handle<engine::RectTransform>& rect, const engine::Handle<engine::Camera>& camera) {
    if (!rect || !camera) return {};
    const engine::Vec2 w = camera->ScreenToWorld(rect->WorldRect().Center());
    return {w.x, w.y, 0.f};
}

// The ring over the hint button: background, radial fill and the percentage.
void BuildHintRing(engine::Button* hintButton, gameplay::HintToggler* toggler) {
    // The children are created back to front: disc, radial fill, then the percentage on top. The
    // empty fill and the "0%" agree, so the ring is consistent when first shown.
    engine::SceneObject* b = hintButton->Owner();
    engine::RectTransform* container = kit::Node(b, "Loading", kit::Stretch());
    engine::Image* circle = kit::MakeImage(container->Owner(), "RingBack", kit::Stretch(), "hint_ring_back");
    engine::Image* ring = kit::MakeImage(container->Owner(), "Ring", kit::Stretch(), "hint_ring");
    ring->type = engine::ImageType::Filled;
    ring->fillMethod = engine::FillMethod::Radial360;
    ring->fillOrigin = 2;
    ring->SetFillAmount(0.f);
    engine::Text* text = kit::MakeText(container->Owner(), "Percent", kit::Stretch(), "0%", 48.f);
    // Touches pass through these to the hint button they cover.
    for (engine::Graphic* g : std::initializer_list<engine::Graphic*>{circle, ring, text}) g->raycastTarget = false;
    container->Owner()->SetActive(false);
    // Needs a hint button that has a child named "Glyph" with an Image on it.
    toggler->hintIcon = b->FindChild("Glyph")->GetComponent<engine::Image>();
    toggler->loadingImage = ring;
    toggler->loadingCircle = circle;
    toggler->loadingText = text;
    toggler->loadingContainer = container->Owner();
}

}  // namespace

// The parts have to be complete on entry: the manager's selector and bottle list are read here, as
// are the buttons' positions and parents.
Guidance BuildGuidance(const GuidanceParts& p) {
    auto* levelManager = Get<gameplay::LevelManager>("LevelManager");
    auto* playingLevel = Get<framework::IntVariable>("PlayerData_PlayingLevel");
    auto* isGameOn = Get<framework::BoolVariable>("IsGameOn");
    auto* isTransferring = Get<framework::BoolVariable>("IsTransferring");
    auto* isStuck = Get<framework::BoolVariable>("IsStuck");
    auto* extendedHint = Get<framework::BoolVariable_Configurable>("ExtendedHint");
    auto* onInversionStarted = Event("OnInversionStarted");
    auto* onInversionStopped = Event("OnInversionStopped");
    auto* onColorsInverted = Event("OnColorsInverted");
    auto* onAddExtraBottle = Event("OnAddExtraBottle");
    auto* onStartSolving = Event("OnStartSolving");
    auto* onEndedSolving = Event("OnEndedSolving");
    auto* onBottleClick = Get<framework::BottleClickEvent>("OnBottleClick");
    auto* loadingFaster = Get<framework::FloatVariable>("HintLoadingFinishedFasterDuration");
    gameplay::BottleManager* manager = p.bottleManager;
    auto* display = manager->Owner()->GetComponent<gameplay::BottleDisplay>();
    gameplay::BottleSelector* selector = manager->wiring.bottleSelector;
    ui::UISystem* uiSystem = Get<ui::UISystem>("UISystem");
    ui::UIStateBase* gameplayState = Get<ui::UIStateBase>("GameplayState");

    engine::SceneObject* root = p.scene->CreateObject("Guidance");
    // Inactive while components are added, so they don't start with half their fields set.
    // SetActive(true) at the end starts them together.
    root->SetActive(false);

    auto* solver = root->AddComponent<gameplay::LevelSolverComponent>();
    solver->levelManager = levelManager;
    solver->bottleManager = manager;
    solver->heuristicAdjustments = Get<gameplay::HeuristicAdjustmentsVariable>("HeuristicAdjustments");
    solver->maxSolvingDuration = Get<framework::FloatVariable>("MaxSolvingDuration");
    solver->onMakingMove = Get<framework::IntIntEvent>("OnMakingMove");
    // The toggler gets this same pair of events and the hint flow gets the end event, which is how
    // both learn of the solver's progress.
    solver->onStartedSolving = onStartSolving;
    solver->onEndedSolving = onEndedSolving;

    // The hint button's face.
    auto* toggler = p.hintButton->Owner()->AddComponent<gameplay::HintToggler>();
    toggler->solvingDuration = Get<framework::FloatVariable>("HintSolvingDuration");
    toggler->loadingFinishedFasterDuration = loadingFaster;
    toggler->onStartSolving = onStartSolving;
    toggler->onEndedSolving = onEndedSolving;
    toggler->onInversionStarted = onInversionStarted;
    toggler->playingLevel = playingLevel;
    toggler->levelManager = levelManager;
    BuildHintRing(p.hintButton, toggler);

    // The hint flow.
    auto* hints = root->AddComponent<gameplay::HintDisplayer>();
    hints->playingLevel = playingLevel;
    hints->noHintLevels = {1, 2, 3};
    hints->arrowDown = WorldSprite(root, "HintArrowDown", "hint_arrow", kLiftTint, 0.9f);
    hints->arrowUp = WorldSprite(root, "HintArrowUp", "hint_arrow", kPourTint, 0.9f);
    hints->loadingFinishedFasterDuration = loadingFaster;
    hints->isExtendedHint = extendedHint;
    hints->isTransferring = isTransferring;
    hints->isGameOn = isGameOn;
    hints->isStuck = isStuck;
    // A missing UI system counts as active, so hints still work without it. Otherwise the gameplay
    // screen must hold the focus: with a popup focused the answer is false.
    hints->isInActiveState = [uiSystem, gameplayState] { return !uiSystem || uiSystem->GetFocusedState() == gameplayState; };
    hints->onCheckHintBuyUi = Event("OnCheckHintBuyUi");
    hints->onHintPress = Event("OnHintPress");
    hints->onBottleDeselected = Event("OnBottleDeselected");
    hints->onBottleInversionStarted = onInversionStarted;
    hints->onBottleInversionEnded = onInversionStopped;
    hints->onEndedSolving = onEndedSolving;
    hints->onBottleSelected = Get<framework::BottleSelectedEvent>("OnBottleSelected");
    hints->onBottleInverted = onColorsInverted;
    hints->onUndoLastCommand = Get<framework::UndoLastCommandEvent>("OnUndoLastCommand");
    hints->onExtraBottleAdded = onAddExtraBottle;
    hints->onBuyResource = Get<framework::BuyResourceEvent>("OnBuyResource");
    hints->hintsOwned = Get<economy::Resource_SoftCurrency>("PlayerData_Hints");
    // Handles, not raw pointers, because the lambda may be called after the button or camera is
    // destroyed. The position is worked out at each call, so it follows layout and camera changes.
    engine::Handle<engine::RectTransform> undoRect(p.undoButton->GetComponent<engine::RectTransform>());
    engine::Handle<engine::Camera> camera(p.camera);
    hints->undoButtonPosition = [undoRect, camera] { return UiCentreInWorld(undoRect, camera); };
    hints->bottleManager = manager;
    hints->levelManager = levelManager;
    hints->bottleSelector = selector;
    hints->levelSolver = solver;
    hints->hintToggler = toggler;
    engine::Handle<gameplay::HintDisplayer> hintHandle(hints);
    // The button isn't under root and can outlive the hint flow; the handle then turns a click
    // into nothing.
    p.hintButton->onClick.AddPersistentListener([hintHandle] {
        if (hintHandle) hintHandle->ShowHint();
    });

    // Stuck: the panel, and arrows over the undo and extra-bottle buttons.
    auto* stuck = root->AddComponent<gameplay::LevelStuckHelper>();
    stuck->isTransferring = isTransferring;
    stuck->isGameOn = isGameOn;
    stuck->isStuck = isStuck;
    stuck->isDisplayingCustomPosition = Get<framework::BoolVariable>("IsDisplayingCustomPosition");
    stuck->onBottleInverted = onColorsInverted;
    stuck->onExtraBottleAdded = onAddExtraBottle;
    // OnLastCommandUndo, a plain event, and the hint flow's OnUndoLastCommand are two different
    // assets in spite of the similar names.
    stuck->onUndoLastCommand = Event("OnLastCommandUndo");
    stuck->onGettingStuck = Event("OnGettingStuck");
    stuck->levelSolver = solver;
    stuck->levelManager = levelManager;
    stuck->bottleManager = manager;
    engine::RectTransform* stuckAt = nullptr;
    // MessagePanel fills stuckAt through its reference parameter, so the position can be read only
    // after this call.
    stuck->stuckPanelMessage = MessagePanel(p.gameplayCanvas, "StuckPanel", "stuck_message", stuckAt);
    stuck->stuckPanelPosition = stuckAt;
    // Both arrows become children of the undo button's parent and reuse the buttons' anchored
    // positions around a centre anchor. That lines up only while both buttons share this parent
    // and are anchored at its centre.
    engine::SceneObject* bar = p.undoButton->Owner()->Parent();
    for (engine::Button* target : {p.undoButton, p.extraBottleButton}) {
        // For example, a button at (-200, 0) gets its arrow at (-200, 190).
        const engine::Vec2 at = target->GetComponent<engine::RectTransform>()->AnchoredPosition() + engine::Vec2{0, 190};
        engine::RectTransform* rest = kit::Node(bar, target->Owner()->Name() + "StuckArrowPosition", At({0.5f, 0.5f}, at, {10, 10}));
        engine::Image* arrow = kit::MakeImage(bar, target->Owner()->Name() + "StuckArrow", At({0.5f, 0.5f}, at, {110, 110}),
                                              "hint_arrow", kLiftTint);
        arrow->raycastTarget = false;
        // kLiftTint is opaque; this makes the arrow start invisible.
        arrow->color.a = 0.f;
        // arrows[i] and positions[i] belong together: undo at 0, extra bottle at 1.
        stuck->arrows.emplace_back(arrow);
        stuck->positions.emplace_back(rest);
    }

    // Tutorials: the shared arrow and the level-2 icons.
    auto* tutorial = root->AddComponent<gameplay::TutorialManager>();
    tutorial->arrow = WorldSprite(root, "TutorialArrow", "tutorial_arrow", engine::Color{1, 1, 1, 1}, 1.f);
    tutorial->extendedHint = extendedHint;
    tutorial->badBottleHints = {WorldSprite(root, "BadIcon0", "tutorial_bad", engine::Color{1, 1, 1, 1}, 0.8f),
                                WorldSprite(root, "BadIcon1", "tutorial_bad", engine::Color{1, 1, 1, 1}, 0.8f)};
    tutorial->goodBottleHint = WorldSprite(root, "GoodIcon", "tutorial_good", engine::Color{1, 1, 1, 1}, 0.8f);
    tutorial->onHideTutorial = Event("OnHideTutorial");
    tutorial->onTransferCompleted = Event("OnTransferCompleted");
    tutorial->playingLevel = playingLevel;
    tutorial->highestUnlockedLevel = Get<framework::IntVariable>("PlayerData_CurrentLevel");
    const auto& pool = manager->wiring.bottleControllers;
    // Takes the first bottles of the pool, at most kTutorialBottles; a smaller pool gives fewer
    // instead of reading past its end.
    for (size_t i = 0; i < pool.size() && i < static_cast<size_t>(gameplay::TutorialManager::kTutorialBottles); ++i)
        tutorial->bottleControllers.push_back(pool[i]);
    tutorial->bottleClickEvent = onBottleClick;
    // Comes after the references above are set and before the manager is switched off.
    tutorial->ValidateReferences();
    // Starts disabled, so the tutorial doesn't begin merely because the root becomes active.
    tutorial->SetEnabled(false);
    engine::Handle<gameplay::TutorialManager> tutorialHandle(tutorial);
    // The bottle manager asks the tutorial through this hook. Once the tutorial manager is
    // destroyed the answer is false.
    manager->wiring.isValidTutorialStep = [tutorialHandle] { return tutorialHandle && tutorialHandle->IsValidStep(); };

    auto* tutorialToggler = root->AddComponent<gameplay::TutorialToggler>();
    tutorialToggler->tutorialStep = Get<framework::IntVariable>("TutorialStep");
    // A CanvasGroup acts on a button with all its children, so label and glyph change with the
    // background.
    for (engine::Button* b : p.bottomButtons) tutorialToggler->bottomButtons.emplace_back(b->Owner()->AddComponent<engine::CanvasGroup>());
    for (engine::Button* b : p.topButtons) tutorialToggler->topButtons.emplace_back(b->Owner()->AddComponent<engine::CanvasGroup>());
    for (engine::Button* b : p.topBackKeyButtons)
        tutorialToggler->topBackKeyButtons.emplace_back(b->Owner()->AddComponent<engine::CanvasGroup>());
    tutorialToggler->tutorialManager = tutorial;
    tutorialToggler->levelManager = levelManager;

    // This ExtendedHint is the component; its extendedHint field is the configurable flag that the
    // hint flow and the tutorial also hold.
    auto* idle = root->AddComponent<gameplay::ExtendedHint>();
    idle->onLastCommandUndo = Event("OnLastCommandUndo");
    idle->onAllTransfersCompleted = Event("OnAllTransfersCompleted");
    idle->onBottleInversionEnded = onInversionStopped;
    idle->onBottleClicked = onBottleClick;
    idle->onBottleInversionStarted = onInversionStarted;
    idle->extendedHint = extendedHint;
    idle->isGameOn = isGameOn;
    idle->isBottleTransferring = isTransferring;
    idle->isInversionSelected = Get<framework::BoolVariable>("IsInversionSelected");
    idle->isGDPRVerified = Get<framework::BoolVariable>("GdprVerified");
    idle->levelSolver = solver;
    idle->bottleDisplay = display;
    idle->levelManager = levelManager;
    idle->tutorialManager = tutorial;
    idle->bottleManager = manager;

    auto* inversion = root->AddComponent<gameplay::InversionTutorial>();
    inversion->inversionsUsed = Get<framework::IntVariable>("PlayerData_InversionsUsed");
    inversion->onInversionStarted = onInversionStarted;
    inversion->onInversionEnded = onInversionStopped;
    inversion->onBottleInverted = onColorsInverted;
    engine::RectTransform* inversionAt = nullptr;
    // Uses the same parked and shown positions as the stuck panel.
    inversion->tutorialPanel = MessagePanel(p.gameplayCanvas, "InversionTutorialPanel", "inversion_tutorial_message", inversionAt);
    inversion->tutorialPanelPosition = inversionAt;
    inversion->levelSolver = solver;
    inversion->tutorialManager = tutorial;
    inversion->bottleManager = manager;

    // Has to stay last: from here the components may run and read any field set above.
    root->SetActive(true);
    return {hints};
}

}  // namespace app
