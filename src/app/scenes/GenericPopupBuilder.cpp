/*
 * Builds the popup's canvas, panel, texts and button row once, then hands them to a
 * UIBehaviour_GenericPopup on the canvas object. The open and close events and the UI state are
 * assets looked up by name and given to that view. Buttons aren't created here: the view gets a
 * template function, a parent row and a colour table instead.
 */
#include "app/scenes/GenericPopupBuilder.h"

#include "app/scenes/UiKit.h"
#include "engine/core/Engine.h"
#include "engine/gui/LayoutGroup.h"
#include "services/localization/LocalizationSystem.h"
#include "ui/states/UIStateBase.h"
#include "ui/states/UISystem.h"
#include "ui/views/UIBehaviour_GenericPopup.h"

namespace app {

namespace {
// Over the settings panel (50) and every screen.
constexpr int kPopupCanvasOrder = 60;
}  // namespace

ui::UIBehaviour_GenericPopup* BuildGenericPopup(engine::SceneObject* ui) {
    using kit::At;
    auto& assets = engine::Engine::Current().Assets();
    engine::Canvas* canvas = kit::MakeCanvas(ui, "GenericPopupCanvas", kPopupCanvasOrder);
    engine::SceneObject* c = canvas->Owner();
    engine::Image* panel = kit::MakeDimmedPanel(c, {900, 620});
    engine::SceneObject* p = panel->Owner();
    engine::Text* title = kit::MakeText(p, "Title", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -50}, {-80, 110}}, "", 80.f, kit::kInk);
    // Vertical plan of the 620-high panel, from its top: title 50 to 160, description 190 to 340,
    // button row 410 to 560. A taller text box has to keep clear of the row.
    engine::Text* description = kit::MakeText(p, "Description", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -190}, {-100, 150}}, "",
                                              50.f, kit::kInk, engine::TextAnchor::MiddleCenter, false);
    // Longer messages (a reminder's present) break inside the panel.
    description->horizontalOverflow = engine::HorizontalWrap::Wrap;
    engine::RectTransform* row = kit::Node(p, "Buttons", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 60}, {-100, 150}});
    auto* layout = row->Owner()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 40.f;
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    // Buttons keep the template's size of 340 by 140 instead of being stretched; two with the 40
    // gap take 720 of the row's 800.
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;

    auto* view = c->AddComponent<ui::UIBehaviour_GenericPopup>();
    auto* system = assets.Find<ui::UISystem>("UISystem");
    auto* state = assets.Find<ui::UIStateBase>("GenericPopup");
    view->uiSystem = system;
    view->activeStates = {state};
    view->system = system;
    view->state = state;
    view->locale = assets.Find<services::LocalizationSystem>("LocalizationSystem");
    view->popupEvent = assets.Find<framework::PopupEvent>("OnPopupOpen");
    view->popupCloseEvent = assets.Find<framework::SimpleEvent>("OnPopupClose");
    view->title = title;
    view->description = description;
    view->buttonParent = row->Owner();
    // Red is drawn with the orange sprite.
    view->buttonColors = {{ui::GenericButtonColor::Green, "button_green"},
                          {ui::GenericButtonColor::Blue, "button_blue"},
                          {ui::GenericButtonColor::Red, "button_orange"}};
    // Captures nothing, so the view can call it long after this builder has returned.
    view->buttonTemplate = [](engine::SceneObject* parent) -> engine::SceneObject* {
        engine::Button* b = kit::MakeLabelButton(parent, "Button", At({0.5f, 0.5f}, {0, 0}, {340, 140}), "button_grey",
                                                 "", 60.f);
        return b->Owner();
    };
    return view;
}

}  // namespace app
