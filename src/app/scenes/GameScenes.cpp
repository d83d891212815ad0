/*
 * Builds the loading scene and the main scene in code and registers a builder for each with the
 * scene manager. Objects are mostly created under inactive roots, wired to assets found by name,
 * and activated once their fields are set, so components wake fully connected. Those assets are
 * the state that the screens, the board and the managers share. The main scene makes its UI first,
 * because the board needs the bars, the canvas and the touch gate, then connects the buttons to
 * the board. Button sounds are added near the end, after which the UI wakes and then the managers.
 */
#include "app/scenes/GameScenes.h"

#include <functional>

#include "app/scenes/AdEntryPointsBuilder.h"
#include "app/scenes/AppReviewBuilder.h"
#include "app/scenes/CollectableTables.h"
#include "app/scenes/ChestScreenBuilder.h"
#include "app/scenes/CollectablesBuilder.h"
#include "app/scenes/CollectionBuilder.h"
#include "app/scenes/CloudProgressChooserBuilder.h"
#include "app/scenes/ConsentPopupBuilder.h"
#include "app/scenes/CrossPromoBuilder.h"
#include "app/scenes/FloatingBubbleBuilder.h"
#include "app/scenes/FreeCoinsBuilder.h"
#include "app/scenes/DeveloperPanelBuilder.h"
#include "app/scenes/EventsScreenBuilder.h"
#include "app/scenes/GameplayBoard.h"
#include "app/scenes/GenericPopupBuilder.h"
#include "app/scenes/GuidanceBuilder.h"
#include "app/scenes/LanguagePopupBuilder.h"
#include "app/scenes/UserDetailsPopupBuilder.h"
#include "app/scenes/LocalizedTexts.h"
#include "app/scenes/MenuChrome.h"
#include "app/scenes/MenuDecorations.h"
#include "app/scenes/NotificationPresent.h"
#include "app/scenes/OnboardingBuilder.h"
#include "app/scenes/PowerUpButtonBuilder.h"
#include "app/scenes/CoinFlightBuilder.h"
#include "app/scenes/LevelMapBuilder.h"
#include "app/scenes/LeaderboardBuilder.h"
#include "leaderboards/simulated/FakeLeaderboardStateChanger.h"
#include "app/scenes/SafeAreaBuilder.h"
#include "app/scenes/SceneAssets.h"
#include "app/scenes/SoundWiring.h"
#include "app/scenes/UiKit.h"
#include "app/scenes/UnlockPopupsBuilder.h"
#include "app/scenes/WinScreenBuilder.h"
#include "app/Game.h"
#include "app/shell/GameStartup.h"
#include "economy/collectables/BackgroundsUnlockingManager.h"
#include "economy/collectables/BottleUnlockingManager.h"
#include "economy/resources/CurrencyManager.h"
#include "economy/resources/Resource_HardCurrency.h"
#include "economy/resources/Resource_SoftCurrency.h"
#include "engine/scene2d/BoxCollider2D.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"
#include "engine/gui/EventSystem.h"
#include "engine/gui/GraphicRaycaster.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/gui/Toggle.h"
#include "framework/events/BottleClickEvent.h"
#include "framework/events/BottleSelectedEvent.h"
#include "framework/events/IntIntEvent.h"
#include "framework/events/UndoLastCommandEvent.h"
#include "framework/events/UndosRemainingModifiedEvent.h"
#include "framework/events/CommandsRegisteredModifiedEvent.h"
#include "framework/events/BehaviourEvents.h"
#include "framework/runtime/Dispatcher.h"
#include "framework/storage/StorageSystem.h"
#include "framework/systems/ZamrockSystemsInitializer.h"
#include "framework/variables/StringVariable.h"
#include "gameplay/bottle/Bottle.h"
#include "gameplay/bottle/BottleClick.h"
#include "gameplay/bottle/BottleConfigurationTable.h"
#include "gameplay/bottle/BottleDisplay.h"
#include "gameplay/bottle/BottleManager.h"
#include "gameplay/bottle/BottleSelector.h"
#include "gameplay/bottle/BottleTemplate.h"
#include "gameplay/bottle/InputManager.h"
#include "gameplay/bottle/InversionBottleSelection.h"
#include "gameplay/bottle/InversionPowerUp.h"
#include "gameplay/bottle/Lifter.h"
#include "gameplay/bottle/NormalBottleSelector.h"
#include "gameplay/level/CommandManager.h"
#include "gameplay/level/GameStateSetter.h"
#include "gameplay/level/LevelManager.h"
#include "framework/variables/ListVariable_String.h"
#include "gameplay/level/LevelsLoader.h"
#include "gameplay/level/SaveSystem.h"
#include "gameplay/level/SavingComponentConnector.h"
#include "gameplay/shell/PowerUpsManager.h"
#include "monetization/analytics/AnalyticsInitializer.h"
#include "monetization/analytics/reporters/StartupDurationEvent.h"
#include "monetization/audio/AudioData.h"
#include "monetization/audio/PerformanceAdjustmentComponent.h"
#include "monetization/audio/PerformanceAdjustmentSystem.h"
#include "monetization/engagement/FeedbackButton.h"
#include "platform/AttributionSettings.h"
#include "ui/animation/ProgressBar.h"
#include "ui/animation/SecventialFader.h"
#include "ui/winscreen/WinScreenAnimator.h"
#include "ui/map/IMapUnlockTable.h"
#include "ui/menus/ButtonsAnimator.h"
#include "ui/menus/UI_TopButtonsToggler.h"
#include "ui/safearea/SimpleSafeArea.h"
#include "ui/shell/LoadingScreen.h"
#include "ui/shell/PauseHandler.h"
#include "ui/shell/TutorialOpener.h"
#include "ui/shell/UiManager.h"
#include "ui/states/UISystem.h"
#include "services/localization/LanguageVariable.h"
#include "services/localization/LocalizedText.h"
#include "services/localization/UIText_VariableDisplay_Language.h"
#include "services/localization/UI_LanguageButton.h"
#include "ui/views/BackButtonObject.h"
#include "ui/views/BackButtonSystem.h"
#include "ui/views/LocalizationControl.h"
#include "ui/views/UIBehaviour.h"
#include "ui/views/UIBehaviour_Loading.h"
#include "ui/views/UIBehaviour_Settings.h"
#include "ui/views/UIText_VariableDisplay.h"
#include "ui/views/UITouchGate.h"
#include "ui/views/UI_VersionText.h"

namespace app {
namespace {

using kit::At;
using kit::Place;
using engine::Vec2;
// Its address identifies the bottle display's listener on the UI system's state event; the value
// is not read.
constexpr char kBottleStatesTag = 0;

// Asset lookup by name; a missing asset is logged once per lookup.
template <class T>
T* Get(const std::string& name) {
    return SceneAsset<T>(name);
}
framework::SimpleEvent* Event(const std::string& name) { return Get<framework::SimpleEvent>(name); }

// The pour's stream timings (seconds): how long the stream takes to reach the
// target, and how long it runs on after the last layer left.
constexpr float kLineDropDuration = 0.25f;
constexpr float kLineDropEndDuration = 0.15f;
constexpr int kDefaultBottleModel = 1;
// The highlight behind the selected bottom-bar button's white label (faded in
// from alpha 0): the burnt orange of a selected language.
constexpr engine::Color kSelectedTint{0.76f, 0.28f, 0.05f, 0.f};

// A scene-only asset the data folder may define; made here when it does not.
template <class T>
T* FindOrCreate(const std::string& name) {
    // An asset from the data folder wins. One made here is stored under the same name, so a later
    // lookup by that name reaches the same object instead of a second copy.
    auto& assets = engine::Engine::Current().Assets();
    if (T* asset = assets.Find<T>(name)) return asset;
    return assets.Create<T>(name);
}
// The number is only a fallback. If the data already defines LineDropDuration, for instance, its
// value is kept and the 0.25 passed in is ignored; a value is written only to a variable created
// here.
framework::FloatVariable* Seconds(const std::string& name, float seconds) {
    auto& assets = engine::Engine::Current().Assets();
    if (auto* v = assets.Find<framework::FloatVariable>(name)) return v;
    auto* v = assets.Create<framework::FloatVariable>(name);
    v->SetValue(seconds);
    return v;
}

// A world sprite kept covering the main camera's view (the background).
class CoverCamera : public engine::Component {
    VIALMIX_TYPE(CoverCamera, engine::Component)
public:
    // Held as a handle and resolved each frame; when it yields nothing, LateUpdate leaves the
    // sprite where it was.
    engine::Handle<engine::Camera> camera;
    // World size of the picture at scale 1. The scale is worked out from this and not from the
    // sprite itself, so a background of another size needs its own value here.
    Vec2 spriteSize{5.4f, 9.6f};

protected:
    // Works in the late pass, so a camera moved or zoomed during the ordinary updates is followed
    // in the same frame.
    void LateUpdate(const engine::Time&) override {
        engine::Camera* c = camera.Get();
        if (!c) return;
        const float h = c->orthographicSize * 2.f, w = h * c->Aspect();
        // Takes the larger ratio so that both sides are covered, plus 2 percent to hide the edges.
        // With orthographicSize 5 and aspect 0.5 the view is 5 by 10: the ratios are 0.93 and
        // 1.04, the scale becomes 1.0625 and the picture 5.74 by 10.2. The smaller ratio would
        // leave bands above and below.
        const float scale = std::max(w / spriteSize.x, h / spriteSize.y) * 1.02f;
        const engine::Vec3 p = c->Position();
        // Depth 10 puts the picture behind the board, as the main camera looks from -10 past the
        // bottles at 0. The camera's position is written as a local one, so a parent of this
        // object must not be moved or scaled.
        Owner()->transform.SetLocalPosition({p.x, p.y, 10.f});
        Owner()->transform.SetLocalScale({scale, scale, 1.f});
    }
};
VIALMIX_REGISTER_TYPE(CoverCamera);

// Makes the canvas follow a single UI state by listing only that state as active. The canvas
// object itself has to be passed in, not its safe-area child, or the parts outside the child would
// not belong to the view.
ui::UIBehaviour* MakeView(engine::SceneObject* canvasObject, ui::UISystem* system, ui::UIStateBase* state) {
    auto* view = canvasObject->AddComponent<ui::UIBehaviour>();
    view->uiSystem = system;
    view->activeStates = {state};
    return view;
}

// ---- Loading scene -------------------------------------------------------

// The loading texts start before the localisation service: they stay hidden
// until it is ready, so no key is ever shown.
void HideUntilLocalized(engine::SceneObject* owner, const std::vector<engine::Text*>& shown) {
    // Localises the texts in either case, then decides whether they must wait. The keys are
    // therefore in place even when the function returns early.
    services::LocalizationSystem* service = texts::Service();
    std::vector<engine::Handle<engine::Text>> handles;
    for (engine::Text* t : shown) {
        texts::Localize(t);
        handles.emplace_back(t);
    }
    // Without a service nothing would ever switch the texts back on, so they are left visible;
    // with a service that is already initialised there is nothing to wait for.
    if (!service || service->Initialized()) return;
    for (engine::Text* t : shown) t->SetEnabled(false);
    static constexpr char kShowTag = 0;
    // The callback may come after the loading scene has gone, so it carries its own copy of the
    // handles and checks each text before touching it. The owner and the tag's address identify
    // the listener.
    service->onSystemInitialized += framework::Listener<>::ForTarget(owner, &kShowTag, [handles] {
        for (const auto& h : handles)
            if (engine::Text* t = h.Get()) t->SetEnabled(true);
    });
}

// Fills in the asset links that the data does not hold, creates the application-wide services,
// then builds the loading canvas under an inactive root. The services object stands outside that
// root and does not wait for it.
void BuildLoadingScene(engine::Scene& scene, const SceneSettings& settings) {
    // The file from the settings is used only when the loader names none, so a level set chosen in
    // the asset data is not overwritten.
    if (auto* loader = Get<gameplay::LevelsLoader>("LevelsLoader"); loader && loader->levelsJson.empty())
        loader->levelsJson = settings.levelSetFile;
    // The save slots and their undo lists travel in pairs (not asset data: code wiring).
    auto& assets = engine::Engine::Current().Assets();
    // Searched for with Find because a missing connector is normal the first time. When one exists
    // already, the whole block is skipped, including the links to the level manager and the save
    // system.
    auto* connector = assets.Find<gameplay::SavingComponentConnector>("SavingConnector");
    if (!connector) {
        connector = assets.Create<gameplay::SavingComponentConnector>("SavingConnector");
        // Each pair joins a board state with the undo list of the same slot: current with current,
        // playing with playing. A crossed pair would give a board the moves of another one.
        connector->savingComponents = {
            {Get<gameplay::GameStateVariable>("PlayerData_CurrentLevelState"),
             Get<gameplay::CommandsRegisteredVariable>("PlayerData_CurrentCommands")},
            {Get<gameplay::GameStateVariable>("PlayerData_PlayingLevelState"),
             Get<gameplay::CommandsRegisteredVariable>("PlayerData_PlayingCommands")}};
        if (auto* m = Get<gameplay::LevelManager>("LevelManager")) m->savingConnector = connector;
        if (auto* s = Get<gameplay::SaveSystem>("SaveSystem")) s->savingConnector = connector;
    }

    // Active from the moment it is made, so its components may wake before the lines below have
    // set their fields. A part that reads its fields in Awake would need an inactive parent here,
    // as the loading root has.
    engine::SceneObject* services = scene.CreateObject("Services");
    services->AddComponent<framework::Dispatcher>();
    services->AddComponent<engine::EventSystem>();
    // The application's pause and resume reach the save (on pause) and the
    // server clock (probes on resume, leaves paused spans out); quitting is a
    // save event too, so what changed in the last frames is written before
    // the process goes.
    auto* lifecycle = services->AddComponent<framework::BehaviourEvents>();
    lifecycle->pauseEvent = Get<framework::BoolEvent>("OnApplicationPauseChanged");
    lifecycle->onPause = Event("OnApplicationPause");
    lifecycle->quitEvent = Event("OnApplicationQuit");
    // Analytics collection goes on once the client's check is done; the
    // attribution client's settings are found here when its service starts.
    services->AddComponent<monetization::AnalyticsInitializer>();
    services->AddComponent<platform::AttributionSdk>()->settings = Get<platform::AttributionSettings>("AttributionSettings");

    engine::SceneObject* cameraObject = scene.CreateObject("LoadingCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->backgroundColor = {0.09f, 0.11f, 0.24f, 1.f};

    engine::SceneObject* root = scene.CreateObject("LoadingRoot");
    root->SetActive(false);  // everything wired before anything wakes
    engine::Canvas* canvas = kit::MakeCanvas(root, "LoadingCanvas", 100);
    engine::SceneObject* c = canvas->Owner();
    kit::MakeImage(c, "Background", kit::Stretch(), "bg_night");
    // The texts and the bar keep clear of the notch and the home bar.
    engine::SceneObject* safe = kit::Node(c, "Safe", kit::Stretch())->Owner();
    safe->AddComponent<ui::SimpleSafeArea>();
    std::vector<engine::Text*> loadingTexts;
    loadingTexts.push_back(kit::MakeText(safe, "Title", At({0.5f, 0.62f}, {0, 0}, {900, 200}), "game_title", 150.f));
    loadingTexts.push_back(kit::MakeText(safe, "Subtitle", At({0.5f, 0.62f}, {0, -140}, {900, 80}), "loading_tagline", 52.f,
                                         {1.f, 1.f, 1.f, 0.8f}, engine::TextAnchor::MiddleCenter, false));
    engine::Image* back = kit::MakeImage(safe, "Bar", At({0.5f, 0.25f}, {0, 0}, {720, 56}), "progress_back", kit::kWhite, true);
    // Clips the fill to the bar. The fill is moved sideways rather than resized, so without the
    // mask its hidden part would show to the left of the bar.
    back->Owner()->AddComponent<engine::RectMask2D>();
    // The fill is as wide as the bar and starts 720 to the left, exactly the bar's width, so the
    // bar looks empty. At an offset of -360 half of it would show. A change to the bar's width
    // must be made in this offset too.
    engine::Image* fill = kit::MakeImage(back->Owner(), "Fill", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-720, 0}, {0, 0}},
                                         "progress_fill", kit::kWhite, true);
    auto* bar = back->Owner()->AddComponent<ui::ProgressBar>();
    bar->fillBar = fill->GetRectTransform();
    loadingTexts.push_back(kit::MakeText(safe, "Hint", At({0.5f, 0.25f}, {0, -90}, {900, 60}), "loading_hint", 44.f,
                                         {1.f, 1.f, 1.f, 0.85f}, engine::TextAnchor::MiddleCenter, false));
    HideUntilLocalized(root, loadingTexts);

    auto* loadingView = c->AddComponent<ui::UIBehaviour_Loading>();
    // Given the initializer asset itself, while the loading screen below is given only events, so
    // the view and the screen follow the start of the game by different means.
    loadingView->mainSystemsInitializer = Get<framework::ZamrockSystemsInitializer>("MainSystemsInitializer");

    auto* screen = root->AddComponent<ui::LoadingScreen>();
    screen->startAnimationDelay = 0.1f;
    screen->endAnimationDelay = 0.2f;
    screen->animationSpeed = 0.9f;
    screen->endAnimationSpeed = 2.5f;
    screen->onAllMainSystemsInitialized = Event("OnAllMainSystemsInitialized");
    screen->onInitializersCompleted = {Event("OnMainSystemsInitialized"), Event("OnGameplaySystemsInitialized")};
    screen->onStartInitializations = {Event("OnStartInitializations")};
    screen->progressionBar = bar;
    screen->canvas = canvas;
    screen->camera = camera;
    screen->graphicRaycaster = c->GetComponent<engine::GraphicRaycaster>();
    screen->initializersFailsafeTime = 12.f;
    root->AddComponent<monetization::StartupDurationEvent>()->onAllMainSystemsInitialized =
        Event("OnAllMainSystemsInitialized");
    // Wakes the canvas, the bar and the loading screen together. Anything assigned to them after
    // this line would come too late for their Awake.
    root->SetActive(true);
}

// ---- Main scene ----------------------------------------------------------

struct Shared {
    // These initialisers do the lookups, so declaring a Shared resolves all the members but
    // touchGate at once. The assets must be loaded by then; one that is missing leaves its pointer
    // null, which is why many of the click handlers test before they call.
    ui::UISystem* uiSystem = Get<ui::UISystem>("UISystem");
    ui::UIStateBase* mainMenu = Get<ui::UIStateBase>("MainMenuState");
    ui::UIStateBase* gameplay = Get<ui::UIStateBase>("GameplayState");
    ui::UIStateBase* levelMap = Get<ui::UIStateBase>("LevelMapState");
    ui::UIStateBase* settings = Get<ui::UIStateBase>("SettingsPopup");
    ui::PauseHandler* pause = Get<ui::PauseHandler>("PauseHandler");
    framework::SimpleEvent* onStartLevelPress = Event("OnStartLevelPress");
    gameplay::LevelManager* levelManager = Get<gameplay::LevelManager>("LevelManager");
    framework::IntVariable* playingLevel = Get<framework::IntVariable>("PlayerData_PlayingLevel");
    framework::BoolVariable* isGameOn = Get<framework::BoolVariable>("IsGameOn");
    framework::BoolVariable* canPause = Get<framework::BoolVariable>("CanPause");
    ui::BackButtonSystem* backButtons = Get<ui::BackButtonSystem>("BackButtonSystem");
    // The one member without a lookup. BuildMainScene fills it after creating the UI object, and
    // BuildBoard copies it into the input manager, so the gate must be made before the board.
    gameplay::ITouchGate* touchGate = nullptr;  // the screens over the board
};

// The reminder's coin present, offered at the main menu.
void BuildNotificationPresent(engine::SceneObject* ui, const Shared& s) {
    // Placed on the UI root itself, so it wakes together with the finished interface and cannot
    // offer a popup while the screens are still being built.
    auto* present = ui->AddComponent<NotificationPresent>();
    present->awardPresent = Get<framework::BoolVariable>("Notifications_AwardPresent");
    present->presentAmount = Get<framework::IntVariable>("Notifications_PresentAmount");
    present->coins = Get<economy::Resource_HardCurrency>("PlayerData_Coins");
    present->uiSystem = s.uiSystem;
    present->mainMenu = s.mainMenu;
    present->popupOpen = Get<framework::PopupEvent>("OnPopupOpen");
    present->popupClose = Event("OnPopupClose");
    present->locale = texts::Service();
}

// Lets the back key press `button` while its view is open.
void AddBackKey(engine::Button* button, const Shared& s) {
    // Lives on the button's own object, so hiding that object or its canvas takes the back-key
    // part along with it.
    auto* part = button->Owner()->AddComponent<ui::BackButtonObject>();
    part->controller = s.backButtons;
    part->SetButton(button);
}

// What BuildBoard hands back so that the buttons and the guidance can be connected. The components
// belong to their scene objects and these are plain pointers to them, so closures that outlive the
// build should hold handles instead.
struct Board {
    gameplay::BottleManager* manager = nullptr;
    gameplay::CommandManager* commands = nullptr;
    gameplay::InversionPowerUp* inversion = nullptr;
    GameplayBoard* glue = nullptr;
    // The hint flow, made after the board: the undo asks it whether the
    // next undo is free.
    std::shared_ptr<engine::Handle<gameplay::HintDisplayer>> hints = std::make_shared<engine::Handle<gameplay::HintDisplayer>>();
};

// Creates the whole playing field under an inactive root: input, display and manager first, then
// the bottle pool, the selection algorithms, the power-up and the undo history. Later steps read
// pointers set by earlier ones, many through the manager's wiring, so the order matters. The root
// is activated just before returning.
Board BuildBoard(engine::Scene& scene, const Shared& s, engine::Camera* camera, engine::Canvas* gameplayCanvas,
                 engine::RectTransform* topBar, engine::RectTransform* bottomBar) {
    auto* onTransferStarted = Event("OnTransferStarted");
    auto* onTransferCompleted = Event("OnTransferCompleted");
    auto* onBottleFilled = Get<framework::BottleFilledEvent>("OnBottleFilled");
    auto* onBottleClick = Get<framework::BottleClickEvent>("OnBottleClick");
    auto* isGameOn = s.isGameOn;

    engine::SceneObject* root = scene.CreateObject("Board");
    root->SetActive(false);
    Board b;
    b.glue = root->AddComponent<GameplayBoard>();
    auto* input = root->AddComponent<gameplay::InputManager>();
    // The raycaster belongs to the GameplayBoard component, which is why that component is added
    // first.
    input->raycaster = b.glue->Raycaster();
    input->touchGate = s.touchGate;
    input->currentLevel = Get<framework::IntVariable>("PlayerData_CurrentLevel");
    input->gdprEnabled = Get<framework::BoolVariable_Configurable>("GdprEnabled");
    input->gdprVerified = Get<framework::BoolVariable>("GdprVerified");

    // The display and the manager exist before the bottles: every bottle's
    // animator and fill are wired to them.
    auto* display = root->AddComponent<gameplay::BottleDisplay>();
    b.manager = root->AddComponent<gameplay::BottleManager>();
    engine::SceneObject* pool = root->CreateChild("Bottles");
    // One bundle of shared parts serves the whole pool. It has to be complete before the loop,
    // since each Build call reads it then; a field set afterwards would not be there for the
    // bottles already made.
    gameplay::BottleSharedParts parts;
    parts.poolParent = pool;
    parts.camera = camera;
    parts.display = display;
    parts.bottleManager = b.manager;
    parts.lineDropDuration = Seconds("LineDropDuration", kLineDropDuration);
    parts.lineDropEndDuration = Seconds("LineDropEndDuration", kLineDropEndDuration);
    parts.onStartWaterPouringAudio = FindOrCreate<framework::WaterPourAudioEvent>("OnStartWaterPouringAudio");
    parts.onStopWaterPouringAudio = FindOrCreate<framework::WaterPourAudioEvent>("OnStopWaterPouringAudio");
    parts.onTransferStarted = onTransferStarted;
    parts.onTransferCompleted = onTransferCompleted;
    parts.onLastCommandUndo = Event("OnLastCommandUndo");
    parts.onBottleFilled = onBottleFilled;
    parts.onUndoLastCommandEvent = Get<framework::UndoLastCommandEvent>("OnUndoLastCommand");
    parts.screenStates = s.uiSystem;
    parts.pourSound = Get<monetization::AudioData>("Audio_Pour");
    parts.fireworks = Get<monetization::AudioData>("Audio_BottleFilled");
    // Without the table, or without an entry for the default model, the bottles are not refused;
    // the first case leaves parts.model at its initial value.
    if (auto* models = Get<gameplay::BottleConfigurationTable>("BottleConfigurations"))
        parts.model = models->Find(kDefaultBottleModel);
    // A device rated at the lowest quality level draws no bubbles and no celebration.
    auto* tier = Get<monetization::PerformanceAdjustmentSystem>("PerformanceAdjustmentSystem");
    // Adds the adjuster to the effect's own object, so the bubbles and the celebration are judged
    // separately while the bottle itself is untouched.
    auto onlyAboveVeryLow = [tier](engine::SceneObject* effect) {
        auto* adjust = effect->AddComponent<monetization::PerformanceAdjustmentComponent>();
        adjust->performanceAdjustmentSystem = tier;
        adjust->disableForQualityLevel = monetization::QualityLevel::VeryLow;
    };
    std::vector<gameplay::BottleController*> controllers;
    // The pool is built once, and levels draw on it. Bottle i waits at y = -40 - 5i, so bottle 0
    // is at -40 and bottle 3 at -55; the step of 5 is more than the collider's height of 3.36, so
    // parked bottles do not overlap.
    for (int i = 0; i < kBottlePoolSize; ++i) {
        // Parked below the view until laid out.
        const gameplay::BottleObjects bottle =
            gameplay::BottleTemplate::Build("Bottle" + std::to_string(i), parts, {0.f, -40.f - 5.f * i, 0.f});
        auto* collider = bottle.root->AddComponent<engine::BoxCollider2D>();
        collider->size = {1.28f, 3.36f};
        auto* click = bottle.root->AddComponent<gameplay::BottleClick>();
        click->inputManager = input;
        click->bottleController = bottle.controller;
        click->bottleCollider = collider;
        click->isGameOn = isGameOn;
        // This is the same event asset the bottle selector listens to further down, so a tap goes
        // from the click part through the event to whichever selection algorithm is in use. The
        // click part needs no pointer to the selector.
        click->onBottleClick = onBottleClick;
        controllers.push_back(bottle.controller);
        onlyAboveVeryLow(bottle.bubbles);
        onlyAboveVeryLow(bottle.celebration);
    }

    auto* lifter = root->AddComponent<gameplay::Lifter>();
    lifter->offset = 0.6f;
    lifter->bottleDisplay = display;
    // Copied from the lifter so that the display and the lifter agree on how far a selected bottle
    // rises. Change the offset above, not this line.
    display->liftHeight = lifter->offset;
    {
        auto& dw = display->wiring;
        dw.onHideBottles = Event("OnHideBottles");
        dw.onShowBottles = Event("OnShowBottles");
        // The two bars mark off the space left for the bottles. They are passed as transforms, so
        // the UI must have been built before the board.
        dw.topBarSpace = topBar;
        dw.bottomBarSpace = bottomBar;
        dw.gameplayCanvas = gameplayCanvas->GetRectTransform();
        dw.playingLevel = s.playingLevel;
        dw.camera = camera;
        dw.bottleManager = b.manager;
        // Gameplay is the only state listed, so other screens do not count as places where bottles
        // are shown.
        dw.showBottlesStates = {s.gameplay};
        dw.autoBottlesRearrangement = Get<framework::BoolVariable>("AutoRearrangeBottles");
        dw.isCustomPosition = Get<framework::BoolVariable>("IsCustomPosition");
        dw.canvasHeight = Get<framework::FloatVariable>("CanvasHeight");
    }
    auto* extraOwned = Get<economy::Resource_SoftCurrency>("PlayerData_ExtraBottles");
    // A reference, not a copy. The selectors and the command manager below read their links from
    // it, and the bottle selector is added to it later, so the manager's wiring is complete only
    // shortly before the root wakes.
    auto& w = b.manager->wiring;
    w.bottleControllers = controllers;
    // One asset plays both parts: the stock of extra bottles and the resource that is bought. The
    // undo wiring below does the same with its own asset, so a purchase shows up in the stock
    // directly.
    w.extraBottlesOwned = extraOwned;
    w.extraBottleCurrency = extraOwned;
    w.transferringBottles = Get<framework::IntVariable>("TransferringBottles");
    w.isTransferring = Get<framework::BoolVariable>("IsTransferring");
    w.canPause = Get<framework::BoolVariable>("CanPause");
    w.canSelect = Get<framework::BoolVariable>("CanSelect");
    w.isGameOn = isGameOn;
    w.isCustomPosition = Get<framework::BoolVariable>("IsCustomPosition");
    w.isDisplayingCustomPosition = Get<framework::BoolVariable>("IsDisplayingCustomPosition");
    w.selectedBottleModel = Get<framework::StringVariable>("SelectedBottleModel");
    w.selectedBottleController = Get<gameplay::BottleControllerVariable>("SelectedBottleController");
    w.onShowBottles = Event("OnShowBottles");
    w.onAddExtraBottle = Event("OnAddExtraBottle");
    w.onAllBottlesFilled = Event("OnAllBottlesFilled");
    w.onTransferCompleted = onTransferCompleted;
    w.onAllTransfersCompleted = Event("OnAllTransfersCompleted");
    w.onLastCommandUndo = Event("OnLastCommandUndo");
    w.onTutorialStep = Event("OnTutorialStep");
    w.onBottleModified = Get<framework::BottleModifiedEvent>("OnBottleModified");
    w.onBottleFilled = onBottleFilled;
    w.onLevelRestart = Get<framework::LevelRestartEvent>("OnLevelRestart");
    w.onExtraBottlesUsedModified = Get<framework::ExtraBottlesUsedModifiedEvent>("OnExtraBottlesUsedModified");
    w.onBuyResource = Get<framework::BuyResourceEvent>("OnBuyResource");
    w.bottleDisplay = display;
    w.highlighter = lifter;

    auto* normal = root->AddComponent<gameplay::NormalBottleSelector>();
    auto* inversionSelection = root->AddComponent<gameplay::InversionBottleSelection>();
    // Both algorithms get the same flags, selected-bottle variable, lifter and manager, so
    // changing from one to the other keeps a single shared selection. The values are matched by
    // position and must follow the order of the fields in base. The casts give the list one
    // element type, without which the loop would not compile.
    for (gameplay::SelectionAlgorithm* a : {static_cast<gameplay::SelectionAlgorithm*>(normal),
                                            static_cast<gameplay::SelectionAlgorithm*>(inversionSelection)})
        a->base = {w.canPause, w.canSelect, w.isTransferring, w.transferringBottles, w.selectedBottleController,
                   Event("OnBottleDeselected"), Get<framework::BottleSelectedEvent>("OnBottleSelected"), lifter, b.manager};
    normal->onMakingMove = Get<framework::IntIntEvent>("OnMakingMove");
    normal->bottleDisplay = display;
    inversionSelection->isInversionSelected = Get<framework::BoolVariable>("IsInversionSelected");
    inversionSelection->onColorsInverted = Event("OnColorsInverted");
    inversionSelection->onBottleModified = w.onBottleModified;
    auto* selector = root->AddComponent<gameplay::BottleSelector>();
    // Clicks reach the algorithms through this part. It begins with the normal one, and the
    // inversion power-up receives both this selector and its own algorithm so that it can change
    // how clicks are treated.
    selector->onBottleClick = onBottleClick;
    selector->defaultSelectionAlgorithm = normal;
    w.bottleSelector = selector;

    b.inversion = root->AddComponent<gameplay::InversionPowerUp>();
    b.inversion->inversionSelectionAlgorithm = inversionSelection;
    b.inversion->bottleSelector = selector;
    // The same asset as onColorsInverted on the inversion selection above. The field names differ,
    // but the two parts meet through this one event.
    b.inversion->onBottleInverted = Event("OnColorsInverted");
    b.inversion->onInversionStarted = Event("OnInversionStarted");
    b.inversion->onInversionStopped = Event("OnInversionStopped");
    b.inversion->onBuyCurrency = w.onBuyResource;
    b.inversion->inversionsOwned = Get<economy::Resource_SoftCurrency>("PlayerData_Inversions");

    // The glue was added first for the sake of its raycaster, so its own links can only be filled
    // now that the manager exists. It is still asleep at this point.
    b.glue->bottleManager = b.manager;
    b.glue->levelManager = s.levelManager;
    b.glue->camera = camera;

    gameplay::CommandManager::Wiring cw;
    cw.maxCommandsRegistered = 5;
    cw.bottleControllers = controllers;
    cw.colorsHandler = Get<gameplay::ColorsHandler>("ColorsHandler");
    cw.undosOwned = Get<economy::Resource_SoftCurrency>("PlayerData_Undos");
    cw.undoCurrency = Get<economy::Resource_SoftCurrency>("PlayerData_Undos");
    cw.isGameOn = isGameOn;
    cw.isTransferring = w.isTransferring;
    cw.levelManager = s.levelManager;
    cw.currentGameState = Get<gameplay::GameStateVariable>("PlayerData_CurrentLevelState");
    cw.playingGameState = Get<gameplay::GameStateVariable>("PlayerData_PlayingLevelState");
    // Made or found by BuildLoadingScene under this name, so the loading scene must have been
    // built first; otherwise the undo history gets a null connector.
    cw.savingConnector = engine::Engine::Current().Assets().Find<gameplay::SavingComponentConnector>("SavingConnector");
    cw.onLastCommandUndo = w.onLastCommandUndo;
    cw.onUndosUsedModifiedEvent = Get<framework::UndosRemainingModifiedEvent>("OnUndosRemainingModified");
    cw.onCommandsRegisteredModified = Get<framework::CommandsRegisteredModifiedEvent>("OnCommandsRegisteredModified");
    cw.onUndoLastCommandEvent = Get<framework::UndoLastCommandEvent>("OnUndoLastCommand");
    cw.onBuyResource = w.onBuyResource;
    // The hint flow does not exist yet. The closure shares ownership of an empty handle that
    // BuildMainScene fills after the guidance is built, and until then the answer is false, so the
    // undo is not treated as a hint. Capturing the handle's present value instead would fix that
    // answer for good.
    cw.isUndoHint = [hints = b.hints] { return *hints && (*hints)->IsUndoHint(); };
    // The wiring is handed over in the constructor and moved from, so every field must be set
    // above this line and cw must not be read below it.
    b.commands = root->CreateChild("Commands")->AddComponent<gameplay::CommandManager>(std::move(cw));
    BuildSkinChanger(root, controllers, display, b.manager);
    // Wakes the board while the UI root is still inactive. Board components may therefore rely on
    // UI objects existing, but not on those objects having run their Awake.
    root->SetActive(true);
    return b;
}

// The main menu's language button: the current language's name; it opens
// the language choice.
void BuildLanguageButton(engine::SceneObject* menu, const Shared& s) {
    // The button is made with an empty label because the display part added to that label writes
    // the language name. It needs a child called "Label", as do the other label buttons looked up
    // in this way.
    engine::Button* button = kit::MakeLabelButton(menu, "LanguageButton", At({0, 1}, {190, -130}, {300, 120}),
                                                  "button_blue", "", 48.f);
    auto* shown = button->Owner()->FindChild("Label")->AddComponent<services::UIText_VariableDisplay_Language>();
    shown->variable = Get<services::LanguageVariable>("Settings_Language");
    shown->localizationSystem = texts::Service();
    ui::UIStateBase* popup = Get<ui::UIStateBase>("LanguagePopup");
    ui::UISystem* system = s.uiSystem;
    // Opens the popup through the UI system rather than by activating the state, so both must be
    // present for the tap to have an effect.
    button->onClick.AddPersistentListener([system, popup] {
        if (system && popup) system->ChangeState(popup);
    });
}

// Builds in the order of dependence: camera and backgrounds, the inactive UI with its screens, the
// board, then the links between buttons and board, the managers on the shell and the win screen.
// Local pointers such as hint, topBar and board carry the results from one stage to the next, so
// moving a block usually means moving what it reads as well.
void BuildMainScene(engine::Scene& scene) {
    Shared s;
    engine::SceneObject* cameraObject = scene.CreateObject("MainCamera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform.z = -10.f;
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->backgroundColor = {0.10f, 0.30f, 0.45f, 1.f};
    // The callback runs on the objects that BuildBackgrounds passes to it and gives each a
    // CoverCamera, so the pictures fill the view without that builder knowing the camera.
    BuildBackgrounds(scene, s.uiSystem, s.gameplay,
                     [camera](engine::SceneObject* o) { o->AddComponent<CoverCamera>()->camera = camera; });

    BuildMenuBubbles(scene, s.mainMenu, s.levelMap);
    engine::SceneObject* ui = scene.CreateObject("UI");
    // Added and linked before the UI is switched off and before any screen is built, because the
    // level map and the win screen below ask it for their tables.
    auto* collectables = ui->AddComponent<CollectableTables>();
    collectables->Link(Get<economy::BottleUnlockingManager>("BottleUnlockingManager"),
                       Get<economy::BackgroundsUnlockingManager>("BackgroundsUnlockingManager"));
    // From here until the end of the function nothing under this object wakes. The builders depend
    // on it: they add components first and set their fields afterwards.
    ui->SetActive(false);
    // Stored in Shared for the board's input manager, which uses it to learn about the screens
    // lying over the bottles.
    s.touchGate = ui->AddComponent<ui::UITouchGate>();

    // Gameplay screen: level line on top, settings on the right, power-ups below.
    engine::Canvas* gameplayCanvas = kit::MakeCanvas(ui, "GameplayCanvas", 10);
    engine::SceneObject* g = gameplayCanvas->Owner();
    // The bars go into the safe content, while g remains the whole canvas. The view and the
    // guidance below are given g, so do not replace it with hud.
    engine::SceneObject* hud = SafeContent(g);
    engine::RectTransform* topBar = kit::Node(hud, "TopBar", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {0, 220}});
    engine::Text* levelLine = kit::MakeText(topBar->Owner(), "LevelText", At({0.5f, 0.5f}, {0, 0}, {600, 120}), "", 84.f);
    // Bound to the playing level variable rather than set once, so the line has no fixed text to
    // begin with and takes its number from the variable.
    texts::LocalizeWithValue(levelLine, "level_number", s.playingLevel);
    engine::Button* settingsButton = kit::MakeRoundButton(topBar->Owner(), "SettingsButton",
                                                          At({1, 0.5f}, {-120, 0}, {150, 150}), "button_settings",
                                                          "glyph_settings");
    // Back to the screen the board was opened from (the main menu), never in
    // the middle of a pour.
    engine::Button* home = kit::MakeRoundButton(topBar->Owner(), "HomeButton", At({0, 0.5f}, {120, 0}, {150, 150}),
                                                "button_home", "glyph_home");
    {
        ui::UISystem* system = s.uiSystem;
        framework::BoolVariable* canPause = s.canPause;
        home->onClick.AddPersistentListener([system, canPause] {
            if (system && (!canPause || canPause->Value())) system->OnBack_Screen();
        });
        AddBackKey(home, s);
    }
    // The shop, under the settings button; not in the middle of a pour.
    engine::Button* shopButton = BuildShopButton(topBar->Owner(), At({1, 0.5f}, {-120, -175}, {130, 130}), s.canPause);
    // The coins, under the home button, so a price on a power-up reads against them.
    BuildCoinCounter(topBar->Owner(), At({0, 0.5f}, {200, -175}, {300, 110}));
    engine::RectTransform* bottomBar = kit::Node(hud, "BottomBar", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 60}, {0, 240}});
    engine::SceneObject* bb = bottomBar->Owner();
    // The five power-ups stand 204 apart around the centre, from -408 to 408, with the hint in the
    // middle at 0. Another button would need all the offsets worked out anew.
    engine::Button* undo = PowerUpButton(bb, "UndoButton", -408, "undo", Get<economy::Resource_SoftCurrency>("PlayerData_Undos"));
    engine::Button* restart = PowerUpButton(bb, "RestartButton", -204, "restart",
                                            Get<economy::Resource_SoftCurrency>("PlayerData_Restarts"));
    engine::Button* hint = PowerUpButton(bb, "HintButton", 0, "hint", Get<economy::Resource_SoftCurrency>("PlayerData_Hints"));
    engine::Button* extra = PowerUpButton(bb, "ExtraBottleButton", 204, "extra_bottle",
                                          Get<economy::Resource_SoftCurrency>("PlayerData_ExtraBottles"));
    engine::Button* invert = PowerUpButton(bb, "InversionButton", 408, "inversion",
                                           Get<economy::Resource_SoftCurrency>("PlayerData_Inversions"));
    // The view goes on the full canvas, so the bars and anything else under it follow the gameplay
    // state together.
    ui::UIBehaviour* gameplayView = MakeView(g, s.uiSystem, s.gameplay);

    // Main menu: title, level, play; a bottom bar with the screens.
    engine::Canvas* menuCanvas = kit::MakeCanvas(ui, "MainMenuCanvas", 20);
    engine::SceneObject* m = menuCanvas->Owner();
    // No picture of its own: the home picture of the backgrounds shows through.
    m = SafeContent(m);
    // White on the deep top of the background.
    texts::Localize(kit::MakeText(m, "Title", At({0.5f, 0.78f}, {0, 0}, {1000, 220}), "game_title", 170.f));
    texts::Localize(kit::MakeText(m, "Tagline", At({0.5f, 0.78f}, {0, -150}, {1000, 80}), "menu_tagline", 56.f,
                                  kit::kWhite, engine::TextAnchor::MiddleCenter, false));
    engine::Image* card = kit::MakeImage(m, "LevelCard", At({0.5f, 0.5f}, {0, 40}, {640, 300}), "panel", kit::kWhite, true);
    engine::Text* menuLevel = kit::MakeText(card->Owner(), "LevelNumber", kit::Stretch(), "", 96.f, kit::kInk);
    texts::LocalizeWithValue(menuLevel, "level_number", s.playingLevel);
    engine::Button* play = kit::MakeLabelButton(m, "PlayButton", At({0.5f, 0.5f}, {0, -260}, {560, 200}), "button_green",
                                                "menu_play", 96.f);
    texts::Localize(play->Owner()->FindChild("Label")->GetComponent<engine::Text>(),
                    services::LocalizationSystem::TextCase::UPPERCASE);
    BuildLanguageButton(m, s);
    // Between the tagline and the level card, clear of the title.
    BuildCoinCounter(m, At({0.5f, 0.5f}, {0, 270}, {300, 100}));
    BuildAudioToggles(m);
    engine::Button* menuSettings = kit::MakeRoundButton(m, "SettingsButton", At({1, 1}, {-120, -130}, {150, 150}),
                                                        "button_settings", "glyph_settings");
    // The player's name and avatar, in the top row's gap after the language
    // (the right of the row holds the settings and the sound switches).
    AddUserDetailsEditButton(m, {0, 1}, {442, -130});
    BuildHomeClaimMarker(m);
    engine::RectTransform* nav = kit::Node(m, "NavBar", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 200}});
    // The name matters: the menu chrome looks this child up as "NavBack" near the end of the
    // function.
    kit::MakeImage(nav->Owner(), "NavBack", kit::Stretch(), "panel_header", kit::kWhite, true);
    auto* navAnimator = nav->Owner()->AddComponent<ui::ButtonsAnimator>();
    navAnimator->uiSystem = s.uiSystem;
    // Four entries in 1080: each grows by 24 when chosen, still clear of its
    // neighbours and of the screen's edges; labels of up to ten letters fit.
    navAnimator->increaseDelta = {264, 170};
    // Centres lie 264 apart, so normal buttons leave a gap of 24. A chosen one reaches 132 from
    // its centre and its neighbour begins at 144, leaving 12; an outer one ends at 396 + 132 =
    // 528, inside the half width of 540.
    navAnimator->normalDelta = {240, 150};
    struct NavEntry { const char* name; const char* label; float x; ui::UIStateBase* state; };
    ui::UIStateBase* leaderboardState = Get<ui::UIStateBase>("FakeLeaderboardState");
    ui::UIStateBase* collectionState = Get<ui::UIStateBase>("CollectionState");
    // The state in each entry serves twice: the animator uses it to tell which button is chosen,
    // and the comparisons below use it to pick the click action. The home entry gets no click
    // action in this loop.
    for (const NavEntry& e : {NavEntry{"NavHome", "nav_home", -396.f, s.mainMenu}, NavEntry{"NavLevels", "nav_levels", -132.f, s.levelMap},
                              NavEntry{"NavLeaderboard", "nav_leaderboard", 132.f, leaderboardState},
                              NavEntry{"NavCollection", "nav_collection", 396.f, collectionState}}) {
        engine::Button* nb = kit::MakeLabelButton(nav->Owner(), e.name, At({0.5f, 0.5f}, {e.x, 0}, {240, 150}),
                                                  "button_blue", e.label, 36.f);
        texts::Localize(nb->Owner()->FindChild("Label")->GetComponent<engine::Text>());
        engine::Image* glow = kit::MakeImage(nb->Owner(), "Highlight", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {12, 12}},
                                             "panel_inner", kSelectedTint, true);
        glow->raycastTarget = false;
        // Moves the highlight behind the label, which was created first and would otherwise be
        // covered by it. The tint starts with alpha 0, so nothing is seen until the animator fades
        // it in.
        glow->Owner()->SetSiblingIndex(0);
        // Filled by position, so the order must follow the fields of the animator's button data:
        // transform, highlight, label, state.
        navAnimator->buttonsData.push_back({nb->GetComponent<engine::RectTransform>(), glow,
                                            nb->Owner()->FindChild("Label")->GetComponent<engine::Text>(), e.state, false, {}});
        if (e.state == s.levelMap) {
            // The map entry is the only one given a level lock, and it keeps its click listener
            // regardless of the lock.
            LockMapButtonBelowItsLevel(nb);
            ui::UIStateBase* state = s.levelMap;
            nb->onClick.AddPersistentListener([state] {
                if (state) state->Activate();
            });
        }
        // The second test matters when the asset is missing: both sides would then be null and
        // equal, and the closure would call through a null pointer, as it makes no check of its
        // own.
        if (e.state == collectionState && collectionState) {
            nb->onClick.AddPersistentListener([collectionState] { collectionState->Activate(); });
        }
        if (e.state == leaderboardState && leaderboardState) {
            // The leaderboard is opened through its state changer and not by activating the state
            // directly, so whatever the changer does on the way is not bypassed.
            auto* changer = Get<leaderboards::FakeLeaderboardStateChanger>("FakeLeaderboardStateChanger");
            nb->onClick.AddPersistentListener([changer] {
                if (changer) changer->ChangeState();
            });
        }
    }
    // By now m names the safe content, so the canvas object is fetched again; the navigation bar
    // and the rest then follow the main menu state as one view.
    ui::UIBehaviour* menuView = MakeView(menuCanvas->Owner(), s.uiSystem, s.mainMenu);
    {
        LevelMapParts map;
        map.uiRoot = ui;
        map.uiSystem = s.uiSystem;
        map.mapState = s.levelMap;
        map.gameplayState = s.gameplay;
        map.currentLevel = Get<framework::IntVariable>("PlayerData_CurrentLevel");
        map.onLoadLevel = Get<framework::LoadLevelEvent>("OnLoadLevel");
        map.onLevelTapped = Event("OnSelectedMapLevel");
        map.backButtons = s.backButtons;
        // These tables come from the part linked at the top of the function. The win screen takes
        // its previews from the same ones, so map and win screen agree on a picture.
        map.bottleTable = collectables->MapBottles();
        map.backgroundTable = collectables->MapBackgrounds();
        map.unlockedBottles = Get<framework::ListVariable_String>("PlayerData_UnlockedBottles");
        map.unlockedBackgrounds = Get<framework::ListVariable_String>("PlayerData_UnlockedBackgrounds");
        map.gameStartSound = Get<monetization::AudioData>("Audio_GameStart");
        BuildLevelMap(map);
    }
    BuildLeaderboard({ui, s.uiSystem, s.backButtons});
    BuildEventsScreen({ui, s.uiSystem, s.backButtons});
    BuildCollection(ui, s.uiSystem, s.backButtons);
    (void)menuView;
    (void)gameplayView;

    // Settings panel over either screen.
    engine::Canvas* settingsCanvas = kit::MakeCanvas(ui, "SettingsCanvas", 50);
    engine::SceneObject* st = settingsCanvas->Owner();
    engine::Image* panel = kit::MakeDimmedPanel(st, {900, 1640});
    engine::SceneObject* p = panel->Owner();
    engine::Image* header = kit::MakeImage(p, "Header", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 40}, {-80, 170}}, "panel_header",
                                           kit::kWhite, true);
    texts::Localize(kit::MakeText(header->Owner(), "Title", kit::Stretch(), "settings_title", 80.f));
    engine::Button* close = kit::MakeRoundButton(p, "CloseButton", At({1, 1}, {-20, 10}, {130, 130}), "button_close",
                                                 "glyph_close");
    // Added before the rows because the table below stores the addresses of its three switches.
    auto* settingsPart = st->AddComponent<ui::UIBehaviour_Settings>();
    struct Row { const char* name; const char* label; ui::UIBehaviour_Settings::Switch* sw; const char* variable; };
    // Each row points at the switch it fills, so the loop writes straight into the settings part.
    // A new setting needs a switch there, a row here and a bool variable of the given name.
    const Row rows[] = {{"Music", "settings_music", &settingsPart->music, "Settings_Music"},
                        {"Sound", "settings_sound", &settingsPart->sound, "Settings_Sound"},
                        {"Vibration", "settings_vibration", &settingsPart->haptics, "Settings_Haptics"}};
    // Rows hang from their top edge at -230, -380 and -530. Each is 130 high, which leaves 20
    // between them, and the last ends at -660, just above the language title at -665. A fourth row
    // would run into the languages.
    float y = -230.f;
    for (const Row& r : rows) {
        engine::RectTransform* row = kit::Node(p, std::string(r.name) + "Row", {{0, 1}, {1, 1}, {0.5f, 1}, {0, y}, {-120, 130}});
        texts::Localize(kit::MakeText(row->Owner(), "Label", {{0, 0}, {0.6f, 1}, {0, 0.5f}, {30, 0}, {0, 0}}, r.label,
                                      64.f, kit::kInk, engine::TextAnchor::MiddleLeft));
        // The "on" track lies over the "off" one and is the toggle's own
        // graphic, so whatever sets the switch (a tap, or the stored value
        // when the panel opens) shows the matching track.
        engine::Image* track = kit::MakeImage(row->Owner(), "Switch", At({1, 0.5f}, {-150, 0}, {240, 120}), "toggle_track_off");
        engine::Image* onTrack = kit::MakeImage(track->Owner(), "On", kit::Stretch(), "toggle_track_on");
        // Neither the lit track nor the knob takes touches, so a tap anywhere on the switch lands
        // on the track underneath, the object that carries the toggle.
        onTrack->raycastTarget = false;
        engine::Image* knob = kit::MakeImage(track->Owner(), "Knob", At({0.5f, 0.5f}, {5, 0}, {110, 110}), "toggle_knob");
        knob->raycastTarget = false;
        auto* toggle = track->Owner()->AddComponent<engine::Toggle>();
        toggle->targetGraphic = track;
        toggle->graphic = onTrack;
        r.sw->handle = knob->GetRectTransform();
        r.sw->toggle = toggle;
        r.sw->variable = Get<framework::BoolVariable>(r.variable);
        y -= 150.f;
    }
    // Knob positions are relative to the track's centre: on at the right, off at the left.
    for (auto* sw : {&settingsPart->music, &settingsPart->sound, &settingsPart->haptics})
        if (auto* knob = sw->handle.Get()) knob->Set({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {5, 0}, {110, 110});
    settingsPart->websiteHost = Get<framework::StringVariable>("Settings_WebsiteHost");

    // The title's box ends above the language buttons' tops.
    texts::Localize(kit::MakeText(p, "LanguageTitle", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -665}, {0, 80}}, "settings_language",
                                  56.f, kit::kInk));
    auto* language = Get<services::LanguageVariable>("Settings_Language");
    std::vector<engine::Handle<engine::Toggle>> languageToggles;
    // The order fixes the places, filled from left to right and from top to bottom: English and
    // French in the upper row, German and Russian in the lower.
    const framework::Language languages[] = {framework::Language::English, framework::Language::French,
                                             framework::Language::German, framework::Language::Russian};
    // Two rows of two, so every language's own name fits its entry.
    for (int i = 0; i < 4; ++i) {
        const std::string name(*framework::EnumExtensions::Name(languages[i]));
        // Even entries go left at -190 and odd ones right at 190, which leaves 20 between two
        // widths of 360. The first two sit at -790 and the others at -905, 15 clear of each other
        // at a height of 100. Entry 2, German, is thus at (-190, -905).
        engine::Image* entry = kit::MakeImage(p, "Lang" + name,
                                              At({0.5f, 1}, {i % 2 ? 190.f : -190.f, i < 2 ? -790.f : -905.f}, {360, 100}),
                                              "button_grey", kit::kWhite, true);
        engine::Text* label = kit::MakeText(entry->Owner(), "Label", kit::Stretch(),
                                            services::UI_LanguageButton::LabelKey(languages[i]), 44.f);
        texts::Localize(label);
        auto* toggle = entry->Owner()->AddComponent<engine::Toggle>();
        toggle->targetGraphic = entry;
        // Puts the entry in the off state without raising the change event, so building the panel
        // does not look like a choice made by the player.
        toggle->SetIsOnWithoutNotify(false);
        auto* control = entry->Owner()->AddComponent<ui::LocalizationControl>();
        control->currentLang = language;
        control->lang = languages[i];
        control->backgrounds[0] = "button_grey";
        control->backgrounds[1] = "button_orange";
        control->textColors[0] = kit::kWhite;
        control->textColors[1] = {0.88f, 0.9f, 0.96f, 1.f};
        control->backgroundImage = entry;
        control->text = label;
        control->toggle = toggle;
        languageToggles.emplace_back(toggle);
    }
    // One language at a time: an entry turned on turns the others off.
    for (auto& t : languageToggles) {
        // Done in a second loop because the closure needs the complete list. Each listener keeps
        // its own copy of the four handles and knows itself by comparing handles.
        engine::Handle<engine::Toggle> self = t;
        t->onValueChanged.AddPersistentListener([self, languageToggles](bool on) {
            // Stops the chain. When French is turned on, it switches English off; that raises
            // English's own event with false, which ends here instead of touching the others
            // again.
            if (!on) return;
            for (auto& other : languageToggles)
                if (other != self && other && other->IsOn()) other->SetIsOn(false);
        });
    }

    engine::Button* support = kit::MakeLabelButton(p, "SupportButton", At({0.5f, 0}, {-200, 260}, {360, 130}),
                                                   "button_blue", "settings_support", 52.f);
    engine::Button* privacy = kit::MakeLabelButton(p, "PrivacyButton", At({0.5f, 0}, {200, 260}, {360, 130}),
                                                   "button_blue", "settings_privacy", 52.f);
    // Replays the first level with its tutorial.
    engine::Button* howToPlay = kit::MakeLabelButton(p, "HowToPlayButton", At({0.5f, 1}, {0, -1045}, {560, 120}),
                                                     "button_green", "settings_how_to_play", 52.f);
    {
        // The opener always comes back from this call, found or newly made, so the click uses it
        // without a test. Its fields are written on each build, and they override what the asset
        // data may hold.
        auto* opener = FindOrCreate<ui::TutorialOpener>("TutorialOpener");
        opener->levelToOpen = 1;
        opener->gameplayState = s.gameplay;
        opener->emptyPopupState = s.uiSystem ? s.uiSystem->EmptyPopup() : nullptr;
        opener->uiSystem = s.uiSystem;
        opener->onLoadLevel = Get<framework::LoadLevelEvent>("OnLoadLevel");
        opener->pauseHandler = s.pause;
        howToPlay->onClick.AddPersistentListener([opener] { opener->OpenTutorialLevel(); });
    }
    // Mails the maker, with the game's and the device's details.
    engine::Button* feedback = kit::MakeLabelButton(p, "FeedbackButton", At({0.5f, 0}, {0, 430}, {560, 120}),
                                                    "button_blue", "settings_feedback", 52.f);
    {
        auto* mail = feedback->Owner()->AddComponent<monetization::FeedbackButton>();
        mail->currentLevel = Get<framework::IntVariable>("PlayerData_CurrentLevel");
        mail->currentLanguage = Get<services::LanguageVariable>("Settings_Language");
        mail->coins = Get<economy::Resource_HardCurrency>("PlayerData_Coins");
        mail->email = Get<framework::StringVariable>("Settings_SupportEmail");
        mail->performance = Get<monetization::PerformanceAdjustmentSystem>("PerformanceAdjustmentSystem");
    }
    // Gives the labels of the four buttons their translation in one place. A label button added to
    // this panel belongs in this list, or its label stays untranslated.
    for (engine::Button* b : {support, privacy, howToPlay, feedback}) texts::Localize(b->Owner()->FindChild("Label")->GetComponent<engine::Text>());
    engine::Text* version = kit::MakeText(p, "Version", At({0.5f, 0}, {0, 110}, {600, 70}), "", 44.f,
                                          {0.16f, 0.18f, 0.32f, 0.8f}, engine::TextAnchor::MiddleCenter, false);
    version->Owner()->AddComponent<ui::UI_VersionText>();
    settingsPart->applicationVersion = nullptr;  // the version line keeps its "v" form
    // The two closures below hold this handle rather than the raw pointer, so a click finds
    // nothing to call once the settings part is gone.
    engine::Handle<ui::UIBehaviour_Settings> part(settingsPart);
    support->onClick.AddPersistentListener([part] { if (part) part->SupportClick(); });
    privacy->onClick.AddPersistentListener([part] { if (part) part->PrivacyPolicyClick(); });
    MakeView(st, s.uiSystem, s.settings);
    BuildLanguagePopup(ui);
    BuildUserDetailsPopup(ui);
    BuildGenericPopup(ui);
    BuildNotificationPresent(ui, s);
    BuildCrossPromo(ui);
    BuildConsentPopup(ui);
    BuildCloudProgressChooser(ui);
    BuildAppReviewPopup(ui);
    BuildFeedbackForm(ui);
    BuildShopScreen(ui);
    BuildFreeCoinsPopup(ui);
    BuildChestScreen(ui);
    // The hint button is the end of the bubble's reward flight, so the bubble has to be built
    // after the power-up bar.
    BuildFloatingBubble(ui, hint->GetComponent<engine::RectTransform>());

    // Buttons.
    ui::PauseHandler* pause = s.pause;
    ui::UIStateBase* settingsState = s.settings;
    // Both gear buttons use Pause with the same state, and the close button answers with Unpause.
    // Keep them paired: opening the panel by another way would leave Unpause without its Pause.
    for (engine::Button* b : {settingsButton, menuSettings})
        b->onClick.AddPersistentListener([pause, settingsState] { if (pause) pause->Pause(settingsState); });
    close->onClick.AddPersistentListener([pause] { if (pause) pause->Unpause(); });
    AddBackKey(close, s);
    framework::SimpleEvent* press = s.onStartLevelPress;
    ui::UIStateBase* gameplayState = s.gameplay;
    // The press is announced before the screen changes, so those who listen for the start of a
    // level are told first and the gameplay state follows.
    play->onClick.AddPersistentListener([press, gameplayState] {
        if (press) press->Invoke();
        if (gameplayState) gameplayState->Activate();
    });

    auto* topToggler = topBar->Owner()->AddComponent<ui::UI_TopButtonsToggler>();
    topToggler->uiSystem = s.uiSystem;
    topToggler->states = {s.gameplay};
    // Discs and glyphs alike: a glyph left behind shows through a popup's dim
    // (the win screen's among them).
    topToggler->fadingElements = {{false, engine::Handle<engine::Graphic>(levelLine)}};
    // Adds two entries for each of the three buttons, the disc and its glyph, which with the level
    // line makes seven. The button must have a child called "Glyph", since the lookup is not
    // tested.
    for (engine::Button* b : {settingsButton, home, shopButton}) {
        topToggler->fadingElements.push_back({true, b->targetGraphic});
        topToggler->fadingElements.push_back(
            {false, engine::Handle<engine::Graphic>(b->Owner()->FindChild("Glyph")->GetComponent<engine::Image>())});
    }

    // Called only now because it needs the finished canvas, both bars and the touch gate. The
    // board is awake when it returns, although the UI is not.
    Board board = BuildBoard(scene, s, camera, gameplayCanvas, topBar, bottomBar);
    // The click listeners below capture these handles in place of the raw pointers, so a tap does
    // nothing once the board's parts are gone.
    engine::Handle<gameplay::CommandManager> commands(board.commands);
    engine::Handle<gameplay::BottleManager> manager(board.manager);
    engine::Handle<gameplay::InversionPowerUp> inversion(board.inversion);
    GuidanceParts guidanceParts;
    guidanceParts.scene = &scene;
    guidanceParts.camera = camera;
    guidanceParts.gameplayCanvas = g;
    guidanceParts.bottleManager = board.manager;
    guidanceParts.hintButton = hint;
    guidanceParts.undoButton = undo;
    guidanceParts.extraBottleButton = extra;
    guidanceParts.bottomButtons = {undo, restart, hint, extra, invert};
    guidanceParts.topButtons = {settingsButton};
    // Home is kept apart from the settings button because it also carries a back-key part;
    // blocking its taps alone would leave the back key working.
    guidanceParts.topBackKeyButtons = {home};
    *board.hints = BuildGuidance(guidanceParts).hints;
    // Filled by position, and the order here differs from the other button lists: the extra bottle
    // comes before the hint. Sorting it to match them would swap the two.
    BuildOnboarding({ui, undo, restart, extra, hint, invert});
    // Four of the five power-ups get their action here. The hint button gets none, as it was
    // handed to the guidance above.
    undo->onClick.AddPersistentListener([commands] { if (commands) commands->UndoLastCommand(); });
    restart->onClick.AddPersistentListener([manager] { if (manager) manager->RestartLevel(); });
    extra->onClick.AddPersistentListener([manager] { if (manager) manager->GiveExtraBottle(); });
    invert->onClick.AddPersistentListener([inversion] { if (inversion) inversion->TriggerButtonClick(); });
    // The undo button is not in this list, so its purchase is not arranged here.
    BuildPowerUpPurchases({hint, extra, invert, restart});

    // Holds the managers that have no picture of their own. It stays inactive while they are wired
    // and is activated after the UI, so they wake to screens that already exist.
    engine::SceneObject* shell = scene.CreateObject("Shell");
    shell->SetActive(false);
    BuildAdEntryPoints(shell);
    auto* powerUps = shell->AddComponent<gameplay::PowerUpsManager>();
    powerUps->hintLevelStart = Get<framework::IntVariable>("HintsLevelStart");
    powerUps->undoLevelStart = Get<framework::IntVariable>("UndosLevelStart");
    powerUps->restartLevelStart = Get<framework::IntVariable>("RestartsLevelStart");
    powerUps->inversionLevelStart = Get<framework::IntVariable>("InversionsLevelStart");
    powerUps->extraBottlesLevelStart = Get<framework::IntVariable>("ExtraBottlesLevelStart");
    // The managers get the buttons that the bar was built with: this one takes their scene
    // objects, while UiManager below takes the button components.
    powerUps->hintButton = hint->Owner();
    powerUps->undoButton = undo->Owner();
    powerUps->restartButton = restart->Owner();
    powerUps->inversionButton = invert->Owner();
    powerUps->extraBottlesButton = extra->Owner();
    powerUps->levelManager = s.levelManager;
    auto* uiManager = shell->AddComponent<ui::UiManager>();
    uiManager->settingsButton = settingsButton;
    uiManager->mainMenuButton = home;
    uiManager->restartButton = restart;
    uiManager->undoButton = undo;
    uiManager->extraBottleButton = extra;
    uiManager->onStartLevelPress = s.onStartLevelPress;
    uiManager->levelManager = s.levelManager;
    uiManager->levelText = engine::Handle<engine::Component>(levelLine);
    // Receives the level variables, the stored board states and the opening screen. Being on the
    // shell, it wakes only after the UI root, so the start of the game does not meet a half-built
    // screen.
    auto* startup = shell->AddComponent<GameStartup>();
    startup->currencyManager = Get<economy::CurrencyManager>("CurrencyManager");
    startup->currentLevel = Get<framework::IntVariable>("PlayerData_CurrentLevel");
    startup->playingLevel = s.playingLevel;
    startup->autoRearrangeBottles = Get<framework::BoolVariable>("AutoRearrangeBottles");
    startup->canShowBanner = Get<framework::BoolVariable>("CanShowBanner");
    startup->isCustomPosition = Get<framework::BoolVariable>("IsCustomPosition");
    startup->isDisplayingCustomPosition = Get<framework::BoolVariable>("IsDisplayingCustomPosition");
    startup->onGameStarted = Event("OnGameStarted");
    startup->playButton = play;
    startup->openInGameplay = Get<framework::BoolVariable>("OpenInGameplay");
    startup->mainMenuState = s.mainMenu;
    startup->currentState = Get<gameplay::GameStateVariable>("PlayerData_CurrentLevelState");
    startup->playingState = Get<gameplay::GameStateVariable>("PlayerData_PlayingLevelState");
    startup->storageSystem = Get<framework::StorageSystem>("StorageSystem");
    startup->uiSystem = s.uiSystem;
    auto* gameState = shell->AddComponent<gameplay::GameStateSetter>();
    gameState->canPause = s.canPause;
    gameState->isGameOn = s.isGameOn;
    gameState->onHideBottles = Event("OnHideBottles");
    gameState->gameplayState = s.gameplay;
    // The empty popup comes from the UI system, so it is null when that system is missing.
    gameState->emptyPopupState = s.uiSystem ? s.uiSystem->EmptyPopup() : nullptr;
    gameState->uiSystem = s.uiSystem;
    // The bottles follow the screen state (shown on gameplay only).
    if (s.uiSystem) {
        // Board does not return the display, so it is taken from the manager's object; BuildBoard
        // adds both to the same root. Moving either to a child would break this lookup.
        engine::Handle<gameplay::BottleDisplay> display(board.manager->Owner()->GetComponent<gameplay::BottleDisplay>());
        // Registered under the display and the tag. The closure resolves the handle on each call,
        // because the UI system is an asset and can go on raising state changes when the display
        // no longer exists.
        s.uiSystem->onStateChanged += framework::Listener<ui::UIStateBase*, bool>::ForTarget(
            display.Get(), &kBottleStatesTag, [display](ui::UIStateBase* state, bool popup) {
                if (auto* d = display.Get()) d->TriggerBottleDisplay(state, popup);
            });
    }
    MenuChromeParts chrome;
    chrome.uiRoot = ui;
    chrome.uiSystem = s.uiSystem;
    chrome.gameplayState = s.gameplay;
    chrome.settingsState = s.settings;
    chrome.topButtons = topToggler;
    chrome.powerUpBar = bb;
    chrome.powerUpButtons = {undo, restart, hint, extra, invert};
    chrome.supportButton = support;
    // Relies on the background image being named "NavBack" where the navigation bar is built;
    // renaming it there would make this chain fail.
    chrome.navigationBackground = nav->Owner()->FindChild("NavBack")->GetComponent<engine::RectTransform>();
    chrome.gameplayCanvas = gameplayCanvas;
    BuildMenuChrome(chrome);
    WinScreenParts win;
    win.uiRoot = ui;
    win.shell = shell;
    win.uiSystem = s.uiSystem;
    win.gameplayButtons = bb->GetComponent<ui::SecventialFader>();
    win.bottleSkins = collectables->WinBottles();
    win.backgrounds = collectables->WinBackgrounds();
    // The preview function is set only when there is a table, so the win screen sees an empty
    // function otherwise. It captures the table's address, and the table must live as long as the
    // win screen.
    if (const ui::IMapUnlockTable* t = collectables->MapBottles())
        win.bottlePreview = [t](const std::string& key) { return t->Preview(key); };
    if (const ui::IMapUnlockTable* t = collectables->MapBackgrounds())
        win.backgroundPreview = [t](const std::string& key) { return t->Preview(key); };
    ui::WinScreenAnimator* winScreen = BuildWinScreen(win);
    // The win screen is built long after the UiManager was added, so its link is filled here,
    // while the shell is still inactive.
    uiManager->winScreenAnimator = winScreen;
    BuildUnlockPopups(ui, winScreen);
    // Only a developer run carries the developer panel and its openers.
    if (auto* developer = engine::Engine::Current().Assets().Find<framework::BoolVariable>(kDeveloperModeAsset);
        developer && developer->Value()) {
        DeveloperPanelParts dev{&scene, ui, m, m->FindChild("Title")->GetComponent<engine::Text>(), hud, bb, {}, version};
        // These names come from the settings rows, which are built as the row's name plus "Row":
        // "Music" gives "MusicRow". A renamed setting has to be changed here as well, as the
        // lookups are not tested.
        for (const char* row : {"MusicRow", "SoundRow", "VibrationRow"})
            dev.settingsCounters.push_back(p->FindChild(row)->FindChild("Label")->GetComponent<engine::Text>());
        BuildDeveloperPanel(dev);
    }
    // Last, so every button built above taps.
    AddSounds(ui);
    // Wakes the canvases with everything wired, the board having woken earlier. The shell comes
    // after it, so its managers start last.
    ui->SetActive(true);
    shell->SetActive(true);
}

}  // namespace

// Only registers the two builders; no scene is made here. Both callbacks are kept by the scene
// manager and run later.
void RegisterGameScenes(engine::SceneManager& scenes, const SceneSettings& settings) {
    // The settings are captured by value because the caller's object may be gone by the time the
    // loading scene is built.
    scenes.RegisterScene(0, kLoadingSceneName, [settings](engine::Scene& scene) { BuildLoadingScene(scene, settings); });
    // The index is taken from the loading screen's own constant, so the scene registered here and
    // the one that screen refers to cannot drift apart.
    scenes.RegisterScene(ui::LoadingScreen::kMainSceneBuildIndex, kMainSceneName,
                         [](engine::Scene& scene) { BuildMainScene(scene); });
}

}  // namespace app
