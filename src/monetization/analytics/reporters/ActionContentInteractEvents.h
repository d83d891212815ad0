#pragma once
// "action_interact_content" for a level tapped on the map, a bundle tapped
// in the shop and a bottle skin or background chosen in the collection, with
// "screen", "levels_played", "coins" and "action" in each trigger's order.
// A trigger event this build does not have is logged once at enable.
//
// Data: "_currentLevel", "_coinsAvailable", "_onBundleClick",
// "_onSelectBottleTheme", "_onSelectBackgroundTheme", "_onSelectedMapLevel".
// Loading from data enables.

#include "economy/resources/Resource.h"
#include "engine/core/Asset.h"
#include "framework/events/SimpleEvent.h"
#include "framework/variables/IntVariable.h"

namespace monetization {

class ActionContentInteractEvents : public engine::Asset {
    VIALMIX_TYPE(ActionContentInteractEvents, engine::Asset)
public:
    ActionContentInteractEvents() = default;

    framework::IntVariable* currentLevel = nullptr;
    economy::Resource* coinsAvailable = nullptr;
    framework::SimpleEvent* onBundleClick = nullptr;
    framework::SimpleEvent* onSelectBottleTheme = nullptr;
    framework::SimpleEvent* onSelectBackgroundTheme = nullptr;
    framework::SimpleEvent* onSelectedMapLevel = nullptr;

    void Enable();
    void Disable();

    void OnMapLevelClick();
    void OnBundleClick();
    void OnSelectBottleTheme();
    void OnSelectBackgroundTheme();

    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override { Enable(); }

private:
    void Subscribe(bool on);
    long long Level() const { return currentLevel ? currentLevel->Value() : 0; }
    long long Coins() const { return coinsAvailable ? coinsAvailable->Value() : 0; }

    bool enabled_ = false;
    framework::SimpleEvent* subscribed_[4] = {};
};

}  // namespace monetization
