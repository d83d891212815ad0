#include "ui/map/UI_MapLevelButton.h"

#include "ui/states/UIStateBase.h"

namespace ui {

VIALMIX_REGISTER_TYPE(UI_MapLevelButton);

engine::Button* UI_MapLevelButton::FindButton() {
    if (!lookedUp_) {
        lookedUp_ = true;
        button_ = GetComponentInChildren<engine::Button>(true);
    }
    return button_.Get();
}

// The click listener is added once and then only switched with the part:
// lines scrolling in and out show and hide their buttons all the time, and
// adding a listener makes a callback each time.
void UI_MapLevelButton::OnEnable() {
    listening_ = true;
    engine::Button* b = FindButton();
    if (!b || listener_) return;
    listener_ = b->onClick.AddListener([h = engine::Handle<UI_MapLevelButton>(this)] {
        if (auto* self = h.Get(); self && self->listening_) self->OnPressed();
    });
}

void UI_MapLevelButton::OnDisable() { listening_ = false; }

void UI_MapLevelButton::OnDestroy() {
    if (engine::Button* b = button_.Get(); b && listener_) b->onClick.RemoveListener(listener_);
    listener_ = 0;
}

void UI_MapLevelButton::SetLevel(int level) {
    level_ = level;
    const int current = levelVariable ? levelVariable->Value() : 0;
    const bool locked = level > current;
    for (const auto& t : texts)
        if (engine::Text* text = t.Get()) text->text = std::to_string(level);
    if (!texts.empty())
        if (engine::Text* first = texts.front().Get()) first->color = locked ? textGrayColor : textNormalColor;
    if (engine::Image* image = buttonImage.Get()) image->sprite = locked ? grayButtonSprite : normalButtonSprite;
    if (engine::SceneObject* shadow = greenShadow.Get()) shadow->SetActive(level == current);
}

void UI_MapLevelButton::OnPressed() {
    // Below 1 there is no level to play; above the current one is locked.
    if (level_ < 1 || !levelVariable || levelVariable->Value() < level_) return;
    if (onLoadLevel) onLoadLevel->Invoke(level_);
    if (gameplayUIState) gameplayUIState->Activate();
    if (gameStartSFX) gameStartSFX->Play();
}

}  // namespace ui
