#pragma once
// What the two unlock popups (a background, a bottle skin) share: when they
// open, when they close, and loading their preview sprites.
//
// - A level end's unlock event hands over the item's address and the
//   callback that resumes play (OnComplete); the kind starts loading its
//   previews. A newer unlock supersedes a load still running: that load
//   releases what it got and ends.
// - The opening event is the win screen's popup display event when
//   `showRewardsInWinScreen` is on, else the next-level press (chosen at
//   enable; disable removes whichever was subscribed). The kind decides
//   whether anything is ready to show; an opening event that opens nothing
//   (nothing ready, or the pause refused) reports the popup closed at once,
//   so the win screen never waits for a popup that will not show.
// - Close (the popup's buttons, the back key) runs OnComplete and reports
//   the popup closed; only while the popup is open, so a double press
//   cannot go back twice.
// - Retries stop when the popup closes and at the next level start.
// - Each failed load releases its handle at once; the previews held are
//   released when the popup closes or the next unlock comes.
//
// Scene component; main thread only.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "framework/events/Action.h"
#include "framework/events/SimpleEvent.h"
#include "framework/events/StringActionEvent.h"
#include "framework/variables/BoolVariable.h"
#include "ui/views/UIBehaviour.h"

namespace gameplay {
class LevelManager;
}
namespace services {
class AssetManagementSystem;
}
namespace ui {
class PauseHandler;
}

namespace economy {

class UI_UnlockPopup : public ui::UIBehaviour {
    VIALMIX_TYPE(UI_UnlockPopup, ui::UIBehaviour)
public:
    // Seconds between two tries while a preview is missing.
    static constexpr double kRetryPeriod = 1.0;

    framework::SimpleEvent* onNextLevelButtonPress = nullptr;
    framework::SimpleEvent* onUnlockedPopupDisplay = nullptr;
    framework::BoolVariable* showRewardsInWinScreen = nullptr;
    // The OK button's object: shown only with the previews OK would confirm.
    engine::Handle<engine::SceneObject> unlockButton;
    ui::UIStateBase* unlockState = nullptr;
    ui::PauseHandler* pauseHandler = nullptr;
    framework::StringActionEvent* onUnlock = nullptr;
    services::AssetManagementSystem* assetManagementSystem = nullptr;
    gameplay::LevelManager* levelManager = nullptr;

    framework::Action<> OnUpdateView;
    std::function<void()> OnComplete;
    // Once per opening event: when the popup it opened closes, or at once.
    framework::Action<> onPopupClosed;

    // A popup is ready to open.
    bool LoadedPreview() const { return loadedPreview_; }
    // The retry loop has been told to stop.
    bool Stopped() const { return stopped_; }
    // Opened by its opening event and not closed since.
    bool Showing() const { return showing_; }

    void Close();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnClosed() override;

    virtual void OnUnlockEvent(const std::string& address, const std::function<void()>& complete) = 0;
    // The opening event; the default opens when a preview is loaded.
    virtual void OnPopupDisplay();

    // Starts a new unlock: supersedes the load running, drops the held
    // previews and readiness; returns the new load's number.
    int BeginUnlock(const std::function<void()>& complete);
    bool Current(int load) const { return load == load_; }
    // Pauses into the popup's state; false (and reported closed, resuming
    // whatever the refused pause expects) when refused.
    bool Open();
    // Nothing to show: reports the popup closed at once.
    void OpenNothing();
    void ShowUnlockButton(bool show);
    // The retry loop's start: it may run unless the level has started since the unlock.
    void AllowRetries() { stopped_ = levelStartedSinceUnlock_; }
    // The load ended: ready unless the popup already opened for this unlock.
    void MarkLoaded() { loadedPreview_ = !openedForUnlock_; }
    // One try: every address downloaded, then loaded for this popup.
    // `sprites` gets their sprite names in order, each empty when its load
    // failed, and all empty when the load was superseded meanwhile.
    engine::Routine LoadSprites(int load, std::vector<std::string> addresses,
                                std::shared_ptr<std::vector<std::string>> sprites);
    void StartLoad(engine::Routine routine);

private:
    void OnLevelStarted();
    void Report();
    void ReleaseHeld(bool instant);

    framework::SimpleEvent* subscribedOpening_ = nullptr;
    std::set<std::string> held_;
    int load_ = 0;
    bool loadedPreview_ = false;
    bool stopped_ = false;
    bool showing_ = false;
    bool openedForUnlock_ = false;
    bool levelStartedSinceUnlock_ = false;
};

}  // namespace economy
