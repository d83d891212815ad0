/*
 * Builds two popups under the UI object it is given, a star rating and a feedback form, each on a
 * canvas of its own. Both are wired by asset name: the state in a view's activeStates says which
 * popup it belongs to, and the close button goes back through the same UI system the view holds.
 * Star taps, typing and the send button reach their component through listeners that hold a Handle
 * and check it at each call, so they do nothing once it is empty.
 */
#include "app/scenes/AppReviewBuilder.h"

#include "app/scenes/LocalizedTexts.h"
#include "app/scenes/SceneAssets.h"
#include "app/scenes/UiKit.h"
#include "engine/core/Engine.h"
#include "engine/gui/InputField.h"
#include "framework/events/IntEvent.h"
#include "framework/variables/IntVariable.h"
#include "framework/variables/StringVariable.h"
#include "monetization/audio/PerformanceAdjustmentSystem.h"
#include "monetization/engagement/UIBehaviour_AppReview.h"
#include "monetization/engagement/UI_SupportHandler.h"
#include "services/localization/LanguageVariable.h"
#include "ui/shell/PauseHandler.h"
#include "ui/states/UIStateBase.h"
#include "ui/states/UISystem.h"
#include "ui/views/BackButtonObject.h"
#include "ui/views/BackButtonSystem.h"
#include "ui/views/UIBehaviour.h"
#include "ui/views/UI_ReviewStar.h"

namespace app {

namespace {
using kit::At;
// Over the settings panel (50) and the language choice (55), under the message popup (60).
constexpr int kReviewPopupOrder = 56;
// One above the review popup, so the form covers it should both be on screen, and still under the
// message popup (60).
constexpr int kFeedbackFormOrder = 57;
// The row below is centred on star 3, so another count here also needs another middle in the
// position formula.
constexpr int kStars = 5;
// Grey enough to read as a hint, dark enough to read on the input's box.
const engine::Color kPlaceholderInk{0.16f, 0.18f, 0.32f, 0.75f};

}  // namespace

void BuildAppReviewPopup(engine::SceneObject* ui) {
    auto* system = SceneAsset<ui::UISystem>("UISystem");
    auto* starsEvent = SceneAsset<framework::IntEvent>("OnAppReviewStars");
    engine::Canvas* canvas = kit::MakeCanvas(ui, "AppReviewCanvas", kReviewPopupOrder);
    engine::SceneObject* c = canvas->Owner();
    engine::Image* panel = kit::MakeDimmedPanel(c, {900, 680});
    engine::SceneObject* p = panel->Owner();
    texts::Localize(kit::MakeText(p, "Title", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -70}, {-240, 110}}, "review_title", 62.f,
                                  kit::kInk));
    // Two lines where a language needs them.
    engine::Text* message = kit::MakeText(p, "Message", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -200}, {-120, 130}},
                                          "review_message", 44.f, kit::kInk, engine::TextAnchor::MiddleCenter, false);
    message->horizontalOverflow = engine::HorizontalWrap::Wrap;
    texts::Localize(message);
    // The system is captured as a plain pointer, so it has to outlive the button; the check covers
    // a lookup that found nothing.
    kit::MakeCloseButton(p, [system] {
        if (system) system->OnBack();
    });

    // The view and the stars are given the same IntEvent, and no star holds the view. Giving one
    // side another event would cut that link without a compile error.
    auto* view = c->AddComponent<monetization::UIBehaviour_AppReview>();
    view->uiSystem = system;
    view->activeStates = {SceneAsset<ui::UIStateBase>("AppReviewPopup")};
    view->reviewEvent = starsEvent;
    view->reviewPopupStars = SceneAsset<framework::IntVariable>("AppReview_PopupStars");
    engine::RectTransform* row = kit::Node(p, "Stars", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 150}, {0, 160}});
    engine::Handle<monetization::UIBehaviour_AppReview> self(view);
    for (int i = 1; i <= kStars; ++i) {
        // Star 3 sits in the middle: i = 1 gives -320, i = 3 gives 0 and i = 5 gives 320. At 140
        // wide and 160 apart the stars leave gaps of 20 and span 780 of the panel's 900.
        engine::Image* image = kit::MakeImage(row->Owner(), "Star" + std::to_string(i),
                                              At({0.5f, 0.5f}, {(i - 3) * 160.f, 0}, {140, 140}), "star_empty");
        auto* star = image->Owner()->AddComponent<ui::UI_ReviewStar>();
        star->onStarSelected = starsEvent;
        star->image = image;
        star->starIndex = i;
        auto* button = image->Owner()->AddComponent<engine::Button>();
        button->targetGraphic = image;
        // `i` is captured by value, so each button keeps its own rating from 1 to 5; a reference
        // would outlive the loop variable.
        button->onClick.AddPersistentListener([self, i] {
            if (auto* v = self.Get()) v->Rate(i);
        });
    }
}

void BuildFeedbackForm(engine::SceneObject* ui) {
    auto* system = SceneAsset<ui::UISystem>("UISystem");
    engine::Canvas* canvas = kit::MakeCanvas(ui, "FeedbackCanvas", kFeedbackFormOrder);
    engine::SceneObject* c = canvas->Owner();
    engine::Image* panel = kit::MakeDimmedPanel(c, {940, 1020});
    engine::SceneObject* p = panel->Owner();
    texts::Localize(kit::MakeText(p, "Title", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -70}, {-240, 110}}, "feedback_title", 62.f,
                                  kit::kInk));
    kit::MakeCloseButton(p, [system] {
        if (system) system->OnBack();
    });

    engine::Image* box = kit::MakeImage(p, "Input", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -200}, {-120, 520}}, "panel_inner",
                                        kit::kWhite, true);
    engine::Text* typed = kit::MakeText(box->Owner(), "Text", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-60, -60}}, "",
                                        44.f, kit::kInk, engine::TextAnchor::UpperLeft, false);
    typed->horizontalOverflow = engine::HorizontalWrap::Wrap;
    // Same rectangle, size and alignment as the typed text, so the hint stands exactly where the
    // first letters will appear.
    engine::Text* hint = kit::MakeText(box->Owner(), "Placeholder", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-60, -60}},
                                       "feedback_placeholder", 44.f, kPlaceholderInk, engine::TextAnchor::UpperLeft,
                                       false);
    hint->horizontalOverflow = engine::HorizontalWrap::Wrap;
    texts::Localize(hint);
    auto* field = box->Owner()->AddComponent<engine::InputField>();
    field->multiLine = true;
    field->targetGraphic = box;
    field->textComponent = typed;
    field->placeholder = hint;
    // The input box starts 200 below the panel's top and is 520 high, so it ends at 720; the
    // counter starts at 735, just under it. The right inset of 60 matches the box, which is 120
    // narrower than the panel.
    engine::Text* counter = kit::MakeText(p, "Counter", {{1, 1}, {1, 1}, {1, 1}, {-60, -735}, {300, 70}}, "", 44.f,
                                          monetization::UI_SupportHandler::kCounterRed, engine::TextAnchor::MiddleRight);
    engine::Button* send = kit::MakeLabelButton(p, "SendButton", At({0.5f, 0}, {0, 130}, {520, 150}), "button_green",
                                                "feedback_send", 64.f);
    // The text is reached by its child name, so "Label" must stay the name that
    // kit::MakeLabelButton gives it.
    texts::Localize(send->Owner()->FindChild("Label")->GetComponent<engine::Text>());

    auto* form = c->AddComponent<monetization::UI_SupportHandler>();
    form->currentLanguage = SceneAsset<services::LanguageVariable>("Settings_Language");
    form->pauseHandler = SceneAsset<ui::PauseHandler>("PauseHandler");
    form->inputField = field;
    form->textLength = counter;
    form->sendButton = send;
    // Two separate variables of the same type: swapping them would still compile.
    form->playingLevel = SceneAsset<framework::IntVariable>("PlayerData_PlayingLevel");
    form->currentLevel = SceneAsset<framework::IntVariable>("PlayerData_CurrentLevel");
    form->collectorHost = SceneAsset<framework::StringVariable>("Settings_FeedbackCollectorHost");
    form->performance = SceneAsset<monetization::PerformanceAdjustmentSystem>("PerformanceAdjustmentSystem");
    engine::Handle<monetization::UI_SupportHandler> self(form);
    field->onValueChanged.AddPersistentListener([self](const std::string& text) {
        if (auto* f = self.Get()) f->OnInputValueChanged(text);
    });
    send->onClick.AddPersistentListener([self] {
        if (auto* f = self.Get()) f->SendFeedback();
    });

    // The form component is given no states, so a plain UIBehaviour beside it on the canvas ties
    // the popup to its state. In the review popup one component takes both parts.
    auto* view = c->AddComponent<ui::UIBehaviour>();
    view->uiSystem = system;
    view->activeStates = {SceneAsset<ui::UIStateBase>("FeedbackPopup")};
}

}  // namespace app
