/*
 * Carries an unlock from its event through loading to the popup's closing. BeginUnlock hands out a
 * load number that the loading coroutine carries along; a newer unlock or Close raises load_, so a
 * coroutine that resumes later sees through Current that its number is stale. held_ lists the
 * addresses whose handles this popup still has to give back. A closing popup and an opening that
 * shows nothing both end in Report.
 */
#include "economy/rewards/UI_UnlockPopup.h"

#include "engine/core/RoutineScheduler.h"
#include "gameplay/level/LevelManager.h"
#include "services/assets/AssetInjector.h"
#include "services/assets/AssetManagementSystem.h"
#include "ui/shell/PauseHandler.h"

namespace economy {

VIALMIX_REGISTER_TYPE(UI_UnlockPopup);

namespace {
// Listeners are told apart by the addresses of these tags, so the equal values do not matter, but
// subscribing and unsubscribing must use the same one.
constexpr char kOpenTag = 0, kUnlockTag = 0, kLevelTag = 0;
}  // namespace

void UI_UnlockPopup::OnEnable() {
    UIBehaviour::OnEnable();
    const bool fromWinScreen = showRewardsInWinScreen && showRewardsInWinScreen->Value();
    subscribedOpening_ = fromWinScreen ? onUnlockedPopupDisplay : onNextLevelButtonPress;
    if (subscribedOpening_)
        subscribedOpening_->Subscribe(
            framework::SimpleEvent::ListenerType::ForTarget(this, &kOpenTag, [this] { OnPopupDisplay(); }));
    if (onUnlock)
        onUnlock->Subscribe(framework::StringActionEvent::ListenerType::ForTarget(
            this, &kUnlockTag,
            [this](const std::string& address, const std::function<void()>& complete) { OnUnlockEvent(address, complete); }));
    if (levelManager)
        levelManager->OnLevelStarted += framework::Listener<const gameplay::LevelStartedData&>::ForTarget(
            this, &kLevelTag, [this](const gameplay::LevelStartedData&) { OnLevelStarted(); });
}

void UI_UnlockPopup::OnDisable() {
    // The event subscribed at enable, even if the remote switch moved since.
    if (subscribedOpening_)
        subscribedOpening_->Unsubscribe(framework::SimpleEvent::ListenerType::ForTarget(this, &kOpenTag, [] {}));
    subscribedOpening_ = nullptr;
    if (onUnlock)
        onUnlock->Unsubscribe(framework::StringActionEvent::ListenerType::ForTarget(
            this, &kUnlockTag, [](const std::string&, const std::function<void()>&) {}));
    if (levelManager)
        levelManager->OnLevelStarted -= framework::Listener<const gameplay::LevelStartedData&>::ForTarget(
            this, &kLevelTag, [](const gameplay::LevelStartedData&) {});
    UIBehaviour::OnDisable();
}

void UI_UnlockPopup::OnClosed() {
    UIBehaviour::OnClosed();
    stopped_ = true;
}

// Two flags are needed: stopped_ halts a retry loop already allowed, while
// levelStartedSinceUnlock_ makes a later AllowRetries set stopped_ again instead of clearing it.
void UI_UnlockPopup::OnLevelStarted() {
    stopped_ = true;
    levelStartedSinceUnlock_ = true;
}

void UI_UnlockPopup::OnPopupDisplay() {
    if (loadedPreview_)
        Open();
    else
        OpenNothing();
}

int UI_UnlockPopup::BeginUnlock(const std::function<void()>& complete) {
    // Raised first, so that a load still waiting is already stale when the state below is reset
    // for the new unlock.
    ++load_;
    ReleaseHeld(false);
    OnComplete = complete;
    loadedPreview_ = false;
    openedForUnlock_ = false;
    levelStartedSinceUnlock_ = false;
    return load_;
}

bool UI_UnlockPopup::Open() {
    if (!pauseHandler || !unlockState) {
        OpenNothing();
        return false;
    }
    pauseHandler->Pause(unlockState);
    if (pauseHandler->LastPauseRefused()) {
        // The refused pause expects its Unpause, which then closes nothing.
        pauseHandler->Unpause();
        OpenNothing();
        return false;
    }
    showing_ = true;
    // From here on MarkLoaded leaves loadedPreview_ false, so a load that ends after the opening
    // cannot make the popup ready a second time for the same unlock.
    openedForUnlock_ = true;
    loadedPreview_ = false;
    return true;
}

void UI_UnlockPopup::OpenNothing() { Report(); }

void UI_UnlockPopup::Close() {
    if (!showing_) return;
    // Cleared before the callback runs, so a Close called from inside it returns at once and
    // nothing is completed or reported twice.
    showing_ = false;
    stopped_ = true;
    ++load_;  // a load still running ends with the popup
    // The copy keeps the callable alive while it runs, even if it causes OnComplete to be
    // replaced.
    std::function<void()> complete = OnComplete;
    if (complete) complete();
    ReleaseHeld(false);
    // Reported last, when the flags are settled and the previews given back, so listeners see a
    // popup that is fully closed.
    Report();
}

void UI_UnlockPopup::Report() { onPopupClosed(); }

void UI_UnlockPopup::ShowUnlockButton(bool show) {
    if (engine::SceneObject* o = unlockButton.Get()) o->SetActive(show);
}

void UI_UnlockPopup::ReleaseHeld(bool instant) {
    if (assetManagementSystem)
        for (const std::string& address : held_) assetManagementSystem->UnloadAsset(address, this, instant);
    held_.clear();
}

void UI_UnlockPopup::StartLoad(engine::Routine routine) {
    engine::RoutineScheduler::Main().Start(std::move(routine), {}, engine::Handle<engine::Object>(this));
}

// The parameters are taken by value because the coroutine goes on after the caller's arguments are
// gone; the caller reads the result through the shared vector.
engine::Routine UI_UnlockPopup::LoadSprites(int load, std::vector<std::string> addresses,
                                            std::shared_ptr<std::vector<std::string>> sprites) {
    // Sized before the early return, so the caller finds one slot per address even when nothing
    // could be loaded.
    sprites->assign(addresses.size(), std::string());
    services::AssetManagementSystem* assets = assetManagementSystem;
    if (!assets) co_return;
    // Every download first, in order, then every load.
    std::vector<services::AssetInjector> injectors(addresses.size());
    for (std::size_t i = 0; i < addresses.size(); ++i) {
        engine::Routine download = injectors[i].Create(assets, addresses[i]);
        co_await std::move(download);
    }
    std::vector<std::shared_ptr<services::AssetInMemory>> entries;
    // All loads are requested before the first is awaited, so none has to wait for the one before
    // it to finish.
    for (auto& injector : injectors) entries.push_back(assets->LoadAssetAsync(injector.address, this));
    for (auto& entry : entries) {
        engine::Signal loaded = entry->loaded;
        co_await loaded;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string& path = injectors[i].address;
        // Current is asked after the last wait, since a new unlock or a Close can come in during
        // any of them. An address already in held_ is not unloaded, because it would be given back
        // under the same address and owner as the handle being kept.
        if (entries[i]->asset.empty() || !Current(load)) {
            // A failed try lets its handle go now; a superseded one lets go of everything.
            if (!held_.count(path)) assets->UnloadAsset(path, this, true);
            continue;
        }
        held_.insert(path);
        (*sprites)[i] = entries[i]->asset;
    }
}

}  // namespace economy
