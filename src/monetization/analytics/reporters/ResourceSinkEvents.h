#pragma once
// Reports "resource_sink" for falls of the six wallets while a progress level
// is played on the gameplay screen. Each wallet's handler follows the rules
// the analytics dashboards were built on, kept as they are so the numbers
// stay comparable with earlier releases:
// - the first change notice of a wallet in a run only arms it (nothing sent);
// - a rise is not reported and does not move the remembered balance, so the
//   next fall reports the balance remembered before the rise;
// - a fall, or an unchanged balance, reports "currency_amount" = the balance
//   after the change and "pre_sink_balance" = the remembered one, which then
//   becomes the balance. Off the gameplay screen or outside a progress level
//   nothing is sent but the balance is still remembered.
//
// Data: "_coinsOwned", "_restartsOwned", "_undosOwned", "_hintsOwned",
// "_extraTubesOwned", "_inversionsOwned", "_currentLevel", "_gameplayState",
// "_uiSystem", "_levelManager", "_gameModeController", "_levelChangedEvent",
// "_onSystemsInitialized". The balances to remember are the saved ones, read
// by the storage during start-up: with "_onSystemsInitialized" set it enables
// when that event is raised, otherwise when loaded from data.

#include <array>

#include "economy/resources/Resource.h"
#include "engine/core/Asset.h"
#include "framework/events/SimpleEvent.h"
#include "framework/variables/IntVariable.h"
#include "gameplay/level/GameModeController.h"
#include "gameplay/level/LevelManager.h"
#include "monetization/analytics/trackers/LevelChangedEvents.h"
#include "ui/states/UIStateBase.h"
#include "ui/states/UISystem.h"

namespace monetization {

class ResourceSinkEvents : public engine::Asset {
    VIALMIX_TYPE(ResourceSinkEvents, engine::Asset)
public:
    static constexpr int kWallets = 6;
    // The currency tags, in wallet order; the inversions' tag names the same
    // counter the level end calls "inversions_used".
    static constexpr std::array<const char*, kWallets> kTags{"coins", "restarts", "undos", "hints", "tube_adds",
                                                             "inversions"};

    ResourceSinkEvents() = default;

    economy::Resource* coinsOwned = nullptr;
    economy::Resource* restartsOwned = nullptr;
    economy::Resource* undosOwned = nullptr;
    economy::Resource* hintsOwned = nullptr;
    economy::Resource* extraTubesOwned = nullptr;
    economy::Resource* inversionsOwned = nullptr;
    framework::IntVariable* currentLevel = nullptr;
    ui::UIStateBase* gameplayState = nullptr;
    ui::UISystem* uiSystem = nullptr;
    gameplay::LevelManager* levelManager = nullptr;
    gameplay::GameModeController* gameModeController = nullptr;
    LevelChangedEvents* levelChangedEvent = nullptr;
    framework::SimpleEvent* onSystemsInitialized = nullptr;

    void Enable();
    void Disable();
    // The change notice of wallet `index` (kTags order).
    void OnChanged(int index);

    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override;

private:
    std::array<economy::Resource*, kWallets> Wallets() const {
        return {coinsOwned, restartsOwned, undosOwned, hintsOwned, extraTubesOwned, inversionsOwned};
    }
    bool Reporting() const;

    bool enabled_ = false;
    std::array<economy::Resource*, kWallets> subscribed_{};
    std::array<int, kWallets> last_{};
    std::array<bool, kWallets> initialized_{};
};

}  // namespace monetization
