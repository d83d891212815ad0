/*
 * Shows or hides a background cell's level label from the unlock table and the player's level
 * variable. While activated it listens to the cell's address event and to the current language;
 * both lead to UpdateView, which looks up the unlock entry again. Texts and fonts come from
 * LevelTexts, which the language handler empties before redrawing.
 */
#include "economy/collectables/UI_BackgroundLevel.h"

#include "economy/collectables/BackgroundsUnlockingManager.h"
#include "economy/collectables/UI_BackgroundItem.h"
#include "services/localization/LanguageVariable.h"
#include "services/localization/LocalizationSystem.h"

namespace economy {

VIALMIX_REGISTER_TYPE(UI_BackgroundLevel);

UI_BackgroundItem* UI_BackgroundLevel::Cell() {
    if (!backgroundItem_) backgroundItem_ = GetComponentInParent<UI_BackgroundItem>(true);
    return backgroundItem_.Get();
}

void UI_BackgroundLevel::Awake() {
    backgroundItem_ = GetComponentInParent<UI_BackgroundItem>(true);
    if (engine::Text* text = levelText.Get()) texts_.SetDefaultFont(text->font);
}

void UI_BackgroundLevel::Activated() {
    UIBehaviour_Component::Activated();
    UI_BackgroundItem* item = Cell();
    if (!item) return;
    // The flag keeps repeated activations from binding the same listeners twice; the UpdateView
    // below still runs on each of them.
    if (!subscribed_) {
        item->OnAddressChanged += framework::Listener<>::Bind(this, &UI_BackgroundLevel::UpdateView);
        if (localizationSystem && localizationSystem->CurrentLanguage)
            localizationSystem->CurrentLanguage->Subscribe(
                framework::Listener<>::Bind(this, &UI_BackgroundLevel::OnLanguageChanged));
        subscribed_ = true;
    }
    UpdateView();
}

void UI_BackgroundLevel::Deactivated() {
    UIBehaviour_Component::Deactivated();
    if (!subscribed_) return;
    if (UI_BackgroundItem* item = Cell())
        item->OnAddressChanged -= framework::Listener<>::Bind(this, &UI_BackgroundLevel::UpdateView);
    if (localizationSystem && localizationSystem->CurrentLanguage)
        localizationSystem->CurrentLanguage->Unsubscribe(
            framework::Listener<>::Bind(this, &UI_BackgroundLevel::OnLanguageChanged));
    subscribed_ = false;
}

void UI_BackgroundLevel::OnLanguageChanged() {
    // Must come before the redraw, or Show would reuse the old language's text for this level.
    texts_.Forget();
    UpdateView();
}

void UI_BackgroundLevel::UpdateView() {
    UI_BackgroundItem* item = Cell();
    if (!item || item->address.empty() || !backgroundsHandler) return;
    const BackgroundUnlockInfo* info = FindUnlock(backgroundsHandler->BackgroundsUnlockData(), item->address);
    if (!info) return;
    engine::SceneObject* container = levelContainer.Get();
    // Hidden once the level variable is past the entry's level: for level 5, a value of 5 still
    // shows the label and 6 hides it. Without a level variable the label stays shown.
    if (levelVariable && info->level < levelVariable->Value()) {
        if (container) container->SetActive(false);
        return;
    }
    if (container) container->SetActive(true);
    if (engine::Text* text = levelText.Get()) texts_.Show(*text, localizationSystem, info->level);
}

}  // namespace economy
