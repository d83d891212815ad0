#pragma once
// A bottle skin's cell: the skin's outline (targetImage) and inside
// (targetImage2) previews, owned or locked, and the frame that says whether
// it is the selection, owned or locked. The selected skin's previews grow a
// little; a cell that stops showing the selection shrinks them back. A free
// skin whose level has been passed becomes owned the moment its cell shows
// it.
//
// Choosing (the toggle turned on for a skin that is not the selection)
// downloads the skin's theme first when it is not held; a failed download
// keeps the old selection and shows the no-internet popup, and the cell
// takes no choice until that popup is closed. The toggle's view stays on
// only for the selection. Main thread only.

#include <string>

#include "economy/collectables/UI_VisualItem.h"
#include "engine/animation/TweenHandle.h"
#include "framework/events/PopupEvent.h"
#include "framework/variables/IntVariable.h"
#include "framework/variables/ListVariable_String.h"
#include "framework/variables/StringVariable.h"

namespace economy {

class BottleUnlockingManager;
class ThemesManager;

class UI_BottleItem : public UI_VisualItem {
    VIALMIX_TYPE(UI_BottleItem, UI_VisualItem)
public:
    static constexpr float kSelectedScale = 1.1f;
    static constexpr float kDeselectedScale = 0.9f;
    static constexpr float kScaleDuration = 0.5f;
    static constexpr float kOwnedTilt = -35.f;
    // The inside's tint: a lively green on an owned skin, pale blue on a locked one.
    static constexpr engine::Color kOwnedInside{97.f / 255.f, 201.f / 255.f, 15.f / 255.f, 1.f};
    static constexpr engine::Color kLockedInside{195.f / 255.f, 223.f / 255.f, 1.f, 1.f};

    // Scene data.
    framework::StringVariable* selectedBottleModel = nullptr;
    framework::ListVariable_String* unlockedBottleModels = nullptr;
    framework::IntVariable* bottleModelsAvailable = nullptr;
    framework::IntVariable* levelVariable = nullptr;
    framework::PopupEvent* popupEvent = nullptr;
    framework::SimpleEvent* closePopupEvent = nullptr;
    framework::SimpleEvent* onSelectBottleTheme = nullptr;  // raised by the screen, not the cell
    engine::Handle<engine::Image> selected;                 // the frame
    engine::Handle<engine::Image> bottleContent, bottleMargin;
    engine::Handle<engine::SceneObject> lockedContainer, unlockedContainer;
    std::string lockedBottle, unlockedBottle, selectedBottle;  // frame sprites
    ThemesManager* themesManager = nullptr;
    BottleUnlockingManager* bottleUnlockingManager = nullptr;

    framework::Action<> OnAddressChanged;

    std::string SelectedBottleModel() const;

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

    bool PopupDisplayed() const { return popupDisplayed_; }

private:
    engine::Routine DownloadAndChoose(std::string chosen, int id);
    void ScaleImages(float scale);
    bool IsSelection() const;

    engine::TweenHandle image1Tween_, image2Tween_;
    bool popupDisplayed_ = false;
    bool following_ = false;
};

}  // namespace economy
