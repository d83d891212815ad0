/*
 * Draws a skin cell's level label and implements LevelTexts, the text and font cache behind it.
 * Activated finds the cell, binds to its address event and the language, and draws; Deactivated
 * takes both bindings off. Either event runs UpdateView, which compares the entry's level with the
 * level variable and passes visible labels to LevelTexts::Show. A language change empties the
 * cache first, so the next Show asks the localization system again.
 */
#include "economy/collectables/UI_BottleLevel.h"

#include "economy/collectables/BottleUnlockingManager.h"
#include "economy/collectables/UI_BottleItem.h"
#include "services/localization/LanguageVariable.h"
#include "services/localization/LocalizationSystem.h"

namespace economy {

VIALMIX_REGISTER_TYPE(UI_BottleLevel);

void LevelTexts::Show(engine::Text& text, services::LocalizationSystem* localization, int level) {
    if (!localization) return;
    // Has to run before the font is swapped below, or a substitute could be kept as the label's
    // own font.
    SetDefaultFont(text.font);
    if (!fontKnown_) {
        const std::string substitute = localization->GetFont(defaultFont_);
        // An empty answer means no substitute, so the label keeps its own font; the result is held
        // until Forget.
        font_ = substitute.empty() ? defaultFont_ : substitute;
        fontKnown_ = true;
    }
    if (text.font != font_) text.font = font_;
    // Formatted once per level: two skins that both unlock at level 12 share one stored string.
    auto it = texts_.find(level);
    if (it == texts_.end())
        it = texts_
                 .emplace(level, localization->LocalizeFormatted(kKey, services::LocalizationSystem::TextCase::Capitalized,
                                                                 {engine::FormatArg(std::to_string(level))}))
                 .first;
    if (text.text != it->second) text.text = it->second;
}

UI_BottleItem* UI_BottleLevel::Cell() {
    if (!bottleModelItem_) bottleModelItem_ = GetComponentInParent<UI_BottleItem>(true);
    return bottleModelItem_.Get();
}

void UI_BottleLevel::Awake() {
    bottleModelItem_ = GetComponentInParent<UI_BottleItem>(true);
    if (engine::Text* text = levelText.Get()) texts_.SetDefaultFont(text->font);
}

void UI_BottleLevel::Activated() {
    UIBehaviour_Component::Activated();
    UI_BottleItem* item = Cell();
    if (!item) return;
    // A second activation without a deactivation adds no listeners but still redraws.
    if (!subscribed_) {
        item->OnAddressChanged += framework::Listener<>::Bind(this, &UI_BottleLevel::UpdateView);
        if (localizationSystem && localizationSystem->CurrentLanguage)
            localizationSystem->CurrentLanguage->Subscribe(framework::Listener<>::Bind(this, &UI_BottleLevel::OnLanguageChanged));
        subscribed_ = true;
    }
    UpdateView();
}

void UI_BottleLevel::Deactivated() {
    UIBehaviour_Component::Deactivated();
    if (!subscribed_) return;
    if (UI_BottleItem* item = Cell())
        item->OnAddressChanged -= framework::Listener<>::Bind(this, &UI_BottleLevel::UpdateView);
    if (localizationSystem && localizationSystem->CurrentLanguage)
        localizationSystem->CurrentLanguage->Unsubscribe(framework::Listener<>::Bind(this, &UI_BottleLevel::OnLanguageChanged));
    subscribed_ = false;
}

void UI_BottleLevel::OnLanguageChanged() {
    texts_.Forget();
    UpdateView();
}

void UI_BottleLevel::UpdateView() {
    UI_BottleItem* item = Cell();
    if (!item || item->address.empty() || !bottleUnlockingManager) return;
    const BottlesUnlockInfo* info = FindUnlock(bottleUnlockingManager->BottlesUnlockData(), item->address);
    if (!info) return;
    engine::SceneObject* container = levelContainer.Get();
    // With a level value of 12, an entry for 11 is hidden and one for 12 is shown.
    if (levelVariable && info->level < levelVariable->Value()) {
        if (container) container->SetActive(false);
        return;
    }
    if (container) container->SetActive(true);
    if (engine::Text* text = levelText.Get()) texts_.Show(*text, localizationSystem, info->level);
}

}  // namespace economy
