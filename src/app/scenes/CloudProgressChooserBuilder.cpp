/*
 * Builds a popup in which the player picks one of two sets of progress and confirms the pick. Both
 * columns come from one function and differ in name, place, label and the location they stand for.
 * A tap on a column goes to that column's container, while the confirm button goes to the
 * controller, which holds both containers and the button. The rows are not made here: each
 * container gets a function that makes one. Closing bypasses the controller and goes through the
 * UI system.
 */
#include "app/scenes/CloudProgressChooserBuilder.h"

#include "app/scenes/LocalizedTexts.h"
#include "app/scenes/UiKit.h"
#include "engine/core/Engine.h"
#include "engine/gui/LayoutGroup.h"
#include "framework/events/CloudStorageSelectProgressEvent.h"
#include "services/cloudsave/CloudStorageSelectDataContainer.h"
#include "services/cloudsave/CloudStorageSelectProgressController.h"
#include "services/cloudsave/CloudStorageSelectProgressRow.h"
#include "ui/states/UIStateBase.h"
#include "ui/states/UISystem.h"
#include "ui/views/BackButtonObject.h"
#include "ui/views/BackButtonSystem.h"

namespace app {

namespace {
// Over the screens and the other choices, under the message popup (60).
constexpr int kChooserOrder = 57;
// The columns are centred at -225 and 225, so at this width they leave 50 between them and 55 to
// each edge of the 960-wide panel.
constexpr float kColumnWidth = 400.f;
constexpr float kRowHeight = 80.f;

// Makes one empty row, 320 by 80, with its text handed to the row component to be filled later. It
// is passed on as a function, so it must not rely on anything from the column's build.
engine::SceneObject* MakeRow(engine::SceneObject* parent) {
    engine::RectTransform* rect = kit::Node(parent, "Row", kit::At({0.5f, 1}, {0, 0}, {kColumnWidth - 80.f, kRowHeight}));
    engine::Text* text = kit::MakeText(rect->Owner(), "Text", kit::Stretch(), "", 44.f, kit::kInk,
                                       engine::TextAnchor::MiddleLeft, false);
    text->raycastTarget = false;
    auto* row = rect->Owner()->AddComponent<services::CloudStorageSelectProgressRow>();
    row->text = text;
    return rect->Owner();
}

// The background image doubles as the tap area, so the whole column can be pressed. The container
// swaps that image between two backgrounds, and the normal one has to match the sprite the image
// is created with, or the column would change its look on the first swap.
services::CloudStorageSelectDataContainer* BuildColumn(engine::SceneObject* panel, const std::string& name,
                                                      float x, const std::string& labelKey,
                                                      services::SelectedProgressLocation location) {
    engine::Image* image = kit::MakeImage(panel, name, kit::At({0.5f, 0.5f}, {x, 20}, {kColumnWidth, 700}),
                                          "cloud_column_normal", kit::kWhite, true);
    engine::Text* label = kit::MakeText(image->Owner(), "Label", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -34}, {-70, 90}},
                                        labelKey, 50.f, kit::kInk);
    label->raycastTarget = false;
    texts::Localize(label);
    // Insets the list to 360 by 520 and moves it down 70, which leaves 160 at the top for the
    // label and 20 at the bottom. Five rows with their spacing take 5 * 80 + 4 * 12 = 448; a sixth
    // would need 540.
    engine::RectTransform* rows = kit::Node(image->Owner(), "Rows", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -70}, {-40, -180}});
    auto* layout = rows->Owner()->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = 12.f;
    layout->childAlignment = engine::TextAnchor::UpperCenter;
    // With both expansions off the rows keep their own size and stack from the top; otherwise a
    // few rows would be spread over the full height.
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;

    auto* column = image->Owner()->AddComponent<services::CloudStorageSelectDataContainer>();
    column->localizationSystem = texts::Service();
    column->location = location;
    column->image = image;
    column->selectedBackground = "cloud_column_selected";
    column->normalBackground = "cloud_column_normal";
    column->dataContainer = rows->Owner();
    column->rowTemplate = MakeRow;
    auto* button = image->Owner()->AddComponent<engine::Button>();
    button->targetGraphic = image;
    engine::Handle<services::CloudStorageSelectDataContainer> handle(column);
    // The listener holds a handle, so a tap after the container is gone does nothing.
    button->onClick.AddPersistentListener([handle] {
        if (auto* c = handle.Get()) c->OnClick();
    });
    return column;
}

}  // namespace

// The returned controller belongs to the canvas object it was added to; the caller gets a pointer
// to use, not to delete.
services::CloudStorageSelectProgressController* BuildCloudProgressChooser(engine::SceneObject* ui) {
    using kit::At;
    auto& assets = engine::Engine::Current().Assets();
    auto* system = assets.Find<ui::UISystem>("UISystem");
    auto* state = assets.Find<ui::UIStateBase>("CloudStorageSelectProgressPopup");

    engine::Canvas* canvas = kit::MakeCanvas(ui, "CloudProgressChooserCanvas", kChooserOrder);
    engine::SceneObject* c = canvas->Owner();
    engine::Image* panel = kit::MakeDimmedPanel(c, {960, 1240});
    engine::SceneObject* p = panel->Owner();
    texts::Localize(kit::MakeText(p, "Title", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -70}, {-200, 110}}, "cloud_select_title",
                                  64.f, kit::kInk));

    auto* controller = c->AddComponent<services::CloudStorageSelectProgressController>();
    controller->uiSystem = system;
    // One state object serves as the condition for showing the view and as the controller's own
    // state, so both must come from the same lookup.
    controller->activeStates = {state};
    controller->state = state;
    controller->localizationSystem = texts::Service();
    controller->cloudStorageSelectProgressEvent =
        assets.Find<framework::CloudStorageSelectProgressEvent>("OnCloudStorageSelectProgress");
    controller->localDataContainer =
        BuildColumn(p, "LocalColumn", -225.f, "cloud_select_local", services::SelectedProgressLocation::Local);
    controller->cloudDataContainer =
        BuildColumn(p, "CloudColumn", 225.f, "cloud_select_cloud", services::SelectedProgressLocation::Cloud);

    engine::Button* confirm = kit::MakeLabelButton(p, "ConfirmButton", At({0.5f, 0}, {0, 130}, {480, 160}),
                                                   "button_green", "cloud_select_confirm", 64.f);
    texts::Localize(confirm->Owner()->FindChild("Label")->GetComponent<engine::Text>());
    // Off from the start, as no column is picked yet; the controller gets the button on the next
    // line so that it can switch it.
    confirm->interactable = false;
    controller->button = confirm;
    engine::Handle<services::CloudStorageSelectProgressController> handle(controller);
    confirm->onClick.AddPersistentListener([handle] {
        if (auto* view = handle.Get()) view->OnButtonPressed();
    });

    // Goes back through the UI system without calling the controller, so no pick is confirmed on
    // this path. With no UI system found the press does nothing.
    kit::MakeCloseButton(p, [system] {
        if (system) system->OnBack();
    });
    return controller;
}

}  // namespace app
