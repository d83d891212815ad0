/*
 * Selection changes and level starts both lead to ChangeBottleModel, which compares the selected
 * address with the one last applied. When the matching theme is ready it stores the address, sets
 * the sprites and then announces the id. Otherwise it waits for a later call or puts the selection
 * back.
 */
#include "economy/collectables/BottleModelChanger.h"

#include "economy/collectables/ThemesManager.h"
#include "economy/collectables/UnlockTable.h"
#include "gameplay/bottle/BottleRenderers.h"
#include "gameplay/level/LevelManager.h"

namespace economy {

VIALMIX_REGISTER_TYPE(BottleModelChanger);

namespace {
// Only its address is used, as an identity for the level listener.
constexpr char kLevelStartTag = 0;
}

void BottleModelChanger::OnEnable() {
    if (currentBottleModel)
        currentBottleModel->Subscribe(framework::Listener<>::Bind(this, &BottleModelChanger::ChangeBottleModel));
    if (levelManager)
        levelManager->OnLevelStarted += framework::Listener<const gameplay::LevelStartedData&>::ForTarget(
            this, &kLevelStartTag, [this](const gameplay::LevelStartedData&) { ChangeBottleModel(); });
}

void BottleModelChanger::OnDisable() {
    if (currentBottleModel)
        currentBottleModel->Unsubscribe(framework::Listener<>::Bind(this, &BottleModelChanger::ChangeBottleModel));
    // Target and tag identify the listener to remove, so the body of this lambda doesn't matter.
    if (levelManager)
        levelManager->OnLevelStarted -= framework::Listener<const gameplay::LevelStartedData&>::ForTarget(
            this, &kLevelStartTag, [](const gameplay::LevelStartedData&) {});
}

void BottleModelChanger::ChangeBottleModel() {
    if (!currentBottleModel || !themesManager || !Enabled()) return;
    const std::string selected = currentBottleModel->Value();
    if (selected == actualBottleModel_) return;
    const int id = UnlockTable::GetIntId(selected);
    const std::shared_ptr<Theme> theme = themesManager->GetTheme(id);
    // The id is compared because the theme handed back must be the selected one, and the size is
    // checked before the models are indexed.
    if (theme && theme->themeId == id && theme->Usable() &&
        theme->ThemeBottleModels.size() >= static_cast<std::size_t>(ThemesManager::BOTTLE_MODELS_AMOUNT)) {
        // Stored before the event, so a listener that asks for the current skin gets the new one.
        actualBottleModel_ = selected;
        SetSprites(theme->ThemeBottleModels[0].Icon, theme->ThemeBottleModels[1].Icon);
        if (onBottleModelChanged) onBottleModelChanged->Invoke(id);
        return;
    }
    // Still loading: applied at a later start or change.
    const bool loading = theme && theme->themeId == id && !theme->failed && !theme->isInitialized;
    // This write brings the selection listener back into this method, where the equality test
    // above ends the call.
    if (!loading && !actualBottleModel_.empty()) currentBottleModel->SetValue(actualBottleModel_);
}

void BottleModelChanger::SetDefaultModels() { SetSprites(bottleMarginSprite, bottleSprite); }

void BottleModelChanger::SetSprites(const std::string& margin, const std::string& body) {
    for (const auto& handle : bottles) {
        gameplay::BottleController* bottle = handle.Get();
        auto* renderers = bottle ? bottle->GetComponent<gameplay::BottleRenderers>() : nullptr;
        // Bottles that are gone or have no renderers are skipped.
        if (!renderers) continue;
        if (renderers->wiring.outline) renderers->wiring.outline->sprite = margin;
        if (renderers->wiring.glass) renderers->wiring.glass->sprite = body;
    }
}

}  // namespace economy
