#pragma once
// The background side of the collectables: loads the selected background's
// two sprites (home screen "[2]", board "[1]") as soon as it starts and
// reports ready after that load; once the gameplay services have started it
// captures the table on a first start, builds the unlock data, keeps the
// selection valid, replaces owned backgrounds the table lacks, orders the
// backgrounds for the collection screen and reloads the sprites whenever the
// selection changes.
//
// The gameplay services' start is listened for from the asset's load on, so
// one that ends before this service's first load is not missed: the data is
// built right after that load.
//
// Loads: with the tutorial switch on, background 1 is its board picture on
// both screens. A failed load raises nothing (the view keeps what it shows).
// A load that ends after the selection moved on is dropped; the previous
// pair is released once a new one is shown. An invalid saved selection or
// an empty preview list falls back to background 1, logged.
//
// Data: "_displayFreeFirst", "_onGameplaySystemsInitialized",
// "_assetManagementSystem", "_backgroundsVariableConfigurable",
// "_availableBackgrounds", "_backgroundsDataVariable",
// "_tutorialSwitchBackgroundConfigurable", "_levelVariable", "_currentLevel",
// "_unlockedBackgrounds", "_selectedBackground", "_otherBackgroundPreview",
// "_defaultBackgroundPreview", "_backgroundsPreview" ([{"address",
// "preview"}]) and the service fields. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "economy/collectables/BackgroundUnlockingHelper.h"
#include "economy/collectables/CollectableRecords.h"
#include "framework/events/SimpleEvent.h"
#include "framework/systems/ZamrockSystem.h"
#include "framework/variables/BackgroundsVariable_Configurable.h"
#include "framework/variables/BoolVariable_Configurable.h"
#include "services/assets/AssetInjector.h"

namespace services {
class AssetManagementSystem;
}

namespace economy {

class BackgroundsUnlockingManager : public framework::ZamrockSystem {
    VIALMIX_TYPE(BackgroundsUnlockingManager, framework::ZamrockSystem)
public:
    static constexpr const char* kFirstBackground = "Backgrounds/1";

    BackgroundsUnlockingManager() = default;

    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override;
    void Initialize() override;

    std::string GetPreview(const std::string& address) const;
    // The first row whose level + 1 is the current level; empty when none.
    std::string GetBackgroundAddressForCurrentLevel() const;
    bool HasBackgroundAtCurrentLevelUnlocked() const;
    void ResetUnlockedBackgrounds();

    framework::Action<> OnLoadedBackgroundsChanged;
    const std::string& LoadedGameplayBackground() const { return loadedGameplay_; }
    const std::string& LoadedHomeBackground() const { return loadedHome_; }
    const UnlockData<BackgroundUnlockInfo>& BackgroundsUnlockData() const { return unlockData_; }
    const std::vector<std::string>& BackgroundsOrder() const { return order_; }
    const std::vector<BackgroundPreview>& BackgroundsPreview() const { return previews_; }
    BackgroundUnlockingHelper* Helper() const { return helper_.get(); }
    bool GameplaySystemsInitialized() const { return gameplaySystemsInitialized_; }
    // The addresses of the pictures shown now (held for this service).
    std::vector<std::string> ShownAddresses() const;

    // The data build, run when the gameplay services have started.
    void InitializeData();

    bool displayFreeFirst = false;
    framework::SimpleEvent* onGameplaySystemsInitialized = nullptr;
    services::AssetManagementSystem* assetManagementSystem = nullptr;
    framework::BackgroundsVariable_Configurable* backgroundsVariableConfigurable = nullptr;
    framework::IntVariable* availableBackgrounds = nullptr;
    framework::BackgroundsDataVariable* backgroundsDataVariable = nullptr;
    framework::BoolVariable_Configurable* tutorialSwitchBackgroundConfigurable = nullptr;
    framework::IntVariable* levelVariable = nullptr;
    framework::IntVariable* currentLevel = nullptr;
    framework::ListVariable_String* unlockedBackgrounds = nullptr;
    framework::StringVariable* selectedBackground = nullptr;
    std::string otherBackgroundPreview, defaultBackgroundPreview;

private:
    engine::Routine Start();
    engine::Routine LoadBackgrounds();
    // Loads `address` for this service into `injector`; the sprite name, or
    // empty when the load failed.
    engine::Routine LoadSprite(std::string address, std::shared_ptr<services::AssetInjector> injector);
    void Show(std::vector<std::shared_ptr<services::AssetInjector>> pair, std::string home, std::string gameplay);
    void Release(const std::vector<std::shared_ptr<services::AssetInjector>>& injectors,
                 const std::vector<std::shared_ptr<services::AssetInjector>>& keep);
    bool Wired() const;
    void WaitForGameplaySystems();
    void OnGameplaySystems();
    void ReloadBackgrounds();
    static std::string Sprite(const services::AssetInjector& injector);

    nlohmann::ordered_json previewsData_;
    std::vector<BackgroundPreview> previews_;
    std::vector<std::string> order_;
    UnlockData<BackgroundUnlockInfo> unlockData_;
    std::unique_ptr<BackgroundUnlockingHelper> helper_;
    std::string loadedGameplay_, loadedHome_;
    std::vector<std::shared_ptr<services::AssetInjector>> shown_;
    bool waitForSystems_ = false;
    bool gameplaySystemsInitialized_ = false;
    bool firstLoadDone_ = false;      // the start's load has ended
    bool gameplaySignalled_ = false;  // the gameplay services have started
};

}  // namespace economy
