/*
 * Keeps an icon's sprite in step with a boolean switch. Awake finds the enclosing view, OnEnable
 * attaches Refresh to the view's opening and to the switch, and OnDisable detaches both. Refresh
 * reads the switch afresh and keeps no state, so calling it more than once for one change is
 * harmless.
 */
#include "monetization/audio/UI_AudioButtonToggle.h"

#include "engine/core/SceneObject.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(UI_AudioButtonToggle);

namespace {
// Adding and removing both build their listener here, so each binds the same object and method.
framework::Listener<> RefreshListener(UI_AudioButtonToggle* self) {
    return framework::Listener<>::Bind(self, &UI_AudioButtonToggle::Refresh);
}
}  // namespace

void UI_AudioButtonToggle::Awake() { uiBehaviour_ = Owner()->GetComponentInParent<ui::UIBehaviour>(true); }

void UI_AudioButtonToggle::OnEnable() {
    ButtonElement::OnEnable();
    if (!listening_ && controlVariable) {
        if (ui::UIBehaviour* view = uiBehaviour_.Get()) view->onOpen += RefreshListener(this);
        controlVariable->Subscribe(RefreshListener(this));
        listening_ = true;
    }
    // Changes made while the button was disabled raised no Refresh, so the sprite is brought up to
    // date here.
    Refresh();
}

void UI_AudioButtonToggle::OnDisable() {
    ButtonElement::OnDisable();
    if (!listening_) return;
    if (ui::UIBehaviour* view = uiBehaviour_.Get()) view->onOpen -= RefreshListener(this);
    controlVariable->Unsubscribe(RefreshListener(this));
    listening_ = false;
}

void UI_AudioButtonToggle::Refresh() {
    engine::Image* image = targetGraphic.Get();
    if (image && controlVariable) image->sprite = controlVariable->Value() ? enabledSprite : disabledSprite;
}

void UI_AudioButtonToggle::OnButtonClick() {
    ButtonElement::OnButtonClick();
    if (controlVariable) controlVariable->SetValue(!controlVariable->Value());
    Refresh();
}

}  // namespace monetization
