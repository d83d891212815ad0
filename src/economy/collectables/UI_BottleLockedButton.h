#pragma once
// The lock over a priced skin's cell. A tap buys the skin once its level has
// been passed: too few coins open the shop; otherwise the price comes off
// the balance (set directly: a purchase is not a reported spend), the skin
// joins the owned list in the same save, and the cell chooses it
// (downloading it when needed). A skin already owned costs nothing again,
// so a second tap while the first purchase downloads does nothing.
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

class BottleUnlockingManager;
class UI_BottleItem;

class UI_BottleLockedButton : public ui::ButtonElement {
    VIALMIX_TYPE(UI_BottleLockedButton, ui::ButtonElement)
public:
    // Scene data.
    Resource* coinsVariable = nullptr;
    framework::IntVariable* levelVariable = nullptr;
    framework::ListVariable_String* unlockedBottleModels = nullptr;
    BottleUnlockingManager* bottleUnlockingManager = nullptr;
    ui::PauseHandler* pauseHandler = nullptr;
    ui::UIStateBase* shopState = nullptr;

    void OnButtonClick() override;

protected:
    void Awake() override;

private:
    engine::Handle<UI_BottleItem> bottleModelItem_;
};

}  // namespace economy
