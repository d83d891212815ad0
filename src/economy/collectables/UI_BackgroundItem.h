#pragma once
// A background's cell. Shows the built-in preview, owned or locked, and the
// selection frame (the content grows a little when the cell becomes the
// selection and shrinks back when it stops being it). A free background
// whose level has been passed becomes owned the moment its cell shows it.
//
// Choosing (the toggle turned on for an owned background that is not the
// selection) first downloads the board picture ("[1]"): the choice is made
// only once it is there; a failed download leaves the selection alone and
// shows the no-internet popup. While a choice's download runs or its
// failure popup is open, the cell takes no other choice. Results pair with
// choices first in, first out. Main thread only.

#include <deque>
#include <string>

#include "economy/collectables/UI_VisualItem.h"
#include "framework/events/ActionEvent.h"
#include "framework/events/PopupEvent.h"
#include "framework/variables/IntVariable.h"
#include "framework/variables/ListVariable_String.h"
#include "framework/variables/StringVariable.h"

namespace economy {

class BackgroundsUnlockingManager;
class UI_ItemLoadingProgress;

class UI_BackgroundItem : public UI_VisualItem {
    VIALMIX_TYPE(UI_BackgroundItem, UI_VisualItem)
public:
    static constexpr float kSelectedScale = 1.05f;
    static constexpr float kDeselectedScale = 0.95f;
    static constexpr float kScaleDuration = 0.5f;

    // Scene data.
    framework::StringVariable* selectedBackground = nullptr;
    framework::ListVariable_String* unlockedBackgrounds = nullptr;
    framework::IntVariable* availableBackgrounds = nullptr;
    framework::IntVariable* levelsVariable = nullptr;
    framework::PopupEvent* popupEvent = nullptr;
    framework::SimpleEvent* closePopupEvent = nullptr;
    framework::ActionEvent* onFailedToLoadBackground = nullptr;
    framework::SimpleEvent* removeAddedActions = nullptr;
    engine::Handle<engine::Image> selectedImage;
    engine::Handle<engine::SceneObject> lockedContainer, unlockedContainer, loadingContent;
    BackgroundsUnlockingManager* backgroundsUnlockingManager = nullptr;
    engine::Handle<UI_ItemLoadingProgress> loadingProgress;

    framework::Action<> OnAddressChanged;

    void Activated() override;
    void Deactivated() override;
    engine::Routine StartSetup(std::string address) override;
    std::string GetSprite(int index) override;
    void OnActivateComplete() override;
    void SetAddress(int index) override;
    void OnItemToggled(bool isOn) override;

    void UpdateView() { OnActivateComplete(); }
    void SetSelectState();
    bool CheckUnlocked();
    engine::Routine CheckBackground(bool& loaded);
    void RegisterPopupClosed();
    void ClosePopup();

    bool PopupDisplayed() const { return popupDisplayed_; }

private:
    engine::Routine Choose();
    bool Owned();

    std::deque<std::string> downloadedAddresses_;
    bool popupDisplayed_ = false;
    bool following_ = false;
};

}  // namespace economy
