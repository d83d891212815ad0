/*
 * Runs one choice between two progress sets, from the opening event to the confirm button. Open
 * clears the previous choice, stores the callback and fills both columns; a tap in a column comes
 * back through OnProgressSelected, and OnButtonPressed passes the stored location on. The columns
 * and the button always take their state from here, so exactly one location is current.
 */
#include "services/cloudsave/CloudStorageSelectProgressController.h"

#include "framework/events/CloudStorageSelectProgressEvent.h"
#include "services/cloudsave/CloudStorageSelectDataContainer.h"
#include "ui/states/UISystem.h"

namespace services {

namespace {
using OpenListener = framework::CloudStorageSelectProgressEvent::ListenerType;
// Subscribe and Unsubscribe both get their listener from here, so the one removed is bound to the
// same object and method as the one added.
OpenListener OpenOf(CloudStorageSelectProgressController* self) {
    return OpenListener::Bind(self, &CloudStorageSelectProgressController::Open);
}
}  // namespace

void CloudStorageSelectProgressController::OnEnable() {
    UIBehaviour::OnEnable();
    if (cloudStorageSelectProgressEvent) cloudStorageSelectProgressEvent->Subscribe(OpenOf(this));
}

void CloudStorageSelectProgressController::OnDisable() {
    if (cloudStorageSelectProgressEvent) cloudStorageSelectProgressEvent->Unsubscribe(OpenOf(this));
    UIBehaviour::OnDisable();
}

void CloudStorageSelectProgressController::SetProgressLocation(SelectedProgressLocation location) {
    progressLocation_ = location;
    if (button) button->interactable = location != SelectedProgressLocation::None;
}

void CloudStorageSelectProgressController::Open(const std::map<std::string, std::string>& localData,
                                                const std::map<std::string, std::string>& cloudData,
                                                const Callback& callback) {
    // Must precede the two Init calls, which append rows: otherwise the rows of an earlier opening
    // would stay above the new ones.
    Reset();
    cachedAction_ = callback;
    if (localDataContainer) localDataContainer->Init(this, localData);
    if (cloudDataContainer) cloudDataContainer->Init(this, cloudData);
    // If the popup is already showing, only its contents are replaced; the state is not entered a
    // second time.
    if (uiSystem && state && uiSystem->CurrentPopupState() != state) uiSystem->ChangeState(state);
}

void CloudStorageSelectProgressController::OnProgressSelected(SelectedProgressLocation location) {
    SetProgressLocation(location);
    if (localDataContainer) localDataContainer->UpdateForSelectedState(location);
    if (cloudDataContainer) cloudDataContainer->UpdateForSelectedState(location);
}

void CloudStorageSelectProgressController::OnButtonPressed() {
    // The callback runs before the popup closes. The test is needed because calling an empty
    // std::function throws.
    if (cachedAction_) cachedAction_(ProgressLocation());
    if (uiSystem) uiSystem->OnBack();
}

void CloudStorageSelectProgressController::Reset() {
    SetProgressLocation(SelectedProgressLocation::None);
    if (localDataContainer) localDataContainer->Reset();
    if (cloudDataContainer) cloudDataContainer->Reset();
}

}  // namespace services
