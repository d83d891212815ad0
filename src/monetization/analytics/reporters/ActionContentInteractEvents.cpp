/*
 * Listens to four interface events and turns each into the same analytics event, told apart by its
 * screen and action texts. Enable takes a copy of the event pointers and subscribes one handler to
 * each; Disable unsubscribes through that copy. The level and coin figures are read when a trigger
 * fires, not when the listener is attached.
 */
#include "monetization/analytics/reporters/ActionContentInteractEvents.h"

#include "framework/runtime/Log.h"
#include "monetization/analytics/reporters/ReportValues.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(ActionContentInteractEvents);

namespace {
using Self = ActionContentInteractEvents;
using Handler = void (Self::*)();
constexpr const char* kEvent = "action_interact_content";
// The index ties three lists together: these names, kHandlers and the events array in Enable. A
// change of order in one must be made in all three, or a trigger would run another's handler or be
// logged under a wrong name.
constexpr const char* kFields[4] = {"_onSelectedMapLevel", "_onBundleClick", "_onSelectBottleTheme",
                                    "_onSelectBackgroundTheme"};
constexpr Handler kHandlers[4] = {&Self::OnMapLevelClick, &Self::OnBundleClick, &Self::OnSelectBottleTheme,
                                  &Self::OnSelectBackgroundTheme};
}  // namespace

void ActionContentInteractEvents::Enable() {
    // A second call would otherwise subscribe every handler again and send each report twice.
    if (enabled_) return;
    enabled_ = true;
    framework::SimpleEvent* events[4] = {onSelectedMapLevel, onBundleClick, onSelectBottleTheme,
                                         onSelectBackgroundTheme};
    for (int i = 0; i < 4; ++i) {
        // The copy lets Disable reach the events that were subscribed, even if the public fields
        // have been changed since.
        subscribed_[i] = events[i];
        if (!events[i])
            framework::Log::Message(Name() + ": " + kFields[i] + " is not in this build; it is not reported");
    }
    Subscribe(true);
}

void ActionContentInteractEvents::Disable() {
    if (!enabled_) return;
    // Must come before the copy is cleared, because Subscribe works from it.
    Subscribe(false);
    enabled_ = false;
    for (auto*& e : subscribed_) e = nullptr;
}

void ActionContentInteractEvents::Subscribe(bool on) {
    for (int i = 0; i < 4; ++i) {
        if (!subscribed_[i]) continue;
        // Built anew for both directions; the same object and handler identify the listener on
        // removal.
        const auto listener = framework::Listener<>::Bind(this, kHandlers[i]);
        if (on)
            subscribed_[i]->Subscribe(listener);
        else
            subscribed_[i]->Unsubscribe(listener);
    }
}

void ActionContentInteractEvents::OnMapLevelClick() {
    ReportValues::Send(kEvent, {{"screen", std::string("progress")},
                                {"levels_played", Level()},
                                {"coins", Coins()},
                                {"action", std::string("map_level_click")}});
}

void ActionContentInteractEvents::OnBundleClick() {
    ReportValues::Send(kEvent, {{"screen", std::string("shop")},
                                {"levels_played", Level()},
                                {"coins", Coins()},
                                {"action", std::string("bundle_click")}});
}

// The action text sent for a bottle theme says "tube", so reports have to be searched by that
// word.
void ActionContentInteractEvents::OnSelectBottleTheme() {
    ReportValues::Send(kEvent, {{"action", std::string("select_collection_tube")},
                                {"screen", std::string("collections")},
                                {"levels_played", Level()},
                                {"coins", Coins()}});
}

void ActionContentInteractEvents::OnSelectBackgroundTheme() {
    ReportValues::Send(kEvent, {{"action", std::string("select_collection_theme")},
                                {"screen", std::string("collections")},
                                {"levels_played", Level()},
                                {"coins", Coins()}});
}

void ActionContentInteractEvents::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_currentLevel", currentLevel);
    v.Field("_coinsAvailable", coinsAvailable);
    v.Field("_onBundleClick", onBundleClick);
    v.Field("_onSelectBottleTheme", onSelectBottleTheme);
    v.Field("_onSelectBackgroundTheme", onSelectBackgroundTheme);
    v.Field("_onSelectedMapLevel", onSelectedMapLevel);
}

}  // namespace monetization
