#pragma once
// The consent popup over gameplay. It lies on its own canvas, invisible and
// without input until the show event; then it fades in over `fadeDuration`
// and keeps input until Accept, which raises the accept event and fades out.
// Its text's two links open the terms ("link1") and privacy ("link2") pages
// of the maker's site; other link ids do nothing.
//
// While shown it takes the back key and does nothing with it: consent has no
// way around it, and the screens under it must not move while it is up.

#include <string>

#include "engine/animation/TweenHandle.h"
#include "engine/core/Component.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/GraphicRaycaster.h"
#include "ui/views/BackButtonObject.h"

namespace framework {
class SimpleEvent;
class StringVariable;
}  // namespace framework
namespace services {
class TextLinkOpener;
}
namespace ui {
class BackButtonSystem;
}

namespace monetization {

// The back-key part of the popup: registered only while the popup is shown.
class ConsentBackKey : public ui::BackButtonObject {
    VIALMIX_TYPE(ConsentBackKey, ui::BackButtonObject)
public:
    bool ConditionSatisfied() override { return true; }
    // Above every view: the popup's own canvas order.
    int SortingOrder() const override;
};

class GDPRPopup : public engine::Component {
    VIALMIX_TYPE(GDPRPopup, engine::Component)
public:
    static constexpr const char* kTermsPath = "/terms-and-services.html";
    static constexpr const char* kPrivacyPath = "/privacy-policy.html";

    engine::Handle<engine::GraphicRaycaster> graphicRaycaster;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Handle<services::TextLinkOpener> textLinkOpener;
    framework::SimpleEvent* gdprShow = nullptr;
    framework::SimpleEvent* onGdprAccept = nullptr;
    float fadeDuration = 0.5f;
    framework::StringVariable* websiteHost = nullptr;
    engine::Handle<ConsentBackKey> backKey;
    ui::BackButtonSystem* backButtons = nullptr;

    void ShowGDPR() { ToggleGDPRPopup(true); }
    void ToggleGDPRPopup(bool active);
    void OnLinkClicked(const std::string& link);
    void OnAccept();
    void OnTOS();
    void OnPrivacyPolicy();

    bool IsShown() const { return shown_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OpenPage(const char* path);

    engine::TweenHandle fadingTween_;
    bool shown_ = false;
};

}  // namespace monetization
