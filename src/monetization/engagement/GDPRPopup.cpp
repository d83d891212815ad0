/*
 * Shows and hides the consent popup and passes the player's answer on as an event. The show event
 * and OnAccept both go through ToggleGDPRPopup, which switches input, the back key and the fade
 * together. Accepting only raises onGdprAccept; the verified flag is left to whoever listens to
 * it.
 */
#include "monetization/engagement/GDPRPopup.h"

#include "engine/animation/TweenShortcuts.h"
#include "engine/gui/Canvas.h"
#include "framework/events/SimpleEvent.h"
#include "framework/variables/StringVariable.h"
#include "services/localization/TextLinkOpener.h"
#include "ui/animation/GraphicProperties.h"
#include "ui/views/BackButtonSystem.h"
#include "ui/views/PlatformLinks.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(ConsentBackKey);
VIALMIX_REGISTER_TYPE(GDPRPopup);

namespace {
// Only its address matters: together with `this` it identifies the link listener, so OnDisable can
// remove it while passing a different, empty lambda.
constexpr char kLinkTag = 0;
}

int ConsentBackKey::SortingOrder() const {
    engine::SceneObject* o = Owner();
    // The search starts at the owner itself and stops at the nearest canvas above it; without one
    // the order is 0.
    for (; o; o = o->Parent())
        if (auto* canvas = o->GetComponent<engine::Canvas>()) return canvas->SortingOrder();
    return 0;
}

void GDPRPopup::OnEnable() {
    if (gdprShow) gdprShow->Subscribe(framework::Listener<>::Bind(this, &GDPRPopup::ShowGDPR));
    if (auto* text = textLinkOpener.Get())
        text->onLinkIntersected += framework::Listener<const std::string&>::ForTarget(
            this, &kLinkTag, [this](const std::string& link) { OnLinkClicked(link); });
}

void GDPRPopup::OnDisable() {
    if (gdprShow) gdprShow->Unsubscribe(framework::Listener<>::Bind(this, &GDPRPopup::ShowGDPR));
    if (auto* text = textLinkOpener.Get())
        text->onLinkIntersected -= framework::Listener<const std::string&>::ForTarget(this, &kLinkTag, [](const std::string&) {});
    if (backButtons && backKey) backButtons->Unregister(backKey.Get());
}

void GDPRPopup::ToggleGDPRPopup(bool active) {
    shown_ = active;
    // Input is cut at the start of the fade-out, not at its end, so a fading popup takes no second
    // Accept.
    if (auto* raycaster = graphicRaycaster.Get()) raycaster->SetEnabled(active);
    if (backButtons && backKey) {
        if (active) backButtons->Register(backKey.Get());
        else backButtons->Unregister(backKey.Get());
    }
    // A fade still running is stopped first, or two tweens would drive the same alpha towards
    // opposite ends.
    fadingTween_.Kill();
    if (auto* group = canvasGroup.Get())
        fadingTween_ = engine::FadeTo(ui::CanvasGroupAlpha(group), active ? 1.f : 0.f, fadeDuration, group->Owner());
}

void GDPRPopup::OnLinkClicked(const std::string& link) {
    if (link == "link1") OnTOS();
    else if (link == "link2") OnPrivacyPolicy();
}

void GDPRPopup::OnAccept() {
    if (onGdprAccept) onGdprAccept->Invoke();
    ToggleGDPRPopup(false);
}

void GDPRPopup::OnTOS() { OpenPage(kTermsPath); }
void GDPRPopup::OnPrivacyPolicy() { OpenPage(kPrivacyPath); }

void GDPRPopup::OpenPage(const char* path) {
    const std::string host = websiteHost ? websiteHost->Value() : std::string();
    ui::PlatformLinks::OpenURL(ui::PlatformLinks::PageAddress(host, path));
}

}  // namespace monetization
