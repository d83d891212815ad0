#pragma once
// The inversion power-up button. A press with inversions owned and the mode
// off starts inversion mode; a press while owning some or with the mode on
// leaves it; a press owning none with the mode off asks the shop (buy-resource
// event). One inversion is used per activation: the colours-inverted event
// lowers the stock by one, marks the level state for saving and leaves the mode.

#include <functional>

#include "economy/resources/Resource_SoftCurrency.h"
#include "engine/core/Component.h"
#include "framework/events/BuyResourceEvent.h"
#include "framework/events/SimpleEvent.h"

namespace gameplay {

class BottleSelector;
class LevelManager;
class SelectionAlgorithm;

class InversionPowerUp : public engine::Component {
    VIALMIX_TYPE(InversionPowerUp, engine::Component)
public:
    SelectionAlgorithm* inversionSelectionAlgorithm = nullptr;
    BottleSelector* bottleSelector = nullptr;
    framework::SimpleEvent* onBottleInverted = nullptr;  // the algorithm's colours-inverted event
    framework::SimpleEvent* onInversionStarted = nullptr;
    framework::SimpleEvent* onInversionStopped = nullptr;
    framework::BuyResourceEvent* onBuyCurrency = nullptr;
    economy::Resource_SoftCurrency* inversionsOwned = nullptr;
    // The screen-dimming fader: dim, and undim with a call when the fade has
    // finished. Unset, the undim finishes at once.
    std::function<void()> dimScreen;
    std::function<void(std::function<void()> finished)> undimScreen;
    // Its CurrentState (the slot in use) is marked for the next save after an inversion.
    LevelManager* levelManager = nullptr;

    void OnButtonClick();
    void TriggerButtonClick() { OnButtonClick(); }
    void ActivateSelection();
    void DeactivateSelection();
    void OnBottleInversionUsed();
    bool IsActive() const { return isActive_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool isActive_ = false;
};

}  // namespace gameplay
