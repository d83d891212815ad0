#pragma once
// Common ground of the legacy-key migrators: they read the preference store
// and know the supported languages (in the localisation configuration's
// order), whose value names prefix the per-language legacy keys
// ("French" + key).

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/systems/ZamrockGameConfig_Localization.h"
#include "framework/systems/ZamrockSystem_Configurable.h"
#include "framework/variables/ReactiveVariableMigrator.h"

namespace framework {

class PreferenceMigrator : public ReactiveVariableMigrator {
    VIALMIX_TYPE(PreferenceMigrator, ReactiveVariableMigrator)
public:
    void Fields(engine::FieldVisitor& v) override {
        Super::Fields(v);
        v.Field("localizationSystem", localizationSystem);
    }

    // The store has the key.
    bool ShouldMigrate(std::string_view key) const override;
    // Some supported language's name followed by the key is in the store.
    bool ShouldMigrateLangSpecific(std::string_view key) const override;

    // The localisation service, whose configuration lists the languages.
    ZamrockSystem_Configurable<ZamrockGameConfig_Localization>* localizationSystem = nullptr;

protected:
    PreferenceMigrator() = default;
    // Supported languages and their key prefixes; names no language knows are skipped.
    std::vector<std::pair<Language, std::string>> Languages() const;
};

}  // namespace framework
