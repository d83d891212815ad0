#include "ui/views/ButtonElement.h"

#include "engine/core/SceneObject.h"

namespace ui {

engine::Button* ButtonElement::ThisButton() {
    if (!button_ && Owner()) button_ = Owner()->GetComponentInChildren<engine::Button>(true);
    return button_.Get();
}

void ButtonElement::OnEnable() {
    engine::Button* button = ThisButton();
    if (!button) return;
    engine::Handle<ButtonElement> self(this);
    listenerId_ = button->onClick.AddListener([self] {
        if (auto* s = self.Get()) s->OnButtonClick();
    });
    listenedButton_ = button;
}

void ButtonElement::OnDisable() {
    if (auto* button = listenedButton_.Get()) button->onClick.RemoveListener(listenerId_);
    listenedButton_ = nullptr;
    listenerId_ = 0;
}

}  // namespace ui
