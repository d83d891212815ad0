/*
 * Builds the object tree of the level map screen and hands back its canvas object. BuildLevelMap
 * lays out the background, the masked scroll view and the header, and calls BuildLine once per
 * line; each line places its dots, unlock items and level buttons with PathPoint, so the three
 * stay aligned. Nothing here sets level numbers or reacts to progress: the builders fill the
 * fields of ui components with the variables, events and tables from LevelMapParts, and those
 * components work from them later.
 */
#include "app/scenes/LevelMapBuilder.h"

#include <cmath>

#include "app/scenes/LocalizedTexts.h"
#include "app/scenes/SafeAreaBuilder.h"
#include "app/scenes/UiKit.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/RectMask2D.h"
#include "engine/gui/ScrollRect.h"
#include "framework/events/SimpleEvent.h"
#include "ui/map/UI_MapCompassWiggle.h"
#include "ui/map/UI_MapItemPreview.h"
#include "ui/map/UI_MapLevelButton.h"
#include "ui/map/UI_MapLine.h"
#include "ui/map/UI_MapScroll.h"
#include "ui/map/UI_MapUnlockItem.h"
#include "ui/safearea/SafeAreaHandler_Expand.h"
#include "ui/states/UIStateBase.h"
#include "ui/states/UISystem.h"
#include "ui/views/BackButtonObject.h"
#include "ui/views/UIBehaviour.h"

namespace app {
namespace {

using kit::At;

constexpr float kStep = 190.f;                        // vertical distance of two levels
constexpr float kLine = kStep * kMapLevelsPerLine;    // the line spacing
// Shared by the header's height, the cut at the top of the scroll view and the compass offset, so
// all three move together when it changes.
constexpr float kHeader = 220.f;
// Locked numbers: greyed, still 4.5:1 on the white tag.
const engine::Color kTextGray{0.28f, 0.30f, 0.38f, 1.f};

// The winding path: button j of every line, so lines join up end to end.
engine::Vec2 PathPoint(int j) {
    // Measured from the line's centre. Button 0 sits 95 above the bottom edge and the last one 95
    // below the top edge, so the step across two lines is again 190.
    const float y = -kLine * 0.5f + kStep * 0.5f + kStep * static_cast<float>(j);
    // One full swing takes ten buttons: j = 0 gives x = 0, j = 2 about 247, j = 7 about -247. With
    // a line length that is not a multiple of ten, the curve would restart at x = 0 in mid-swing
    // at each line.
    const float x = 260.f * std::sin(static_cast<float>(j) * 3.14159265f / 5.f);
    return {x, y};
}

engine::SceneObject* Holder(engine::SceneObject* parent, const std::string& name, const kit::Place& place) {
    return kit::Node(parent, name, place)->Owner();
}

// Creates one unlock slot beside button j, holding both a background view and a bottle view.
ui::UI_MapUnlockItem* BuildUnlockItem(engine::SceneObject* line, int j, const LevelMapParts& p) {
    const engine::Vec2 at = PathPoint(j);
    // The item goes toward the middle of the screen: a button at x = 247 gets its item at 77, one
    // at -247 at -77. A button at exactly x = 0 gets it on the right, at 170.
    const float side = at.x > 0.f ? -170.f : 170.f;
    engine::SceneObject* o = Holder(line, "Unlock" + std::to_string(j), At({0.5f, 0.5f}, {at.x + side, at.y}, {120, 120}));
    auto* item = o->AddComponent<ui::UI_MapUnlockItem>();
    item->bottlesUnlockingManager = p.bottleTable;
    item->backgroundsUnlockingManager = p.backgroundTable;
    item->unlockedBottleModels = p.unlockedBottles;
    item->unlockedBackgrounds = p.unlockedBackgrounds;
    item->normalButtonSprite = "panel";
    item->grayButtonSprite = "panel_inner";
    // The first pass fills the background fields, the second the bottle fields, so each lock and
    // unlock list ends up with one entry.
    for (bool background : {true, false}) {
        engine::SceneObject* view = Holder(o, background ? "Background" : "Bottle", kit::Stretch());
        engine::Image* frame = kit::MakeImage(view, "Frame", kit::Stretch(), "panel", kit::kWhite, true);
        frame->raycastTarget = false;
        engine::Image* picture = kit::MakeImage(view, "Preview", At({0.5f, 0.5f}, {0, 0}, {92, 92}), "");
        picture->raycastTarget = false;
        picture->Owner()->AddComponent<ui::UI_MapItemPreview>()->image = picture;
        // Lock and check share the same corner, so they go into separate lists that can be
        // switched apart; showing both would overlap them.
        engine::Image* lock = kit::MakeImage(view, "Lock", At({1, 0}, {-14, 14}, {44, 44}), "glyph_lock");
        engine::Image* check = kit::MakeImage(view, "Check", At({1, 0}, {-14, 14}, {44, 44}), "glyph_check");
        (background ? item->backgroundItemContainer : item->bottleModelItemContainer) = view;
        (background ? item->backgroundImage : item->bottleImage) = frame;
        (background ? item->lockBackgroundObjects : item->lockBottleModelsObjects).push_back(lock->Owner());
        (background ? item->unlockBackgroundObjects : item->unlockBottleModelsObjects).push_back(check->Owner());
        // Both views start hidden, so the slot stays blank until one is activated.
        view->SetActive(false);
    }
    return item;
}

// Creates the button for slot j of a line. Its number text starts empty, and the part gets the
// text, disc and shadow to work on.
ui::UI_MapLevelButton* BuildLevelButton(engine::SceneObject* line, int j, const LevelMapParts& p) {
    const engine::Vec2 at = PathPoint(j);
    engine::SceneObject* o = Holder(line, "Level" + std::to_string(j), At({0.5f, 0.5f}, at, {150, 150}));
    // Made before the disc and larger, 200 against 150, which leaves a rim of 25 on each side.
    engine::Image* shadow = kit::MakeImage(o, "GreenShadow", At({0.5f, 0.5f}, {0, 0}, {200, 200}), "map_green_shadow");
    shadow->raycastTarget = false;
    engine::Image* disc = kit::MakeImage(o, "Disc", kit::Stretch(), "map_level_done");
    auto* button = disc->Owner()->AddComponent<engine::Button>();
    button->targetGraphic = disc;
    // The click comes long after this function has returned, so the lambda keeps its own copy of
    // the event handle instead of a reference to p. A null event is allowed and makes the tap do
    // nothing here.
    button->onClick.AddPersistentListener([tapped = p.onLevelTapped] {
        if (tapped) tapped->Invoke();
    });
    // The number sits on a light tag under the disc, readable on every look.
    engine::Image* tag = kit::MakeImage(o, "Tag", At({0.5f, 0}, {0, -18}, {130, 76}), "panel", kit::kWhite, true);
    tag->raycastTarget = false;
    engine::Text* number = kit::MakeText(tag->Owner(), "Number", kit::Stretch(), "", 40.f, kit::kInk);
    auto* part = o->AddComponent<ui::UI_MapLevelButton>();
    part->levelVariable = p.currentLevel;
    part->onLoadLevel = p.onLoadLevel;
    part->gameplayUIState = p.gameplayState;
    part->gameStartSFX = p.gameStartSound;
    part->texts = {number};
    part->buttonImage = disc;
    part->greenShadow = shadow->Owner();
    part->normalButtonSprite = "map_level_done";
    part->grayButtonSprite = "map_level_locked";
    part->textNormalColor = kit::kInk;
    part->textGrayColor = kTextGray;
    return part;
}

void BuildLine(engine::SceneObject* content, int k, const LevelMapParts& p) {
    engine::SceneObject* line = Holder(content, "Line" + std::to_string(k), At({0.5f, 0.5f}, {0, kLine * k}, {1080, kLine}));
    // The path's stepping stones between the buttons (and on into the next line).
    for (int j = 0; j < kMapLevelsPerLine; ++j) {
        // The last button has no successor in its own line, so its dots aim at button 0 shifted up
        // by one line height. From button 0 to button 1, a move of about (153, 190), the dots land
        // roughly (50, 63) and (101, 125) from the start.
        const engine::Vec2 a = PathPoint(j), b = j + 1 < kMapLevelsPerLine ? PathPoint(j + 1) : PathPoint(0) + engine::Vec2{0, kLine};
        for (float t : {0.33f, 0.66f}) {
            engine::Image* dot = kit::MakeImage(line, "Path", At({0.5f, 0.5f}, a + (b - a) * t, {34, 34}), "map_path_dot");
            dot->raycastTarget = false;
        }
    }
    auto* part = line->AddComponent<ui::UI_MapLine>();
    // Both lists are filled in path order, so index j means the same place on the path in each.
    for (int j = 0; j < kMapLevelsPerLine; ++j) part->mapUnlockItems.push_back(BuildUnlockItem(line, j, p));
    for (int j = 0; j < kMapLevelsPerLine; ++j) part->mapLevelButtons.push_back(BuildLevelButton(line, j, p));
}

// Fills the strip at the top of the safe area with the title and the home button.
void BuildHeader(engine::SceneObject* safe, const LevelMapParts& p) {
    engine::RectTransform* header = kit::Node(safe, "Header", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kHeader}});
    engine::Image* back = kit::MakeImage(header->Owner(), "HeaderBack", kit::Stretch(), "panel_header", kit::kWhite, true);
    StretchIntoInset(back->GetRectTransform(), true);
    texts::Localize(kit::MakeText(header->Owner(), "Title", At({0.5f, 0.5f}, {0, 0}, {640, 120}), "map_title", 84.f));
    engine::Button* home = kit::MakeRoundButton(header->Owner(), "BackButton", At({0, 0.5f}, {120, 0}, {150, 150}),
                                                "button_home", "glyph_home");
    ui::UISystem* system = p.uiSystem;
    // Captures the plain pointer, not p, which may be gone by the time of the click. The UISystem
    // must outlive this button; null is tolerated.
    home->onClick.AddPersistentListener([system] {
        if (system) system->OnBack_Screen();
    });
    // Ties the same button to the back button system, so that route and a tap share one handler.
    auto* key = home->Owner()->AddComponent<ui::BackButtonObject>();
    key->controller = p.backButtons;
    key->SetButton(home);
}

}  // namespace

// Expects p to be filled in before the call, since its values are copied into the components
// during the build.
engine::SceneObject* BuildLevelMap(const LevelMapParts& p) {
    engine::Canvas* canvas = kit::MakeCanvas(p.uiRoot, "LevelMapCanvas", 22);
    engine::SceneObject* c = canvas->Owner();
    kit::MakeImage(c, "Background", kit::Stretch(), "bg_dusk");
    // The bottom background runs on under the home bar.
    engine::Image* bottom = kit::MakeImage(c, "BottomBack", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 40}}, "panel_header",
                                           kit::kWhite, true);
    // Sits under the canvas and not under the safe content, so the strip can reach past the safe
    // area.
    bottom->Owner()->AddComponent<ui::SafeAreaHandler_Expand>();
    engine::SceneObject* safe = SafeContent(c);

    // Shrinking the height by 220 and moving the centre down by 110 keeps the bottom edge in place
    // and lowers the top to the header's lower edge. A safe area 1900 high leaves a view of 1680.
    engine::RectTransform* view = kit::Node(safe, "View", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -kHeader * 0.5f}, {0, -kHeader}});
    view->Owner()->AddComponent<engine::RectMask2D>();
    // Fully transparent, but it still gives drags something to hit in the gaps between buttons, as
    // the dots do not take raycasts.
    engine::Image* hit = kit::MakeImage(view->Owner(), "Hit", kit::Stretch(), "", {1.f, 1.f, 1.f, 0.f});
    (void)hit;
    // Stretched to the view's size, so its rect does not measure how long the map is; the lines
    // reach beyond it.
    engine::RectTransform* content = kit::Node(view->Owner(), "Content", kit::Stretch());
    auto* scroll = view->Owner()->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    // The map holds its own ends; the rect only moves and coasts.
    scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
    for (int k = 0; k < kMapLines; ++k) BuildLine(content->Owner(), k, p);
    auto* map = view->Owner()->AddComponent<ui::UI_MapScroll>();
    map->level = p.currentLevel;
    // Must match the number of buttons BuildLine puts in a line, hence the same constant.
    map->numberOfItemsPerLine = kMapLevelsPerLine;
    map->totalNumberOfItems = kMapTotalLevels;

    // A child of the safe content, not of the view, so it neither scrolls with the map nor is
    // clipped by the mask. Its raycast is off to let drags that start on it through.
    engine::Image* compass = kit::MakeImage(safe, "Compass", At({1, 1}, {-110, -kHeader - 110}, {150, 150}), "map_compass");
    compass->raycastTarget = false;
    compass->Owner()->AddComponent<ui::UI_MapCompassWiggle>();

    BuildHeader(safe, p);
    // Placed on the canvas object itself, so it covers the whole screen, with the map state as the
    // sole active state.
    auto* behaviour = c->AddComponent<ui::UIBehaviour>();
    behaviour->uiSystem = p.uiSystem;
    behaviour->activeStates = {p.mapState};
    return c;
}

}  // namespace app
