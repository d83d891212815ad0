/*
 * Builds the language popup once: a panel with one button for each entry of kChoices, stacked from
 * the top, and a view that ties the canvas to the popup's UI state. Each button carries a
 * UI_LanguageButton that gets the localization system, the shared language setting and its own
 * language, so the choice itself is handled there.
 */
#include "app/scenes/LanguagePopupBuilder.h"

#include "app/scenes/LocalizedTexts.h"
#include "app/scenes/UiKit.h"
#include "engine/core/Engine.h"
#include "services/localization/LanguageVariable.h"
#include "services/localization/UI_LanguageButton.h"
#include "ui/states/UIStateBase.h"
#include "ui/states/UISystem.h"
#include "ui/views/BackButtonObject.h"
#include "ui/views/BackButtonSystem.h"
#include "ui/views/UIBehaviour.h"

namespace app {

namespace {
// Over the screens and the settings panel (50), under the message popup.
constexpr int kLanguagePopupOrder = 55;
// The order here is the order on the panel, top to bottom.
constexpr framework::Language kChoices[] = {framework::Language::English, framework::Language::French,
                                            framework::Language::German, framework::Language::Russian};
}  // namespace

void BuildLanguagePopup(engine::SceneObject* ui) {
    using kit::At;
    auto& assets = engine::Engine::Current().Assets();
    auto* system = assets.Find<ui::UISystem>("UISystem");
    auto* state = assets.Find<ui::UIStateBase>("LanguagePopup");
    auto* language = assets.Find<services::LanguageVariable>("Settings_Language");

    engine::Canvas* canvas = kit::MakeCanvas(ui, "LanguagePopupCanvas", kLanguagePopupOrder);
    engine::SceneObject* c = canvas->Owner();
    engine::Image* panel = kit::MakeDimmedPanel(c, {860, 1060});
    engine::SceneObject* p = panel->Owner();
    texts::Localize(kit::MakeText(p, "Title", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -70}, {-160, 110}}, "language_popup_title",
                                  64.f, kit::kInk));
    // Each button is 150 high and the next starts 190 lower: tops at -230, -420, -610 and -800.
    // The last ends at -950 in a panel 1060 high, so a fifth would not fit.
    float y = -230.f;
    for (framework::Language choice : kChoices) {
        // Every choice must have a name in EnumExtensions, as the result is dereferenced.
        engine::Button* b = kit::MakeLabelButton(p, "Lang" + std::string(*framework::EnumExtensions::Name(choice)),
                                                 {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, y}, {600, 150}}, "button_blue",
                                                 "", 60.f);
        auto* entry = b->Owner()->AddComponent<services::UI_LanguageButton>();
        entry->localizationSystem = texts::Service();
        entry->uiSystem = system;
        entry->language = language;
        entry->localization = choice;
        entry->inner = b->GetComponent<engine::Image>();
        entry->selectedColor_inner = {1.f, 0.86f, 0.45f, 1.f};
        entry->deselectedColor_inner = kit::kWhite;
        entry->button = b;
        y -= 190.f;
    }
    kit::MakeCloseButton(p, [system] {
        if (system) system->OnBack();
    });

    auto* view = c->AddComponent<ui::UIBehaviour>();
    view->uiSystem = system;
    view->activeStates = {state};
}

}  // namespace app
