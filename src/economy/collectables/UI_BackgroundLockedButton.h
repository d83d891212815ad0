#pragma once
// The lock over a priced background's cell, as the skin's lock buys, except
// that a bought background is not chosen: the cell only shows it owned.
// Main thread only.

#include "economy/resources/Resource.h"
#include "framework/variables/IntVariable.h"
#include "framework/variables/ListVariable_String.h"
#include "ui/views/ButtonElement.h"

namespace ui {
class PauseHandler;
class UIStateBase;
}  // namespace ui

namespace economy {

class BackgroundsUnlockingManager;
class UI_BackgroundItem;

class UI_BackgroundLockedButton : public ui::ButtonElement {
    VIALMIX_TYPE(UI_BackgroundLockedButton, ui::ButtonElement)
public:
    // Scene data.
    Resource* coinsVariable = nullptr;
    framework::IntVariable* levelVariable = nullptr;
    framework::ListVariable_String* unlockedBackgrounds = nullptr;
    BackgroundsUnlockingManager* backgroundsUnlockingManager = nullptr;
    ui::PauseHandler* pauseHandler = nullptr;
    ui::UIStateBase* shopState = nullptr;

    void OnButtonClick() override;

protected:
    void Awake() override;

private:
    engine::Handle<UI_BackgroundItem> backgroundItem_;
};

}  // namespace economy
