/*
 * Builds the consent popup on its own canvas and returns the popup component, which holds what it
 * needs to show itself and to answer. The canvas starts with zero alpha and its raycaster off, and
 * both are handed to the popup together with the show and accept events. A press on the green
 * button goes to OnAccept, while the back key is bound to the backdrop's button through a
 * component of its own.
 */
#include "app/scenes/ConsentPopupBuilder.h"

#include "app/scenes/LocalizedTexts.h"
#include "app/scenes/UiKit.h"
#include "engine/core/Engine.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/GraphicRaycaster.h"
#include "framework/events/SimpleEvent.h"
#include "framework/variables/StringVariable.h"
#include "monetization/engagement/GDPRPopup.h"
#include "services/localization/TextLinkOpener.h"
#include "ui/views/BackButtonSystem.h"

namespace app {

namespace {
// Over the message popup (60): consent comes before anything else.
constexpr int kConsentCanvasOrder = 70;
}  // namespace

monetization::GDPRPopup* BuildConsentPopup(engine::SceneObject* ui) {
    using kit::At;
    auto& assets = engine::Engine::Current().Assets();
    engine::Canvas* canvas = kit::MakeCanvas(ui, "ConsentPopupCanvas", kConsentCanvasOrder);
    engine::SceneObject* c = canvas->Owner();
    auto* group = c->AddComponent<engine::CanvasGroup>();
    group->alpha = 0.f;
    // MakeCanvas has to supply the raycaster, because it is used here without a null check. Zero
    // alpha alone would hide the popup but leave its full-screen backdrop taking the taps meant
    // for the screens below.
    auto* raycaster = c->GetComponent<engine::GraphicRaycaster>();
    raycaster->SetEnabled(false);

    // The backdrop takes every tap around the panel, so none reaches the board.
    engine::Image* dim = kit::MakeImage(c, "Dim", kit::Stretch(), "", kit::kDim);
    auto* dimButton = dim->Owner()->AddComponent<engine::Button>();
    engine::Image* panel = kit::MakeImage(c, "Panel", At({0.5f, 0.5f}, {0, 0}, {920, 900}), "panel", kit::kWhite, true);
    engine::SceneObject* p = panel->Owner();
    texts::Localize(kit::MakeText(p, "Title", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -60}, {-100, 110}}, "consent_title", 76.f,
                                  kit::kInk));
    engine::Text* message = kit::MakeText(p, "Message", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -200}, {-120, 440}},
                                          "consent_message", 46.f, kit::kInk, engine::TextAnchor::UpperCenter, false);
    message->horizontalOverflow = engine::HorizontalWrap::Wrap;
    texts::Localize(message);
    auto* links = message->Owner()->AddComponent<services::TextLinkOpener>();
    engine::Button* accept = kit::MakeLabelButton(p, "AcceptButton", At({0.5f, 0}, {0, 120}, {520, 150}), "button_green",
                                                  "consent_accept", 64.f);
    texts::Localize(accept->Owner()->FindChild("Label")->GetComponent<engine::Text>());

    auto* popup = c->AddComponent<monetization::GDPRPopup>();
    popup->graphicRaycaster = raycaster;
    popup->canvasGroup = group;
    popup->textLinkOpener = links;
    popup->gdprShow = assets.Find<framework::SimpleEvent>("GdprShow");
    popup->onGdprAccept = assets.Find<framework::SimpleEvent>("OnGdprAccept");
    popup->websiteHost = assets.Find<framework::StringVariable>("Settings_WebsiteHost");
    popup->backButtons = assets.Find<ui::BackButtonSystem>("BackButtonSystem");
    auto* backKey = dim->Owner()->AddComponent<monetization::ConsentBackKey>();
    // The backdrop's button gets no listener here; it serves to swallow taps and as the button the
    // back key is bound to.
    backKey->SetButton(dimButton);
    popup->backKey = backKey;
    // The listener holds a handle instead of the raw pointer, so a press after the popup is
    // destroyed does nothing.
    engine::Handle<monetization::GDPRPopup> self(popup);
    accept->onClick.AddPersistentListener([self] {
        if (auto* p = self.Get()) p->OnAccept();
    });
    return popup;
}

}  // namespace app
