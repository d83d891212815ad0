/*
 * Two chains run side by side here and meet in OnGameplaySystems: the sprite load begun by Start
 * and the signal from the gameplay services. Whichever ends last triggers InitializeData, which
 * turns the saved table into unlock data, corrects the owned list and the selection, and builds
 * the display order. From then on a change of the selection variable starts another
 * LoadBackgrounds. Loads may overlap, so each one checks after every wait that its selection is
 * still the current one. Only Show replaces the displayed sprites and their injectors.
 */
#include "economy/collectables/BackgroundsUnlockingManager.h"

#include "economy/collectables/UnlockTable.h"
#include "engine/core/RoutineScheduler.h"
#include "framework/extensions/ColorExtensions.h"
#include "framework/runtime/ActionExtensions.h"
#include "framework/runtime/Log.h"
#include "services/assets/AssetManagementSystem.h"

namespace economy {

VIALMIX_REGISTER_TYPE(BackgroundsUnlockingManager);

using services::AssetInjector;

void BackgroundsUnlockingManager::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_displayFreeFirst", displayFreeFirst);
    v.Field("_onGameplaySystemsInitialized", onGameplaySystemsInitialized);
    v.Field("_assetManagementSystem", assetManagementSystem);
    v.Field("_backgroundsVariableConfigurable", backgroundsVariableConfigurable);
    v.Field("_availableBackgrounds", availableBackgrounds);
    v.Field("_backgroundsDataVariable", backgroundsDataVariable);
    v.Field("_tutorialSwitchBackgroundConfigurable", tutorialSwitchBackgroundConfigurable);
    v.Field("_levelVariable", levelVariable);
    v.Field("_currentLevel", currentLevel);
    v.Field("_unlockedBackgrounds", unlockedBackgrounds);
    v.Field("_selectedBackground", selectedBackground);
    v.Field("_otherBackgroundPreview", otherBackgroundPreview);
    v.Field("_defaultBackgroundPreview", defaultBackgroundPreview);
    // Read as raw JSON; OnLoaded turns it into previews_.
    v.Field("_backgroundsPreview", previewsData_);
}

// Leaves out the start event, the tutorial switch and the preview names: each has its own fallback
// where it is used.
bool BackgroundsUnlockingManager::Wired() const {
    return assetManagementSystem && backgroundsVariableConfigurable && availableBackgrounds &&
           backgroundsDataVariable && levelVariable && currentLevel && unlockedBackgrounds && selectedBackground;
}

void BackgroundsUnlockingManager::OnLoaded() {
    // Loading goes on after this report, so LoadBackgrounds and InitializeData each test Wired
    // again before they dereference anything.
    if (!Wired()) ReportLoadError("_selectedBackground", "the background service needs its asset service and variables");
    WaitForGameplaySystems();
    // Cleared first so that a repeated load does not double the list. A missing key becomes an
    // empty string.
    previews_.clear();
    if (previewsData_.is_array())
        for (const auto& p : previewsData_)
            previews_.push_back({p.value("address", std::string()), p.value("preview", std::string())});
}

void BackgroundsUnlockingManager::Initialize() {
    ZamrockSystem::Initialize();
    WaitForGameplaySystems();
    engine::RoutineScheduler::Main().Start(Start(), {}, engine::Handle<engine::Object>(this));
}

// The gameplay services start beside the main ones and may finish before
// this service's first load (or before its start): listening from the
// asset's load on, an early signal is kept and acted on after that load.
void BackgroundsUnlockingManager::WaitForGameplaySystems() {
    // Called from both OnLoaded and Initialize. The flags make the second call do nothing once the
    // service is listening or the data has been built.
    if (!onGameplaySystemsInitialized || waitForSystems_ || gameplaySystemsInitialized_) return;
    onGameplaySystemsInitialized->Subscribe(framework::Listener<>::Bind(this, &BackgroundsUnlockingManager::OnGameplaySystems));
    waitForSystems_ = true;
}

engine::Routine BackgroundsUnlockingManager::Start() {
    // While this is false, a signal from the gameplay services is only noted, so the data build
    // cannot run in the middle of the first load.
    firstLoadDone_ = false;
    engine::Routine load = LoadBackgrounds();
    co_await std::move(load);
    firstLoadDone_ = true;
    // The signal came during the load, or before it, and was only noted; this repeats the call now
    // that it can go through. Ready is fired after the data build in that case.
    if (gameplaySignalled_) OnGameplaySystems();
    framework::ActionExtensions::Fire(onSystemInitialized);
}

void BackgroundsUnlockingManager::OnGameplaySystems() {
    gameplaySignalled_ = true;
    if (!firstLoadDone_) return;
    // The same target and method are bound again to name the listener to remove. After this, a
    // repeated signal does not rebuild the data.
    if (waitForSystems_)
        onGameplaySystemsInitialized->Unsubscribe(
            framework::Listener<>::Bind(this, &BackgroundsUnlockingManager::OnGameplaySystems));
    waitForSystems_ = false;
    InitializeData();
    // The flag is still false on the first pass only, so the selection gets one subscription.
    if (!gameplaySystemsInitialized_ && selectedBackground)
        selectedBackground->Subscribe(framework::Listener<>::Bind(this, &BackgroundsUnlockingManager::ReloadBackgrounds));
    gameplaySystemsInitialized_ = true;
}

// A running load is not cancelled. It finds out through movedOn that the selection has changed,
// and releases what it loaded.
void BackgroundsUnlockingManager::ReloadBackgrounds() {
    engine::RoutineScheduler::Main().Start(LoadBackgrounds(), {}, engine::Handle<engine::Object>(this));
}

void BackgroundsUnlockingManager::InitializeData() {
    if (!Wired()) return;
    // Shared by the capture and the check of the saved table, so the problems of both are logged
    // together below.
    std::vector<std::string> errors;
    const bool firstStart = UnlockTable::CaptureOnFirstStart(
        *backgroundsDataVariable, backgroundsVariableConfigurable->Value(),
        backgroundsVariableConfigurable->DefaultValue(), &framework::BackgroundsData::d,
        &UnlockTable::CheckBackgrounds, errors);
    const std::shared_ptr<framework::BackgroundsData> saved = backgroundsDataVariable->Value();
    // With no saved table the rows are empty, which leaves the unlock data and the display order
    // empty too.
    const framework::BackgroundsData rows =
        saved ? UnlockTable::CheckBackgrounds(*saved, errors) : framework::BackgroundsData{};
    for (const auto& e : errors) framework::Log::Error(Name() + ": " + e);

    // Counts the saved rows, not the checked ones: with 10 saved and 2 rejected, this is 10 while
    // the unlock data has 8.
    availableBackgrounds->SetValue(saved ? static_cast<int>(saved->d.size()) : 0);
    // Refilled in place, because the helper keeps a reference to this member.
    unlockData_.clear();
    for (const auto& row : rows.d) {
        BackgroundUnlockInfo info{row.l, row.c, {}};
        try {
            info.boardColor = framework::ColorExtensions::HexStringToColor(row.col);
        } catch (const std::exception&) {
            // The board colour is decoration: a bad text leaves it white.
        }
        unlockData_.push_back({BackgroundUnlockingHelper::AddressOf(row.id), info});
    }
    helper_ = std::make_unique<BackgroundUnlockingHelper>(*backgroundsDataVariable, *unlockedBackgrounds,
                                                          *levelVariable, unlockData_, *selectedBackground);
    if (firstStart) {
        // A copy, since granting and removing below both change the owned list during the loop.
        const std::vector<std::string> owned = unlockedBackgrounds->Value();
        for (const std::string& address : owned) {
            const BackgroundUnlockInfo* info = FindUnlock(unlockData_, address);
            // An address the table lacks is first replaced, then removed below, because without a
            // row it can't be kept. A free background not yet reached by progress is removed
            // without a replacement.
            if (!info) helper_->GiveNextBackgroundForFree(address);
            // Bought backgrounds stay the player's.
            const bool keep = info && (info->coins > 0 || helper_->IsBackgroundUnlocked(address));
            if (!keep) unlockedBackgrounds->Remove(address);
        }
    }
    // Comes after the removals, so a selection that has just lost its background is caught as
    // well.
    if (!UnlockTable::SelectionValid(*unlockedBackgrounds, unlockData_, selectedBackground->Value(),
                                     levelVariable->Value()))
        helper_->SelectNextBackground();
    order_ = UnlockTable::DisplayOrder(unlockData_, displayFreeFirst);
    // On a first start the head of the display order wins over the selection settled above. An
    // empty order leaves that selection alone.
    if (firstStart && !order_.empty() && selectedBackground->Value() != order_.front())
        selectedBackground->SetValue(order_.front());
}

// An empty result is how the callers recognise a failed load.
std::string BackgroundsUnlockingManager::Sprite(const AssetInjector& injector) {
    return injector.assetInMemory ? injector.assetInMemory->asset : std::string();
}

// Both parameters are taken by value: the coroutine outlives the full expression that called it,
// so a reference to a temporary such as selection + "[1]" would dangle after the first wait.
engine::Routine BackgroundsUnlockingManager::LoadSprite(std::string address, std::shared_ptr<AssetInjector> injector) {
    engine::Routine create = injector->Create(assetManagementSystem, address);
    co_await std::move(create);
    engine::Routine load = injector->LoadSprite(this);
    co_await std::move(load);
}

engine::Routine BackgroundsUnlockingManager::LoadBackgrounds() {
    if (!Wired()) co_return;
    // Guarantees that previews_[0], written below, exists.
    if (previews_.empty()) {
        framework::Log::Warning(Name() + ": no background previews; background 1's is made");
        previews_.push_back({kFirstBackground, {}});
    }
    // The raw value is kept beside the corrected one. The fallback does not write the variable, so
    // staleness must be judged against the raw text; compared with the corrected one, a fallback
    // load would look outdated at once.
    const std::string asked = selectedBackground->Value();
    std::string selection = asked;
    const std::string_view folder = UnlockTable::kBackgroundsFolder;
    // The prefix test comes first: text shorter than the folder name fails it, so substr is not
    // asked to start past the end.
    if (selection.compare(0, folder.size(), folder) != 0 || !UnlockTable::ParseId(selection.substr(folder.size()))) {
        framework::Log::Warning(Name() + ": the selected background \"" + asked + "\" is no background; " +
                                kFirstBackground + " is shown");
        selection = kFirstBackground;
    }
    const bool tutorial = tutorialSwitchBackgroundConfigurable && tutorialSwitchBackgroundConfigurable->Value();
    // Rewritten at each load, so a change of the tutorial switch reaches the preview list with the
    // next load.
    previews_[0] = {kFirstBackground, tutorial ? otherBackgroundPreview : defaultBackgroundPreview};
    // Reads the variable afresh at each call, and has to be asked after each wait, since the
    // selection can change while the load is suspended.
    auto movedOn = [this, asked] { return selectedBackground->Value() != asked; };

    if (UnlockTable::GetIntId(selection) == 1 && tutorial) {
        auto both = std::make_shared<AssetInjector>();
        engine::Routine load = LoadSprite(selection + "[1]", both);
        co_await std::move(load);
        const std::string sprite = Sprite(*both);
        if (movedOn() || sprite.empty()) {
            Release({both}, shown_);
            if (!movedOn()) framework::ActionExtensions::Fire(OnLoadedBackgroundsChanged);
            co_return;
        }
        // One injector and one sprite name serve both screens.
        Show({both}, sprite, sprite);
        co_return;
    }
    auto home = std::make_shared<AssetInjector>();
    engine::Routine loadHome = LoadSprite(selection + "[2]", home);
    co_await std::move(loadHome);
    // The board sprite is not requested when the home one failed or is no longer wanted.
    if (movedOn() || Sprite(*home).empty()) {
        Release({home}, shown_);
        co_return;
    }
    auto gameplay = std::make_shared<AssetInjector>();
    engine::Routine loadGameplay = LoadSprite(selection + "[1]", gameplay);
    co_await std::move(loadGameplay);
    // Both are given up even if the home sprite loaded, so the screens don't end up with halves of
    // two backgrounds.
    if (movedOn() || Sprite(*gameplay).empty()) {
        Release({home, gameplay}, shown_);
        co_return;
    }
    Show({home, gameplay}, Sprite(*home), Sprite(*gameplay));
}

// The order matters. The new names are stored before the event, so listeners read the new pair;
// the old pair is released after it, so its pictures are still loaded while listeners switch. If
// the pair of background 1 gives way to its tutorial picture, "[2]" is unloaded and "[1]", which
// is in both, stays.
void BackgroundsUnlockingManager::Show(std::vector<std::shared_ptr<AssetInjector>> pair, std::string home,
                                       std::string gameplay) {
    std::vector<std::shared_ptr<AssetInjector>> previous = std::move(shown_);
    shown_ = std::move(pair);
    loadedHome_ = std::move(home);
    loadedGameplay_ = std::move(gameplay);
    framework::ActionExtensions::Fire(OnLoadedBackgroundsChanged);
    Release(previous, shown_);
}

void BackgroundsUnlockingManager::Release(const std::vector<std::shared_ptr<AssetInjector>>& injectors,
                                          const std::vector<std::shared_ptr<AssetInjector>>& keep) {
    for (const auto& injector : injectors) {
        bool held = false;
        // Matched by address rather than by pointer: a reload of a picture already shown has a new
        // injector for the same address, and unloading through either would hit the picture in
        // use.
        for (const auto& k : keep) held = held || k->address == injector->address;
        if (!held) injector->UnloadAsset(this);
    }
}

std::vector<std::string> BackgroundsUnlockingManager::ShownAddresses() const {
    std::vector<std::string> out;
    for (const auto& i : shown_) out.push_back(i->address);
    return out;
}

// An unknown address gives an empty name; with duplicates the first entry wins.
std::string BackgroundsUnlockingManager::GetPreview(const std::string& address) const {
    for (const auto& p : previews_)
        if (p.address == address) return p.preview;
    return {};
}

// At current level 11 this is the first row of level 10. Empty as well before the data is built.
std::string BackgroundsUnlockingManager::GetBackgroundAddressForCurrentLevel() const {
    if (!currentLevel) return {};
    const auto* row = UnlockTable::RowAtLevel(unlockData_, currentLevel->Value());
    return row ? row->first : std::string();
}

bool BackgroundsUnlockingManager::HasBackgroundAtCurrentLevelUnlocked() const {
    const std::string address = GetBackgroundAddressForCurrentLevel();
    return !address.empty() && unlockedBackgrounds && UnlockTable::Owns(*unlockedBackgrounds, address);
}

// Goes by level alone, so bought backgrounds are dropped too: at current level 5, rows of level 5
// and 9 go and one of level 4 stays. The loop walks the unlock data, so removing from the owned
// list does not disturb it.
void BackgroundsUnlockingManager::ResetUnlockedBackgrounds() {
    if (!currentLevel || !unlockedBackgrounds) return;
    for (const auto& [address, info] : unlockData_)
        if (info.level >= currentLevel->Value() && UnlockTable::Owns(*unlockedBackgrounds, address))
            unlockedBackgrounds->Remove(address);
}

}  // namespace economy
