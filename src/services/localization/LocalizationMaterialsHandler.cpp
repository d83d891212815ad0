/*
 * Writes float material properties when the current language changes. Enable and Disable attach
 * and detach the listener, which is identified by this object and the address of a tag.
 */
#include "services/localization/LocalizationMaterialsHandler.h"

namespace services {

VIALMIX_REGISTER_TYPE(LocalizationMaterialsHandler);

namespace {
constexpr char kTag = 0;

void Apply(const std::vector<LocalizationMaterialsHandler::MaterialValues>& entries) {
    for (const auto& e : entries)
        if (engine::Graphic* g = e.material.Get())
            for (const auto& [property, value] : e.values) g->Properties().SetFloat(property, value);
}
}  // namespace

void LocalizationMaterialsHandler::Enable() {
    Disable();
    if (currentLanguage) currentLanguage->Subscribe(framework::Listener<>::ForTarget(this, &kTag, [this] { OnLanguageChanged(); }));
}

void LocalizationMaterialsHandler::Disable() {
    // The empty function is enough here, since the target and tag identify the listener.
    if (currentLanguage) currentLanguage->Unsubscribe(framework::Listener<>::ForTarget(this, &kTag, [] {}));
}

void LocalizationMaterialsHandler::OnLanguageChanged() {
    // Defaults go first so the language's own values win, and a property it does not list returns
    // to its default.
    Apply(defaultMaterialsValue);
    if (!currentLanguage) return;
    if (auto it = languageMaterials.find(currentLanguage->Value()); it != languageMaterials.end()) Apply(it->second);
}

}  // namespace services
