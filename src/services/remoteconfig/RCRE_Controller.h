#pragma once
// The runtime config editor's list: a recycled pool of rows, one per
// configurable variable (the scroll view's totalNumberOfItems), and the JSON
// editor beside it. Nothing in the game opens it.

#include <functional>

#include "services/remoteconfig/RCRE_JsonEditorController.h"
#include "services/remoteconfig/RCRE_Row.h"
#include "ui/scroll/UI_ScrollView.h"

namespace services {

class RCRE_Controller : public ui::UI_ScrollView<RCRE_Row> {
    VIALMIX_TYPE(RCRE_Controller, ui::UIBehaviour_Component)
public:
    RCRE_JsonEditorController* jsonEditor = nullptr;
    std::function<void()> OnDonePressedCallback;

    RCRE_JsonEditorController* JsonEditorController() const { return jsonEditor; }
    // How many rows the list has entries for.
    int ElementCount() const { return totalNumberOfItems; }
    void OnDoneButtonPressed() {
        if (OnDonePressedCallback) OnDonePressedCallback();
    }
};

}  // namespace services
