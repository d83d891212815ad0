/*
 * Holds the list of skin themes and the routines that fill it. AddTheme puts a theme in the list
 * while it is still loading, and the start and owned-skins routines then call SettleThemes once a
 * frame until nothing is pending. DownloadTheme works the other way round: it loads a theme
 * outside the list and adds it on success. Lookups go by id through Find, which does not look at
 * the load state.
 */
#include "economy/collectables/ThemesManager.h"

#include <algorithm>

#include "economy/collectables/UnlockTable.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "framework/runtime/ActionExtensions.h"
#include "services/assets/AssetManagementSystem.h"

namespace economy {

VIALMIX_REGISTER_TYPE(ThemesManager);

void ThemesManager::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_bottleModelsVariable", bottleModelsVariable);
    v.Field("_unlockedBottleModels", unlockedBottleModels);
    v.Field("_selectedBottleModel", selectedBottleModel);
    v.Field("_onClearThemes", onClearThemes);
    v.Field("_assetManagementSystem", assetManagementSystem);
}

void ThemesManager::Initialize() {
    ZamrockSystem::Initialize();
    engine::RoutineScheduler::Main().Start(StartRoutine(), {}, engine::Handle<engine::Object>(this));
}

void ThemesManager::AddTheme(int id) {
    themes_.push_back(Theme::Start(id, BOTTLE_MODELS_AMOUNT, assetManagementSystem, this));
}

// Failed themes are dropped only after the test, so the call that drops them still returns false.
// With one theme loaded and one failed, the first call returns false and the next returns true. An
// empty list counts as settled, which lets a wait end even when all loads failed.
bool ThemesManager::SettleThemes() {
    if (std::all_of(themes_.begin(), themes_.end(), [](const auto& t) { return t->isInitialized; })) return true;
    std::erase_if(themes_, [](const auto& t) { return t->failed; });
    return false;
}

engine::Routine ThemesManager::StartRoutine() {
    // With no selected-skin variable nothing is added, so an empty list settles at once and
    // readiness is reported without a wait.
    if (selectedBottleModel) AddTheme(UnlockTable::GetIntId(selectedBottleModel->Value()));
    while (!SettleThemes()) co_await engine::NextFrame();
    framework::ActionExtensions::Fire(onSystemInitialized);
}

void ThemesManager::TryDownloadUnlockedThemes() {
    if (isDownloading_) return;
    engine::RoutineScheduler::Main().Start(FetchOwned(), {}, engine::Handle<engine::Object>(this));
}

engine::Routine ThemesManager::FetchOwned() {
    isDownloading_ = true;
    if (unlockedBottleModels)
        for (const std::string& address : unlockedBottleModels->Value()) {
            const int id = UnlockTable::GetIntId(address);
            // Find also matches themes that are still loading, so a skin already under way, or two
            // addresses with the same id, do not start a second load.
            if (!Find(id)) AddTheme(id);
        }
    while (!SettleThemes()) co_await engine::NextFrame();
    isDownloading_ = false;
}

engine::Routine ThemesManager::DownloadTheme(int themeId, std::function<void(float)> onProgressChanged,
                                             std::function<void(bool)> onDone) {
    // A held theme that failed does not count here and falls through to a fresh load.
    if (std::shared_ptr<Theme> held = Find(themeId); held && !held->failed) {
        while (!held->isInitialized && !held->failed) co_await engine::NextFrame();
        if (held->isInitialized && onProgressChanged) onProgressChanged(1.f);
        if (onDone) onDone(held->isInitialized);
        co_return;
    }
    auto theme = std::make_shared<Theme>();
    theme->themeId = themeId;
    engine::Routine load = Theme::LoadTheme(theme, BOTTLE_MODELS_AMOUNT, assetManagementSystem, this,
                                            std::move(onProgressChanged));
    co_await std::move(load);
    // Kept before onDone is called, so the callback can already find the theme by its id.
    if (!theme->failed) themes_.push_back(theme);
    if (onDone) onDone(!theme->failed);
}

std::shared_ptr<Theme> ThemesManager::Find(int id) const {
    for (const auto& t : themes_)
        if (t->themeId == id) return t;
    return nullptr;
}

std::shared_ptr<Theme> ThemesManager::GetTheme(int id) const {
    const int count = bottleModelsVariable ? bottleModelsVariable->Value() : 0;
    if (id > count) id = engine::Random::Range(1, count);
    if (std::shared_ptr<Theme> t = Find(id)) return t;
    // Without this test the random pick below would index into an empty list.
    if (themes_.empty()) return nullptr;
    return themes_[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(themes_.size())))];
}

// Tells whether a theme with this id is held; its load may still be running.
bool ThemesManager::ThemeDownloaded(int id) const { return Find(id) != nullptr; }

// Compares by identity, not by id: a copy of a held theme gives 0, just like a theme that is not
// held.
int ThemesManager::GetIndex(const Theme& theme) const {
    for (const auto& t : themes_)
        if (t.get() == &theme) return t->themeId;
    return 0;
}

// Parses from the first digit on, so "skin12" hands "12" to ParseId. Text without a digit, or
// digits that ParseId rejects, give 1.
int ThemesManager::GetNr(std::string_view text) {
    const auto digit = text.find_first_of("0123456789");
    if (digit == std::string_view::npos) return 1;
    return UnlockTable::ParseId(text.substr(digit)).value_or(1);
}

}  // namespace economy
