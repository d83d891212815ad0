#pragma once
// Keeps the loaded skin themes. At start it loads the selected skin's theme
// and reports ready once that load has ended (loaded or failed); after a
// level-end unlock it fetches the themes of every owned skin (one fetch at a
// time); the collection screen fetches one theme before a skin can be chosen;
// the bottle view asks it for the theme to draw. Failed themes leave the
// list at the next check of a running fetch. Loaded themes stay for the
// process.
//
// Data: "_bottleModelsVariable" (the skin count), "_unlockedBottleModels",
// "_selectedBottleModel", "_onClearThemes" (held, unused),
// "_assetManagementSystem" and the service fields. Main thread only.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "economy/collectables/Theme.h"
#include "framework/events/SimpleEvent.h"
#include "framework/systems/ZamrockSystem.h"
#include "framework/variables/IntVariable.h"
#include "framework/variables/ListVariable_String.h"
#include "framework/variables/StringVariable.h"

namespace economy {

class ThemesManager : public framework::ZamrockSystem {
    VIALMIX_TYPE(ThemesManager, framework::ZamrockSystem)
public:
    static constexpr int BOTTLE_MODELS_AMOUNT = 2;

    ThemesManager() = default;

    void Fields(engine::FieldVisitor& v) override;
    void Initialize() override;

    // Starts the owned-skins fetch unless one runs.
    void TryDownloadUnlockedThemes();
    // Loads one theme with progress; `onDone(true)` once it is kept. A theme
    // of that id already held is that theme: waited for, not loaded again.
    engine::Routine DownloadTheme(int themeId, std::function<void(float)> onProgressChanged,
                                  std::function<void(bool)> onDone);
    // The theme of `id` (an id above the skin count becomes a random one
    // from 1 to the count), else a random held theme, else null. The caller
    // checks whether it is usable.
    std::shared_ptr<Theme> GetTheme(int id) const;
    bool ThemeDownloaded(int id) const;
    int GetIndex(const Theme& theme) const;
    static int GetNr(std::string_view text);

    const std::vector<std::shared_ptr<Theme>>& Themes() const { return themes_; }
    bool IsDownloading() const { return isDownloading_; }

    framework::IntVariable* bottleModelsVariable = nullptr;
    framework::ListVariable_String* unlockedBottleModels = nullptr;
    framework::StringVariable* selectedBottleModel = nullptr;
    framework::SimpleEvent* onClearThemes = nullptr;
    services::AssetManagementSystem* assetManagementSystem = nullptr;

private:
    std::shared_ptr<Theme> Find(int id) const;
    void AddTheme(int id);
    // True once every held theme is initialised; drops the failed ones.
    bool SettleThemes();
    engine::Routine StartRoutine();
    engine::Routine FetchOwned();

    std::vector<std::shared_ptr<Theme>> themes_;
    bool isDownloading_ = false;
};

}  // namespace economy
