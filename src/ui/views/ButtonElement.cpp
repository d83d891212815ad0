#include "ui/views/ButtonElement.h"

#include "engine/core/SceneObject.h"

namespace ui {

engine::Button* ButtonElement::ThisButton() {
    if (!button_ && Owner()) button_ = Owner()->GetComponentInChildren<engine::Button>(true);
    return button_.Get();
}

// Listens once for its whole life and ignores clicks while switched off: a
// row re-pointed while a list scrolls switches its buttons off and on every
// frame or two, and a listener added at each switch would cost a heap
// allocation at each one.
void ButtonElement::OnEnable() {
    engine::Button* button = ThisButton();
    if (!button || listenedButton_.Get() == button) return;
    StopListening();
    engine::Handle<ButtonElement> self(this);
    listenerId_ = button->onClick.AddListener([self] {
        if (auto* s = self.Get(); s && s->IsActiveAndEnabled()) s->OnButtonClick();
    });
    listenedButton_ = button;
}

void ButtonElement::OnDestroy() { StopListening(); }

void ButtonElement::StopListening() {
    if (auto* button = listenedButton_.Get()) button->onClick.RemoveListener(listenerId_);
    listenedButton_ = nullptr;
    listenerId_ = 0;
}

}  // namespace ui
