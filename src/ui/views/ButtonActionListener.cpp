/*
 * Collects callbacks raised through events and attaches them to the button's clicks, remembering
 * each listener id so that all can be detached together later.
 */
#include "ui/views/ButtonActionListener.h"

#include "framework/events/AssetEventsExtensions.h"

namespace ui {

VIALMIX_REGISTER_TYPE(ButtonActionListener);

namespace {
// The listeners are told apart by target and tag address, not by tag value. That is why OnDisable
// can unsubscribe with empty lambdas, and why adding and removing need separate tags.
constexpr char kAddTag = 0;
constexpr char kRemoveTag = 0;
}  // namespace

void ButtonActionListener::OnEnable() {
    framework::AssetEventsExtensions::SubscribeAll(
        actionEvents, framework::ActionEvent::ListenerType::ForTarget(
                          this, &kAddTag, [this](const std::function<void()>& a) { SubscribeAction(a); }));
    if (removeAddedActions)
        removeAddedActions->Subscribe(framework::Listener<>::ForTarget(this, &kRemoveTag, [this] { UnsubscribeAction(); }));
}

void ButtonActionListener::OnDisable() {
    framework::AssetEventsExtensions::UnsubscribeAll(
        actionEvents, framework::ActionEvent::ListenerType::ForTarget(this, &kAddTag, [](const std::function<void()>&) {}));
    if (removeAddedActions) removeAddedActions->Unsubscribe(framework::Listener<>::ForTarget(this, &kRemoveTag, [] {}));
}

void ButtonActionListener::SubscribeAction(const std::function<void()>& action) {
    engine::Button* button = ThisButton();
    Added added{action, 0};
    // An empty action, or one arriving without a button, is still recorded with id 0 and counts in
    // ActionCount.
    if (button && action) added.listenerId = button->onClick.AddListener(action);
    actions_.push_back(std::move(added));
}

void ButtonActionListener::UnsubscribeAction() {
    if (engine::Button* button = ThisButton())
        for (const Added& a : actions_) button->onClick.RemoveListener(a.listenerId);
    actions_.clear();
}

}  // namespace ui
