#pragma once
// A button that runs the actions handed to it: each raise of one of
// `actionEvents` with a callback adds that callback to the button's clicks
// (they accumulate, run in the order received); a raise of
// `removeAddedActions` takes every added one off again. Its button runs
// only those actions: the base button step is not used. Disabling stops
// listening to the events but forgets no action.

#include <functional>
#include <vector>

#include "framework/events/ActionEvent.h"
#include "framework/events/SimpleEvent.h"
#include "ui/views/ButtonElement.h"

namespace ui {

class ButtonActionListener : public ButtonElement {
    VIALMIX_TYPE(ButtonActionListener, ButtonElement)
public:
    std::vector<framework::ActionEvent*> actionEvents;
    framework::SimpleEvent* removeAddedActions = nullptr;

    std::size_t ActionCount() const { return actions_.size(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SubscribeAction(const std::function<void()>& action);
    void UnsubscribeAction();

    struct Added {
        std::function<void()> action;
        int listenerId = 0;
    };
    std::vector<Added> actions_;
};

}  // namespace ui
