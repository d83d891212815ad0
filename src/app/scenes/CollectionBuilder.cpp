/*
 * Builds the collection screen, where the player browses bottle skins and backgrounds in two
 * scrolling grids, picks owned ones and taps locked ones. BuildCollection gathers the shared
 * assets once and passes them to every helper. Each grid gets its cells from a builder function,
 * so both share the same layout and scrolling code. One bool variable ties the screen together:
 * the tabs write it, and the grid togglers and tab looks read it. The view component is created
 * before the reporting parts, because they need it to tell whether the screen is open.
 */
#include "app/scenes/CollectionBuilder.h"

#include "app/scenes/LocalizedTexts.h"
#include "app/scenes/SafeAreaBuilder.h"
#include "app/scenes/SceneAssets.h"
#include "app/scenes/UiKit.h"
#include "economy/collectables/BackgroundsUnlockingManager.h"
#include "economy/collectables/BottleUnlockingManager.h"
#include "economy/collectables/ButtonSelector.h"
#include "economy/collectables/ThemesManager.h"
#include "economy/collectables/UI_BackgroundCoins.h"
#include "economy/collectables/UI_BackgroundItem.h"
#include "economy/collectables/UI_BackgroundLevel.h"
#include "economy/collectables/UI_BackgroundLockedButton.h"
#include "economy/collectables/UI_BottleCoins.h"
#include "economy/collectables/UI_BottleItem.h"
#include "economy/collectables/UI_BottleLevel.h"
#include "economy/collectables/UI_BottleLockedButton.h"
#include "economy/collectables/UI_ItemLoadingProgress.h"
#include "economy/collectables/UI_ThemeScroller.h"
#include "economy/collectables/UI_ThemesEvents.h"
#include "economy/collectables/UI_VisualsLine.h"
#include "economy/resources/Resource_HardCurrency.h"
#include "engine/gui/RectMask2D.h"
#include "engine/gui/ScrollRect.h"
#include "framework/events/PopupEvent.h"
#include "monetization/analytics/reporters/EventsManager.h"
#include "services/assets/AssetManagementSystem.h"
#include "ui/safearea/SafeAreaHandler_Expand.h"
#include "ui/shell/PauseHandler.h"
#include "ui/states/UIStateBase.h"
#include "ui/states/UISystem.h"
#include "ui/views/BackButtonObject.h"
#include "ui/views/BoolVariableReactions.h"
#include "ui/views/UIBehaviour.h"

namespace app {
namespace {

using kit::At;

constexpr float kHeader = 220.f;
constexpr float kTabs = 150.f;
// With a step of 330, cells 300 wide leave a gap of 30 between neighbours.
constexpr engine::Vec2 kCell{300.f, 330.f};
constexpr float kCellStep = 330.f;
// Labels on the light cells: ink, well over 4.5:1.
const engine::Color kLabel = kit::kInk;

// Creating one of these looks up every asset by name through the member initializers; the two
// system pointers are filled in by BuildCollection. The struct is a local there, so listeners that
// outlive the build must copy the pointers they need rather than refer to it.
struct Assets {
    ui::UISystem* uiSystem = nullptr;
    ui::BackButtonSystem* backButtons = nullptr;
    framework::IntVariable* level = SceneAsset<framework::IntVariable>("PlayerData_CurrentLevel");
    economy::Resource* coins = SceneAsset<economy::Resource_HardCurrency>("PlayerData_Coins");
    framework::StringVariable* selectedSkin = SceneAsset<framework::StringVariable>("SelectedBottleModel");
    framework::StringVariable* selectedBackground = SceneAsset<framework::StringVariable>("PlayerData_SelectedBackground");
    framework::ListVariable_String* ownedSkins = SceneAsset<framework::ListVariable_String>("PlayerData_UnlockedBottles");
    framework::ListVariable_String* ownedBackgrounds =
        SceneAsset<framework::ListVariable_String>("PlayerData_UnlockedBackgrounds");
    framework::IntVariable* skinCount = SceneAsset<framework::IntVariable>("AvailableBottles");
    framework::IntVariable* backgroundCount = SceneAsset<framework::IntVariable>("AvailableBackgrounds");
    framework::BoolVariable* backgroundTab = SceneAsset<framework::BoolVariable>("Collection_IsBackgroundSelection");
    economy::BottleUnlockingManager* skins = SceneAsset<economy::BottleUnlockingManager>("BottleUnlockingManager");
    economy::BackgroundsUnlockingManager* backgrounds =
        SceneAsset<economy::BackgroundsUnlockingManager>("BackgroundsUnlockingManager");
    economy::ThemesManager* themes = SceneAsset<economy::ThemesManager>("ThemesManager");
    services::AssetManagementSystem* assets = SceneAsset<services::AssetManagementSystem>("AssetManagementSystem");
    framework::PopupEvent* popupOpen = SceneAsset<framework::PopupEvent>("OnPopupOpen");
    framework::SimpleEvent* popupClose = SceneAsset<framework::SimpleEvent>("OnPopupClose");
    framework::SimpleEvent* onClearThemes = SceneAsset<framework::SimpleEvent>("OnClearThemes");
    ui::PauseHandler* pause = SceneAsset<ui::PauseHandler>("PauseHandler");
    ui::UIStateBase* shop = SceneAsset<ui::UIStateBase>("ShopState");
    ui::UIStateBase* state = SceneAsset<ui::UIStateBase>("CollectionState");
};

engine::SceneObject* Holder(engine::SceneObject* parent, const std::string& name, const kit::Place& place) {
    return kit::Node(parent, name, place)->Owner();
}

// The lock over a locked cell (it takes the whole cell's taps), with the
// unlock level and the price under the glyph.
struct LockParts {
    // Handles to the pieces of one lock, so the cell builders can attach their own level, price
    // and purchase components to a shared layout.
    engine::SceneObject* container = nullptr;
    engine::Button* button = nullptr;
    engine::SceneObject* levelBox = nullptr;
    engine::Text* level = nullptr;
    engine::SceneObject* priceBox = nullptr;
    engine::Text* price = nullptr;
};

LockParts BuildLock(engine::SceneObject* cell) {
    LockParts l;
    l.container = Holder(cell, "Locked", kit::Stretch());
    // Fully transparent, but still a raycast target: it gives the button the whole cell as its tap
    // area. As the lock is built after the frame, it lies above the toggle and takes the tap
    // first.
    engine::Image* hit = kit::MakeImage(l.container, "Hit", kit::Stretch(), "", {1.f, 1.f, 1.f, 0.f});
    l.button = hit->Owner()->AddComponent<engine::Button>();
    l.button->targetGraphic = hit;
    engine::Image* lock = kit::MakeImage(l.container, "Lock", At({0.5f, 0.5f}, {0, 30}, {120, 120}), "collection_lock");
    // The glyph and the tag ignore raycasts so that taps on them reach the hit area beneath.
    lock->raycastTarget = false;
    engine::Image* tag = kit::MakeImage(l.container, "Tag", At({0.5f, 0}, {0, 50}, {240, 70}), "panel", kit::kWhite, true);
    tag->raycastTarget = false;
    // The level and price boxes fill the same tag and overlap, so just one of them should be
    // active at a time.
    l.levelBox = Holder(tag->Owner(), "Level", kit::Stretch());
    l.level = kit::MakeText(l.levelBox, "Text", kit::Stretch(), "", 40.f, kLabel);
    l.priceBox = Holder(tag->Owner(), "Price", kit::Stretch());
    l.price = kit::MakeText(l.priceBox, "Text", kit::Stretch(), "", 40.f, kLabel);
    // Sprite tags are enabled for the price text, unlike the level text, so that it can carry an
    // inline picture.
    l.price->spriteTags = true;
    return l;
}

// The cell and its content, whose first piece is the frame (the toggle's
// raycast target): a cell past the end hides its content and so shows and
// takes nothing.
engine::SceneObject* CellRoot(engine::SceneObject* line, int j, const std::string& frameSprite, ui::UI_Toggle*& toggle,
                              engine::Image*& frame, engine::SceneObject*& content) {
    // Columns are centred for a row of three: j = 0, 1, 2 gives x = -330, 0, 330. Another number
    // of cells per row would need a different offset than j - 1.
    engine::SceneObject* cell =
        Holder(line, "Cell" + std::to_string(j), At({0.5f, 0.5f}, {kCellStep * static_cast<float>(j - 1), 0}, kCell));
    // The cell object itself stays active when its content is hidden, so components placed on the
    // cell keep running.
    content = Holder(cell, "Content", kit::Stretch());
    frame = kit::MakeImage(content, "Frame", kit::Stretch(), frameSprite, kit::kWhite, true);
    toggle = frame->Owner()->AddComponent<ui::UI_Toggle>();
    // An empty holder beside the content, not inside it, so hiding the content does not hide this
    // object.
    toggle->activeObject = Holder(cell, "On", kit::Stretch());
    return cell;
}

economy::UI_VisualItem* BuildSkinCell(engine::SceneObject* line, int j, const Assets& a) {
    ui::UI_Toggle* toggle = nullptr;
    engine::Image* frame = nullptr;
    engine::SceneObject* content = nullptr;
    engine::SceneObject* cell = CellRoot(line, j, "collection_cell_unlocked", toggle, frame, content);
    // A bottle is drawn from two pictures of the same size and position, the inside first and the
    // outline over it. Changing one rectangle without the other would pull them apart.
    engine::Image* inside = kit::MakeImage(content, "Inside", At({0.5f, 0.5f}, {0, 20}, {130, 230}), "");
    inside->raycastTarget = false;
    engine::Image* outline = kit::MakeImage(content, "Outline", At({0.5f, 0.5f}, {0, 20}, {130, 230}), "");
    outline->raycastTarget = false;
    engine::SceneObject* unlocked = Holder(content, "Unlocked", kit::Stretch());
    // Built last within the content, so the lock covers the bottle pictures and catches their
    // taps.
    LockParts lock = BuildLock(content);

    auto* item = cell->AddComponent<economy::UI_BottleItem>();
    item->toggle = toggle;
    item->assetManagementSystem = a.assets;
    // The outline is the first target image and the inside the second; the same two images are
    // passed again below as margin and content, and both pairings must agree.
    item->targetImage = outline;
    item->targetImage2 = inside;
    item->content = content;
    item->onClearThemes = a.onClearThemes;
    item->selectedBottleModel = a.selectedSkin;
    item->unlockedBottleModels = a.ownedSkins;
    item->bottleModelsAvailable = a.skinCount;
    item->levelVariable = a.level;
    item->popupEvent = a.popupOpen;
    item->closePopupEvent = a.popupClose;
    // The skin cell has no separate ring: the frame image itself is handed over, along with three
    // sprite names for the locked, unlocked and selected looks.
    item->selected = frame;
    item->bottleContent = inside;
    item->bottleMargin = outline;
    item->lockedContainer = lock.container;
    item->unlockedContainer = unlocked;
    item->lockedBottle = "collection_cell_locked";
    item->unlockedBottle = "collection_cell_unlocked";
    item->selectedBottle = "collection_cell_selected";
    item->themesManager = a.themes;
    item->bottleUnlockingManager = a.skins;

    // On the cell itself, which stays enabled while the lock comes and goes,
    // so re-pointing never re-subscribes it.
    auto* price = cell->AddComponent<economy::UI_BottleCoins>();
    price->bottleUnlockingManager = a.skins;
    price->coinsContainer = lock.priceBox;
    price->coinsText = lock.price;
    auto* level = lock.levelBox->AddComponent<economy::UI_BottleLevel>();
    level->levelContainer = lock.levelBox;
    level->levelText = lock.level;
    level->localizationSystem = texts::Service();
    level->bottleUnlockingManager = a.skins;
    level->levelVariable = a.level;
    // Sits on the hit area next to the engine button it drives. SetButton comes last, when the
    // variables and the shop state that the purchase needs are already in place.
    auto* buy = lock.button->Owner()->AddComponent<economy::UI_BottleLockedButton>();
    buy->coinsVariable = a.coins;
    buy->levelVariable = a.level;
    buy->unlockedBottleModels = a.ownedSkins;
    buy->bottleUnlockingManager = a.skins;
    buy->pauseHandler = a.pause;
    buy->shopState = a.shop;
    buy->SetButton(lock.button);
    return item;
}

// Differs from the skin cell in three ways: a single preview picture instead of two layers, a
// separate ring for the selection, and a loading panel for backgrounds that must be downloaded
// first.
economy::UI_VisualItem* BuildBackgroundCell(engine::SceneObject* line, int j, const Assets& a) {
    ui::UI_Toggle* toggle = nullptr;
    engine::Image* frame = nullptr;
    engine::SceneObject* content = nullptr;
    engine::SceneObject* cell = CellRoot(line, j, "collection_cell_unlocked", toggle, frame, content);
    toggle->lockUncheck = true;  // the selection stays on when tapped again
    // The chosen card's green ring lies over the frame, under the picture.
    engine::Image* chosen = kit::MakeImage(content, "Selected", kit::Stretch(), "collection_cell_selected", kit::kWhite, true);
    chosen->raycastTarget = false;
    // Starts hidden, because a fresh cell does not yet stand for any background; the item gets the
    // image below to switch it.
    chosen->SetEnabled(false);
    engine::Image* preview = kit::MakeImage(content, "Preview", At({0.5f, 0.5f}, {0, 0}, {250, 280}), "");
    preview->raycastTarget = false;
    engine::SceneObject* unlocked = Holder(content, "Unlocked", kit::Stretch());
    LockParts lock = BuildLock(content);

    // The download's spinner picture and its bar, shown while a choice downloads.
    engine::SceneObject* loading = Holder(content, "Loading", kit::Stretch());
    engine::Image* wait = kit::MakeImage(loading, "Image", At({0.5f, 0.5f}, {0, 30}, {110, 110}), "collection_loading");
    wait->raycastTarget = false;
    engine::SceneObject* bar = Holder(loading, "Bar", At({0.5f, 0}, {0, 50}, {240, 56}));
    engine::Image* back = kit::MakeImage(bar, "Back", kit::Stretch(), "collection_progress_back", kit::kWhite, true);
    back->raycastTarget = false;
    engine::Image* fill = kit::MakeImage(bar, "Fill", kit::Stretch(), "collection_progress_fill");
    fill->raycastTarget = false;
    // A filled image reveals part of its sprite according to its fill amount, so the bar grows
    // sideways without its rectangle being resized.
    fill->type = engine::ImageType::Filled;
    fill->fillMethod = engine::FillMethod::Horizontal;
    engine::Text* percent = kit::MakeText(bar, "Percent", kit::Stretch(), "", 34.f);
    // The progress component lives on the same object that it has as its content, so it is
    // inactive whenever the panel is hidden.
    auto* progress = loading->AddComponent<economy::UI_ItemLoadingProgress>();
    progress->content = loading;
    progress->fillImage = fill;
    progress->progressText = percent;
    progress->backgroundAvailable = a.backgroundCount;
    // Hidden until needed. The item below holds direct pointers to the panel and its progress
    // component, so it can reach them while they are inactive.
    loading->SetActive(false);

    auto* item = cell->AddComponent<economy::UI_BackgroundItem>();
    item->toggle = toggle;
    item->assetManagementSystem = a.assets;
    item->targetImage = preview;
    item->content = content;
    item->onClearThemes = a.onClearThemes;
    item->selectedBackground = a.selectedBackground;
    item->unlockedBackgrounds = a.ownedBackgrounds;
    item->availableBackgrounds = a.backgroundCount;
    item->levelsVariable = a.level;
    item->popupEvent = a.popupOpen;
    item->closePopupEvent = a.popupClose;
    item->selectedImage = chosen;
    item->lockedContainer = lock.container;
    item->unlockedContainer = unlocked;
    item->loadingContent = loading;
    item->backgroundsUnlockingManager = a.backgrounds;
    item->loadingProgress = progress;

    auto* price = lock.priceBox->AddComponent<economy::UI_BackgroundCoins>();
    price->coinsContainer = lock.priceBox;
    price->coinsText = lock.price;
    price->backgroundsUnlockingManager = a.backgrounds;
    auto* level = lock.levelBox->AddComponent<economy::UI_BackgroundLevel>();
    level->localizationSystem = texts::Service();
    level->backgroundsHandler = a.backgrounds;
    level->levelVariable = a.level;
    level->levelContainer = lock.levelBox;
    level->levelText = lock.level;
    auto* buy = lock.button->Owner()->AddComponent<economy::UI_BackgroundLockedButton>();
    buy->coinsVariable = a.coins;
    buy->levelVariable = a.level;
    buy->unlockedBackgrounds = a.ownedBackgrounds;
    buy->backgroundsUnlockingManager = a.backgrounds;
    buy->pauseHandler = a.pause;
    buy->shopState = a.shop;
    buy->SetButton(lock.button);
    return item;
}

using CellBuilder = economy::UI_VisualItem* (*)(engine::SceneObject*, int, const Assets&);

// A grid under the tabs: the mask, the scroll rect and its pooled rows, line
// k anchored k rows down from the content's top. The content is one row high,
// so the grid's far limit leaves the last row at the bottom of the view.
engine::SceneObject* BuildGrid(engine::SceneObject* safe, const std::string& name, framework::IntVariable* count,
                               CellBuilder cell, const Assets& a) {
    // Removes header and tabs (220 + 150 = 370) from the height and moves the centre down by half
    // of that, which keeps the bottom edge in place. In a parent 2000 high the view is 1630 high
    // with its centre 185 lower, so it covers 0 to 1630 from the bottom.
    engine::RectTransform* view =
        kit::Node(safe, name, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -(kHeader + kTabs) * 0.5f}, {0, -(kHeader + kTabs)}});
    view->Owner()->AddComponent<engine::RectMask2D>();
    engine::SceneObject* grid = Holder(view->Owner(), "Grid", kit::Stretch());
    // An invisible surface behind the rows, so a drag that begins in a gap between cells still
    // lands on the grid.
    kit::MakeImage(grid, "Hit", kit::Stretch(), "", {1.f, 1.f, 1.f, 0.f});
    engine::RectTransform* content =
        kit::Node(grid, "Content", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kCollectionRowHeight}});
    auto* scroll = grid->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    // In this mode the ScrollRect does not hold the content within any bounds or spring it back.
    scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
    for (int k = 0; k < kCollectionRows; ++k) {
        engine::SceneObject* line = Holder(content->Owner(), "Line" + std::to_string(k),
                                           {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -kCollectionRowHeight * static_cast<float>(k)},
                                            {kCellStep * kCollectionCellsPerRow, kCollectionRowHeight}});
        // The line keeps its cells from left to right, so a position in this list is also the
        // column.
        auto* part = line->AddComponent<economy::UI_VisualsLine>();
        for (int j = 0; j < kCollectionCellsPerRow; ++j) part->visualItems.push_back(cell(line, j, a));
    }
    auto* scroller = grid->AddComponent<economy::UI_ThemeScroller>();
    scroller->numberOfElementsPerRow = kCollectionCellsPerRow;
    scroller->numberOfItemsPerLine = kCollectionCellsPerRow;
    // The scroller receives the variable itself rather than its present number, so the count need
    // not be known while building.
    scroller->numberOfItems = count;
    return view->Owner();
}

void BuildHeader(engine::SceneObject* safe, const Assets& a) {
    engine::RectTransform* header = kit::Node(safe, "Header", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kHeader}});
    engine::Image* back = kit::MakeImage(header->Owner(), "HeaderBack", kit::Stretch(), "panel_header", kit::kWhite, true);
    StretchIntoInset(back->GetRectTransform(), true);
    // The text is created with its localization key as content and then passed on to be localized.
    texts::Localize(kit::MakeText(header->Owner(), "Title", At({0.5f, 0.5f}, {0, 0}, {640, 120}), "collection_title", 84.f));
    engine::Button* home = kit::MakeRoundButton(header->Owner(), "BackButton", At({0, 0.5f}, {120, 0}, {150, 150}),
                                                "button_home", "glyph_home");
    ui::UISystem* system = a.uiSystem;
    // Captures the pointer by value, since the asset struct is gone by the time the button is
    // tapped. With no UI system the tap does nothing.
    home->onClick.AddPersistentListener([system] {
        if (system) system->OnBack_Screen();
    });
    // Registers the same button with the back button controller, so the on-screen button and the
    // back key share one action.
    auto* key = home->Owner()->AddComponent<ui::BackButtonObject>();
    key->controller = a.backButtons;
    key->SetButton(home);
}

// The two tabs on one switch: skins while it is off, backgrounds while on.
void BuildTabs(engine::SceneObject* safe, const Assets& a) {
    // Hangs directly under the header, from 220 to 370 below the top, which is where the grid view
    // begins.
    engine::RectTransform* bar = kit::Node(safe, "Tabs", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -kHeader}, {0, kTabs}});
    kit::MakeImage(bar->Owner(), "TabsBack", At({0.5f, 0.5f}, {0, 0}, {900, 120}), "panel", kit::kWhite, true);
    struct Tab { const char* name; const char* key; float x; bool background; };
    // At x = -220 and 220 with a width of 420, the tabs span -430 to -10 and 10 to 430. That
    // leaves 20 between them and fits inside the 900 wide panel.
    for (const Tab& t : {Tab{"TabSkins", "collection_tab_skins", -220.f, false},
                         Tab{"TabBackgrounds", "collection_tab_backgrounds", 220.f, true}}) {
        engine::Image* look = kit::MakeImage(bar->Owner(), t.name, At({0.5f, 0.5f}, {t.x, 0}, {420, 100}), "button_blue",
                                             kit::kWhite, true);
        engine::Text* label = kit::MakeText(look->Owner(), "Label", kit::Stretch(), t.key, 48.f);
        texts::Localize(label);
        auto* button = look->Owner()->AddComponent<engine::Button>();
        button->targetGraphic = look;
        // Copied into locals for the listener, because neither the asset struct nor the loop's tab
        // entry lives as long as the button.
        framework::BoolVariable* tab = a.backgroundTab;
        const bool background = t.background;
        // Tapping the tab that is already showing leaves the variable untouched, so its listeners
        // are not stirred for nothing.
        button->onClick.AddPersistentListener([tab, background] {
            if (tab && tab->Value() != background) tab->SetValue(background);
        });
        auto* selector = look->Owner()->AddComponent<economy::ButtonSelector>();
        selector->variable = a.backgroundTab;
        // Both tabs watch the same variable, and the skins tab reads it inverted: false marks
        // skins as selected, true marks backgrounds. This must match the values written by the
        // listener above.
        selector->invert = !t.background;
        selector->selectedSprite = "button_blue";
        selector->deselectedSprite = "button_grey";
        selector->selectedColor = kit::kWhite;
        selector->deselectedColor = kit::kInk;
        selector->targetImage = look;
        selector->text = label;
    }
}

// The collection's picks reach the content reports while the screen is open.
void ReportPicks(engine::SceneObject* canvas, ui::UIBehaviour* view, framework::StringVariable* selection,
                 const char* eventName) {
    // The selection can also change while this screen is closed, so the listener checks the view
    // first and raises the event just for changes made while it is open. If the variable or the
    // event is null, nothing is subscribed.
    auto* report = SceneAsset<framework::SimpleEvent>(eventName);
    if (!selection || !report) return;
    // A handle instead of a raw pointer, so the callback can find out that the view is gone and do
    // nothing.
    engine::Handle<ui::UIBehaviour> open(view);
    selection->Subscribe(framework::Listener<>::ForTarget(canvas, report, [open, report] {
        if (ui::UIBehaviour* v = open.Get(); v && v->IsOpen()) report->Invoke();
    }));
}

}  // namespace

// Returns the canvas object. The order of construction matters here, since later siblings are
// drawn over earlier ones: background, bottom strip, then the content with grids, tabs and header.
engine::SceneObject* BuildCollection(engine::SceneObject* uiRoot, ui::UISystem* uiSystem, ui::BackButtonSystem* backButtons) {
    Assets a;
    a.uiSystem = uiSystem;
    a.backButtons = backButtons;
    engine::Canvas* canvas = kit::MakeCanvas(uiRoot, "CollectionCanvas", 23);
    engine::SceneObject* c = canvas->Owner();
    kit::MakeImage(c, "Background", kit::Stretch(), "bg_night");
    // Belongs to the canvas rather than to the safe content, so the strip can reach the screen's
    // lower edge.
    engine::Image* bottom = kit::MakeImage(c, "BottomBack", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 40}}, "panel_header",
                                           kit::kWhite, true);
    bottom->Owner()->AddComponent<ui::SafeAreaHandler_Expand>();
    engine::SceneObject* safe = SafeContent(c);

    // Both grids are built up front and kept; switching tabs shows or hides them instead of
    // rebuilding. Each follows its own item count.
    engine::SceneObject* skins = BuildGrid(safe, "SkinsView", a.skinCount, BuildSkinCell, a);
    engine::SceneObject* backgrounds = BuildGrid(safe, "BackgroundsView", a.backgroundCount, BuildBackgroundCell, a);
    // The togglers sit on the canvas, not on the grids they switch, so hiding a grid does not
    // disable the component that must show it again. With the variable false the skins grid is
    // shown, with true the backgrounds grid.
    for (auto [grid, invert] : {std::pair{skins, true}, std::pair{backgrounds, false}}) {
        auto* shown = c->AddComponent<ui::BoolVariable_ObjectToggler>();
        shown->variable = a.backgroundTab;
        shown->invert = invert;
        shown->object = grid;
    }
    // Tabs and header come after the grids, so they lie above them.
    BuildTabs(safe, a);
    BuildHeader(safe, a);

    // This component decides when the screen is open, based on the collection state as its one
    // active state. The reports below ask it, so it has to exist first.
    auto* view = c->AddComponent<ui::UIBehaviour>();
    view->uiSystem = uiSystem;
    view->activeStates = {a.state};
    auto* reports = c->AddComponent<economy::UI_ThemesEvents>();
    reports->levelVariable = a.level;
    reports->isBackgroundSelection = a.backgroundTab;
    reports->selectedBackground = a.selectedBackground;
    reports->selectedBottleModel = a.selectedSkin;
    reports->uiBehaviour = view;
    reports->eventsManager = SceneAsset<monetization::EventsManager>("EventsManager");
    reports->backgroundsUnlockingManager = a.backgrounds;
    reports->bottleUnlockingManager = a.skins;
    // Skins and backgrounds are subscribed separately, each selection variable with its own event,
    // so a pick in one grid does not raise the other's report.
    ReportPicks(c, view, a.selectedSkin, "OnSelectBottleTheme");
    ReportPicks(c, view, a.selectedBackground, "OnSelectBackgroundTheme");
    return c;
}

}  // namespace app
