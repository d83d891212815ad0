#pragma once
// The progress chooser: after a sign-in with an account that has progress in
// the cloud, the player keeps either the local or the cloud progress. Opened
// by its event (local set, cloud set, callback) on its own popup state; each
// opening starts afresh. The confirm button stays off until a column is
// picked; confirming hands the pick to the callback once and closes the
// popup through the back step.

#include <functional>
#include <map>
#include <string>

#include "engine/gui/Button.h"
#include "services/cloudsave/SelectedProgressLocation.h"
#include "ui/views/UIBehaviour.h"

namespace framework {
class CloudStorageSelectProgressEvent;
}

namespace services {

class CloudStorageSelectDataContainer;
class LocalizationSystem;

class CloudStorageSelectProgressController : public ui::UIBehaviour {
    VIALMIX_TYPE(CloudStorageSelectProgressController, ui::UIBehaviour)
public:
    using Callback = std::function<void(SelectedProgressLocation)>;

    LocalizationSystem* localizationSystem = nullptr;
    framework::CloudStorageSelectProgressEvent* cloudStorageSelectProgressEvent = nullptr;
    // The chooser's popup state.
    ui::UIStateBase* state = nullptr;
    CloudStorageSelectDataContainer* localDataContainer = nullptr;
    CloudStorageSelectDataContainer* cloudDataContainer = nullptr;
    engine::Button* button = nullptr;

    // Setting it makes the confirm button pressable exactly when a column is picked.
    virtual void SetProgressLocation(SelectedProgressLocation location);
    virtual SelectedProgressLocation ProgressLocation() const { return progressLocation_; }
    virtual void Open(const std::map<std::string, std::string>& localData,
                      const std::map<std::string, std::string>& cloudData, const Callback& callback);
    virtual void Reset();

    void OnProgressSelected(SelectedProgressLocation location);
    void OnButtonPressed();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Callback cachedAction_;
    SelectedProgressLocation progressLocation_ = SelectedProgressLocation::None;
};

}  // namespace services
